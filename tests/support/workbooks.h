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

// Expects that a workbook with these rows is opened.
void ExpectExport(ScriptedDesktop& ui, const QStringList& rows);

}  // namespace quorvane
