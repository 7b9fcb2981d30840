/*
 * Stores a dues registration as one ledger row and a row for each month, and reads both back.
 * RegisterPayment checks the amounts and the period first, then claims the ledger number, inserts
 * the ledger and its months in one transaction, and commits last. The month rows repeat the
 * ledger's number, which is how ReadLedgerMonths finds them.
 */
#include "dues/ledger_store.h"

#include "db/ledgers.h"
#include "db/members.h"
#include "db/numbering.h"

namespace quorvane::dues {
namespace {

using db::kDuesLedgers;
using db::kDuesMonths;

// The values of each row must follow the order of `fields`, because they are matched by position
// alone.
Result MonthRows(const DuesPayment& payment, const QString& ledger_number) {
  QList<Field> fields = {{"明细编号"}, {"总账编号"}, {"人员编号"}, {"发生时间"},
                         {"姓名"},     {"应缴金额"}, {"实缴金额"}, {"收款人"}};
  for (const QString& grouping : Groupings()) fields << Field{grouping};
  Result rows(fields);
  for (const Month& month : payment.period.Months()) {
    // The count of rows added so far grows by one with each month, which keeps the detail numbers
    // of a ledger apart.
    QList<Value> row = {db::PadSequenceNumber(ledger_number + "MX", 2, rows.RowCount()),
                        ledger_number,
                        payment.member,
                        payment.time,
                        payment.member_name,
                        payment.monthly_dues,
                        payment.monthly_amount,
                        payment.collector};
    // For 2016年5月 this appends 2016年, 2016年上半年, 2016年第二季度 and 2016年5月, in the order of Groupings()
    // used for the fields above.
    for (const QString& text : month.GroupTexts()) row << text;
    rows.AddRow(row);
  }
  return rows;
}

}  // namespace

QString RegisterPayment(Connection& connection, const DuesPayment& payment, QDate today) {
  RefuseIf(payment.total <= 0, "缴费合计值必须大于0");
  RefuseIf(payment.monthly_amount <= 0, "月缴金额必须大于0");
  // Must come before the check of the count, so that an inverted period gets this message: 2016年5月
  // to 2016年3月 counts 3 - 5 + 1 = -1 months.
  RefuseIf(payment.period.MonthCount() <= 0, "起始年月不能晚于截止年月，请重新设置起迄年月！");
  // A registration is never changed afterwards, so its ledger must count the months that it marks paid.
  RequireMonthCountOf(payment.period, payment.month_count);

  Transaction transaction(connection);
  const QString number = db::ClaimNumber(transaction, {kDuesLedgers, "ZZ" + today.toString("yyyy"), 2});
  db::ReadMember(connection, payment.member, {"会员编号"});
  connection.Execute(Insert(kDuesLedgers, {{"总账编号", number},
                                           {"人员编号", payment.member},
                                           {"发生时间", payment.time},
                                           {"起始年月", payment.period.first.Text()},
                                           {"截止年月", payment.period.last.Text()},
                                           {"缴费月数", payment.month_count},
                                           {"月缴金额", payment.monthly_amount},
                                           {"合计金额", payment.total},
                                           {"收款人", payment.collector},
                                           {"备注", payment.remark}}));
  // A refusal thrown here leaves before Commit, so the ledger inserted above is not kept without
  // its months.
  try {
    connection.InsertRows(kDuesMonths, MonthRows(payment, number));
  } catch (const DuplicateKey&) {
    // The database holds a member's month only once, whichever workstation came first.
    throw Refusal("当前设置的年月已有部分存在缴费记录，请勿重复收费！请重新设置起迄年月！");
  }
  transaction.Commit();
  return number;
}

Result ReadLedgers(Connection& connection, const QString& member) {
  return connection.Read(
      db::InLedgerOrder(Select(kDuesLedgers).AllColumns().Where("人员编号", member), kDuesLedgers));
}

Query MemberPaidMonths(const QString& member, bool all) {
  Select months = db::InLedgerOrder(Select(kDuesMonths), kDuesMonths, Direction::kDescending);
  months.Columns({"缴费年月"})
      .ColumnAs(kDuesMonths, "应缴金额", "应缴")
      .ColumnAs(kDuesMonths, "实缴金额", "实缴")
      .Where("人员编号", member);
  // The limit works on the descending order; with an ascending one it would keep the oldest
  // twelve.
  if (!all) months.Limit(12);
  return months;
}

Result ReadLedgerMonths(Connection& connection, const QString& ledger_number) {
  return connection.Read(Select(kDuesMonths)
                             .Columns({"明细编号", "缴费年月", "应缴金额", "实缴金额"})
                             .Where("总账编号", ledger_number));
}

}  // namespace quorvane::dues
