// Where the user says which database to work on, and the two small windows that go with it.
#pragma once

#include "app/start_window.h"
#include "common/form.h"

namespace quorvane::app {

// Shows itself for as long as it exists.
class ConnectingSplashWindow : public Window {
 public:
  ConnectingSplashWindow(Workstation& workstation, QWidget* parent);
};

class ConnectionHelpWindow : public Window {
 public:
  ConnectionHelpWindow(Workstation& workstation, QWidget* parent);
};

// Accepted once MainConnection is open and its settings are stored.
class ConnectionSettingsWindow : public StartWindow {
 public:
  ConnectionSettingsWindow(Workstation& workstation, QWidget* parent);

 private:
  void SaveConnectionSettings();
  void TryConnect();
  void ToggleConnectionHelp();
  bool ConnectionHelpShown() const { return help_ != nullptr; }

  Form form_{*this};
  QPushButton* help_button_;
  ConnectionHelpWindow* help_ = nullptr;
};

}  // namespace quorvane::app
