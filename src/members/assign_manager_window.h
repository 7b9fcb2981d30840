// Hands the ticked members to another user.
#pragma once

#include "common/form.h"

namespace quorvane::members {

class AssignManagerWindow : public Window {
 public:
  AssignManagerWindow(Workstation& workstation, QWidget* parent);

 private:
  void AssignManager();

  Form form_{*this};
};

}  // namespace quorvane::members
