// The four combos in which a first and a last month are chosen.
#pragma once

#include "common/combo_box.h"
#include "common/form_field.h"
#include "common/window.h"
#include "dues/months.h"

namespace quorvane::dues {

// Starts on January to the current month of this year.
class PeriodPicker {
 public:
  // The lists of years reach that far around the current one. `chosen` runs after each choice of the user's.
  PeriodPicker(Window& window, int years_back, int years_ahead, const Action& chosen);

  QLayout* Row() const { return row_; }
  Period Get() const { return {first_.Get(), last_.Get()}; }
  void Set(const Period& period);

 private:
  struct MonthCombos {
    Month Get() const { return Month::Parse(year->currentText() + number->currentText()); }
    void Set(Month month) const;

    ComboBox* year;
    ComboBox* number;
  };

  MonthCombos first_;
  MonthCombos last_;
  QHBoxLayout* row_;
};

// 缴费月数, which the program counts from the chosen period: a count typed against a period of another
// length would owe or mark paid other months than those the period shows.
FormField PaymentMonthsField();

}  // namespace quorvane::dues
