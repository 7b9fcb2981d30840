#include "records/record_store.h"

#include "db/members.h"

namespace quorvane::records {
namespace {

void RequireMembers(Connection& connection, const QStringList& members) {
  db::ForAllMembers(connection, members, [&](const Sql& group) {
    return connection.ReadValue(Select(db::kMembers).Where(group).Count()).Integer();
  });
}

}  // namespace

Query RecordStore::List(const QString& member) const {
  return Select(kind_.table).Columns(kind_.list_columns).Where("会员编号", member);
}

Row RecordStore::Read(const QString& member, const QString& number) const {
  const std::optional<Row> record =
      connection_.ReadRow(Select(kind_.table).AllColumns().Where(IsRecord(member, number)));
  if (!record) throw Failure(QString("记录 %1 已不存在，可能已被其他用户删除。").arg(number));
  return *record;
}

QString RecordStore::Add(const QString& member, const QString& proposal, Assignments values,
                         QDate today) const {
  Transaction transaction(connection_);
  RequireMembers(connection_, {member});
  const QString number =
      db::ClaimNumber(transaction, kind_.numbering.Series(kind_.table, member, today), proposal);
  connection_.Execute(
      Insert(kind_.table, values << Assignment{"记录编号", number} << Assignment{"会员编号", member}));
  transaction.Commit();
  return number;
}

void RecordStore::AddForAll(const QStringList& members, const Assignments& values, QDate today) const {
  Transaction transaction(connection_);
  RequireMembers(connection_, members);
  const QStringList numbers =
      db::ClaimNumbers(transaction, kind_.numbering.Series(kind_.table, {}, today), members.size());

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
  connection_.ExecuteOnExisting(Update(kind_.table, values, IsRecord(member, number)));
}

void RecordStore::Remove(const QString& member, const QString& number) const {
  connection_.ExecuteOnExisting(Delete(kind_.table, IsRecord(member, number)));
}

Sql RecordStore::IsRecord(const QString& member, const QString& number) const {
  return HasKey(kind_.table, number) + " AND " + Equals(kind_.table["会员编号"], member);
}

}  // namespace quorvane::records
