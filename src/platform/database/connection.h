// What the program can do with a database, whichever engine is behind it.
#pragma once

#include <functional>
#include <optional>

#include "platform/database/dialect.h"
#include "platform/database/statements.h"
#include "platform/failure.h"

namespace quorvane {

// The engine refused. Where the cause is a common one, the advice says in Chinese what the user can do; the
// cause is the advice with the engine's own words on the last line, for whoever supports the union.
class EngineFailure : public Failure {
 public:
  EngineFailure(const QString& advice, const QString& engine_text);
  EngineFailure(Trouble trouble, const QString& engine_text);

  const QString& Advice() const { return advice_; }
  const QString& EngineText() const { return engine_text_; }
  Trouble Kind() const { return trouble_; }

 private:
  Trouble trouble_ = Trouble::kOther;
  QString advice_;
  QString engine_text_;
};

// A write would have stored a unique value a second time.
class DuplicateKey : public EngineFailure {
 public:
  using EngineFailure::EngineFailure;
};

// The server went away before it had answered.
class ConnectionLost : public EngineFailure {
 public:
  using EngineFailure::EngineFailure;
};

// Every operation throws a Failure when it cannot be done.
class Connection {
 public:
  // The handler may move the values out. It must not use the connection.
  using RowHandler = std::function<void(std::span<Value>)>;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  virtual ~Connection() = default;

  virtual const Dialect& SqlDialect() const = 0;
  virtual bool IsOpen() const = 0;

  // Gives the number of rows changed.
  qint64 Execute(const Sql& statement);
  // For an update or a delete of a row that the user has before him: fails when the row is gone.
  void ExecuteOnExisting(const Sql& statement);
  // Adds many rows much faster than one statement each. The fields of `rows` name the columns.
  void InsertRows(const Table& table, const Result& rows);

  Result Read(const Query& query);
  std::optional<Row> ReadRow(const Query& query);
  // The first field of the first row; NULL when there is no row.
  Value ReadValue(const Query& query);
  bool Exists(const Table& table, const Sql& condition);
  // Reads without keeping the rows.
  void ForEachRow(const Query& query, const RowHandler& handler);

  bool HasTable(const QString& name);
  void CreateTable(const Table& table);
  bool InTransaction() const { return depth_ > 0; }

 protected:
  // Runs a statement, hands each of its rows to `handler` and gives the number of rows changed.
  virtual qint64 Run(const Sql& statement, const QList<Field>& fields, const RowHandler& handler) = 0;
  virtual void RunInserts(const Table& table, const Result& rows);
  [[noreturn]] void ThrowEngineError(const QString& code, const QString& text) const;
  // After the server has ended the session: the next statement outside a transaction connects again.
  virtual void ForgetSession() const {}

 private:
  friend class Transaction;

  void Attempt(const std::function<void()>& work);
  // Runs `work` once more, on a new connection, when the old one turns out to have been lost, as it is on
  // every workstation after the server has restarted. Only for work whose first run cannot have changed
  // anything and that `repeatable` still allows to be run again; never inside a transaction, whose earlier
  // steps went with the old connection.
  void AttemptAgainIfLost(const std::function<void()>& work, const std::function<bool()>& repeatable = {});

  int depth_ = 0;
  // PostgreSQL drops a transaction in which a statement failed, and SQLite may. None of them goes on then.
  bool doomed_ = false;
};

// Rolls back unless it was committed. One inside another is a savepoint, which is the way to survive a
// failing statement.
class Transaction {
 public:
  enum class Mode { kWrite, kSnapshot };

  explicit Transaction(Connection& connection, Mode mode = Mode::kWrite);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  Connection& Database() const { return connection_; }
  // Until this transaction ends, others that lock the same table wait. Plain reads go on.
  void Lock(const Table& table);
  void Commit();

 private:
  Connection& connection_;
  const Mode mode_;
  Sql savepoint_;
  bool open_ = true;
};

}  // namespace quorvane
