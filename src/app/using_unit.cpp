#include "app/using_unit.h"

namespace quorvane::app {
namespace {

constexpr char kUnit[] = "使用单位";

}  // namespace

QString ReadUnitName(Connection& connection) {
  return connection.ReadValue(Select(db::kUsingUnit).Columns({kUnit})).Text();
}

void StoreUnitName(Connection& connection, const QString& name) {
  const Table& table = db::kUsingUnit;
  Transaction transaction(connection);
  transaction.Lock(table);
  const Value first = connection.ReadValue(Select(table).Columns({table.Identity().name}));
  connection.ExecuteOnExisting(first.IsNull()
                                   ? Insert(table, {{kUnit, name}})
                                   : Update(table, {{kUnit, name}}, Equals(table.EntryOrder(), first)));
  transaction.Commit();
}

}  // namespace quorvane::app
