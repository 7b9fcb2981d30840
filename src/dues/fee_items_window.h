// The kinds of fee that members pay beside their dues.
#pragma once

#include "common/coded_option_window.h"

namespace quorvane::dues {

struct FeeItemsWindow : CodedOptionWindow {
  FeeItemsWindow(Workstation& workstation, QWidget* parent);
};

}  // namespace quorvane::dues
