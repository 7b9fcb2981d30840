// The members counted by one attribute, as a list and as a chart.
#pragma once

#include "common/grid.h"
#include "common/organisation_tree.h"
#include "common/statistics_chart.h"

namespace quorvane::finance {

class MemberStatisticsChartWindow : public Window {
 public:
  MemberStatisticsChartWindow(Workstation& workstation, QWidget* parent);

 private:
  void SetKeywordSwitch(bool on);
  Sql Condition() const;
  void RunMemberStatistics();

  ComboBox* angle_;
  ComboBox* condition_field_;
  ComboBox* chart_kind_;
  QLineEdit* keyword_ = Named("编辑框_条件关键词", new QLineEdit);
  OrganisationTree* tree_ = new OrganisationTree;
  Grid* grid_ = new Grid;
  StatisticsChart* chart_ = new StatisticsChart("外形框2");
  bool by_keyword_ = false;
};

}  // namespace quorvane::finance
