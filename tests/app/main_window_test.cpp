/*
 * Drives the main window on both database engines through its menu items and picture buttons. What
 * the program will ask, say or open is announced to `ui` first, then the item is triggered. The
 * tests share the fixture's `station`, whose login is set before the window is built and whose
 * connection settings are changed while it is open.
 */
#include "app/main_window.h"

#include <QStatusBar>

#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using MainWindowTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(MainWindowTest);

TEST_P(MainWindowTest, ShowsWhoWorksForWhomAndPlacesItsButtons) {
  MainWindow window(station);
  window.show();
  Snapshot(window);
  EXPECT_EQ(window.windowTitle(), kUnitName + QString("Quorvane V1.3 Marrowick"));
  EXPECT_EQ(window.statusBar()->findChild<QLabel*>()->text(), "当前用户：admin【GL0001】");
  window.resize(800, 600);
  EXPECT_EQ(Find(window, "图形按钮1").pos(), QPoint(100, 140));
  EXPECT_EQ(Find(window, "图形按钮3").pos(), QPoint(500, 140));

  // The first answer is no and must leave the window open; the second, a yes, closes it.
  ui.ExpectQuestion("确定要退出程序么？", false);
  Trigger(window, "退出程序");
  EXPECT_TRUE(window.isVisible());
  ui.ExpectQuestion("确定要退出程序么？");
  Trigger(window, "退出程序");
  EXPECT_FALSE(window.isVisible());
}

TEST_P(MainWindowTest, GlobalManagementOpensNothingHere) {
  // The right is held alone, so the refusals show that it brings none of the others with it.
  LogInAs("王芳", {RightGlobalManagement});
  MainWindow window(station);
  const std::pair<const char*, const char*> refusals[] = {
      {"数据备份", "对不起，你没有数据备份权，请联系统管理员授予！"},
      {"数据恢复", "对不起，你没有数据恢复权，请联系统管理员授予！"},
      {"系统初始化", "对不起，你没有系统初始化权限，请联系统管理员授予！"},
      {"用户管理", "对不起，你没有用户管理权，请联系统管理员授予！"},
      {"使用单位设置", "对不起，你没有系统设置权，请联系统管理员授予！"},
      {"票据基础设置", "此操作需要系统设置权，请联系管理员授予。"},
      {"工会机构设置", "此操作需要系统设置权，请联系管理员授予。"},
      {"会员类别选项管理", "对不起，此操作需要系统设置权，请联系管理员授予。"},
      {"会员当前身份选项管理", "对不起，此操作需要系统设置权，请联系管理员授予。"},
      {"从EXCEL导入会员", "对不起，你没有导入学生权，请联系管理员授予。"},
      {"会员信息管理", "对不起，你没有会员信息管理权，请联系统管理员授予！"},
      {"查看已删除会员", "此操作需要系统设置权，请联系管理员授予。"},
      {"收费统计", "对不起，你没有收费统计权，请联系统管理员授予！"},
  };
  for (const auto& [item, refusal] : refusals) {
    ui.ExpectMessage(refusal);
    Trigger(window, item);
  }
  ui.ExpectMessage("对不起，你没有本级工会财务管理权，请联系统管理员授予！");
  Click(window, "图形按钮3");
}

TEST_P(MainWindowTest, TheImportRightOpensTheMemberImport) {
  LogInAs("王芳", {RightMemberImport});
  MainWindow window(station);
  ui.ExpectWindow("ExcelMemberImportWindow");
  Trigger(window, "从EXCEL导入会员");
}

TEST_P(MainWindowTest, ReconnectingTellsHowItWent) {
  MainWindow window(station);
  station.Settings.ServerAddress = "127.0.0.1:1";
  ui.ExpectMessage("数据库连接失败，请确认数据库有关配置！");
  Trigger(window, "重新连接数据库");
  // The fixture's own settings come back, so the second try reaches a real database; the failed
  // one before it must not stand in the way.
  station.Settings = database.Settings();
  ui.ExpectMessage("数据库连接成功，可继续使用软件！");
  Trigger(window, "重新连接数据库");
  EXPECT_EQ(Stored(db::kUsingUnit, {"使用单位"}).first(), kUnitName);
}

}  // namespace
}  // namespace quorvane::app
