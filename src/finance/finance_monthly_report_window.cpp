/*
 * Asks for a first and a last day, which start as the bounds of the current month, and previews
 * the finance report for them. The figures come from the cash book and are filled into the
 * template cwyb.grf.
 */
#include "finance/finance_monthly_report_window.h"

#include "common/printing.h"

namespace quorvane::finance {

FinanceMonthlyReportWindow::FinanceMonthlyReportWindow(Workstation& workstation, QWidget* parent,
                                                       Connection& finance_connection)
    : Window(workstation, parent, "FinanceMonthlyReportWindow", "打印财务月报"), book_(finance_connection) {
  QLayout* period = form_.Add(
      {DateField("起始日期").Labelled("起始日期："), DateField("截止日期").Labelled("--截止日期：")}, 2);
  QPushButton* print = Button("按钮_打印月报表", "打印月报表", [this] { PrintMonthlyFinanceReport(); });
  SetContent(Down({Group("设置起讫时间", Down({Hint("请设置好月份起止时间", "标签1"), period}), "分组框1"),
                   Across({Stretch(), Styled("primary", print), Stretch()})}),
             {540, 170});
  SetMonthlyReportDefaults();
}

void FinanceMonthlyReportWindow::SetMonthlyReportDefaults() {
  const QDate today = Station().Time.Today();
  form_.Set("起始日期", QDate(today.year(), today.month(), 1));
  // The number of days is also the last day, 29 in February 2024.
  form_.Set("截止日期", QDate(today.year(), today.month(), today.daysInMonth()));
}

void FinanceMonthlyReportWindow::PrintMonthlyFinanceReport() {
  const QDate first = form_.Get("起始日期").Date();
  const QDate last = form_.Get("截止日期").Date();
  RefuseIf(!first.isValid() || !last.isValid(), "请选择好起始日期、截止日期！");

  const MonthlyFigures figures = book_.MonthlyReport(first, last);
  // A unit named in the finance file takes precedence over the workstation's.
  const QString unit = figures.unit_name.isEmpty() ? Station().UseUnitName : figures.unit_name;
  Report report = LoadReport(Station(), "cwyb.grf");
  // The month in the title is that of the last day, as with 上月余额: from 20 January to 10 March the
  // title names March and that balance is the one at the end of February, though the rows begin in
  // January.
  report.SetText("报表标题", unit + last.toString("yyyy年M月财务报表"));
  report.SetParameter("填报单位", unit);
  report.SetParameter("上月余额", figures.previous_balance.FixedText(2));
  report.SetParameter("本月余额", figures.closing_balance.FixedText(2));
  report.SetRows(figures.rows);
  PreviewReport(*this, std::move(report));
}

}  // namespace quorvane::finance
