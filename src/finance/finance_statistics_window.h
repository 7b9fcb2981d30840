// Income or expenditure, added up by month, category or handler, as a list and as a chart.
#pragma once

#include "common/grid.h"
#include "common/search_bar.h"
#include "common/statistics_chart.h"
#include "finance/cash_book.h"

namespace quorvane::finance {

class FinanceStatisticsWindow : public Window {
 public:
  FinanceStatisticsWindow(Workstation& workstation, QWidget* parent, Connection& finance_connection);

 private:
  void RunFinanceStatistics();
  Sql Condition() const;
  void ShowFinanceChart(const Result& sums, const QString& kind);
  void ShowCapitalAmountTip();
  void AddChartCommand(const QString& caption, void (*command)(Window&, const StatisticsChart&),
                       const QString& failure_text);

  CashBook book_;
  SearchBar search_;
  ComboBox* kind_;
  ComboBox* angle_;
  Grid* grid_ = new Grid;
  QLabel* money_unit_ = Label({}, "标签_货币单位");
  ChartKindButtons* chart_kind_ = new ChartKindButtons;
  StatisticsChart* chart_ = new StatisticsChart;
};

}  // namespace quorvane::finance
