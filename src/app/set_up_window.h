// Asks for what a new database must know from the start, and makes it.
#pragma once

#include "common/form.h"

namespace quorvane::app {

class SetUpWindow : public Window {
 public:
  SetUpWindow(Workstation& workstation, QWidget* parent);

 private:
  void SetUpDatabase();

  Form basics_{*this};
  Form letterhead_{*this};
};

}  // namespace quorvane::app
