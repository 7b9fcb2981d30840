/*
 * Checks the range a user typed and reads the headings and data rows of a worksheet within it.
 * CheckExcelRange makes a SheetRange of the kind that ReadHeadings and DataRows take, and the
 * first row typed becomes the row of headings. Rows and columns count from 1, which leaves 0 free
 * to mean none. Nothing is kept between calls.
 */
#include "members/import/sheet_range.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include "platform/failure.h"
#include "platform/text.h"

namespace quorvane::members {
namespace {

// Column 0 and letters that are not all capitals are refused with the same text, so "b" fails
// where "B" passes.
int CheckedColumn(const QString& letters, int when_empty, const QString& refusal) {
  const int column = letters.isEmpty() ? when_empty : ColumnNumber(letters);
  RefuseIf(column == 0 || letters != letters.toUpper(), refusal);
  return column;
}

struct SortKey {
  enum { kEmpty, kNumber, kText } kind;
  double number;
  QString text;
  int row;
};

// Kinds sort in the order of the enum. Two empty keys both hold 0 and so tie.
bool SortsBefore(const SortKey& left, const SortKey& right) {
  if (left.kind != right.kind) return left.kind < right.kind;
  return left.kind == SortKey::kText ? ComparePinyin(left.text, right.text) < 0 : left.number < right.number;
}

}  // namespace

SheetRange CheckExcelRange(const RangeTexts& texts) {
  RefuseIf(texts.path.isEmpty(), "请选择要导入的 EXCEL文档！");
  RefuseIf(texts.sheet_name.isEmpty(),
           "请输入EXCEL工作表名称。具体见EXCEL 表格下方的选项卡，默认是 sheet1、sheet2 "
           "等，如果被自定义修改过，请以自定义的名称为准。");
  // toInt gives 0 for empty or unreadable text, which the test for a row below 1 then refuses.
  const int first_row = texts.first_row.toInt();
  const int last_row = texts.last_row.toInt();
  RefuseIf(first_row < 1 || last_row < first_row,
           "数据起始行 和 终止行 均必须大于 1 ，并且 起始行号 不能大于 终止行号！");
  const int from = CheckedColumn(texts.first_column, 1, "输入的数据 起始列 不符合要求！");
  const int to = CheckedColumn(texts.last_column, Sheet::kMaxColumns, "输入的 数据 终止列 不符合要求！");
  // Columns typed in reverse are swapped: D to B gives 2 to 4.
  return {first_row, last_row, std::min(from, to), std::max(from, to)};
}

QList<Heading> ReadHeadings(const Sheet& sheet, const SheetRange& range) {
  // Of two rows of headings, 序号 or 备注 often stands in the upper one, merged down over the lower.
  QHash<int, QString> merged_down;
  for (const Sheet::Area& area : sheet.MergedAreas()) {
    // Only an area that starts above the heading row and reaches it counts. Its text goes to its
    // leftmost column alone.
    if (area.first_row < range.header_row && area.last_row >= range.header_row)
      merged_down.insert(area.first_column, sheet.At(area.first_row, area.first_column).Text());
  }
  QList<Heading> headings;
  for (int column = range.first_column; column <= std::min(range.last_column, sheet.LastColumn()); ++column) {
    const Cell& cell = sheet.At(range.header_row, column);
    const QString text = cell.IsEmpty() ? merged_down.value(column) : cell.Text();
    if (!text.isEmpty()) headings << Heading{text, column};
  }
  RefuseIf(headings.isEmpty(),
           QString("EXCEL表第 %1 行没有列名，请核对列名所在的行号！").arg(range.header_row));
  return headings;
}

QList<Heading> WithDistinctTexts(QList<Heading> headings) {
  QSet<QString> used;
  for (Heading& heading : headings) {
    const QString written = heading.text;
    // 电话, 电话, 电话1 become 电话, 电话1, 电话11, as each candidate is checked against the texts already
    // given out.
    for (int repeat = 1; used.contains(heading.text); ++repeat)
      heading.text = written + QString::number(repeat);
    used << heading.text;
  }
  return headings;
}

QStringList TextsOf(const QList<Heading>& headings) {
  QStringList texts;
  for (const Heading& heading : headings) texts << heading.text;
  return texts;
}

int ColumnOf(const QList<Heading>& headings, const QString& text) {
  // lastIndexOf gives -1 for an unknown text, and value() then returns a default Heading, whose
  // column is 0.
  return headings.value(TextsOf(headings).lastIndexOf(text)).column;
}

QList<int> DataRows(const Sheet& sheet, const SheetRange& range) {
  QList<int> rows;
  // With headings in row 3 and a last row of 5, `above` takes 3 and 4 and yields rows 4 and 5.
  for (int above = range.header_row; above < std::min(range.last_row, sheet.LastRow()); ++above) {
    if (!sheet.IsRowEmpty(above + 1, range.first_column, range.last_column)) rows << above + 1;
  }
  return rows;
}

QList<int> SortedByColumn(const Sheet& sheet, const QList<int>& rows, int column) {
  std::vector<SortKey> keys;
  for (const int row : rows) {
    const Cell& cell = sheet.At(row, column);
    if (const std::optional<double> number = cell.PlainNumber()) {
      keys.push_back({SortKey::kNumber, *number, {}, row});
    } else {
      keys.push_back({cell.IsEmpty() ? SortKey::kEmpty : SortKey::kText, 0, cell.Text(), row});
    }
  }
  // The sort must be stable, or tied rows would lose the order they came in.
  std::ranges::stable_sort(keys, SortsBefore);
  QList<int> sorted;
  for (const SortKey& key : keys) sorted << key.row;
  return sorted;
}

}  // namespace quorvane::members
