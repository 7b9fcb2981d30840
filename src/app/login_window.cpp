#include "app/login_window.h"

#include <QTimer>

#include "app/login.h"
#include "app/stored_settings.h"
#include "app/using_unit.h"

namespace quorvane::app {

LoginWindow::LoginWindow(Workstation& workstation, QWidget* parent)
    : StartWindow(workstation, parent, "LoginWindow"), unit_(Hint({})) {
  QLayout* fields = form_.Add({
      EditCombo("用户名称")
          .From([](Workstation& station) { return LoginNames(station.MainConnection); })
          .AsTyped(),
      PasswordField("登录密码").Labelled("用户密码"),
  });
  QPushButton* log_in = Styled("primary", Button("按钮_登录", "登录", [this] { LogIn(); }));
  log_in->setDefault(true);
  QPushButton* settings = Button("按钮_数据库重置", "数据库连接设置", [this] {
    wants_connection_settings_ = true;
    reject();
  });
  settings->setFlat(true);
  for (QWidget* control : {form_.Control("用户名称"), form_.Control("登录密码")})
    control->setMinimumHeight(32);
  QPushButton* cancel = CancelButton();
  for (QWidget* button : {log_in, cancel}) button->setMinimumHeight(34);

  SetContentBesideBanner(
      Down({Grow(Stretch(), 3), Styled("title", Label("登录 Quorvane")), unit_, Stretch(), fields, Stretch(),
            Across({log_in, cancel}), Grow(Stretch(), 3), Across({Stretch(), settings})}),
      300, {700, 450});
  Run([this] { PrepareLoginWindow(); });
}

void LoginWindow::PrepareLoginWindow() {
  Station().UseUnitName = ReadUnitName(Db());
  unit_->setText(Station().UseUnitName);
  try {
    form_.SetText("用户名称", RememberedLoginName(Station().Folder));
  } catch (const Failure& damaged) {
    // Told once, over this window when it is on the screen: before, the message would stand alone. The
    // file is then left as it is, for whoever mends it.
    login_file_damaged_ = true;
    QTimer::singleShot(0, this, [this, damaged] { Inform(damaged.Message(), damaged.Cause()); });
  }
  form_.Control(form_.Text("用户名称").isEmpty() ? "用户名称" : "登录密码")->setFocus();
}

void LoginWindow::LogIn() {
  form_.RequireFilled({"用户名称"}, "请输入用户名称！");
  // Blanks are no new password, but one of blanks that an earlier version took must still open its account.
  RefuseIf(form_.Text("登录密码").isEmpty(), "请输入用户密码！");
  // After a wrong password the user types the next one straight away, over the last.
  form_.Edit("登录密码")->setFocus();
  form_.Edit("登录密码")->selectAll();
  Station().Login = Authenticate(Db(), form_.Text("用户名称"), form_.Text("登录密码"));
  // Not being able to remember the name is worth a message, but no reason to keep the user out.
  if (!login_file_damaged_) {
    Run([this] { RememberLoginName(Station().Folder, Station().Login.CurrentUserName); }, "登录名未能保存。");
  }
  accept();
}

}  // namespace quorvane::app
