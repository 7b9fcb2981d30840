/*
 * Lets the user type the server, login name and password, tries them at once and stores them only
 * after a connection has succeeded. The typed values go into the workstation's settings first,
 * since connecting takes no arguments; a second attempt may change the address there, and that
 * changed address is then the one stored. A splash covers the blocking attempts, and a help window
 * can be toggled beside the form but must be closed before connecting.
 */
#include "app/connection_settings_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>

#include "app/stored_settings.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quorvane::app {
namespace {

constexpr char kConnectFailed[] = "数据库连接失败，请检查相关设置是否正确。";

// Gives the other spelling of a server address, for the second attempt: "PC1" becomes
// "PC1\SQLEXPRESS", and "PC1\SQLEXPRESS" becomes "PC1". The test is case-sensitive. The `min`
// keeps the cut within an address shorter than the suffix of 11 characters.
QString WithExpressSuffixToggled(const QString& address) {
  const QString suffix = "\\SQLEXPRESS";
  if (!address.contains("SQLEXPRESS")) return address + suffix;
  return address.chopped(std::min(suffix.size(), address.size()));
}

}  // namespace

ConnectingSplashWindow::ConnectingSplashWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "ConnectingSplashWindow") {
  setWindowFlags(Qt::SplashScreen);
  SetContent(Across({Stretch(), Styled("title", Label("正在努力登录服务器......")), Stretch()}), {380, 116});
  show();
  // The attempt that follows blocks this thread, so the window must be on the screen first.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Paints at once instead of waiting for the event loop, which does not run during the attempt.
  repaint();
}

ConnectionHelpWindow::ConnectionHelpWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "ConnectionHelpWindow") {
  const QString path = workstation.Folder.Path("conhelp.txt");
  auto* text = Named("编辑框1", new QPlainTextEdit);
  text->setReadOnly(true);
  // A missing file, or one whose text cannot be decoded, leaves the window empty instead of
  // failing.
  if (QFile::exists(path)) text->setPlainText(DecodeText(ReadFile(path)).value_or(QString()));
  SetContent(Down({Styled("title", Label("数据库连接说明")), text}), {380, parent->height()});
  move(parent->frameGeometry().topRight() + QPoint(1, 0));
}

ConnectionSettingsWindow::ConnectionSettingsWindow(Workstation& workstation, QWidget* parent)
    : StartWindow(workstation, parent, "ConnectionSettingsWindow"),
      help_button_(Button("按钮_帮助", "显示帮助", [this] { ToggleConnectionHelp(); })) {
  const ConnectionSettings& settings = workstation.Settings;
  QLayout* fields = form_.Add({
      TextField("服务器地址").Labelled("服务器名或IP：").Initially(settings.ServerAddress),
      TextField("数据库用户名").Labelled("数据库用户名：").Initially(settings.DatabaseUserName),
      PasswordField("数据库密码").Labelled("数据库密码：").Initially(settings.DatabasePassword),
  });
  QPushButton* connect =
      Styled("primary", Button(
                            "按钮_连接", "连接", [this] { SaveConnectionSettings(); }, kConnectFailed));
  connect->setDefault(true);
  SetContentBesideBanner(Down({Styled("title", Label("Quorvane\n数据库连接设置", "透明标签1")), Stretch(),
                               fields, Hint("只在这台电脑上使用时，服务器填写 local，其余留空。"), Stretch(),
                               Across({connect, CancelButton(), help_button_})}),
                         130, {500, 329});
}

void ConnectionSettingsWindow::SaveConnectionSettings() {
  RefuseIf(ConnectionHelpShown(), "请先关闭数据库接接帮助说明");
  form_.RequireFilled({"服务器地址"}, "请填写服务器名称或IP地址！");
  // The form has no field for the database name, so the present one is carried over.
  const ConnectionSettings typed = {form_.Text("服务器地址"), form_.Text("数据库用户名"),
                                    form_.Text("数据库密码"), Station().Settings.DatabaseName};
  // Only a remote server needs a login name and a password; a local one may leave both empty.
  if (!typed.IsLocal()) {
    form_.RequireFilled({"数据库用户名"}, "请填写数据库用户名！");
    form_.RequireFilled({"数据库密码"}, "请填写数据库密码！");
  }
  Station().Settings = typed;
  TryConnect();
  if (Run([this] { StoreConnectionSettings(Station()); }, "数据库连接设置保存失败！")) accept();
}

void ConnectionSettingsWindow::TryConnect() {
  // Lives until the function ends, by return or by exception, and so covers both attempts.
  const ConnectingSplashWindow splash(Station(), this);
  try {
    Station().ConnectDatabase();
  } catch (const Failure& first) {
    // The suffix belongs to a server's address, so a second attempt makes no sense for local data.
    if (Station().Settings.IsLocal()) throw;
    Station().Settings.ServerAddress = WithExpressSuffixToggled(Station().Settings.ServerAddress);
    try {
      Station().ConnectDatabase();
    } catch (const Failure&) {
      // Why the address that the user typed failed is what he needs to know.
      throw first;
    }
  }
}

void ConnectionSettingsWindow::ToggleConnectionHelp() {
  // Rejecting emits `finished`, and the handler below then clears `help_` and resets the button,
  // just as when the user closes the help window himself.
  if (ConnectionHelpShown()) return help_->reject();
  help_ = new ConnectionHelpWindow(Station(), this);
  help_button_->setText("关闭帮助");
  On(help_, &QDialog::finished, [this] {
    // `help_` is cleared first, so that ConnectionHelpShown is right from here on. The deletion
    // waits for the event loop because the window is still emitting this signal.
    std::exchange(help_, nullptr)->deleteLater();
    help_button_->setText("显示帮助");
  });
  help_->show();
}

}  // namespace quorvane::app
