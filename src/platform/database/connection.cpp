#include "platform/database/connection.h"

namespace quorvane {

void Connection::Attempt(const std::function<void()>& work) {
  if (doomed_) throw Failure("此前的一步操作已失败，本次修改全部撤销。");
  try {
    work();
  } catch (...) {
    doomed_ = InTransaction();
    throw;
  }
}

qint64 Connection::Execute(const Sql& statement) {
  qint64 changed = 0;
  Attempt([&] { changed = Run(statement, {}, {}); });
  return changed;
}

void Connection::ExecuteOnExisting(const Sql& statement) {
  if (Execute(statement) == 0) throw Failure("该记录已不存在，可能已被其他用户删除。");
}

void Connection::InsertRows(const Table& table, const Result& rows) {
  if (rows.IsEmpty()) return;
  Transaction transaction(*this);
  Attempt([&] { RunInserts(table, rows); });
  transaction.Commit();
}

void Connection::RunInserts(const Table& table, const Result& rows) {
  Assignments blanks;
  for (const Field& field : rows.Fields()) blanks << Assignment{field.name, {}};
  Sql insert = Insert(table, blanks);
  QList<FieldType> types;
  for (const Field& field : rows.Fields()) types << table.Get(field.name).type;
  for (int row = 0; row < rows.RowCount(); ++row) {
    for (int field = 0; field < rows.FieldCount(); ++field) {
      insert.values[field] = StoredAs(rows.At(row, field), types[field]);
    }
    Run(insert, {}, {});
  }
}

Result Connection::Read(const Query& query) {
  Result result(query.fields);
  ForEachRow(query, [&](std::span<Value> cells) { result.TakeRow(cells); });
  return result;
}

std::optional<Row> Connection::ReadRow(const Query& query) {
  const Result result = Read(query);
  return result.IsEmpty() ? std::nullopt : std::optional(result[0]);
}

Value Connection::ReadValue(const Query& query) {
  const Result result = Read(query);
  return result.IsEmpty() ? Value() : result.At(0, 0);
}

bool Connection::Exists(const Table& table, const Sql& condition) {
  return !Read(Select(table).Computed("1", {"有", FieldType::kInteger}).Where(condition).Limit(1)).IsEmpty();
}

void Connection::ForEachRow(const Query& query, const RowHandler& handler) {
  Attempt([&] { Run(query.sql, query.fields, handler); });
}

bool Connection::HasTable(const QString& name) {
  return ReadValue(SqlDialect().CountTablesNamed(name)).Integer() > 0;
}

void Connection::CreateTable(const Table& table) {
  Execute(SqlDialect().CreateTable(table));
  for (const Sql& index : SqlDialect().CreateIndexes(table)) Execute(index);
}

void Connection::ThrowEngineError(const QString& code, const QString& text) const {
  if (SqlDialect().IsDuplicateKey(code)) throw DuplicateKey(text);
  if (!IsOpen()) throw ConnectionLost("与数据库服务器的连接已中断。\n" + text);
  throw Failure(text);
}

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection), mode_(mode) {
  const Dialect& dialect = connection.SqlDialect();
  if (connection.InTransaction()) {
    savepoint_ = Sql(QString("SAVEPOINT level%1").arg(connection.depth_));
    connection.Execute(savepoint_);
  } else {
    connection.Execute(mode == Mode::kWrite ? dialect.BeginWriting() : dialect.BeginSnapshot());
  }
  ++connection.depth_;
}

Transaction::~Transaction() {
  if (!open_) return;
  --connection_.depth_;
  connection_.doomed_ = false;
  try {
    if (savepoint_.IsEmpty()) {
      connection_.Execute("ROLLBACK");
    } else {
      connection_.Execute("ROLLBACK TO " + savepoint_);
      connection_.Execute("RELEASE " + savepoint_);
    }
  } catch (const std::exception&) {
    // The engine has rolled back by itself or the connection is lost. An outer transaction is now doomed.
  }
}

void Transaction::Lock(const Table& table) {
  const Sql lock = connection_.SqlDialect().Lock(table.Name());
  if (!lock.IsEmpty()) connection_.Execute(lock);
}

void Transaction::Commit() {
  try {
    connection_.Execute(savepoint_.IsEmpty() ? Sql("COMMIT") : "RELEASE " + savepoint_);
  } catch (const ConnectionLost& lost) {
    if (!savepoint_.IsEmpty() || mode_ == Mode::kSnapshot) throw;
    // Only the answer may have been lost, and a user who simply saves again would book the money twice.
    throw Failure(
        "连接中断，无法确定本次修改是否已经生效。请在连接恢复后先查看记录，确认没有生效再重做，以免重复登记"
        "。",
        lost.Cause());
  }
  --connection_.depth_;
  open_ = false;
}

}  // namespace quorvane
