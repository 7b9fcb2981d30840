/*
 * Lists the users and shows the rights of the selected one in boxes that are disabled here. The
 * list keeps only a caption and a number for each user, and ShowUserRights reads the rights from
 * the database when the selection changes. Saving, deleting and the DataReplaced signal lead back
 * to LoadUserList.
 */
#include "app/user_management_window.h"

#include "app/accounts.h"

namespace quorvane::app {

UserManagementWindow::UserManagementWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "UserManagementWindow", "用户管理"),
      list_(Named("列表框1", new QListWidget)),
      rights_(new RightCheckBoxes({"系统管理权限", "会员信息管理权限", "财务管理权限"})),
      buttons_(*this, {.add = [this] { EditUser(UserEditMode::kAdd); },
                       .modify = [this] { EditUser(UserEditMode::kModify); },
                       .remove = [this] { DeleteUser(); },
                       .add_caption = "添加"}) {
  list_->setAlternatingRowColors(true);
  rights_->setEnabled(false);
  On(list_, &QListWidget::currentRowChanged, [this] { ShowUserRights(); });
  On(&workstation, &Workstation::DataReplaced, [this] { LoadUserList(); });
  SetContent(Down({Grow(Across({Grow(Group("用户列表", Down({list_}))),
                                Group("权限设置", Down({rights_, Stretch()}))})),
                   buttons_.Row()}),
             {1000, 480});
  LoadUserList();
}

void UserManagementWindow::LoadUserList() {
  // Read before the list is cleared, so that a failure leaves the old list standing.
  const Result users = ReadUserList(Db());
  {
    // Clearing and filling move the current row, and each move would read a user's rights. With
    // the signals blocked, the one call below does it once, also when the list ends up empty.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Row& user : users) {
      const QString number = user["用户编号"].Text();
      auto* item = new QListWidgetItem(
          QString("%1-%2(%3)").arg(number, user["用户名称"].Text(), user["用户职位"].Text()), list_);
      item->setData(Qt::UserRole, number);
    }
    // Selects the last user; an empty list gives -1, which selects none.
    list_->setCurrentRow(list_->count() - 1);
  }
  ShowUserRights();
}

void UserManagementWindow::ShowUserRights() {
  const QString number = SelectedUserNumber();
  for (QPushButton* button : {buttons_.modify, buttons_.remove}) button->setEnabled(!number.isEmpty());
  rights_->Clear();
  if (!number.isEmpty()) rights_->Load(ReadUser(Db(), number));
}

void UserManagementWindow::EditUser(UserEditMode mode) {
  Run([&] { Open<UserEditWindow>(mode, SelectedUserNumber(), [this] { LoadUserList(); }); });
  // Another workstation may have deleted the selected user meanwhile.
  if (!UserExists(Db(), SelectedUserNumber())) LoadUserList();
}

void UserManagementWindow::DeleteUser() {
  if (!Confirm("确定要删除当前选中的用户么？")) return;
  // Without app:: the name would find this method, which takes no arguments.
  Run([this] { app::DeleteUser(Db(), SelectedUserNumber()); }, kDeleteFailed);
  Run([this] { LoadUserList(); });
}

QString UserManagementWindow::SelectedUserNumber() const {
  // Without a current row the index is invalid, and its data turns into the empty text.
  return list_->currentIndex().data(Qt::UserRole).toString();
}

}  // namespace quorvane::app
