// The combos that say how payments are grouped, and of which year.
#pragma once

#include "common/combo_box.h"
#include "dues/dues_statistics.h"

namespace quorvane::dues {

struct GroupingCombos {
  // The year starts on the current one. Neither combo is connected to anything yet.
  GroupingCombos(const Workstation& workstation, const QString& initial_grouping);

  void FillDuesYears(Connection& connection) const;
  // For a window that opens: when nothing is paid for the current year yet, as in its first days, the
  // latest year before it that has a payment, or else the latest of all.
  void OpenOnPaidYear(Connection& connection) const;
  QLayout* Row() const;
  // With the grouping, the year and the user's scope.
  DuesRequest Request(const Workstation& workstation) const;

  ComboBox* year;
  ComboBox* grouping;
};

}  // namespace quorvane::dues
