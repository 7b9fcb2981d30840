/*
 * Builds a row with a year and a month combo for each end of a period, and fills them from a
 * Period. The callback given by the window is connected to all four combos.
 */
#include "dues/period_picker.h"

namespace quorvane::dues {

PeriodPicker::PeriodPicker(Window& window, int years_back, int years_ahead, const Action& chosen)
    : row_(Across({})) {
  const QDate today = window.Station().Time.Today();
  QStringList years;
  // Both ends are included: two years back and two ahead of 2016 give 2014年 to 2018年.
  for (int year = today.year() - years_back; year <= today.year() + years_ahead; ++year)
    years << Month{year}.YearText();
  QStringList numbers;
  // These months have no year and so are not valid; NumberText() works without one, while Text()
  // would be empty.
  for (int number = 1; number <= 12; ++number) numbers << Month{.number = number}.NumberText();

  const auto build = [&](const QString& end) {
    const MonthCombos combos = {new ComboBox("组合框_" + end + "年", years),
                                new ComboBox("组合框_" + end + "月份", numbers)};
    row_->addWidget(Label(end + "年月"));
    for (ComboBox* combo : {combos.year, combos.number}) {
      window.On(combo, &QComboBox::activated, chosen);
      row_->addWidget(combo, 1);
    }
    return combos;
  };
  first_ = build("起始");
  row_->addSpacing(8);
  last_ = build("截止");
  // Starts with January up to the current month, so a window opened in May covers five months.
  Set({{today.year(), 1}, {today.year(), today.month()}});
}

void PeriodPicker::Set(const Period& period) {
  first_.Set(period.first);
  last_.Set(period.last);
}

void PeriodPicker::MonthCombos::Set(Month month) const {
  // An invalid month blanks both combos, not just the part that is wrong.
  year->SetText(month.IsValid() ? month.YearText() : QString());
  number->SetText(month.IsValid() ? month.NumberText() : QString());
}

FormField PaymentMonthsField() {
  // The pickers reach over ten years; a century leaves room for any period a union pays at once.
  return WholeNumber("缴费月数", {1, 1200}).ReadOnly();
}

}  // namespace quorvane::dues
