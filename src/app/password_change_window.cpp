/*
 * Changes the password of the logged-in user in two stages. The old password, checked against the
 * hash read when the window opens, unlocks the two fields for the new one and the button that
 * stores it. ChangePassword then checks the new password before it stores anything, and uses the
 * same hash to refuse one equal to the old.
 */
#include "app/password_change_window.h"

#include "app/accounts.h"
#include "platform/cipher.h"

namespace quorvane::app {
namespace {

constexpr char kOld[] = "输入原密码";
constexpr char kNew[] = "输入新密码";
constexpr char kRepeated[] = "确认新密码";
constexpr QColor kLockedGrey(192, 192, 192);

}  // namespace

PasswordChangeWindow::PasswordChangeWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "PasswordChangeWindow", "密码修改"),
      change_(OkButton([this] { ChangePassword(); })) {
  QLayout* fields = form_.Add({PasswordField(kOld), PasswordField(kNew), PasswordField(kRepeated)});
  // Only the Disabled colours are altered, so the grey shows while the fields are locked and gives
  // way by itself once they are enabled.
  for (const char* field : {kNew, kRepeated}) {
    QPalette colours = form_.Edit(field)->palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, kLockedGrey);
    form_.Edit(field)->setPalette(colours);
  }
  On(form_.Edit(kOld), &QLineEdit::returnPressed, [this] { UnlockNewPassword(); });
  // The old password is given with Enter, so the new one is too. Enter presses 确定, and so does nothing once
  // it is disabled after the change.
  On(form_.Edit(kNew), &QLineEdit::returnPressed, [this] { form_.Edit(kRepeated)->setFocus(); });
  connect(form_.Edit(kRepeated), &QLineEdit::returnPressed, change_, &QPushButton::click);
  SetContent(Down({Hint("输入原密码后按回车键（ENTER）解锁新密码输入框"), Grow(Group({}, fields)),
                   Across({Stretch(), change_, Stretch()})}),
             {380, 229});
  // Comes after form_.Add, since the fields it locks must exist by then.
  SetUnlocked(false);
  LoadCurrentPassword();
}

void PasswordChangeWindow::LoadCurrentPassword() {
  stored_hash_ = ReadPasswordHash(Db(), Station().Login.CurrentUserName);
}

void PasswordChangeWindow::UnlockNewPassword() {
  RefuseIf(!VerifyPassword(form_.Text(kOld), stored_hash_), "输入的原密码错误！");
  SetUnlocked(true);
  form_.Edit(kNew)->setFocus();
}

void PasswordChangeWindow::ChangePassword() {
  form_.RequireFilled({kNew}, "请输入新密码");
  const QString password = form_.Text(kNew);
  // Compared through the hash and not with the text of the first field, which can still be edited
  // after the unlocking.
  RefuseIf(VerifyPassword(password, stored_hash_), "新密码与原密码不能相同！");
  RefuseIf(password != form_.Text(kRepeated), "两次输入的密码不一致，重新输入！");
  StorePassword(Db(), Station().Login.CurrentUserName, password);
  Inform("密码修改成功，下次登录时请合用新密码！");
  change_->setEnabled(false);
}

void PasswordChangeWindow::SetUnlocked(bool unlocked) {
  form_.SetEnabled({kNew, kRepeated}, unlocked);
  change_->setEnabled(unlocked);
}

}  // namespace quorvane::app
