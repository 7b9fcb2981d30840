/*
 * Reads and writes the records of one kind, each found by its number and its member together. Both
 * ways of adding follow the same order inside a transaction: check the members, claim the numbers,
 * insert, commit. Changing and deleting are single statements.
 */
#include "records/record_store.h"

#include "db/members.h"

namespace quorvane::records {
namespace {

// Gives db::ForAllMembers, for each group that it asks about, how many of those members the table
// has.
void RequireMembers(Connection& connection, const QStringList& members) {
  db::ForAllMembers(connection, members, [&](const Sql& group) {
    return connection.ReadValue(Select(db::kMembers).Where(group).Count()).Integer();
  });
}

// With the member in the condition, a number that belongs to someone else's record matches
// nothing.
Sql IsRecord(const Table& table, const QString& member, const QString& number) {
  return HasKey(table, number) + " AND " + Equals(table["会员编号"], member);
}

}  // namespace

Row ReadRecord(Connection& connection, const Table& table, const QString& member, const QString& number) {
  const std::optional<Row> record =
      connection.ReadRow(Select(table).AllColumns().Where(IsRecord(table, member, number)));
  if (!record) throw Failure(QString("记录 %1 已不存在，可能已被其他用户删除。").arg(number), {});
  return *record;
}

Query RecordStore::List(const QString& member) const {
  return Select(kind_.table).Columns(kind_.list_columns).Where("会员编号", member);
}

QString RecordStore::Add(const QString& member, const QString& proposal, Assignments values,
                         QDate today) const {
  Transaction transaction(connection_);
  RequireMembers(connection_, {member});
  const QString number =
      db::ClaimNumber(transaction, kind_.numbering.Series(kind_.table, member, today), proposal);
  // The number and the member are added here, so `values` must not already contain these columns.
  connection_.Execute(
      Insert(kind_.table, values << Assignment{"记录编号", number} << Assignment{"会员编号", member}));
  transaction.Commit();
  return number;
}

void RecordStore::AddForAll(const QStringList& members, const Assignments& values, QDate today) const {
  Transaction transaction(connection_);
  RequireMembers(connection_, members);
  const QStringList numbers =
      kind_.batch.numbering.value_or(kind_.numbering).ClaimForAll(transaction, kind_.table, members, today);

  // The order of the fields must match the rows below: number, member, then the shared values.
  QList<Field> fields = {{"记录编号"}, {"会员编号"}};
  QList<Value> shared;
  for (const auto& [column, value] : values) {
    fields << Field{column};
    shared << value;
  }
  Result rows(fields);
  for (qsizetype index = 0; index < members.size(); ++index)
    rows.AddRow(QList<Value>{numbers[index], members[index]} + shared);
  connection_.InsertRows(kind_.table, rows);
  transaction.Commit();
}

void RecordStore::Change(const QString& member, const QString& number, const Assignments& values) const {
  // The single window leaves 记录编号 out of `values`, so a change keeps the record's number.
  connection_.ExecuteOnExisting(Update(kind_.table, values, IsRecord(kind_.table, member, number)));
}

void RecordStore::Remove(const QString& member, const QString& number) const {
  connection_.ExecuteOnExisting(Delete(kind_.table, IsRecord(kind_.table, member, number)));
}

}  // namespace quorvane::records
