// The window that names the organisation which runs the program, and sets the letterhead of its letters.
#pragma once

#include "common/form.h"

namespace quorvane::app {

class UsingUnitSettingsWindow : public Window {
 public:
  // `renamed` runs each time UseUnitName has changed.
  UsingUnitSettingsWindow(Workstation& workstation, QWidget* parent, Action renamed);

 private:
  void LoadUsingUnit();
  void SaveUsingUnit();

  Form form_{*this};
  Form letterhead_{*this};
  Action renamed_;
  QString stored_name_;
  Assignments stored_letterhead_;
  // What the unit's box held before the officer's last keystroke.
  QString shown_name_;
};

}  // namespace quorvane::app
