/*
 * Builds SQL text with bound values from declared tables, and the field list that goes with a
 * query. A Select only gathers parts; its conversion to Query puts them in SQL's order and adds
 * the final sort keys. Column names pass through the Table, which throws a Failure for an unknown
 * one, while conditions and expressions given as Sql are taken as they come.
 */
#include "platform/database/statements.h"

namespace quorvane {
namespace {

Sql SortExpression(const Table& table, const QString& name) {
  const Column& column = table.Get(name);
  return column.type == FieldType::kText && !column.IsCode() ? ByPinyin(table[name]) : table[name];
}

Sql Clause(const char* keyword, const Sql& body) { return body.IsEmpty() ? Sql() : keyword + body; }

}  // namespace

Select& Select::Columns(const Table& table, const QStringList& columns) {
  for (const QString& column : columns) ColumnAs(table, column, column);
  return *this;
}

Select& Select::ColumnAs(const Table& table, const QString& column, const QString& field_name) {
  const FieldType type = table.Get(column).type;
  // Tells the final sort that the result lists table rows. A select made only of Computed
  // aggregates leaves it false, since PostgreSQL refuses ORDER BY on a column that is neither
  // grouped nor aggregated.
  lists_rows_ = true;
  // As text a time of day passes the driver without being taken through a time zone.
  return Computed(type == FieldType::kDateTime ? "CAST(" + table[column] + " AS TEXT)" : table[column],
                  {field_name, type});
}

Select& Select::Computed(const Sql& expression, Field field) {
  // Its own alias keeps a result column from hiding the table column of the same name in ORDER BY.
  expressions_ << expression + Sql(QString(" AS f%1").arg(expressions_.size()));
  fields_ << std::move(field);
  return *this;
}

Select& Select::Join(const Table& table, const Sql& condition) {
  joins_ += " JOIN " + Name(table.Name()) + " ON " + condition;
  return *this;
}

Select& Select::LeftJoin(const Table& table, const Sql& condition) {
  // Join continues this text with " JOIN", so nothing may be appended to joins_ in between.
  joins_ += " LEFT";
  return Join(table, condition);
}

Select& Select::Where(const Sql& condition) {
  // The parentheses keep an OR inside one condition from mixing with the AND between conditions.
  if (!condition.IsEmpty()) conditions_ << "(" + condition + ")";
  return *this;
}

Select& Select::GroupBy(const Table& table, const QString& column) {
  groups_ << table[column];
  group_order_ << SortExpression(table, column);
  return *this;
}

Select& Select::GroupByExpression(const Sql& expression) {
  groups_ << expression;
  group_order_ << expression;
  return *this;
}

Select& Select::OrderBy(const QString& column, Direction direction) {
  return OrderBy(*table_, column, direction);
}

Select& Select::OrderBy(const Table& table, const QString& column, Direction direction) {
  // Only the key or identity of the selected table counts. A joined table's key can repeat over
  // many rows, and those ties still need the entry order.
  ordered_by_key_ |= &table == table_ && (table.Get(column).key || table.Get(column).identity);
  return OrderByExpression(SortExpression(table, column), direction);
}

Select& Select::OrderByExpression(const Sql& expression, Direction direction) {
  order_ << (direction == Direction::kDescending ? expression + " DESC" : expression);
  return *this;
}

Select& Select::Limit(int rows) {
  limit_ = rows;
  return *this;
}

Sql Select::Source() const {
  return " FROM " + Name(table_->Name()) + joins_ + Clause(" WHERE ", Joined(conditions_, " AND "));
}

// Columns, groups, order and limit are left out. Joins stay, so a row that a join repeats counts
// each time.
Query Select::Count() const { return {"SELECT COUNT(*)" + Source(), {{"数量", FieldType::kInteger}}}; }

Select::operator Query() const {
  // The caller's order comes first; the group keys only break its ties.
  QList<Sql> order = order_ + group_order_;
  if (groups_.isEmpty() && lists_rows_ && !ordered_by_key_) order << table_->EntryOrder();
  Sql sql = "SELECT " + Joined(expressions_, ", ") + Source() + Clause(" GROUP BY ", Joined(groups_, ", ")) +
            Clause(" ORDER BY ", Joined(order, ", "));
  // Zero is a real limit that gives no rows.
  if (limit_ >= 0) sql += Sql(QString(" LIMIT %1").arg(limit_));
  return {sql, fields_};
}

Query DistinctValues(const Table& table, const QString& column) {
  return Select(table).Columns({column}).GroupBy(column);
}

Sql Insert(const Table& table, const Assignments& values) {
  QList<Sql> names;
  QList<Sql> bound;
  for (const auto& [column, value] : values) {
    names << Name(column);
    // A whole 3 for a money column is bound as the decimal 3.
    bound << Bound(StoredAs(value, table.Get(column).type));
  }
  return "INSERT INTO " + Name(table.Name()) + " (" + Joined(names, ", ") + ") VALUES (" +
         Joined(bound, ", ") + ")";
}

Sql Update(const Table& table, const Assignments& values, const Sql& condition) {
  QList<Sql> changes;
  for (const auto& [column, value] : values)
    changes << Name(column) + " = " + Bound(StoredAs(value, table.Get(column).type));
  // WHERE is written whatever the condition holds, unlike in Select, so callers must pass one that
  // is not empty.
  return "UPDATE " + Name(table.Name()) + " SET " + Joined(changes, ", ") + " WHERE " + condition;
}

Sql Delete(const Table& table, const Sql& condition) { return DeleteAll(table) + " WHERE " + condition; }

Sql DeleteAll(const Table& table) { return "DELETE FROM " + Name(table.Name()); }

Sql HasKey(const Table& table, const QString& key) { return Equals(table[table.Key().name], key); }

}  // namespace quorvane
