// Registering dues: one ledger for a payment, and one row for each month that it pays.
#pragma once

#include "db/schema.h"
#include "dues/months.h"

namespace quorvane::dues {

struct DuesPayment {
  QString member;
  QString member_name;
  Period period;
  qint64 month_count = 0;
  Decimal monthly_dues;
  Decimal monthly_amount;
  // Usually the count times the monthly amount, but the collector may have changed it.
  Decimal total;
  QDateTime time;
  QString collector;
  QString remark;
};

// Stores the ledger with all of its months or nothing, and gives its number. Refuses a period of which the
// member has paid a month.
QString RegisterPayment(Connection& connection, const DuesPayment& payment, QDate today);

// The member's ledgers, the oldest first.
Result ReadLedgers(Connection& connection, const QString& member);
Result ReadLedgerMonths(Connection& connection, const QString& ledger_number);
// The months that the member has paid, the newest first: all of them, or the last twelve.
Query MemberPaidMonths(const QString& member, bool all);

}  // namespace quorvane::dues
