// Presets the dues of the ticked members for one period.
#pragma once

#include "common/form.h"
#include "common/progress_bar.h"
#include "dues/period_picker.h"

namespace quorvane::dues {

class DuesPresetWindow : public Window {
 public:
  DuesPresetWindow(Workstation& workstation, QWidget* parent);

 private:
  void CountPaymentMonths();
  void GenerateDuesPrepayments();

  PeriodPicker period_;
  Form form_{*this};
  ProgressBar* progress_;
};

}  // namespace quorvane::dues
