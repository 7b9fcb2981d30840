/*
 * Runs statements on SQLite or PostgreSQL through one QSqlDatabase, with the dialect translating
 * texts and values. Opening goes through UseDriver, then the connection settings, then Open with
 * the engine's set-up statements. Run and RunInserts first call RequireOpen, which can bring a
 * lost server connection back through the function kept in reopen_. Close drops the kept
 * statements, that function and Qt's connection together.
 */
#include "platform/database/sql_connection.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QUuid>

#include "platform/database/native.h"

namespace quorvane {
namespace {

constexpr size_t kPreparedStatementsKept = 200;

QString TextOf(const QSqlError& error) {
  return (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).trimmed();
}

}  // namespace

SqlConnection::~SqlConnection() { Close(); }

void SqlConnection::UseDriver(const QString& driver, const Dialect& dialect) {
  // Close would drop the connection under the running transaction and lose its work.
  if (InTransaction()) throw Failure("有操作尚未完成，不能重新连接数据库。");
  Close();
  // Qt replaces a connection added under a name already in use, so each object takes a random one.
  database_ = QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString());
  // Numbers then come as text and do not lose digits on the way through a double.
  database_.setNumericalPrecisionPolicy(QSql::HighPrecision);
  dialect_ = &dialect;
}

void SqlConnection::Open(const std::function<void()>& set_up) {
  // Covers a failing set-up as well: a connection is either fully set up or closed.
  auto close = qScopeGuard([this] { Close(); });
  // The server is asked first for the cause of a refusal, which Qt would not keep, so that a refused login
  // is tried once: a server that locks a login out after a few failures would otherwise do so after one
  // mistyped password.
  if (dialect_ == &Dialect::Postgres()) {
    if (const std::optional<EngineError> refusal = LoginRefusal(database_))
      throw EngineFailure(dialect_->TroubleOf(refusal->code), refusal->text);
  }
  if (!database_.open()) {
    throw EngineFailure(dialect_->TroubleOf(database_.lastError().nativeErrorCode()),
                        TextOf(database_.lastError()));
  }
  set_up();
  close.dismiss();
}

void SqlConnection::OpenFile(const QString& path) {
  UseDriver("QSQLITE", Dialect::Sqlite());
  database_.setDatabaseName(path);
  // Waits up to 20 seconds for a lock that another connection holds before giving up.
  database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=20000");
  try {
    Open([&] {
      AddPinyinCollation(database_);
      // SQLite looks at a file only when it is first asked for something.
      Execute("SELECT COUNT(*) FROM sqlite_master");
      // With a write-ahead log, reading goes on while another connection writes.
      Execute("PRAGMA journal_mode = WAL");
      // In this mode the log is synced at each commit, so a committed change outlasts a power cut.
      Execute("PRAGMA synchronous = FULL");
      // A negative size counts KiB, not pages: about 32 MB.
      Execute("PRAGMA cache_size = -32000");
    });
  } catch (const EngineFailure& failure) {
    throw EngineFailure(failure.Advice(),
                        QString("无法打开数据库文件 %1：%2").arg(path, failure.EngineText()));
  } catch (const Failure& failure) {
    throw Failure(QString("无法打开数据库文件 %1：%2").arg(path, failure.Cause()));
  }
}

void SqlConnection::OpenServer(const ServerLogin& login, const QString& database) {
  Close();
  // Set on the way out, even after a failure, so that a server that was off can be reached by a
  // later statement. Earlier would be too early: UseDriver calls Close, which clears reopen_.
  const auto remember = qScopeGuard([&] {
    reopen_ = [this, login, database] {
      RequireServerAnswers(login.address);
      OpenExistingServer(login, database);
    };
  });
  RequireServerAnswers(login.address);
  try {
    OpenExistingServer(login, database);
  } catch (const EngineFailure& refusal) {
    // When the database cannot be created, the bare throw passes on the first refusal.
    if (refusal.Kind() != Trouble::kNoDatabase || !CreateMissingDatabase(login, database)) throw;
    OpenExistingServer(login, database);
  }
}

void SqlConnection::OpenExistingServer(const ServerLogin& login, const QString& database) {
  UseDriver("QPSQL", Dialect::Postgres());
  database_.setHostName(login.address.host);
  database_.setPort(login.address.port);
  database_.setUserName(login.user);
  database_.setPassword(login.password);
  database_.setDatabaseName(database);
  // Without the keepalives, a server that vanishes in the middle of a statement is waited for for hours.
  QString options = QString(
                        "connect_timeout=%1;keepalives_idle=10;keepalives_interval=5;keepalives_count=3;"
                        "tcp_user_timeout=25000")
                        .arg(kConnectSeconds);
  if (!login.address.service.isEmpty()) options += ";service=" + login.address.service;
  database_.setConnectOptions(options);
  Open([&] {
    Execute("SET client_min_messages = error");
    Execute("SET lock_timeout = '20s'");
    // A kept statement is planned for its values each time: one plan does not suit every keyword.
    Execute("SET plan_cache_mode = force_custom_plan");
  });
}

bool SqlConnection::CreateMissingDatabase(const ServerLogin& login, const QString& database) {
  SqlConnection server;
  try {
    // Logs in to the maintenance database, since a connection needs some database to exist. If
    // that fails, the caller reports its own refusal.
    server.OpenExistingServer(login, "postgres");
  } catch (const Failure&) {
    return false;
  }
  if (server.ReadRow({Sql("SELECT datname FROM pg_database WHERE datname = ?", {database}), {{"datname"}}})) {
    return false;
  }
  try {
    // Only template0 may be copied with another encoding or locale. The name is quoted, not bound,
    // because this command takes no parameters.
    server.Execute("CREATE DATABASE " + Name(database) + " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'");
  } catch (const EngineFailure& refusal) {
    // No database exists yet whose maker's login could be used instead.
    if (refusal.Kind() != Trouble::kRights) throw;
    throw EngineFailure(
        QString("这个数据库登录名无权建立数据库 %1。请管理服务器的人为它授予建立数据库的权限（"
                "createuser --createdb），或改用有这项权限的登录名。")
            .arg(database),
        refusal.EngineText());
  }
  return true;
}

void SqlConnection::Close() {
  // Read first, as the name is gone once database_ is reset. The kept queries and database_ must
  // go before removeDatabase, which expects nothing to use the connection any more.
  const QString name = database_.connectionName();
  reopen_ = {};
  session_ended_ = false;
  prepared_.clear();
  database_.close();
  database_ = {};
  if (!name.isEmpty()) QSqlDatabase::removeDatabase(name);
}

void SqlConnection::RequireOpen() {
  // Not inside a transaction: its earlier statements went with the old connection, and the rest
  // must not run alone on a new one.
  if (!IsOpen() && reopen_ && !InTransaction()) {
    // Moved out before the call, because reopening runs Close, which clears reopen_ and would
    // destroy the function while it runs. The guard puts it back, whether or not reopening
    // succeeds.
    const std::function<void()> reopen = std::exchange(reopen_, {});
    const auto keep = qScopeGuard([&] { reopen_ = reopen; });
    reopen();
  }
  if (!IsOpen()) throw Failure("数据库未连接。请在“程序功能”菜单中选择“重新连接数据库”。");
}

QSqlQuery& SqlConnection::Prepared(const QString& text) {
  if (const auto kept = prepared_.find(text); kept != prepared_.end()) return kept->second;
  // At 200 statements all are dropped at once, which also ends every reference returned earlier.
  if (prepared_.size() >= kPreparedStatementsKept) prepared_.clear();
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  if (!query.prepare(dialect_->Translate(text))) {
    ThrowEngineError(query.lastError().nativeErrorCode(), TextOf(query.lastError()));
  }
  // Kept only after preparing succeeded, and under the untranslated text that callers pass.
  return prepared_.emplace(text, std::move(query)).first->second;
}

qint64 SqlConnection::Run(const Sql& statement, const QList<Field>& fields, const RowHandler& handler) {
  RequireOpen();
  // PostgreSQL prepares only statements on rows, so those without values are run as they are.
  std::optional<QSqlQuery> direct;
  if (statement.values.isEmpty()) direct.emplace(database_).setForwardOnly(true);
  QSqlQuery& query = direct ? *direct : Prepared(statement.text);
  // Also runs when the handler throws. A kept query left unfinished would hold its rows, and in
  // SQLite its read lock.
  const auto finish = qScopeGuard([&] { query.finish(); });

  for (int index = 0; index < statement.values.size(); ++index) {
    query.bindValue(index, dialect_->Encode(statement.values[index]));
  }
  const bool ran = direct ? query.exec(dialect_->Translate(statement.text)) : query.exec();
  if (ran && query.isSelect()) {
    if (dialect_ == &Dialect::Postgres()) {
      ReadPostgresRows(query, fields, handler);
    } else if (const auto error = ReadSqliteRows(query, fields, handler)) {
      ThrowEngineError(error->code, error->text);
    }
  }
  // Checked after the rows are read, because PostgreSQL may report an error midway, which
  // ReadPostgresRows leaves in the query.
  if (!ran || query.lastError().isValid()) {
    ThrowEngineError(query.lastError().nativeErrorCode(), TextOf(query.lastError()));
  }
  return query.isSelect() ? 0 : query.numRowsAffected();
}

void SqlConnection::RunInserts(const Table& table, const Result& rows) {
  RequireOpen();
  // SQLite takes the general way of the base class; COPY exists only in PostgreSQL.
  if (dialect_ != &Dialect::Postgres()) return Connection::RunInserts(table, rows);
  if (const auto error = CopyRows(database_, table, rows)) ThrowEngineError(error->code, error->text);
}

}  // namespace quorvane
