/*
 * Collects the unit's name, the administrator's password and an optional letterhead, and hands
 * them to db::SetUp for a new database. The window first says where the data will lie.
 * SetUpDatabase checks the entries before it writes, and accepts the dialog only once db::SetUp
 * has returned; the cancel button rejects without writing.
 */
#include "app/set_up_window.h"

#include <QDir>

#include "db/set_up.h"
#include "platform/cipher.h"

namespace quorvane::app {
namespace {

// A union that meant to share its data must see here, before it types anything, that it would not.
QLabel* WhereTheDataLies(const Workstation& workstation) {
  if (!workstation.Settings.IsLocal()) {
    return Hint(QString("工会的数据将保存在数据库服务器 %1 上，连接这台服务器的电脑都能使用。")
                    .arg(workstation.Settings.ServerAddress.trimmed()),
                "标签_数据位置");
  }
  QLabel* here = Hint(
      "工会的数据将保存在这台电脑上，只有这台电脑能使用。几台电脑共用数据时，请取消，"
      "改填工会的数据库服务器。",
      "标签_数据位置");
  here->setToolTip(QDir::toNativeSeparators(workstation.EmbeddedDatabasePath()));
  return here;
}

}  // namespace

SetUpWindow::SetUpWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "SetUpWindow", "首次使用设置") {
  QLayout* basics =
      basics_.Add({TextField("使用单位").Required().Wide(), PasswordField("管理员密码").Required(),
                   PasswordField("确认密码").Required()},
                  2);
  QLayout* letterhead = letterhead_.Add({TextField("单位名称").Wide(), TextField("所在地址").Wide(),
                                         TextField("联系电话"), TextField("传真号码"), TextField("联系人")},
                                        2);
  // SetUpDatabase keeps this promise by copying the name when the field is empty.
  letterhead_.Edit("单位名称")->setPlaceholderText("不填则与使用单位相同");
  QPushButton* finish = OkButton([this] { SetUpDatabase(); }, "数据库建立失败！");
  finish->setDefault(true);
  SetContent(
      Down(
          {Styled("title", Label("欢迎使用 Quorvane")), WhereTheDataLies(workstation),
           Hint(
               "这是一个新的数据库。请为管理员 admin 设置密码并妥善保管：程序没有默认密码，也无法找回密码。"),
           Group("基本设置", basics), Group("函件落款（用于政审函，可不填）", letterhead), Stretch(),
           Across({Stretch(), finish, Button("按钮_取消", "取消", [this] { reject(); })})}),
      {560, 470});
}

void SetUpWindow::SetUpDatabase() {
  // Name and password are checked one after the other, so that each has its own message.
  basics_.RequireFilled({"使用单位"}, "请填写单位名称！");
  basics_.RequireFilled({"管理员密码"}, "请输入管理员密码！");
  RefuseIf(basics_.Text("管理员密码") != basics_.Text("确认密码"), "两次输入的密码不一致，重新输入！");
  // Must come before letterhead_.Values() is read below. With the unit "A" and no letterhead name,
  // both are stored as "A".
  if (letterhead_.Text("单位名称").isEmpty()) letterhead_.SetText("单位名称", basics_.Text("使用单位"));
  // Hands on the hash in place of the password, in keeping with the hint that a lost password
  // cannot be found again.
  db::SetUp(Db(), {HashPassword(basics_.Text("管理员密码")), basics_.Text("使用单位"), letterhead_.Values()});
  accept();
}

}  // namespace quorvane::app
