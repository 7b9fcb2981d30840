// The login.
#pragma once

#include "app/start_window.h"
#include "common/form.h"

namespace quorvane::app {

// Accepted once the workstation's login state is set.
class LoginWindow : public StartWindow {
 public:
  LoginWindow(Workstation& workstation, QWidget* parent);

  bool WantsConnectionSettings() const { return wants_connection_settings_; }

 private:
  void PrepareLoginWindow();
  void LogIn();

  Form form_{*this};
  QLabel* unit_;
  bool wants_connection_settings_ = false;
  bool login_file_damaged_ = false;
};

}  // namespace quorvane::app
