// Marks the ticked members as deceased.
#pragma once

#include "common/form.h"

namespace quorvane::members {

class DeathRegistrationWindow : public Window {
 public:
  DeathRegistrationWindow(Workstation& workstation, QWidget* parent);

 private:
  void Save();

  Form form_{*this};
};

}  // namespace quorvane::members
