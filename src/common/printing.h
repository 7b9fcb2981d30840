// Printing from a window: any template of the program folder, and any list.
#pragma once

#include "common/window.h"
#include "platform/report/report.h"

namespace quorvane {

// report/<file>, with the parameter 打印日期 set to today.
Report LoadReport(const Workstation& workstation, const QString& file);

void PreviewReport(Window& window, Report report);
// Straight to the printer dialog.
void PrintReport(Window& window, Report report);

// "序号" and one column for each field, sized by the fields' names.
QList<ReportColumn> ListColumns(const QList<Field>& fields);

// Previews rows as a ruled list under `title` and the receipts' issuer.
void PrintQueryTable(Window& window, const Result& rows, const QString& title = {});

}  // namespace quorvane
