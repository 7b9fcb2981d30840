// The first question of a new workstation: does it keep the union's data, or work on the union's server?
#pragma once

#include <QRadioButton>

#include "app/start_window.h"

namespace quorvane::app {

// Accepted once the user has chosen; this computer is chosen until he picks the server.
class DataPlaceWindow : public StartWindow {
 public:
  DataPlaceWindow(Workstation& workstation, QWidget* parent);

  bool KeepsDataHere() const { return here_->isChecked(); }

 private:
  QRadioButton* here_;
};

}  // namespace quorvane::app
