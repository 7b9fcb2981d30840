// The part of a worksheet that an import reads: a row of headings and the rows below it.
#pragma once

#include <QList>

#include "platform/workbook/sheet.h"

namespace quorvane::members {

struct Heading {
  QString text;
  int column = 0;
};

struct SheetRange {
  int header_row = 1;
  int last_row = Sheet::kMaxRows;
  int first_column = 1;
  int last_column = Sheet::kMaxColumns;
};

// A range as the user typed it.
struct RangeTexts {
  QString path;
  QString sheet_name;
  QString first_column;
  QString first_row;
  QString last_column;
  QString last_row;
};

// Refuses texts that name no range. A column that is left empty sets no limit.
SheetRange CheckExcelRange(const RangeTexts& texts);

// From the left, without the empty ones. Refuses a row that has none.
QList<Heading> ReadHeadings(const Sheet& sheet, const SheetRange& range);
// The second 电话 becomes 电话1, so that each column can be chosen.
QList<Heading> WithDistinctTexts(QList<Heading> headings);
QStringList TextsOf(const QList<Heading>& headings);
// Of the rightmost heading with that text; 0 when there is none.
int ColumnOf(const QList<Heading>& headings, const QString& text);

// The numbers of the rows that hold anything, from the top down.
QList<int> DataRows(const Sheet& sheet, const SheetRange& range);
// Empty cells first, then numbers and dates, then texts by pinyin. Rows that tie keep their order.
QList<int> SortedByColumn(const Sheet& sheet, const QList<int>& rows, int column);

}  // namespace quorvane::members
