/*
 * Prints a result of head counts, split into several tables where the columns are too wide for the
 * page.
 */
#include "finance/member_statistics_print.h"

#include "common/printing.h"

namespace quorvane::finance {
namespace {

// Millimetres.
constexpr double kNameWidth = 50;
// On a body 190 wide, the name's 50 leave 140, which is room for 10 counts in one table.
constexpr double kCountWidth = 14;

}  // namespace

void PrintMemberStatistics(Window& window, const Result& counts) {
  // A report finds a field by its name, and two of these may have the same.
  Result rows = counts;
  QList<ReportColumn> columns;
  for (int index = 0; index < counts.FieldCount(); ++index) {
    const Field& field = counts.Fields()[index];
    // Fields are renamed to their positions, so two columns with the same title become, say, 3 and
    // 7. The printed title still comes from `counts`, which is left unchanged.
    rows.SetField(index, {QString::number(index), field.type});
    columns << ReportColumn{.field = QString::number(index),
                            .title = field.name,
                            .width = index == 0 ? kNameWidth : kCountWidth,
                            .align = index == 0 ? Qt::AlignLeft : Qt::AlignHCenter,
                            .repeated = index == 0};
  }
  Report report = LoadReport(window.Station(), "hytjb.grf");
  report.SetParameter("单位名称", window.Station().UseUnitName);
  report.SetRows(rows);
  PreviewTables(window, report, TablesAcross(columns, report.Layout().BodyWidth()),
                [](Report& table, const QString& which) { table.SetParameter("分表", which); });
}

}  // namespace quorvane::finance
