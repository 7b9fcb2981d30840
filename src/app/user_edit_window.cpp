/*
 * Edits the details and rights of one user, starting from a blank form with a proposed number or
 * from the stored row. Saving gathers both parts into one UserAccount, adds or modifies it
 * according to the mode, then locks the form and runs saved_. When adding, the add button calls
 * PrepareNewUser again, so that one window can add several users in turn.
 */
#include "app/user_edit_window.h"

#include "app/accounts.h"

namespace quorvane::app {

UserEditWindow::UserEditWindow(Workstation& workstation, QWidget* parent, UserEditMode mode,
                               const QString& number, Action saved)
    : Window(workstation, parent, "UserEditWindow", "添加修改用户"),
      mode_(mode),
      saved_(std::move(saved)),
      rights_(new RightCheckBoxes({"系统权限", "会员信息管理权限", "收费管理"})),
      buttons_(*this, {.add = mode == UserEditMode::kAdd ? Action([this] { PrepareNewUser(); }) : Action(),
                       .save = [this] { SaveUser(); }}) {
  QLayout* fields = form_.Add(
      {
          TextField("用户编号").ReadOnly(),
          TextField("用户名称"),
          EditCombo("用户职位", {"工会主席", "工会干事"}).Named("用户角色"),
          PasswordField("用户密码"),
      },
      2);
  form_.AddBeside("用户职位", Button("按钮_用户职位设置", "用户职位设置", {}));
  SetContent(Down({Group({}, fields), rights_, Stretch(), buttons_.Row()}));
  // `number` plays no part when adding, where PrepareNewUser proposes one.
  if (mode == UserEditMode::kAdd) {
    PrepareNewUser();
  } else {
    LoadUserForEdit(number);
  }
}

void UserEditWindow::LoadUserForEdit(const QString& number) {
  const Row user = ReadUser(Db(), number);
  form_.Load(user);
  rights_->Load(user);
  form_.Edit("用户密码")->setPlaceholderText("留空则保持原密码");
  UnlockUserForm();
}

void UserEditWindow::PrepareNewUser() {
  // Asked for before anything is cleared, so that a failure here leaves the form as it was.
  const QString number = ProposeUserNumber(Db());
  form_.Clear();
  rights_->Clear();
  form_.SetText("用户编号", number);
  UnlockUserForm();
}

void UserEditWindow::SaveUser() {
  const UserAccount user = {.number = form_.Text("用户编号"),
                            .name = form_.Text("用户名称"),
                            .position = form_.Text("用户职位"),
                            .password = form_.Text("用户密码"),
                            .rights = rights_->Values()};
  if (mode_ == UserEditMode::kAdd) {
    // The proposed number is not final: the one AddUser returns replaces it on the screen.
    form_.SetText("用户编号", AddUser(Db(), user));
  } else {
    ModifyUser(Station(), user);
  }
  // Comes after the storing, so a failure thrown above leaves the form open with its entries.
  LockUserForm();
  Run(saved_);
}

void UserEditWindow::SetEditing(bool editing) {
  // Otherwise the focus would hop through the boxes as they lock, and leave a text selected.
  setFocus();
  form_.SetEnabled(editing);
  rights_->setEnabled(editing);
  buttons_.SetEditing(editing);
  form_.Focus();
}

}  // namespace quorvane::app
