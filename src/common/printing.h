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

// Columns too many to stand side by side in `width` go on in further tables, each of which begins with the
// key columns (those repeated) and takes an even share of the others, in their order. One table where they
// fit, or would fit made smaller down to `least_scale` of their size.
QList<QList<ReportColumn>> TablesAcross(const QList<ReportColumn>& columns, double width,
                                        double least_scale = 1);

// Previews the report with each table's columns in turn, as one document whose pages are counted through.
// `name` tells each report which table it prints: "（表 2，共 3 表）", or nothing for a table of its own.
void PreviewTables(Window& window, const Report& report, const QList<QList<ReportColumn>>& tables,
                   const std::function<void(Report&, const QString& table)>& name);

// Previews rows as a ruled list under `title` and the receipts' issuer. A row of more fields than a page
// holds at a size that can be read goes on over tables side by side, each with the row's number and name.
void PrintQueryTable(Window& window, const Result& rows, const QString& title = {});

}  // namespace quorvane
