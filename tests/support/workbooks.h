// Workbooks for a test to import, and exported ones read back.
#pragma once

#include <QStringList>

#include "platform/database/value.h"
#include "support/scripted_desktop.h"

namespace quorvane {

// An .xlsx whose cells have the types of the values. NULL and the empty text leave a cell empty.
void WriteWorkbook(const QString& path, const QList<QList<Value>>& rows,
                   const QString& sheet_name = "Sheet1");

// The first sheet from row 1, a row as "a|b|c" up to the last used column and an empty row as "".
// Numbers read 1234.5 and dates 2020-03-05.
QStringList WorkbookRows(const QString& path);

// The number format of each cell of that row of the first sheet, as in "@|yyyy-mm-dd|#,##0.00", with
// nothing for the general format and for an empty cell. A format that the file does not spell out is
// named by its number, as in "#14". A cell that wraps its text adds " wrap", as in "@ wrap".
QStringList WorkbookFormats(const QString& path, int row);

// The height of that row of the first sheet in points, 0 where it keeps the sheet's default.
double WorkbookRowHeight(const QString& path, int row);

// Expects that a workbook with these rows is opened.
void ExpectExport(ScriptedDesktop& ui, const QStringList& rows);

}  // namespace quorvane
