/*
 * Lays a result out as a table: a running number in column 0, the fields shifted right by one, an
 * optional column of ticks, and a row of totals after the last result row. Reset swaps in a new
 * result with its options, and the cells are then worked out on demand from what it stored. Ticks
 * are kept apart from the result, one per row, and change through setData or TickAll.
 */
#include "common/grid_model.h"

#include <QFont>

#include "common/theme.h"

namespace quorvane {

void GridModel::Reset(Result rows, const GridOptions& options) {
  // Stays empty when no totals are asked for; otherwise it gets one value per field, blank where
  // none applies, so that ValueAt can index it by field.
  QList<Value> totals;
  for (int field = 0; !options.totals.isEmpty() && field < rows.FieldCount(); ++field) {
    const auto& [name, type] = rows.Fields()[field];
    totals << (options.totals.contains(name) && IsNumeric(type) ? rows.Total(field) : Value(""));
  }
  // The label normally stands in column 0; with that column hidden, it takes the first field's
  // place.
  if (!options.numbered && !totals.isEmpty()) totals.first() = "合计";
  beginResetModel();
  rows_ = std::move(rows);
  totals_ = totals;
  ticks_ = options.ticks;
  field_colours_ = options.field_colours;
  totals_colour_ = options.totals_colour;
  ticked_.assign(rows_.RowCount(), false);
  endResetModel();
}

void GridModel::TickAll(bool ticked) {
  // Without rows the last index below would be row -1.
  if (!ticks_ || rows_.IsEmpty()) return;
  ticked_.assign(ticked_.size(), ticked);
  Q_EMIT dataChanged(index(0, TickColumn()), index(rows_.RowCount() - 1, TickColumn()), {Qt::CheckStateRole});
}

Value GridModel::ValueAt(int row, int column) const {
  // With 3 result rows, rows 0 to 2 are the result and row 3 is the totals.
  const bool totals = row == rows_.RowCount();
  if (column == 0) return totals ? Value("合计") : Value(row + 1);
  if (column == TickColumn()) return totals ? Value("") : Value(IsTicked(row));
  return totals ? totals_[column - 1] : rows_.At(row, column - 1);
}

FieldType GridModel::TypeOf(int column) const {
  if (column == 0) return FieldType::kInteger;
  return column == TickColumn() ? FieldType::kBoolean : rows_.Fields()[column - 1].type;
}

QColor GridModel::ColourOf(const QModelIndex& index) const {
  if (index.row() == rows_.RowCount()) return totals_colour_;
  // Column 0 and the ticks have no field, so value() is needed here: it gives a default field
  // where [] would run out of range.
  return field_colours_.value(rows_.Fields().value(index.column() - 1).name);
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_.RowCount() + (HasTotals() ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || rows_.FieldCount() == 0 ? 0 : rows_.FieldCount() + (ticks_ ? 2 : 1);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount()) return {};
  if (section == 0) return "序号";
  return section == TickColumn() ? "选择" : rows_.Fields()[section - 1].name;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const FieldType type = TypeOf(index.column());
  const bool totals = index.row() == rows_.RowCount();
  const bool check_box = type == FieldType::kBoolean && !totals;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return check_box ? QVariant() : DisplayText(ValueAt(index.row(), index.column()), type);
    case Qt::CheckStateRole:
      if (!check_box) return {};
      return ValueAt(index.row(), index.column()).Boolean() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      if (index.column() == 0) return Qt::AlignCenter;
      return (Qt::AlignVCenter | (IsNumeric(type) ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    case Qt::FontRole: {
      QFont bold;
      bold.setBold(true);
      return totals ? bold : QVariant();
    }
    case Qt::ForegroundRole:
      return ColourOf(index).isValid() ? LegibleOn(ColourOf(index)) : QVariant();
    case Qt::BackgroundRole:
      if (ColourOf(index).isValid()) return ColourOf(index);
      // Testing totals first keeps IsTicked from being asked about a row that has no tick.
      return totals || (ticks_ && IsTicked(index.row())) ? QColor(0xFF, 0xF5, 0xDE) : QVariant();
    default:
      return {};
  }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Boolean fields also show a check box, but flags() makes only the ticks of result rows
  // checkable, which also keeps the index into ticked_ in range.
  if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
  ticked_[index.row()] = value.toInt() == Qt::Checked;
  // The whole row is announced because a tick changes the background of its other cells too.
  Q_EMIT dataChanged(index.siblingAtColumn(0), index);
  return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  const bool tick = index.column() == TickColumn() && index.row() < rows_.RowCount();
  return QAbstractTableModel::flags(index) | (tick ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

}  // namespace quorvane
