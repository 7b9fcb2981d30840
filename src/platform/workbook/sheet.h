// The cells of one worksheet. Rows and columns count from 1, as the user sees them.
#pragma once

#include <vector>

#include "platform/workbook/cell.h"

namespace quorvane {

class Sheet {
 public:
  static constexpr int kMaxRows = 1'048'576;
  static constexpr int kMaxColumns = 16'384;

  // Cells merged into one, whose content stands in the top left one.
  struct Area {
    int first_row;
    int first_column;
    int last_row;
    int last_column;
  };

  // The last that hold anything; cells that are merely formatted do not count. 0 on an empty sheet.
  int LastRow() const { return static_cast<int>(rows_.size()); }
  int LastColumn() const { return last_column_; }

  // Anywhere outside the used range there is an empty cell.
  const Cell& At(int row, int column) const;
  bool IsRowEmpty(int row, int first_column = 1, int last_column = kMaxColumns) const;

  // Throws a Failure for a place that no sheet has, and when the sheet outgrows any sensible size.
  void Set(int row, int column, Cell cell);

  // In the order in which they were merged. Throws a Failure for an area that no sheet has.
  const std::vector<Area>& MergedAreas() const { return merged_; }
  void Merge(const Area& area);

 private:
  struct Entry {
    int column;
    Cell cell;
  };

  // Each in the order of its columns.
  std::vector<std::vector<Entry>> rows_;
  int last_column_ = 0;
  int cell_count_ = 0;
  std::vector<Area> merged_;
};

// "A" is 1 and "AA" 27, in either case. 0 for a text that names no column.
int ColumnNumber(QStringView letters);
// "A1:B2", in either case; nothing for a text that names no area.
std::optional<Sheet::Area> AreaNamed(QStringView name);

}  // namespace quorvane
