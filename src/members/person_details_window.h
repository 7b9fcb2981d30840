// The current member's record, to be read only.
#pragma once

#include "common/window.h"

namespace quorvane::members {

class PersonDetailsWindow : public Window {
 public:
  PersonDetailsWindow(Workstation& workstation, QWidget* parent);
};

}  // namespace quorvane::members
