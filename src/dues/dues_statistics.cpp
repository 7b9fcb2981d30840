#include "dues/dues_statistics.h"

#include <numeric>
#include <ranges>

#include "db/members.h"
#include "dues/fee_payments.h"

namespace quorvane::dues {
namespace {

using db::kDuesMonths;
using db::kDuesPresets;
using db::kMembers;

Sql Managed(const DuesRequest& request) {
  return request.manager.isEmpty() ? Sql() : Equals(kMembers["管理人"], request.manager);
}

Sql Keywords(const DuesRequest& request, const Table& table) {
  return Joined({request.search.KeywordCondition(table), request.second_search.KeywordCondition(table)},
                " AND ");
}

Select PaidMonths(const DuesRequest& request) {
  Select months(kDuesMonths);
  if (request.grouping != "年度") months.Where("年度", request.year);
  return months.Where(request.search.DateCondition(kDuesMonths));
}

Select WithSum(Select months, const QString& name) {
  return months.Computed("SUM(" + kDuesMonths["实缴金额"] + ")", {name, FieldType::kMoney});
}

Result InCalendarOrder(const Result& groups) {
  QList<int> order(groups.RowCount());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, ComesEarlier, [&](int row) { return groups.At(row, 0).Text(); });
  Result sorted(groups.Fields());
  for (const int row : order) sorted.AddRow({groups.Cells(row).begin(), groups.Cells(row).end()});
  return sorted;
}

// For a figure that is worked out afterwards, or that stays blank.
Select& WithBlank(Select& select, const Field& field) { return select.Computed("NULL", field); }

Sql HasNotPaid(const Period& period) {
  QStringList months;
  for (const Month& month : period.Months()) months << month.Text();
  const Table& ledgers = db::kDuesLedgers;
  const Sql member = kDuesPresets["会员编号"];
  const Sql same_period = Select(ledgers)
                              .Where(ledgers["人员编号"] + " = " + member)
                              .Where("起始年月", period.first.Text())
                              .Where("截止年月", period.last.Text())
                              .Count()
                              .sql;
  const Sql paid_months = Select(kDuesMonths)
                              .Where(kDuesMonths["人员编号"] + " = " + member)
                              .Where(In(kDuesMonths["缴费年月"], months))
                              .Count()
                              .sql;
  return "(" + paid_months + ") < " + Bound(period.MonthCount()) + " AND (" + same_period + ") = 0";
}

}  // namespace

QString ManagerScope(const LoginState& login) {
  return login.IsAdministrator() ? QString() : login.CurrentUserName;
}

QStringList PaidGroups(Connection& connection, const QString& grouping, const QString& year) {
  const Select groups =
      PaidMonths({.grouping = grouping, .year = year}).Columns({grouping}).GroupBy(grouping);
  return InCalendarOrder(connection.Read(groups)).Texts();
}

QString LatestGroupOf(const QStringList& groups, const QString& year) {
  // Every group's text begins with its year.
  const auto within = std::ranges::find_if(groups | std::views::reverse,
                                           [&](const QString& group) { return group.startsWith(year); });
  return within != groups.rend() ? *within : groups.value(groups.size() - 1);
}

Result DuesByGroup(Connection& connection, const DuesRequest& request) {
  Select groups =
      PaidMonths(request).Columns({request.grouping}).Computed("COUNT(*)", {"总笔数", FieldType::kInteger});
  if (!request.manager.isEmpty()) {
    const Query managed = Select(kMembers).Computed(kMembers["会员编号"], {}).Where(Managed(request));
    groups.Where(kDuesMonths["人员编号"] + " IN (" + managed.sql + ")");
  }
  return InCalendarOrder(connection.Read(
      WithSum(groups, "缴费合计").Where(Keywords(request, kDuesMonths)).GroupBy(request.grouping)));
}

Result DuesByMember(Connection& connection, const DuesRequest& request) {
  const Transaction snapshot(connection, Transaction::Mode::kSnapshot);
  // Computed, because these rows need no order.
  const Select payments = PaidMonths(request)
                              .Computed(kDuesMonths["人员编号"], {})
                              .Computed(kDuesMonths["实缴金额"], {.type = FieldType::kMoney})
                              .Where(request.grouping, request.group);
  QHash<QString, Decimal> paid;
  connection.ForEachRow(payments,
                        [&](std::span<Value> month) { paid[month[0].Text()] += month[1].Number(); });

  Select members(kMembers);
  members.Columns({"会员编号", "姓名", "性别", "出生日期", "入会时间", "月固定收入"})
      .ColumnAs(kMembers, "每月应缴会费", "月缴会费");
  WithBlank(members, {"缴费总计", FieldType::kMoney});
  Result rows = connection.Read(members.Where("在册状态", db::kRegistered)
                                    .Where(db::MemberIsPresent())
                                    .Where(Managed(request))
                                    .Where(Keywords(request, kMembers)));
  for (int row = 0; row < rows.RowCount(); ++row) {
    const auto sum = paid.constFind(rows.At(row, 0).Text());
    rows.Set(row, rows.FieldCount() - 1, sum == paid.cend() ? Value(QString()) : Value(*sum));
  }
  return rows;
}

Result UnpaidPresets(Connection& connection, const DuesRequest& request, QDate today) {
  Select owing(kDuesPresets);
  owing.Join(kMembers, kMembers["会员编号"] + " = " + kDuesPresets["会员编号"])
      .Columns(kMembers, {"会员编号", "姓名", "入会时间"});
  WithBlank(owing, {"会龄", FieldType::kInteger})
      .Columns(kMembers, {"月固定收入"})
      .ColumnAs(kMembers, "每月应缴会费", "月缴标准")
      .Columns({"起始年月", "截止年月", "缴费月数", "应缴会费"});
  Result rows = connection.Read(WithBlank(owing, {"已缴会费", FieldType::kMoney})
                                    .Where(db::MemberIsPresent())
                                    .Where(Managed(request))
                                    .Where("起始年月", request.preset_period.first.Text())
                                    .Where("截止年月", request.preset_period.last.Text())
                                    .Where(HasNotPaid(request.preset_period)));
  const int joined = rows.FieldIndex("入会时间");
  const int years = rows.FieldIndex("会龄");
  for (int row = 0; row < rows.RowCount(); ++row) {
    const QDate day = rows.At(row, joined).Date();
    rows.Set(row, years, day.isValid() ? Value(today.year() - day.year()) : Value(QString()));
    rows.Set(row, rows.FieldCount() - 1, QString());
  }
  return rows;
}

Result OtherFeePayments(Connection& connection, const DuesRequest& request) {
  Search search = request.search;
  search.date_field = "缴费时间";
  return connection.Read(FeePayments()
                             .Columns({"缴费编号", "缴费时间"})
                             .ColumnAs(db::kFeePayments, "缴费会员", "会员编号")
                             .Columns(kMembers, {"姓名"})
                             .Columns(db::kFeeItems, {"项目名称"})
                             .Columns({"起始周期", "截止周期", "缴费金额", "交款人", "收费员"})
                             .Where(Managed(request))
                             .Where(Keywords(request, kMembers))
                             .Where(search.DateCondition(db::kFeePayments)));
}

}  // namespace quorvane::dues
