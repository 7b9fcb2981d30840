// The window that lists the users and shows what each may do.
#pragma once

#include <QListWidget>

#include "app/user_edit_window.h"

namespace quorvane::app {

class UserManagementWindow : public Window {
 public:
  UserManagementWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadUserList();
  void ShowUserRights();
  void EditUser(UserEditMode mode);
  void DeleteUser();
  // Empty while no user is selected.
  QString SelectedUserNumber() const;

  QListWidget* list_;
  RightCheckBoxes* rights_;
  EditorButtons buttons_;
};

}  // namespace quorvane::app
