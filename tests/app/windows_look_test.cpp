/*
 * Opens the main window and dialogs behind its menu items, with very long names in play, and has
 * ExpectNoLookFaults examine them. A dialog is examined by a handler given to ui before the item
 * or button that opens it is used; the user management window is found inside the main one and
 * examined directly.
 */
#include <QStatusBar>

#include "app/main_window.h"
#include "support/look_faults.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

constexpr char kLongUnitName[] = "江州市第一人民医院（江州大学附属第一医院）工会委员会";

class WindowsLookTest : public WorkstationTest {
 protected:
  WindowsLookTest() {
    // Numbers are padded to three digits, 4 giving YH004. Users 4, 8 and 12 get the long position,
    // the other nine the short one.
    for (int user = 1; user <= 12; ++user) {
      Add(db::kUsers, {{"用户编号", QString("YH%1").arg(user, 3, 10, QChar(u'0'))},
                       {"用户名称", QString("干事%1").arg(user)},
                       {"用户职位", user % 4 ? "工会干事" : "工会主席兼经审委员会主任"}});
    }
  }

  void Open(QWidget& main, const QString& item, const QString& window) {
    ui.ExpectWindow(window, [](QDialog& opened) { ExpectNoLookFaults(opened); });
    Trigger(main, item);
  }
};
QUORVANE_ON_BOTH_ENGINES(WindowsLookTest);

TEST_P(WindowsLookTest, TheShellsWindowsAreTidyUnderALongUnitName) {
  MainWindow main(station);
  main.show();
  ui.ExpectWindow("UsingUnitSettingsWindow", [](QDialog& window) {
    Type(window, "编辑框_使用单位", kLongUnitName);
    Click(window, "按钮_确定");
    ExpectNoLookFaults(window);
  });
  Trigger(main, "使用单位设置");
  ExpectNoLookFaults(main);
  Snapshot(main, "MainWindow-long");

  Trigger(main, "用户管理");
  QWidget& users = Find(main, "UserManagementWindow");
  ExpectNoLookFaults(users);
  Snapshot(users);
  ui.ExpectWindow("UserEditWindow", [](QDialog& edit) { ExpectNoLookFaults(edit); });
  Click(users, "按钮_修改");
  users.close();

  // Only the first pair names its type; the list takes it from there, as bare braces have none to
  // deduce.
  for (const auto& [item, window] : {std::pair("关于程序", "AboutWindow"),
                                     {"数据备份", "DatabaseBackupWindow"},
                                     {"数据恢复", "DatabaseRestoreWindow"},
                                     {"用户登录密码修改", "PasswordChangeWindow"}}) {
    Open(main, item, window);
  }
}

// The longest official names run to nearly sixty characters.
TEST_P(WindowsLookTest, TheMainWindowShowsTheLongestNameWhole) {
  const QString name =
      "中国石油天然气股份有限公司江州石化分公司炼油二厂（江州石化集团有限责任公司第二炼油厂暨石化职工技术学校"
      "）"
      "工会委员会";
  station.UseUnitName = name;
  MainWindow main(station);
  main.show();
  for (const QSize size : {QSize(943, 502), main.minimumSize(), QSize(1350, 688)}) {
    SCOPED_TRACE(size.width());
    main.resize(size);
    // Lets the new size reach the layout before anything is measured.
    QApplication::processEvents();
    ExpectNoLookFaults(main);
    const QLabel& pane = *main.statusBar()->findChildren<QLabel*>().value(1);
    // A name that does not fit may be cut short in the pane, but then the tool tip has to carry it
    // in full.
    EXPECT_TRUE(pane.text() == name || pane.toolTip() == name) << qPrintable(pane.text());
    EXPECT_LE(pane.geometry().right(), main.statusBar()->width());
    Snapshot(main, QString("MainWindow-%1").arg(size.width()));
  }
}

}  // namespace
}  // namespace quorvane::app
