// The rows that a query gave, or that were worked out from them: what grids, exports and prints all take.
#pragma once

#include <QList>
#include <QStringList>

#include <span>

#include "platform/database/value.h"

namespace quorvane {

struct Field {
  QString name;
  FieldType type = FieldType::kText;
};

class Row;

// Implicitly shared, so a copy costs nothing.
class Result {
 public:
  class Iterator {
   public:
    Iterator(const Result* result, int row) : result_(result), row_(row) {}
    Row operator*() const;
    void operator++() { ++row_; }
    bool operator==(const Iterator&) const = default;

   private:
    const Result* result_;
    int row_;
  };

  Result() = default;
  explicit Result(QList<Field> fields) : fields_(std::move(fields)) {}

  const QList<Field>& Fields() const { return fields_; }
  QStringList FieldNames() const;
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // Throws a Failure when there is no such field.
  int FieldIndex(const QString& name) const;
  int RowCount() const { return fields_.isEmpty() ? 0 : static_cast<int>(cells_.size() / fields_.size()); }
  bool IsEmpty() const { return cells_.isEmpty(); }

  const Value& At(int row, int field) const { return cells_.at(row * fields_.size() + field); }
  std::span<const Value> Cells(int row) const { return {&At(row, 0), static_cast<size_t>(fields_.size())}; }
  Row operator[](int row) const;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, RowCount()}; }

  // The first field of every row.
  QStringList Texts() const;
  // The total of the figures that the field shows: money to the fen. One that leaves the computable range,
  // or a figure kept as its text because no decimal holds it, is refused in the name of the row.
  Decimal Sum(int field) const;
  // The same, or where it is refused, the text that names the row: a list shows its rows all the same.
  Value Total(int field) const;

  void AddRow(QList<Value> cells);
  // The same, but moves the values out of a buffer that the caller will fill again.
  void TakeRow(std::span<Value> cells);
  void Set(int row, int field, Value value) { cells_[row * fields_.size() + field] = std::move(value); }
  void SetField(int index, Field field) { fields_[index] = std::move(field); }

 private:
  QList<Field> fields_;
  QList<Value> cells_;
};

// A figure added to a running total, as a summary adds up its cells: whole numbers stay whole. Where the sum
// cannot be made, because it would leave the computable range or the figure is a text stored where a number
// belongs, the text that says so, which every later figure keeps. A NULL adds nothing.
Value Added(const Value& total, const Value& figure);

// One row of a result, which it keeps alive.
class Row {
 public:
  Row(Result result, int index) : result_(std::move(result)), index_(index) {}

  const QList<Field>& Fields() const { return result_.Fields(); }
  const Value& operator[](int field) const { return result_.At(index_, field); }
  const Value& operator[](const QString& name) const { return result_.At(index_, result_.FieldIndex(name)); }

 private:
  Result result_;
  int index_;
};

}  // namespace quorvane
