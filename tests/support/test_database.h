// An empty database of its own for one test, on either engine.
#pragma once

#include <ostream>

#include "common/workstation.h"

namespace quorvane {

enum class Engine { kSqlite, kPostgres };

inline void PrintTo(Engine engine, std::ostream* out) {
  *out << (engine == Engine::kSqlite ? "sqlite" : "postgres");
}

// SQLite's file lies in the program folder. PostgreSQL's database is made by the first connection, on the
// cluster that scripts/test starts, and dropped with this object.
class TestDatabase {
 public:
  explicit TestDatabase(Engine engine);
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;
  ~TestDatabase();

  const ConnectionSettings& Settings() const { return settings_; }

 private:
  ConnectionSettings settings_;
};

// From now on the database itself refuses to add, change or delete a row of the table for which the
// condition holds; it speaks of the row as ROW, as in "ROW.`姓名` = '李四'".
void BreakWrites(Connection& connection, const Table& table, const QString& condition = "1 = 1");
void MendWrites(Connection& connection, const Table& table);

// From now on every statement on the table fails.
void BreakTable(Connection& connection, const Table& table);
void MendTable(Connection& connection, const Table& table);

}  // namespace quorvane
