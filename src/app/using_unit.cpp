#include "app/using_unit.h"

namespace quorvane::app {
namespace {

constexpr char kUnit[] = "使用单位";

// Writes into the first row, which is the one that is read, and adds it when the table is empty.
void StoreFirstRow(Transaction& transaction, const Table& table, const Assignments& values) {
  Connection& connection = transaction.Database();
  transaction.Lock(table);
  const Value first = connection.ReadValue(Select(table).Columns({table.Identity().name}));
  connection.ExecuteOnExisting(first.IsNull() ? Insert(table, values)
                                              : Update(table, values, Equals(table.EntryOrder(), first)));
}

}  // namespace

QString ReadUnitName(Connection& connection) {
  return connection.ReadValue(Select(db::kUsingUnit).Columns({kUnit})).Text();
}

std::optional<Row> ReadLetterhead(Connection& connection) {
  return connection.ReadRow(Select(db::kLetterhead).AllColumns());
}

void StoreUnit(Connection& connection, const QString& name, const Assignments& letterhead) {
  Transaction transaction(connection);
  StoreFirstRow(transaction, db::kUsingUnit, {{kUnit, name}});
  StoreFirstRow(transaction, db::kLetterhead, letterhead);
  transaction.Commit();
}

}  // namespace quorvane::app
