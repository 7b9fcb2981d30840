/*
 * Provides a test's own database and makes it fail on demand. SQLite needs just the local
 * settings, while PostgreSQL gets a random database name, dropped at the end over a separate
 * connection. The failures come from the engine itself: triggers refuse writes, and a renamed
 * table fails whatever names it. Each Break function has a Mend function that undoes it.
 */
#include "support/test_database.h"

#include <QUuid>

namespace quorvane {
namespace {

constexpr const char* kWrites[] = {"INSERT", "UPDATE", "DELETE"};

// Compared by address, so Dialect::Postgres() has to hand out one shared object.
bool IsPostgres(const Connection& connection) { return &connection.SqlDialect() == &Dialect::Postgres(); }

}  // namespace

TestDatabase::TestDatabase(Engine engine) {
  if (engine == Engine::kSqlite) {
    settings_.ServerAddress = kLocalServer;
    return;
  }
  settings_ = {qEnvironmentVariable("QUORVANE_PG_SERVER"), qEnvironmentVariable("QUORVANE_PG_USER"),
               qEnvironmentVariable("QUORVANE_PG_PASSWORD"),
               "test_" + QUuid::createUuid().toString(QUuid::Id128)};
  if (settings_.ServerAddress.isEmpty()) throw Failure("No PostgreSQL cluster: run this through its script.");
}

TestDatabase::~TestDatabase() {
  if (settings_.IsLocal()) return;
  try {
    // PostgreSQL cannot drop the database one is connected to, hence "postgres". FORCE ends
    // sessions that are still open.
    SqlConnection server;
    server.OpenServer({ServerAddress::Parse(settings_.ServerAddress), settings_.DatabaseUserName,
                       settings_.DatabasePassword},
                      "postgres");
    server.Execute("DROP DATABASE IF EXISTS " + Name(settings_.DatabaseName) + " WITH (FORCE)");
  } catch (const Failure&) {
    // The cluster is thrown away in the end, with whatever is left in it.
  }
}

void BreakWrites(Connection& connection, const Table& table, const QString& condition) {
  if (IsPostgres(connection)) {
    connection.Execute(
        "CREATE OR REPLACE FUNCTION fail() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE ''broken''; "
        "END'");
  }
  // One trigger for each verb, named table plus verb, which MendWrites() relies on. A deleted row
  // exists only as OLD, so "ROW.`姓名`" becomes "OLD.`姓名`" there and "NEW.`姓名`" otherwise. An update
  // is thus judged by its new values.
  for (const QString write : kWrites) {
    connection.Execute(Sql(QString("CREATE TRIGGER `%1%2` BEFORE %2 ON `%1` FOR EACH ROW WHEN (%3) %4")
                               .arg(table.Name(), write,
                                    QString(condition).replace("ROW.", write == "DELETE" ? "OLD." : "NEW."),
                                    IsPostgres(connection) ? "EXECUTE FUNCTION fail()"
                                                           : "BEGIN SELECT RAISE(ABORT, 'broken'); END")));
  }
}

// PostgreSQL wants the table named when a trigger is dropped; SQLite does not take that clause.
void MendWrites(Connection& connection, const Table& table) {
  for (const char* write : kWrites) {
    connection.Execute("DROP TRIGGER " + Name(table.Name() + write) +
                       (IsPostgres(connection) ? " ON " + Name(table.Name()) : Sql()));
  }
}

void BreakTable(Connection& connection, const Table& table) {
  connection.Execute(Sql(QString("ALTER TABLE `%1` RENAME TO `%1_away`").arg(table.Name())));
}

void MendTable(Connection& connection, const Table& table) {
  connection.Execute(Sql(QString("ALTER TABLE `%1_away` RENAME TO `%1`").arg(table.Name())));
}

}  // namespace quorvane
