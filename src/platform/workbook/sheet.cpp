#include "platform/workbook/sheet.h"

#include <algorithm>

#include "platform/workbook/workbook_source.h"

namespace quorvane {

const Cell& Sheet::At(int row, int column) const {
  static const Cell kEmpty;
  if (row < 1 || row > LastRow()) return kEmpty;
  const std::vector<Entry>& entries = rows_[row - 1];
  const auto found = std::ranges::lower_bound(entries, column, {}, &Entry::column);
  return found != entries.end() && found->column == column ? found->cell : kEmpty;
}

bool Sheet::IsRowEmpty(int row, int first_column, int last_column) const {
  if (row < 1 || row > LastRow()) return true;
  return std::ranges::none_of(rows_[row - 1], [&](const Entry& entry) {
    return entry.column >= first_column && entry.column <= last_column;
  });
}

void Sheet::Set(int row, int column, Cell cell) {
  RequireSound(row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns, "单元格的位置无效。");
  if (cell.IsEmpty()) return;
  RequireSensibleSize(++cell_count_ <= kMaxCells);
  if (row > LastRow()) rows_.resize(row);
  last_column_ = std::max(last_column_, column);
  std::vector<Entry>& entries = rows_[row - 1];
  const auto place = std::ranges::lower_bound(entries, column, {}, &Entry::column);
  if (place != entries.end() && place->column == column) {
    place->cell = std::move(cell);
  } else {
    entries.insert(place, {column, std::move(cell)});
  }
}

int ColumnNumber(QStringView letters) {
  int number = 0;
  for (const QChar character : letters) {
    const int letter = character.unicode() | 0x20;
    number = number * 26 + (letter - 'a' + 1);
    if (letter < 'a' || letter > 'z' || number > Sheet::kMaxColumns) return 0;
  }
  return number;
}

}  // namespace quorvane
