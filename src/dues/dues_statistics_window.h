// The dues in four lists: by period, by member, still owed, and the other fees.
#pragma once

#include <QTabBar>

#include "common/grid.h"
#include "dues/grouping_combos.h"
#include "dues/period_picker.h"

namespace quorvane::dues {

class DuesStatisticsWindow : public Window {
 public:
  DuesStatisticsWindow(Workstation& workstation, QWidget* parent);

 private:
  QWidget* BuildToolBar();
  QWidget* BuildConditions();
  void Reload();
  void FillStatisticsConditions();
  void ShowTab();
  void SearchByTwoKeywords();
  void QueryDuesStatistics();

  GroupingCombos groups_;
  ComboBox* group_;
  PeriodPicker preset_period_;
  SearchBar search_;
  ComboBox* second_field_;
  QLineEdit* second_keyword_;
  QTabBar* tabs_;
  Grid* grid_ = new Grid;
  QLabel* count_;
  QAction* personal_print_;

  // Handed from the button for two keywords to the search that it starts, and then the one in force.
  QString pending_second_keyword_;
  QString second_keyword_in_force_;
  // What the list shows, whatever the controls show by now.
  DuesRequest shown_;
};

}  // namespace quorvane::dues
