// The search and sort controls above the member list.
#pragma once

#include <array>

#include "common/search_bar.h"
#include "members/member_list.h"

namespace quorvane::members {

class MemberSearchPanel {
 public:
  // `changed` runs whenever the list must be queried again; `refreshed` before it when the user clears the
  // searches to see the whole list anew.
  MemberSearchPanel(Window& window, Action changed, Action refreshed = {});

  QWidget* Widget() const { return widget_; }

  // Keywords are those of the last search button; fields, operators and dates are those that show now.
  void AddTo(MemberListQuery& query);

 private:
  struct ConditionBox {
    QWidget* group;
    QLabel* title;
    ComboBox* field;
    ComboBox* comparison;
    QLineEdit* keyword;
  };

  ConditionBox BuildCondition(int index, const QString& initial_field, const Caption& button,
                              const Action& search);
  QLayout* BuildDateRow();
  QLayout* BuildSortRow();
  void ToggleMoreConditions();

  void RunKeywordQuery();
  void RunTwoConditionQuery();
  void RunThreeConditionQuery();
  void RunDateRangeQuery();
  void RunKeywordDateQuery();
  void RequireDifferent(int first, int second, const QString& message) const;
  void TakeDates();
  void Start(int keyword_count, bool by_dates);

  Window& window_;
  Action changed_;
  Action refreshed_;
  std::array<ConditionBox, 3> conditions_;
  ComboBox* date_field_;
  DateBox* start_;
  DateBox* end_;
  ComboBox* sort_field_;
  ComboBox* sort_direction_;
  QPushButton* more_;
  QWidget* widget_;

  QStringList keywords_;
  bool by_dates_ = false;
  // The last sound range that the boxes held.
  std::pair<QDate, QDate> days_;
};

}  // namespace quorvane::members
