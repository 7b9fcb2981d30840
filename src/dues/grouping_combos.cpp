#include "dues/grouping_combos.h"

namespace quorvane::dues {

GroupingCombos::GroupingCombos(const Workstation& workstation, const QString& initial_grouping)
    : year(new ComboBox("组合框_缴费年度", {Month{workstation.Time.Today().year()}.YearText()})),
      grouping(new ComboBox("组合框_统计角度", Groupings(), initial_grouping)) {}

void GroupingCombos::FillDuesYears(Connection& connection) const {
  year->SetItems(PaidGroups(connection, "年度", {}));
}

QLayout* GroupingCombos::Row() const {
  return Across({Label("缴费年度"), year, Label("统计角度"), grouping});
}

DuesRequest GroupingCombos::Request(const Workstation& workstation) const {
  return {.manager = ManagerScope(workstation.Login),
          .grouping = grouping->currentText(),
          .year = year->currentText()};
}

}  // namespace quorvane::dues
