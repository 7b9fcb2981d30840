// A connection through Qt SQL, to an SQLite file or to a PostgreSQL server.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include <unordered_map>

#include "platform/database/connection.h"
#include "platform/database/server_address.h"

namespace quorvane {

struct ServerLogin {
  ServerAddress address;
  QString user;
  QString password;
};

// The object outlives closing and reopening, so a window can keep a reference to it.
class SqlConnection : public Connection {
 public:
  SqlConnection() = default;
  ~SqlConnection() override;

  // Creates the file when it is missing. Several programs may have it open.
  void OpenFile(const QString& path);
  // Creates the database when it is missing and the login may do so. When the server is lost, the
  // statement under way fails, and the next one outside a transaction connects again.
  void OpenServer(const ServerLogin& login, const QString& database);
  void Close();
  bool IsOpen() const override { return database_.isOpen() && !session_ended_; }

  const Dialect& SqlDialect() const override { return *dialect_; }

 private:
  qint64 Run(const Sql& statement, const QList<Field>& fields, const RowHandler& handler) override;
  void RunInserts(const Table& table, const Result& rows) override;
  // The driver is left alone: a query of the statement under way may still be finishing on it.
  void ForgetSession() const override { session_ended_ = true; }

  void UseDriver(const QString& driver, const Dialect& dialect);
  // Opens the database and sets the session up, or leaves the connection closed.
  void Open(const std::function<void()>& set_up);
  void OpenExistingServer(const ServerLogin& login, const QString& database);
  bool CreateMissingDatabase(const ServerLogin& login, const QString& database);
  void RequireOpen();
  QSqlQuery& Prepared(const QString& text);

  QSqlDatabase database_;
  const Dialect* dialect_ = &Dialect::Sqlite();
  std::unordered_map<QString, QSqlQuery> prepared_;
  std::function<void()> reopen_;
  // Learnt while a refusal is reported, which changes nothing else.
  mutable bool session_ended_ = false;
};

}  // namespace quorvane
