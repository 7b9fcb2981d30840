// A small union for the tests of the register.
#pragma once

#include "members/member_management_window.h"
#include "support/workstation_test.h"

namespace quorvane::members {

// 王芳 (HY1) and 陈国强 (HY2) serve, 阿依古丽 (HY3) is retired and managed by 李干事; 赵德福 (HY4) has died,
// 孙丽 (HY5) was transferred, and 周海 (HY6) is marked deleted.
class RegisterTest : public WorkstationTest {
 protected:
  RegisterTest();

  static QStringList Names(const QWidget& window) { return GridColumn(window, "姓名"); }
  static void ChooseTab(QWidget& window, int tab);
  // Opens the grid's pop-up menu and gives the items that it offers.
  static QStringList OpenMenu(QWidget& window);
  QString StoredOf(const QString& number, const QStringList& columns);
};

}  // namespace quorvane::members
