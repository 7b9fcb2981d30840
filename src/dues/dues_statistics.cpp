/*
 * Reads the lists behind the dues statistics: sums by period, sums by member, presets still owed
 * and payments of other fees. A DuesRequest carries the manager, period and searches, and the
 * small helpers at the top turn its parts into conditions that the queries share. Lists grouped by
 * period are sorted here and not by the server. Where a list needs several reads that must agree,
 * they run in one snapshot transaction and are joined in memory by member number.
 */
#include "dues/dues_statistics.h"

#include <numeric>
#include <optional>
#include <ranges>

#include "db/members.h"
#include "dues/fee_payments.h"

namespace quorvane::dues {
namespace {

using db::kDuesMonths;
using db::kDuesPresets;
using db::kMembers;

// An empty manager gives an empty condition, which stands for no restriction.
Sql Managed(const DuesRequest& request) {
  return request.manager.isEmpty() ? Sql() : Equals(kMembers["管理人"], request.manager);
}

// Both keywords must match. The caller's table decides whether they search the paid months or the
// members.
Sql Keywords(const DuesRequest& request, const Table& table) {
  return Joined({request.search.KeywordCondition(table), request.second_search.KeywordCondition(table)},
                " AND ");
}

// Grouped by 年度 the rows of every year are kept, since a single year would leave a single group.
// Any other grouping stays within request.year.
Select PaidMonths(const DuesRequest& request) {
  Select months(kDuesMonths);
  if (request.grouping != "年度") months.Where("年度", request.year);
  return months.Where(request.search.DateCondition(kDuesMonths));
}

Select WithSum(Select months, const QString& name) {
  return months.Computed(SumOfMoney(kDuesMonths["实缴金额"]), {name, FieldType::kMoney});
}

// The group's text must be in column 0. Row numbers are sorted first and the rows copied
// afterwards in that order. Plain text order would put 2016年10月 before 2016年2月.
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

}  // namespace

QString ManagerScope(const LoginState& login) {
  return login.IsAdministrator() ? QString() : login.CurrentUserName;
}

// The request holds only grouping and year, so no manager or search narrows the groups: one may be
// offered in which a given manager's members paid nothing.
QStringList PaidGroups(Connection& connection, const QString& grouping, const QString& year) {
  const Select groups =
      PaidMonths({.grouping = grouping, .year = year}).Columns({grouping}).GroupBy(grouping);
  return InCalendarOrder(connection.Read(groups)).Texts();
}

// Expects the groups in calendar order, as PaidGroups returns them. With 2016年1月, 2016年3月 and
// 2016年12月, the year 2016 and a day in May 2016, the answer is 2016年3月; on a day in 2015 none has
// begun, and it is 2016年12月. An empty list gives an empty text.
QString LatestGroupOf(const QStringList& groups, const QString& year, QDate today) {
  // Every group's text begins with its year.
  const auto latest = [&](auto&& wanted) {
    const auto found = std::ranges::find_if(groups | std::views::reverse, wanted);
    return found != groups.rend() ? std::optional(*found) : std::nullopt;
  };
  const auto within = [&](const QString& group) { return group.startsWith(year); };
  // A month paid ahead would show nearly everyone blank, as if only those who prepaid had paid at all.
  const QString this_month = Month{today.year(), today.month()}.Text();
  // The comparison is turned round so that the current month itself counts as begun.
  const auto come = [&](const QString& group) { return within(group) && !ComesEarlier(this_month, group); };
  return latest(come).value_or(latest(within).value_or(groups.value(groups.size() - 1)));
}

Result DuesByGroup(Connection& connection, const DuesRequest& request) {
  Select groups =
      PaidMonths(request).Columns({request.grouping}).Computed("COUNT(*)", {"总笔数", FieldType::kInteger});
  // The manager is stored with the member, not with the payment, hence the subquery. Without a
  // manager it is left out, and payments count whether or not their number is still among the
  // members.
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
  // Each month counts as it is shown, so that the members' figures add up to the groups' totals. An amount
  // that another program stored in words counts as no figure, never as none.
  QHash<QString, Value> paid;
  connection.ForEachRow(payments, [&](std::span<Value> month) {
    const auto* text = std::get_if<QString>(&month[1].Data());
    const bool words = text && !text->isEmpty();
    Value& sum = paid[month[0].Text()];
    // Rounding comes before adding: two months of 10.004 give 10.00 + 10.00 = 20.00, where
    // rounding only the sum would give 20.01.
    sum = Added(sum, words ? month[1] : Value(month[1].Number().Rounded(2)));
  });

  Select members(kMembers);
  members.Columns({"会员编号", "姓名", "性别", "出生日期", "入会时间", "月固定收入"})
      .ColumnAs(kMembers, "每月应缴会费", "月缴会费");
  // This column must stay the last one, because the loop below writes the sum into the last field.
  WithBlank(members, {"缴费总计", FieldType::kMoney});
  Result rows = connection.Read(members.Where("在册状态", db::kRegistered)
                                    .Where(db::MemberIsPresent())
                                    .Where(Managed(request))
                                    .Where(Keywords(request, kMembers)));
  for (int row = 0; row < rows.RowCount(); ++row) {
    const auto sum = paid.constFind(rows.At(row, 0).Text());
    // A member without payments gets a blank cell, which keeps him apart from one whose payments
    // sum to 0. Sums of people outside the member query are never looked up and so drop out.
    rows.Set(row, rows.FieldCount() - 1, sum == paid.cend() ? Value(QString()) : *sum);
  }
  return rows;
}

// Collects the members, their paid months and the ledgers of exactly this period, then goes
// through the presets and keeps those that none of these rules out.
Result UnpaidPresets(Connection& connection, const DuesRequest& request, QDate today) {
  const Period& period = request.preset_period;
  const Transaction snapshot(connection, Transaction::Mode::kSnapshot);
  // Each statement reads one table, and the list is put together here. Joined by the server, a preset run
  // that its statistics have not yet seen would pair every preset with a scan of all members.
  Select members(kMembers);
  members.Columns({"会员编号", "姓名", "入会时间"});
  WithBlank(members, {"会龄", FieldType::kInteger})
      .Columns({"月固定收入"})
      .ColumnAs(kMembers, "每月应缴会费", "月缴标准");
  const Result owing = connection.Read(members.Where(db::MemberIsPresent()).Where(Managed(request)));
  QHash<QString, int> member_rows;
  for (int row = 0; row < owing.RowCount(); ++row) member_rows.insert(owing.At(row, 0).Text(), row);

  QStringList months;
  for (const Month& month : period.Months()) months << month.Text();
  QHash<QString, qint64> paid_months;
  connection.ForEachRow(
      Select(kDuesMonths)
          .Columns({"人员编号"})
          .Computed("COUNT(*)", {"月数", FieldType::kInteger})
          .Where(In(kDuesMonths["缴费年月"], months))
          .GroupBy("人员编号"),
      [&](std::span<Value> member) { paid_months.insert(member[0].Text(), member[1].Integer()); });
  // A registration of just this period counts as paid, whatever its months say.
  QSet<QString> paid_period;
  const Table& ledgers = db::kDuesLedgers;
  connection.ForEachRow(Select(ledgers)
                            .Computed(ledgers["人员编号"], {})
                            .Where("起始年月", period.first.Text())
                            .Where("截止年月", period.last.Text()),
                        [&](std::span<Value> ledger) { paid_period.insert(ledger[0].Text()); });

  const Query presets = Select(kDuesPresets)
                            .Columns({"会员编号", "起始年月", "截止年月", "缴费月数", "应缴会费"})
                            .Where("起始年月", period.first.Text())
                            .Where("截止年月", period.last.Text());
  // The fields must match the cells put together below: six of the member, four of the preset
  // without its repeated member number, and 已缴会费, eleven in all.
  Result rows(owing.Fields() + presets.fields.mid(1) + QList<Field>{{"已缴会费", FieldType::kMoney}});
  const int joined = owing.FieldIndex("入会时间");
  const int years = owing.FieldIndex("会龄");
  connection.ForEachRow(presets, [&](std::span<Value> preset) {
    const QString number = preset[0].Text();
    const auto member = member_rows.constFind(number);
    if (member == member_rows.cend() || paid_period.contains(number) ||
        paid_months.value(number) >= period.MonthCount()) {
      return;
    }
    QList<Value> cells(owing.Cells(*member).begin(), owing.Cells(*member).end());
    const QDate day = cells[joined].Date();
    const std::optional<QString> unreadable = NotADate(cells[joined]);
    // Only the calendar years are subtracted: joined in December 2015 and seen in January 2016
    // gives 1. An unreadable date shows its own text, and a missing one a blank.
    cells[years] = unreadable      ? Value(*unreadable)
                   : day.isValid() ? Value(today.year() - day.year())
                                   : Value(QString());
    cells.append(QList<Value>(preset.begin() + 1, preset.end()));
    cells << QString();
    rows.AddRow(std::move(cells));
  });
  return rows;
}

Result OtherFeePayments(Connection& connection, const DuesRequest& request) {
  // The request's search names the date column of the paid months, so a copy is pointed at the
  // column of this table.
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
