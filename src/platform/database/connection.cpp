/*
 * Carries out reads, writes and transactions by way of the engine's own Run. Statements pass
 * through Attempt, which refuses them once a step inside a transaction has failed. After a lost
 * connection a read or the start of a transaction may be run a second time, a write is not.
 * Transactions share the depth and the doomed flag of their connection, so they must end in the
 * reverse order of their making.
 */
#include "platform/database/connection.h"

namespace quorvane {
namespace {

QString AdviceOn(Trouble trouble) {
  switch (trouble) {
    case Trouble::kLogin:
      return "数据库登录名或密码不对，或者服务器不允许这台电脑用它登录。请在“数据库连接设置”中核对登录名和"
             "密码（区分大小写）。";
    case Trouble::kRights:
      return "这个数据库登录名没有使用工作表的权限。请在“数据库连接设置”中改用建立数据库时的登录名，或请管理"
             "服务器的人为它授权。";
    case Trouble::kFileRights:
      return "数据库文件无法打开或写入。请检查这个文件和它所在文件夹的权限。";
    case Trouble::kInUse:
      return "数据库正被另一台电脑使用，请稍等片刻再试。";
    case Trouble::kShutDown:
      return "数据库服务器已关闭或正在重启。请等它重新运行后再试。";
    case Trouble::kDiskFull:
      return "存放数据库的磁盘已满。请腾出磁盘空间后再试。";
    case Trouble::kDamaged:
      return "数据库文件已损坏，或者不是本程序的文件。请用最近的备份恢复。";
    case Trouble::kNoDatabase:
      return "服务器上没有本程序的数据库。请核对服务器地址，或请管理服务器的人为这个登录名授予建立数据库的权"
             "限。";
    case Trouble::kOther:
      break;
  }
  return {};
}

}  // namespace

// The line break stands only between two non-empty parts. For kOther, AdviceOn gives nothing and
// the engine's words stand alone.
EngineFailure::EngineFailure(const QString& advice, const QString& engine_text)
    : Failure(advice.isEmpty() || engine_text.isEmpty() ? advice + engine_text
                                                        : advice + u'\n' + engine_text),
      advice_(advice),
      engine_text_(engine_text) {}

EngineFailure::EngineFailure(Trouble trouble, const QString& engine_text)
    : EngineFailure(AdviceOn(trouble), engine_text) {
  trouble_ = trouble;
}

void Connection::Attempt(const std::function<void()>& work) {
  if (doomed_) throw Failure("此前的一步操作已失败，本次修改全部撤销。");
  try {
    work();
  } catch (...) {
    // Outside a transaction the flag stays false, so the next statement may run. Inside one it
    // stays set until a Transaction is destroyed uncommitted.
    doomed_ = InTransaction();
    throw;
  }
}

void Connection::AttemptAgainIfLost(const std::function<void()>& work,
                                    const std::function<bool()>& repeatable) {
  // Both tries lie inside one Attempt, so a loss that the second try mends dooms nothing; a
  // failure of the second reaches the caller.
  Attempt([&] {
    try {
      work();
    } catch (const ConnectionLost&) {
      if (InTransaction() || (repeatable && !repeatable())) throw;
      work();
    }
  });
}

qint64 Connection::Execute(const Sql& statement) {
  qint64 changed = 0;
  Attempt([&] { changed = Run(statement, {}, {}); });
  return changed;
}

void Connection::ExecuteOnExisting(const Sql& statement) {
  if (Execute(statement) == 0) throw RecordGone();
}

void Connection::InsertRows(const Table& table, const Result& rows) {
  if (rows.IsEmpty()) return;
  // All rows go in or none. Within a caller's transaction this is a savepoint, so a duplicate key
  // here need not cost the earlier steps.
  Transaction transaction(*this);
  Attempt([&] { RunInserts(table, rows); });
  transaction.Commit();
}

void Connection::RunInserts(const Table& table, const Result& rows) {
  Assignments blanks;
  for (const Field& field : rows.Fields()) blanks << Assignment{field.name, {}};
  // Built once with blank values, which each row then overwrites by position. The types come from
  // the table's columns, not from `rows`.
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
  // Rows that were handed over before the loss would be handed twice.
  bool handed = false;
  const RowHandler handing = [&](std::span<Value> cells) {
    handed = true;
    handler(cells);
  };
  AttemptAgainIfLost([&] { Run(query.sql, query.fields, handing); }, [&] { return !handed; });
}

bool Connection::HasTable(const QString& name) {
  return ReadValue(SqlDialect().CountTablesNamed(name)).Integer() > 0;
}

void Connection::CreateTable(const Table& table) {
  Execute(SqlDialect().CreateTable(table));
  for (const Sql& index : SqlDialect().CreateIndexes(table)) Execute(index);
}

// The session is forgotten before IsOpen is asked, so that 57P01 can end in ConnectionLost even
// while the driver still reports an open connection. That code keeps its shut-down advice; 08006
// is unknown to TroubleOf and gets the general text.
void Connection::ThrowEngineError(const QString& code, const QString& text) const {
  const Trouble trouble = SqlDialect().TroubleOf(code);
  if (SqlDialect().IsDuplicateKey(code)) throw DuplicateKey(QString(), text);
  if (SqlDialect().EndsSession(code)) ForgetSession();
  if (!IsOpen()) {
    throw ConnectionLost(trouble != Trouble::kOther
                             ? AdviceOn(trouble)
                             : "与数据库服务器的连接已中断。请确认服务器在运行、网络畅通后再试。",
                         text);
  }
  throw EngineFailure(trouble, text);
}

Transaction::Transaction(Connection& connection, Mode mode) : connection_(connection), mode_(mode) {
  const Dialect& dialect = connection.SqlDialect();
  if (connection.InTransaction()) {
    // At depth 1 this is "SAVEPOINT level1", kept whole so that a prefix makes it "ROLLBACK TO
    // SAVEPOINT level1". An empty text marks the outermost transaction.
    savepoint_ = Sql(QString("SAVEPOINT level%1").arg(connection.depth_));
    connection.Execute(savepoint_);
  } else {
    // Nothing has been done yet that a lost connection could have taken with it.
    const Sql begin = mode == Mode::kWrite ? dialect.BeginWriting() : dialect.BeginSnapshot();
    connection.AttemptAgainIfLost([&] { connection.Run(begin, {}, {}); });
  }
  // Raised only after the start has succeeded, because a constructor that throws gets no
  // destructor call to lower it again.
  ++connection.depth_;
}

Transaction::~Transaction() {
  if (!open_) return;
  // Depth and flag change before the rollback: Attempt would refuse it on a doomed connection, and
  // if it fails, the lowered depth decides whether an outer transaction remains to be doomed.
  --connection_.depth_;
  connection_.doomed_ = false;
  try {
    if (savepoint_.IsEmpty()) {
      connection_.Execute("ROLLBACK");
    } else {
      connection_.Execute("ROLLBACK TO " + savepoint_);
      // Rolling back to a savepoint leaves it in place, so it is removed as well.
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
    // On a doomed connection Execute throws before anything is sent; open_ then stays true and the
    // destructor rolls back.
    connection_.Execute(savepoint_.IsEmpty() ? Sql("COMMIT") : "RELEASE " + savepoint_);
  } catch (const ConnectionLost& lost) {
    // Here the outcome is not in doubt: the outer transaction was never committed, or there was
    // nothing to write.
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
