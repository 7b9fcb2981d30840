// The window that names the organisation which runs the program.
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
  Action renamed_;
  QString stored_name_;
};

}  // namespace quorvane::app
