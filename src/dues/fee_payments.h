// The payments of fees other than the dues.
#pragma once

#include "db/schema.h"

namespace quorvane::dues {

// Payments with their item and their member, either of which may be gone. No column is chosen yet.
Select FeePayments();

Query MemberFeeList(const QString& member);
// Throws a Failure when the payment is gone.
Row ReadFeePayment(Connection& connection, const QString& number);
// One row with the fields of the receipt. Throws a Failure when the payment is gone.
Result ReadFeeReceipt(Connection& connection, const QString& number);

// A free number after that of the newest payment. Nothing is reserved.
QString NextPaymentNumber(Connection& connection, QDate today);
// Gives the number under which the payment was stored: `proposal`, unless that has been taken.
QString AddFeePayment(Connection& connection, const QString& member, const QString& proposal,
                      Assignments values, QDate today);
// Both throw a Failure when the payment is gone.
void ModifyFeePayment(Connection& connection, const QString& number, const Assignments& values);
void DeleteFeePayment(Connection& connection, const QString& number);

}  // namespace quorvane::dues
