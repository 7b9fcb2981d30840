/*
 * Sorts ledger numbers by their first six characters, then by length and then by text, adding
 * these keys to a given Select.
 */
#include "db/ledgers.h"

namespace quorvane::db {

Select InLedgerOrder(Select select, const Table& table, Direction direction) {
  select.OrderByExpression("SUBSTR(" + table["总账编号"] + ", 1, 6)", direction);
  for (const char* number : {"总账编号", "明细编号"}) {
    if (!table.Find(number)) continue;
    // The shorter number is the smaller one, and at equal length text order is number order.
    select.OrderByExpression("LENGTH(" + table[number] + ")", direction).OrderBy(table, number, direction);
  }
  return select;
}

}  // namespace quorvane::db
