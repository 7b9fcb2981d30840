/*
 * Builds the combos for year and grouping and turns their current texts into a DuesRequest. Years
 * are handled as texts such as 2016年, both in the list and in the comparison.
 */
#include "dues/grouping_combos.h"

#include <algorithm>
#include <ranges>

namespace quorvane::dues {

GroupingCombos::GroupingCombos(const Workstation& workstation, const QString& initial_grouping)
    : year(new ComboBox("组合框_缴费年度", {Month{workstation.Time.Today().year()}.YearText()})),
      grouping(new ComboBox("组合框_统计角度", Groupings(), initial_grouping)) {}

void GroupingCombos::FillDuesYears(Connection& connection) const {
  year->SetItems(PaidGroups(connection, "年度", {}));
}

// Relies on the years arriving in ascending order. With 2021年, 2023年 and 2026年 paid and 2025年
// showing, the backward search stops at 2023年; with only 2026年 and 2027年 paid nothing is earlier,
// so 2027年 is taken.
void GroupingCombos::OpenOnPaidYear(Connection& connection) const {
  const QStringList years = PaidGroups(connection, "年度", {});
  const QString current = year->currentText();
  if (years.isEmpty() || years.contains(current)) return;
  // Year texts of four digits compare as their years do.
  const auto before =
      std::ranges::find_if(years | std::views::reverse, [&](const QString& paid) { return paid < current; });
  year->SetText(before != years.rend() ? *before : years.last());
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
