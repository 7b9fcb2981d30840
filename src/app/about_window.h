// The window that tells the program's name and version.
#pragma once

#include "common/window.h"

namespace quorvane::app {

class AboutWindow : public Window {
 public:
  AboutWindow(Workstation& workstation, QWidget* parent);
};

}  // namespace quorvane::app
