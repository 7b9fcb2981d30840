// The statements on declared tables. Every column name is checked against its table.
#pragma once

#include "platform/database/table.h"

namespace quorvane {

enum class Direction { kAscending, kDescending };

// Builds a query step by step:
//
//   Select(db::kTraining).AllColumns().Where("会员编号", number)
//
// The order is always definite: rows that tie come in the order of entry, and groups that tie ascend.
class Select {
 public:
  explicit Select(const Table& table) : table_(&table) {}

  Select& AllColumns() { return Columns(table_->ColumnNames()); }
  Select& Columns(const QStringList& columns) { return Columns(*table_, columns); }
  Select& Columns(const Table& table, const QStringList& columns);
  Select& ColumnAs(const Table& table, const QString& column, const QString& field_name);
  Select& Computed(const Sql& expression, Field field);

  Select& Join(const Table& table, const Sql& condition);
  Select& LeftJoin(const Table& table, const Sql& condition);

  // Conditions add up with AND; an empty one is none.
  Select& Where(const Sql& condition);
  Select& Where(const QString& column, Value value) {
    return Where(Equals((*table_)[column], std::move(value)));
  }

  Select& GroupBy(const QString& column) { return GroupBy(*table_, column); }
  Select& GroupBy(const Table& table, const QString& column);
  Select& GroupByExpression(const Sql& expression);
  Select& OrderBy(const QString& column, Direction direction = Direction::kAscending);
  Select& OrderBy(const Table& table, const QString& column, Direction direction = Direction::kAscending);
  Select& OrderByExpression(const Sql& expression, Direction direction = Direction::kAscending);
  Select& Limit(int rows);

  // COUNT(*) of the rows that meet the conditions.
  Query Count() const;
  operator Query() const;

 private:
  Sql Source() const;

  const Table* table_;
  QList<Sql> expressions_;
  QList<Field> fields_;
  Sql joins_;
  QList<Sql> conditions_;
  QList<Sql> groups_;
  QList<Sql> group_order_;
  QList<Sql> order_;
  bool lists_rows_ = false;
  bool ordered_by_key_ = false;
  int limit_ = -1;
};

// The distinct values of a text column, ascending.
Query DistinctValues(const Table& table, const QString& column);

struct Assignment {
  QString column;
  Value value;
  bool operator==(const Assignment&) const = default;
};
using Assignments = QList<Assignment>;

Sql Insert(const Table& table, const Assignments& values);
Sql Update(const Table& table, const Assignments& values, const Sql& condition);
Sql Delete(const Table& table, const Sql& condition);
Sql DeleteAll(const Table& table);

// The condition for the row with that key.
Sql HasKey(const Table& table, const QString& key);

}  // namespace quorvane
