/*
 * Puts the rows of a statistics list on paper. ListReport loads a template and fills what the
 * forms share; each function then adds its own texts and opens the preview, except for the other
 * fees, which go through PrintQueryTable.
 */
#include "dues/dues_statistics_prints.h"

#include "common/printing.h"

namespace quorvane::dues {
namespace {

Report ListReport(const Window& window, const QString& file, const QString& title, const Result& rows) {
  Report report = LoadReport(window.Station(), file);
  report.SetTitle(title);
  report.SetText("报表标题", title);
  report.SetText("单位名称", "（" + window.Station().UseUnitName + "）");
  report.SetRows(rows);
  return report;
}

}  // namespace

void PrintDuesByGroup(Window& window, const DuesRequest& request, const Result& rows) {
  Report report = ListReport(window, "tjbb.grf", "会费统计信息表", rows);
  QList<ReportColumn> columns = report.Layout().grid.value_or(DetailGrid()).columns;
  // The first field of the rows is named after the grouping, so the template's second column is
  // bound to that name. A template without a grid gives no columns, and the size check passes over
  // it.
  if (columns.size() > 1) columns[1].field = columns[1].title = request.grouping;
  report.SetColumns(columns);
  PreviewReport(window, std::move(report));
}

void PrintDuesByMember(Window& window, const DuesRequest& request, const Result& rows) {
  Report report = ListReport(window, "tjmx.grf", "个人缴费情况统计信息表", rows);
  report.SetText("统计角度及条件", "统计角度：" + request.grouping + "  统计条件：" + request.group);
  PreviewReport(window, std::move(report));
}

// The unused request keeps the signature that the window's table of tabs calls.
void PrintUnpaidPresets(Window& window, const DuesRequest&, const Result& rows) {
  PreviewReport(window, ListReport(window, "wjfmx.grf", "未缴费明细信息表", rows));
}

void PrintOtherFeePayments(Window& window, const DuesRequest&, const Result& rows) {
  PrintQueryTable(window, rows, "其他缴费明细");
}

void PrintPersonalDuesStatistics(Window& window, const DuesRequest& request, const Result& rows) {
  const QString& unit = window.Station().UseUnitName;
  Report report = ListReport(window, "grsdtj.grf", unit + "会费收缴统计表", rows);
  // Must follow ListReport, which has already set this box with brackets around the name.
  report.SetText("单位名称", unit);
  report.SetText("统计角度", "当前统计范围：" + request.group);
  PreviewReport(window, std::move(report));
}

}  // namespace quorvane::dues
