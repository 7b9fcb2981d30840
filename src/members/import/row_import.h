// Stores the rows of a worksheet. Each is stored whole or not at all, and one that fails holds up no other.
#pragma once

#include "db/numbering.h"
#include "platform/database/connection.h"
#include "platform/workbook/sheet.h"

namespace quorvane::members {

struct ImportPlan {
  struct Pair {
    int column;
    QString field;
  };
  // A row updates the stored rows whose `field` holds its cell of `column`. It is inserted when there are
  // none, and when that cell is empty.
  struct Lookup {
    int column;
    QString field;
    bool as_whole_number = false;
  };

  // What an inserted row sets, in the order of its values.
  QStringList InsertedFields() const;

  const Table& table;
  QList<Pair> pairs;
  // The key of an inserted row comes from this series, whatever its cells say.
  std::optional<db::NumberSeries> new_numbers;
  // These two concern inserted rows only. No pair may name a field of `fixed`.
  bool removes_spaces = false;
  Assignments fixed;
  std::optional<Lookup> lookup;
  // No row is inserted without them, and no update empties them.
  QStringList required;
};

struct RowOutcome {
  enum class Step { kLookup, kInsert, kUpdate };

  bool IsStored() const { return cause.isEmpty(); }

  int sheet_row = 0;
  Step step = Step::kLookup;
  // Of an insert. A cell that its field cannot take stands here as its text.
  QList<Value> values;
  // Of an update: the paired fields that it must not change.
  QStringList kept_fields;
  QString cause;
};

// Hears of rows only once they are committed or have failed, while no transaction is open.
using OutcomeHandler = std::function<void(const QList<RowOutcome>&)>;

// Throws a Failure when the database cannot be written at all; the rows told of until then stay.
void ImportRows(Connection& connection, const Sheet& sheet, const QList<int>& rows, const ImportPlan& plan,
                const OutcomeHandler& tell);

}  // namespace quorvane::members
