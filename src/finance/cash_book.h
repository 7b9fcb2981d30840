// The entries of the finance file: their lists, balances and sums, and changing them.
#pragma once

#include "db/finance_schema.h"

namespace quorvane::finance {

// The two values of 收支类别, which also name the two columns of amounts.
inline constexpr char kIncome[] = "收入";
inline constexpr char kExpense[] = "支出";

// A key for CashBook::Sums() that is no column.
inline constexpr char kYearAndMonth[] = "年月";

struct MonthlyFigures {
  // Empty unless the finance file names one.
  QString unit_name;
  Decimal previous_balance;
  Decimal closing_balance;
  Result rows;
};

// Conditions speak of db::kFinanceEntries. A balance always covers the whole book, whatever is listed.
class CashBook {
 public:
  explicit CashBook(Connection& connection) : connection_(connection) {}

  Decimal Balance() const;
  // Oldest first. Both kinds, each entry with the balance at the end of its day as 余额.
  Result AllEntries(const Sql& condition) const;
  Result EntriesOfKind(const QString& kind, const Sql& condition) const;
  // The previous balance is that before the month of `last`.
  MonthlyFigures MonthlyReport(QDate first, QDate last) const;
  // The amounts of one kind, added up by a column or by kYearAndMonth.
  Result Sums(const QString& kind, const QString& key, const Sql& condition) const;

  Row Entry(const QString& number) const;
  QString NextFinanceNumber(QDate today) const;
  // Gives the entry's number, which is another than `proposal` when that is taken.
  QString Add(const QString& proposal, Assignments values, QDate today);
  void Change(const QString& number, const Assignments& values);
  void Remove(const QString& number);

 private:
  Connection& connection_;
};

}  // namespace quorvane::finance
