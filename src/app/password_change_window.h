// The window in which whoever is logged in changes his own password.
#pragma once

#include "common/form.h"

namespace quorvane::app {

class PasswordChangeWindow : public Window {
 public:
  PasswordChangeWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadCurrentPassword();
  void UnlockNewPassword();
  void ChangePassword();
  void SetUnlocked(bool unlocked);

  Form form_{*this};
  QPushButton* change_;
  QString stored_hash_;
};

}  // namespace quorvane::app
