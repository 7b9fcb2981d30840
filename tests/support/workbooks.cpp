#include "support/workbooks.h"

#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_writer.h"
#include "support/printers.h"

namespace quorvane {

void WriteWorkbook(const QString& path, const QList<QList<Value>>& rows, const QString& sheet_name) {
  WorkbookWriter writer(path, sheet_name);
  for (int row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < rows[row].size(); ++column)
      writer.Write(row + 1, column + 1, rows[row][column]);
  }
  writer.Finish();
}

QStringList WorkbookRows(const QString& path) {
  const Sheet sheet = Workbook(path).ReadFirstSheet();
  QStringList rows;
  for (int row = 1; row <= sheet.LastRow(); ++row) {
    QStringList cells;
    for (int column = 1; column <= sheet.LastColumn(); ++column) cells << sheet.At(row, column).Text();
    rows << (sheet.IsRowEmpty(row) ? QString() : cells.join(u'|'));
  }
  return rows;
}

void ExpectExport(ScriptedDesktop& ui, const QStringList& rows) {
  ui.ExpectOpenedFile([rows](const QString& path) { EXPECT_EQ(WorkbookRows(path), rows); });
}

}  // namespace quorvane
