// A result as a table model: "序号", the fields, and on request a column of ticks and a row of totals.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

#include "platform/database/result.h"

namespace quorvane {

struct GridOptions {
  // The fields whose sums fill a last row "合计".
  QStringList totals;
  // A last column "选择".
  bool ticks = false;
  // Without it "序号" is hidden, and "合计" stands under the first field.
  bool numbered = true;
  // Backgrounds: of the records' cells by field name, and of the row of totals.
  QHash<QString, QColor> field_colours;
  QColor totals_colour;
};

// Cells are formatted when they are painted, so the number of rows costs nothing.
class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Reset(Result rows, const GridOptions& options);

  const Result& Rows() const { return rows_; }
  bool HasTotals() const { return !totals_.isEmpty(); }
  // -1 without ticks.
  int TickColumn() const { return ticks_ ? rows_.FieldCount() + 1 : -1; }
  bool IsTicked(int row) const { return ticked_[row]; }
  void TickAll(bool ticked);

  // The typed value behind any cell, and the type of its column. A blank cell is the empty text.
  Value ValueAt(int row, int column) const;
  FieldType TypeOf(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Invalid for a cell without a colour of its own.
  QColor ColourOf(const QModelIndex& index) const;

  Result rows_;
  QList<Value> totals_;
  bool ticks_ = false;
  std::vector<bool> ticked_;
  QHash<QString, QColor> field_colours_;
  QColor totals_colour_;
};

}  // namespace quorvane
