/*
 * Lists, sums and changes the entries of the cash book over a connection that the caller owns. A
 * balance is the sum of the income column less that of the expense column. AllEntries() and
 * MonthlyReport() first build a FinanceRunningBalance from the whole book and then look up a
 * balance for each entry they list, both inside one snapshot. Add() claims a number and inserts
 * the entry in one transaction, while Change() and Remove() find their entry by its number.
 */
#include "finance/cash_book.h"

#include <algorithm>
#include <map>

#include "db/numbering.h"

namespace quorvane::finance {
namespace {

using db::kFinanceEntries;

// The year is that of the day passed in, not of the entry's 发生时间: an entry dated December 2023 but
// added in January 2024 gets a number that begins with CW2024.
db::NumberSeries NumbersOfYear(QDate today) {
  return {kFinanceEntries, "CW" + QString::number(today.year()), 4};
}

// Zero and NULL both fail this test; a negative amount passes it.
Sql HasAmount(const QString& kind) { return kFinanceEntries[kind] + " <> 0"; }

// The sum bears the name of its kind. Nested calls add their columns from the inside out, and
// callers read them by position, income before expense.
Select WithSum(Select select, const QString& kind) {
  return select.Computed(SumOfMoney(kFinanceEntries[kind]), {kind, FieldType::kMoney});
}

Select Entries(const QStringList& amounts, const Sql& condition) {
  return Select(kFinanceEntries)
      .Columns(QStringList{"财务编号", "发生时间", "收支类别", "经费类别", "收支摘要", "经手人"} + amounts)
      .Where(condition)
      .OrderBy("发生时间");
}

// The balance at the end of any day, from one pass over the book.
class FinanceRunningBalance {
 public:
  explicit FinanceRunningBalance(Connection& connection) {
    const Select days = Select(kFinanceEntries).Columns({"发生时间"}).GroupBy("发生时间");
    Decimal balance;
    connection.ForEachRow(WithSum(WithSum(days, kIncome), kExpense), [&](std::span<Value> day) {
      balance += day[1].Number() - day[2].Number();
      by_day_[day[0].Date()] = balance;
    });
  }

  // Takes the last day with entries up to `day`. With 100 at the end of the 3rd and 70 at the end
  // of the 10th, the 5th gives 100, the 10th gives 70 and the 2nd, before any entry, gives zero.
  Decimal After(QDate day) const {
    const auto later = by_day_.upper_bound(day);
    return later == by_day_.begin() ? Decimal() : std::prev(later)->second;
  }

 private:
  std::map<QDate, Decimal> by_day_;
};

const Field kBalance = {"余额", FieldType::kMoney};

}  // namespace

Decimal CashBook::Balance() const {
  const Result sums = connection_.Read(WithSum(WithSum(Select(kFinanceEntries), kIncome), kExpense));
  return sums.Sum(0) - sums.Sum(1);
}

Result CashBook::AllEntries(const Sql& condition) const {
  // The balances and the list are two reads. Without one snapshot, an entry booked between them
  // could be listed beside a balance that does not include it.
  const Transaction snapshot(connection_, Transaction::Mode::kSnapshot);
  const FinanceRunningBalance balance(connection_);
  const Query entries =
      Entries({kIncome, kExpense}, condition).Where(HasAmount(kIncome) + " OR " + HasAmount(kExpense));
  Result rows(entries.fields + QList{kBalance});
  const int day = rows.FieldIndex("发生时间");
  connection_.ForEachRow(entries, [&](std::span<Value> cells) {
    // Entries of one day share a balance: 100 received and 30 spent on the first day show 70 on
    // both rows.
    rows.AddRow(QList<Value>(cells.begin(), cells.end()) << balance.After(cells[day].Date()));
  });
  return rows;
}

Result CashBook::EntriesOfKind(const QString& kind, const Sql& condition) const {
  return connection_.Read(Entries({kind}, condition).Where(HasAmount(kind)));
}

MonthlyFigures CashBook::MonthlyReport(QDate first, QDate last) const {
  const Transaction snapshot(connection_, Transaction::Mode::kSnapshot);
  const FinanceRunningBalance balance(connection_);
  // Ascending, for the search below. Unordered, an engine may hand them over in the order of any index.
  std::vector<qint64> ids;
  connection_.ForEachRow(Select(kFinanceEntries).Columns({"ID"}).OrderBy("ID"),
                         [&](std::span<Value> id) { ids.push_back(id[0].Integer()); });

  Result rows({{"序号", FieldType::kInteger},
               {"财务编号"},
               {"日期"},
               {"摘要"},
               {kIncome, FieldType::kMoney},
               {kExpense, FieldType::kMoney},
               kBalance});
  const Sql period = WithinDays(kFinanceEntries["发生时间"], first, last);
  for (const Row& entry : connection_.Read(Entries({kIncome, kExpense, "ID"}, period))) {
    // The entry's place by ID in the whole book, not in the period. With the ids 1, 2, 5 and 9,
    // entry 5 gets 3, whichever days are reported.
    const qint64 place = std::ranges::upper_bound(ids, entry["ID"].Integer()) - ids.begin();
    const Value& day = entry["发生时间"];
    rows.AddRow({place, entry["财务编号"], day.Text(), entry["收支摘要"], entry[kIncome], entry[kExpense],
                 balance.After(day.Date())});
  }
  // Going back by the day of the month lands on the last day of the month before: both 15 and 31
  // March 2024 lead to 29 February.
  return {.unit_name = connection_.ReadValue(Select(db::kFinanceUnit).AllColumns()).Text(),
          .previous_balance = balance.After(last.addDays(-last.day())),
          .closing_balance = balance.After(last),
          .rows = rows};
}

Result CashBook::Sums(const QString& kind, const QString& key, const Sql& condition) const {
  Select groups(kFinanceEntries);
  if (key == kYearAndMonth) {
    // The first seven characters of a date written as 2024-03-15 are its year and month, 2024-03.
    const Sql month = "SUBSTR(" + kFinanceEntries["发生时间"] + ", 1, 7)";
    groups.Computed(month, {key}).GroupByExpression(month);
  } else {
    groups.Columns({key}).GroupBy(key);
  }
  // Without the test for an amount, a category that has only entries of the other kind would
  // appear with a sum of zero.
  return connection_.Read(WithSum(groups, kind).Where(condition).Where(HasAmount(kind)));
}

Row CashBook::Entry(const QString& number) const {
  const auto entry = connection_.ReadRow(Select(kFinanceEntries).AllColumns().Where("财务编号", number));
  // The entry may have been removed since the caller read its number from a list.
  if (!entry) throw Failure(QString("账目 %1 已不存在。").arg(number));
  return *entry;
}

// A proposal only. Add() settles which number the entry really gets.
QString CashBook::NextFinanceNumber(QDate today) const {
  return db::ProposeNumber(connection_, NumbersOfYear(today));
}

QString CashBook::Add(const QString& proposal, Assignments values, QDate today) {
  Transaction transaction(connection_);
  const QString number = db::ClaimNumber(transaction, NumbersOfYear(today), proposal);
  // `values` must come without 财务编号, which is appended here once it is claimed. Number and entry
  // are committed together.
  connection_.Execute(Insert(kFinanceEntries, values << Assignment{"财务编号", number}));
  transaction.Commit();
  return number;
}

void CashBook::Change(const QString& number, const Assignments& values) {
  connection_.ExecuteOnExisting(Update(kFinanceEntries, values, HasKey(kFinanceEntries, number)));
}

void CashBook::Remove(const QString& number) {
  connection_.ExecuteOnExisting(Delete(kFinanceEntries, HasKey(kFinanceEntries, number)));
}

}  // namespace quorvane::finance
