// The sums of the dues by year, half-year, quarter or month, as a list and a chart.
#pragma once

#include "common/grid.h"
#include "common/statistics_chart.h"
#include "dues/grouping_combos.h"

namespace quorvane::dues {

class PartyDuesChartWindow : public Window {
 public:
  PartyDuesChartWindow(Workstation& workstation, QWidget* parent);

 private:
  void QueryPartyDuesChart();

  GroupingCombos groups_;
  SearchBar search_;
  Grid* grid_ = new Grid;
  ChartKindButtons* chart_kind_ = new ChartKindButtons;
  StatisticsChart* chart_ = new StatisticsChart;
};

}  // namespace quorvane::dues
