/*
 * Completes a table's declaration once, in the constructor, and then answers lookups by scanning
 * its columns. The constructor adds the hidden identity column and the indexes that are missing.
 * Columns are handed out as references or pointers into the table, so they live no longer than it
 * does.
 */
#include "platform/database/table.h"

#include <algorithm>

#include "platform/failure.h"

namespace quorvane {
namespace {

template <class Predicate>
const Column& Require(const Table& table, const QString& what, Predicate predicate) {
  const auto found = std::ranges::find_if(table.AllColumns(), predicate);
  if (found == table.AllColumns().end()) throw Failure(QString("%1没有字段“%2”。").arg(table.Name(), what));
  return *found;
}

}  // namespace

Table::Table(QString name, QList<Column> columns, QList<Index> indexes)
    : name_(std::move(name)), columns_(std::move(columns)), indexes_(std::move(indexes)) {
  if (std::ranges::none_of(columns_, &Column::identity)) {
    columns_ << Column{.name = "录入顺序", .type = FieldType::kInteger, .identity = true, .hidden = true};
  }
  for (const Column& column : std::as_const(columns_)) {
    const auto leads = [&](const Index& index) {
      return !index.folded && index.columns.first() == column.name;
    };
    // A key gets its unique index in any case. A reference needs one only if no plain index starts
    // with it: an index on (A, B) serves lookups by A but not by B.
    if (column.key || (column.IsCode() && std::ranges::none_of(indexes_, leads))) {
      indexes_ << Index{{column.name}, column.key};
    }
    if (column.folded) indexes_ << Index{.columns = {column.name}, .folded = true};
  }
}

QStringList Table::ColumnNames() const {
  QStringList names;
  for (const Column& column : columns_) {
    if (!column.hidden) names << column.name;
  }
  return names;
}

const Column* Table::Find(const QString& column) const {
  const auto found = std::ranges::find(columns_, column, &Column::name);
  return found == columns_.end() || found->hidden ? nullptr : &*found;
}

// Finds hidden columns too, unlike Find, so EntryOrder can name the added identity column.
const Column& Table::Get(const QString& column) const {
  return Require(*this, column, [&](const Column& candidate) { return candidate.name == column; });
}

// "ID" only fills the failure message; the constructor has made sure that an identity exists.
const Column& Table::Identity() const { return Require(*this, "ID", &Column::identity); }

const Column& Table::Key() const { return Require(*this, "编号", &Column::key); }

Sql Table::operator[](const QString& column) const {
  return quorvane::Name(name_) + "." + quorvane::Name(Get(column).name);
}

}  // namespace quorvane
