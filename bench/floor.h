// The least that an engine needs for a job: the same rows through its own C interface, without Qt.
#pragma once

#include "common/workstation.h"

namespace quorvane::bench {

class NativeDatabase;

// A connection of its own to the workstation's database, with the same settings.
class Floor {
 public:
  // A row as the engine's UTF-8 texts, null for NULL. They last until the handler returns.
  using RowHandler = std::function<void(std::span<const char* const>)>;

  explicit Floor(const Workstation& station);
  ~Floor();

  // Runs any statement, fetches every cell and gives the number of rows.
  qint64 Read(const Sql& statement, const RowHandler& handler = {});
  // The median time of that.
  double ReadSeconds(const Sql& statement);
  double ReadSeconds(const Query& query) { return ReadSeconds(query.sql); }

  // Adds the rows with one prepared statement in one transaction. Converting them beforehand is not timed.
  double InsertSeconds(const Table& table, const Result& rows);
  // Sets the other fields of each row in the table's row with the key of its first, likewise.
  double UpdateSeconds(const Table& table, const Result& rows);

 private:
  std::unique_ptr<NativeDatabase> database_;
};

}  // namespace quorvane::bench
