/*
 * Reads and writes the payments of other fees. The joined query of FeePayments() serves both the
 * member's list and the receipt, and reads of a single payment go through one helper that turns an
 * empty result into a Failure. Adding claims a number and inserts the row within one transaction,
 * while changing and deleting find their row by the payment number.
 */
#include "dues/fee_payments.h"

#include "db/members.h"
#include "db/numbering.h"

namespace quorvane::dues {
namespace {

using db::kFeeItems;
using db::kFeePayments;
using db::kMembers;

db::NumberSeries PaymentNumbers(Connection& connection, QDate today) {
  return db::LoadNumberingRule(connection, "缴费编号").Series(kFeePayments, today);
}

// Adds the condition on the number itself, so callers pass only tables and columns. The check for
// an empty result is what lets ReadFeePayment take row 0 without looking.
Result ReadOne(Connection& connection, Select columns, const QString& number) {
  Result payment = connection.Read(columns.Where("缴费编号", number));
  if (payment.IsEmpty()) throw Failure(QString("缴费记录 %1 已不存在，可能已被其他用户删除。").arg(number));
  return payment;
}

}  // namespace

Select FeePayments() {
  return Select(kFeePayments)
      .LeftJoin(kFeeItems, kFeeItems["项目编号"] + " = " + kFeePayments["缴费项目"])
      .LeftJoin(kMembers, kMembers["会员编号"] + " = " + kFeePayments["缴费会员"]);
}

Query MemberFeeList(const QString& member) {
  return FeePayments()
      .Columns({"缴费编号", "缴费时间", "交款人"})
      .Columns(kFeeItems, {"项目名称", "缴费周期"})
      .Columns({"起始周期", "截止周期", "缴费周期数", "周期缴费标准", "缴费金额", "缴费说明"})
      .Where("缴费会员", member);
}

Row ReadFeePayment(Connection& connection, const QString& number) {
  return ReadOne(connection, Select(kFeePayments).AllColumns(), number)[0];
}

Result ReadFeeReceipt(Connection& connection, const QString& number) {
  // The member's name is read under the column name 缴费会员, which in the payments table holds the
  // member's number.
  return ReadOne(connection,
                 FeePayments()
                     .Columns({"缴费编号", "缴费时间", "交款人", "收费员", "起始周期", "截止周期", "缴费金额",
                               "缴费说明"})
                     .ColumnAs(kMembers, "姓名", "缴费会员")
                     .Columns(kFeeItems, {"项目名称"}),
                 number);
}

QString NextPaymentNumber(Connection& connection, QDate today) {
  // The newest payment is the one with the highest 缴费记录ID, whatever its number looks like.
  const Select newest =
      Select(kFeePayments).Columns({"缴费编号"}).OrderBy("缴费记录ID", Direction::kDescending).Limit(1);
  return db::ProposeNumberAfter(connection, PaymentNumbers(connection, today),
                                connection.ReadValue(newest).Text());
}

QString AddFeePayment(Connection& connection, const QString& member, const QString& proposal,
                      Assignments values, QDate today) {
  Transaction transaction(connection);
  db::ReadMember(connection, member, {"会员编号"});
  // Another workstation may have used the proposal since it was shown, so the insert and the
  // returned value both take the claimed number.
  const QString number = db::ClaimNumber(transaction, PaymentNumbers(connection, today), proposal);
  // The number and the member are appended here, so `values` must not already hold either column.
  connection.Execute(
      Insert(kFeePayments, values << Assignment{"缴费编号", number} << Assignment{"缴费会员", member}));
  transaction.Commit();
  return number;
}

void ModifyFeePayment(Connection& connection, const QString& number, const Assignments& values) {
  connection.ExecuteOnExisting(Update(kFeePayments, values, HasKey(kFeePayments, number)));
}

void DeleteFeePayment(Connection& connection, const QString& number) {
  connection.ExecuteOnExisting(Delete(kFeePayments, HasKey(kFeePayments, number)));
}

}  // namespace quorvane::dues
