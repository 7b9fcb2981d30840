// The window that adds users, or changes one.
#pragma once

#include "app/right_check_boxes.h"
#include "common/editor_buttons.h"
#include "common/form.h"

namespace quorvane::app {

enum class UserEditMode { kAdd, kModify };

class UserEditWindow : public Window {
 public:
  // `number` names the user to modify. `saved` runs after each save.
  UserEditWindow(Workstation& workstation, QWidget* parent, UserEditMode mode, const QString& number,
                 Action saved);

 private:
  void LoadUserForEdit(const QString& number);
  void PrepareNewUser();
  void SaveUser();
  void UnlockUserForm() { SetEditing(true); }
  void LockUserForm() { SetEditing(false); }
  void SetEditing(bool editing);

  UserEditMode mode_;
  Action saved_;
  Form form_{*this};
  RightCheckBoxes* rights_;
  EditorButtons buttons_;
};

}  // namespace quorvane::app
