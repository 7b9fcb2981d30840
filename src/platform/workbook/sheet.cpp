/*
 * Stores a sheet sparsely: each row holds just its filled cells, sorted by column, and is searched
 * by halving. Set keeps that order and drops empty cells, on which At, IsRowEmpty and the used
 * range rely. The functions for names turn "B2" or "A1:B2" into the same rows and columns, counted
 * from 1.
 */
#include "platform/workbook/sheet.h"

#include <algorithm>

#include "platform/workbook/workbook_source.h"

namespace quorvane {
namespace {

// "B2" as its row and column; nothing for a text that names no cell.
std::optional<std::pair<int, int>> PlaceNamed(QStringView name) {
  qsizetype letters = 0;
  while (letters < name.size() && name[letters].isLetter()) ++letters;
  bool valid = false;
  const int row = name.sliced(letters).toInt(&valid);
  // Letters of other scripts pass the loop above, but ColumnNumber answers 0 for them.
  const int column = ColumnNumber(name.first(letters));
  if (!valid || letters == 0 || column == 0 || row < 1 || row > Sheet::kMaxRows) return std::nullopt;
  return std::pair(row, column);
}

}  // namespace

const Cell& Sheet::At(int row, int column) const {
  // Static, so that the returned reference outlives the call. A reference to a filled cell holds
  // only until the next Set, which may move the entries.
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
  // Leaves before anything grows, so empty cells do not stretch the used range. A cell already in
  // this place stays.
  if (cell.IsEmpty()) return;
  // Counts writes: a place set twice counts twice.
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

void Sheet::Merge(const Area& area) {
  const auto inside = [](int first, int last, int most) {
    return first >= 1 && first <= last && last <= most;
  };
  RequireSound(inside(area.first_row, area.last_row, kMaxRows) &&
                   inside(area.first_column, area.last_column, kMaxColumns),
               "合并单元格的区域无效。");
  RequireSensibleSize(merged_.size() < kMaxCells);
  merged_.push_back(area);
}

int ColumnNumber(QStringView letters) {
  int number = 0;
  for (const QChar character : letters) {
    const int letter = character.unicode() | 0x20;
    // Base 26 without a zero: "AB" is 1 * 26 + 2 = 28. The limit is tested at each letter, so a
    // long text cannot overflow the number.
    number = number * 26 + (letter - 'a' + 1);
    if (letter < 'a' || letter > 'z' || number > Sheet::kMaxColumns) return 0;
  }
  return number;
}

std::optional<Sheet::Area> AreaNamed(QStringView name) {
  const qsizetype colon = name.indexOf(u':');
  const auto first = PlaceNamed(colon < 0 ? name : name.first(colon));
  const auto last = colon < 0 ? first : PlaceNamed(name.sliced(colon + 1));
  if (!first || !last) return std::nullopt;
  // The corners may come in any order: "B5:A1" is rows 1 to 5 of columns 1 to 2.
  return Sheet::Area{std::min(first->first, last->first), std::min(first->second, last->second),
                     std::max(first->first, last->first), std::max(first->second, last->second)};
}

}  // namespace quorvane
