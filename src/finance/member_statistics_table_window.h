// The members counted for each organisation, by the attributes that the user ticks.
#pragma once

#include "common/grid.h"
#include "common/organisation_tree.h"

namespace quorvane::finance {

class MemberStatisticsTableWindow : public Window {
 public:
  MemberStatisticsTableWindow(Workstation& workstation, QWidget* parent);

 private:
  void BuildOrgStatisticsTable();

  QList<QCheckBox*> items_;
  OrganisationTree* tree_ = new OrganisationTree;
  Grid* grid_ = new Grid;
};

}  // namespace quorvane::finance
