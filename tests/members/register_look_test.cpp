/*
 * Opens the register and the windows reached from it on a small screen and checks that their
 * contents can be read in full, and that the printed lists are complete page by page. Most tests
 * start from ShowRegister, which leaves the first member chosen for the buttons that act on one. A
 * window opened from the register is examined in the handler given to ui.ExpectWindow, which has
 * to be registered before the click or menu action that opens it. ExpectNoLookFaults judges only
 * the present state of a window, so the tests step through tabs, panels and sizes themselves.
 */
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "members/deleted_members_window.h"
#include "members/hospital_union.h"
#include "members/import/excel_member_import_window.h"
#include "members/member_management_window.h"
#include "members/member_option_windows.h"
#include "members/union_organisation_window.h"
#include "support/look_faults.h"

namespace quorvane::members {
namespace {

class RegisterLookTest : public HospitalUnionTest {
 protected:
  // Shows the register as it opens on a small screen, with the first member chosen.
  std::unique_ptr<MemberManagementWindow> ShowRegister() {
    auto window = Show<MemberManagementWindow>();
    window->resize(kWindowRoom);
    ClickRow(*window, 0);
    return window;
  }

  // Looks at every page of each of the window's tabs in turn.
  static void ExpectNoFaultOnAnyPage(QWidget& window) {
    // The window is checked once as it opens, which also covers a window without tab widgets.
    ExpectNoLookFaults(window);
    for (auto* tabs : window.findChildren<QTabWidget*>()) {
      for (int page = 0; page < tabs->count(); ++page) {
        // A page that is not the current one is hidden, so it has to be brought to the front
        // before it can be judged.
        tabs->setCurrentIndex(page);
        ExpectNoLookFaults(window);
        Snapshot(window, QString("%1-%2").arg(window.objectName(), tabs->tabText(page)));
      }
      // Goes back to the first page, so that the caller's next steps find the window as it opened.
      tabs->setCurrentIndex(0);
    }
  }
};
QUORVANE_ON_BOTH_ENGINES(RegisterLookTest);

TEST_P(RegisterLookTest, TheRegisterShowsEveryListAndPanelInFull) {
  const auto window = ShowRegister();
  ExpectNoFaultOnAnyPage(*window);
  // This is a bare QTabBar, which the search for QTabWidget above does not step through. Counting
  // starts at 1 because tab 0 was in front during the first check.
  auto& tabs = Find<QTabBar>(*window, "高级选择夹_会员信息管理");
  for (int tab = 1; tab < tabs.count(); ++tab) {
    tabs.setCurrentIndex(tab);
    ExpectNoLookFaults(*window);
  }
  tabs.setCurrentIndex(0);
  Click(*window, "按钮_多关键词组合查询开关");
  ExpectNoLookFaults(*window);
  Snapshot(*window, "MemberManagementWindow-searches");
  Click(*window, "按钮_左伸缩");
  Click(*window, "按钮_右伸缩");
  ExpectNoLookFaults(*window);
}

TEST_P(RegisterLookTest, TheMemberWindowsShowALongRecordInFull) {
  const auto window = ShowRegister();
  // Two handlers wait for the same window name in this test: the first sees the form filled with
  // the chosen member, the second sees it opened for a new one.
  ui.ExpectWindow("PersonEditWindow", [](QDialog& edit) {
    ExpectNoFaultOnAnyPage(edit);
    Click(edit, "按钮_选择会员类别");
    ExpectNoLookFaults(edit);
    Snapshot(edit, "PersonEditWindow-categories");
  });
  Click(*window, "超级按钮_修改会员");
  ui.ExpectWindow("PersonEditWindow", [](QDialog& edit) { ExpectNoFaultOnAnyPage(edit); });
  Click(*window, "超级按钮_添加会员");
  ui.ExpectWindow("PersonDetailsWindow", [](QDialog& details) { ExpectNoLookFaults(details); });
  DoubleClickRow(*window, 0);
  ui.ExpectWindow("FamilyStatusWindow", [](QDialog& family) { ExpectNoLookFaults(family); });
  Click(*window, "超级按钮_当前家庭状况");
}

// Each organisation's whole name can be read in the register's narrow tree, on as many lines as it takes.
TEST_P(RegisterLookTest, TheTreeShowsEachLongNameWhole) {
  const auto window = ShowRegister();
  auto& tree = Find<QTreeWidget>(*window, "树型框1");
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
    const QString name = (*it)->text(0);
    const QRect place = tree.visualItemRect(*it);
    // The room for a name runs from where the item starts to 6 pixels short of the viewport's
    // right edge. In a viewport of 200 pixels an item that starts at 40 has 154 for its text. The
    // name is wrapped to that width and must not be taller than its row. An item under a folded
    // parent has an empty rectangle and would fail too.
    const QRect room(place.left(), place.top(), tree.viewport()->width() - place.left() - 6, place.height());
    EXPECT_LE(tree.fontMetrics().boundingRect(room, Qt::TextWordWrap, name).height(), room.height()) << name;
  }
  // A maximum of 0 means that nothing reaches beyond the viewport, so no name has to be scrolled
  // sideways.
  EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
  Snapshot(*window, "MemberManagementWindow-tree");
}

TEST_P(RegisterLookTest, TheWindowsForTickedMembersAreTidy) {
  const auto window = ShowRegister();
  for (const auto& [button, opened] : {std::pair("批量修改", "MemberBatchEditWindow"),
                                       {"所属工会调整", "MemberUnionAdjustWindow"},
                                       {"指派管理人", "AssignManagerWindow"}}) {
    // Each round ticks the same three rows afresh and does not depend on what the window before it
    // did to the ticks.
    Click(*window, "按钮_清除全选");
    TickRows(*window, {0, 1, 2});
    // Only the batch edit asks before it opens, so the question is expected in that round alone.
    if (QString(button) == "批量修改") ui.ExpectQuestion("确定要对当前所选全部学生进行批量修改么？");
    ui.ExpectWindow(opened, [](QDialog& opened_window) { ExpectNoLookFaults(opened_window); });
    Click(*window, QString("超级按钮_") + button);
  }
  Click(*window, "按钮_清除全选");
  TickRows(*window, {0, 1, 2});
  ui.ExpectQuestion("确定要将当前选择的全部会员标注为亡故状态么？");
  ui.ExpectWindow("DeathRegistrationWindow", [](QDialog& death) { ExpectNoLookFaults(death); });
  Click(*window, "超级按钮_亡故登记");
}

TEST_P(RegisterLookTest, TheSettingsAndListWindowsAreTidy) {
  const auto window = ShowRegister();
  ui.ExpectWindow("GridColumnsConfigWindow", [](QDialog& config) { ExpectNoLookFaults(config); });
  Click(*window, "超级按钮_表项配置");
  ui.ExpectWindow("MemberExportWindow", [](QDialog& export_window) { ExpectNoLookFaults(export_window); });
  Click(*window, "超级按钮_自定义导出");
  ui.ExpectWindow("CustomRosterWindow", [](QDialog& roster) { ExpectNoLookFaults(roster); });
  Trigger(*window, "打印会员名册");
  for (const auto& [button, opened] :
       {std::pair("导入会员", "ExcelNewDataImportWindow"), {"导入更新数据", "ExcelUpdateImportWindow"}}) {
    ui.ExpectWindow(opened, [](QDialog& import) { ExpectNoLookFaults(import); });
    Click(*window, QString("超级按钮_") + button);
  }
  // The window is a temporary that lives until the end of this statement, long enough for the
  // check.
  ExpectNoLookFaults(*Show<ExcelMemberImportWindow>());
}

TEST_P(RegisterLookTest, TheOrganisationAndOptionWindowsAreTidy) {
  // Marks 29 members as deleted, so that the list of deleted members is checked with many rows in
  // it.
  for (int member = 1; member < 30; ++member) {
    connection.Execute(
        Update(db::kMembers, {{"删除状态", "已删除"}}, HasKey(db::kMembers, NumberOf(member))));
  }
  const auto deleted = Show<DeletedMembersWindow>();
  deleted->resize(kWindowRoom);
  ExpectNoLookFaults(*deleted);
  Snapshot(*deleted);

  const auto organisations = Show<UnionOrganisationWindow>();
  ClickItem(*organisations, "树型框1", "心血管内科（含导管室与心脏康复中心）工会小组");
  ExpectNoLookFaults(*organisations);
  Snapshot(*organisations);
  ui.ExpectWindow("OrganisationEditWindow", [](QDialog& edit) { ExpectNoLookFaults(edit); });
  Click(*organisations, "按钮_修改");

  ExpectNoLookFaults(*Show<MemberCategoriesWindow>());
  ExpectNoLookFaults(*Show<MemberIdentityOptionsWindow>());
}

// On the smallest screen an import shows a dozen of the member's 84 fields at once, and a dozen lines of its
// log; given more height, both take it.
TEST_P(RegisterLookTest, TheImportsShowTheirFieldsAndLogAtLength) {
  // Whole division counts only rows that fit completely: 250 pixels with rows of 20 give 12. It
  // measures the first item, so the list must have been filled before.
  const auto rows_shown = [](QWidget& window) {
    auto& list = Find<QListWidget>(window, "列表框_可接收字段");
    return list.viewport()->height() / list.visualItemRect(list.item(0)).height();
  };
  const auto lines_shown = [](QWidget& window) {
    auto& log = Find<QPlainTextEdit>(window, "编辑框_状态输出");
    return log.viewport()->height() / log.fontMetrics().lineSpacing();
  };
  // Reads the fields first, since rows_shown needs an item, then measures, makes the window 200
  // pixels taller and measures again. With logged false the log is not looked up at all, because
  // both uses of lines_shown are skipped.
  const auto measure = [&](QWidget& window, bool logged) {
    SCOPED_TRACE(window.objectName().toStdString());
    Click(window, "按钮_读入接收字段");
    const int rows = rows_shown(window);
    const int lines = logged ? lines_shown(window) : 0;
    EXPECT_GE(rows, 12);
    EXPECT_TRUE(!logged || lines >= 12) << lines;
    Snapshot(window);
    window.resize(window.width(), window.height() + 200);
    // The layout follows a resize through events; without handling them here the second
    // measurement could still see the old heights.
    QApplication::processEvents();
    EXPECT_GT(rows_shown(window), rows);
    EXPECT_TRUE(!logged || lines_shown(window) > lines);
  };
  const auto window = ShowRegister();
  for (const auto& [button, opened] :
       {std::pair("导入会员", "ExcelNewDataImportWindow"), {"导入更新数据", "ExcelUpdateImportWindow"}}) {
    ui.ExpectWindow(opened, [&](QDialog& import) { measure(import, true); });
    Click(*window, QString("超级按钮_") + button);
  }
  const auto members = Show<ExcelMemberImportWindow>();
  Choose(*members, "组合框_是否重新编号", "是");
  measure(*members, false);
}

// Every page of a list is a form of its own// Every page of a list is a form of its own: titled, with the
// column heads and its number.
TEST_P(RegisterLookTest, EveryPageOfTheRegistersPrintsIsAFormOfItsOwn) {
  const auto window = ShowRegister();
  // Gives back a check for ui.ExpectPreview. It captures by value because it runs after this call
  // has returned, when references to the heads and the page count would no longer be valid.
  const auto every_page = [](const QStringList& heads, int least_pages) {
    return [=](const PrintOut& print) {
      EXPECT_GE(print.pages.size(), least_pages);
      ExpectNoPageFaults(print, heads);
    };
  };
  ui.ExpectPreview([&](const PrintOut& print) {
    every_page({}, 4)(print);
    // The exact count shows a photo that was dropped as well as one printed twice.
    EXPECT_EQ(print.pictures, kMembers / 3);
  });
  Trigger(*window, "打印会员证牌");
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    ui.ExpectPreview(every_page({"工会会员花名册（所有)", "序号", "会员编号", "所属工会"}, 2));
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
  // Every field, in tables side by side that each run over several pages.
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    Click(roster, "按钮_全选");
    ui.ExpectPreview([&](const PrintOut& print) {
      // The title is given only up to （表, since the table number after it differs from table to
      // table.
      every_page({"工会会员花名册（所有)（表", "序号", "会员编号", "姓名"}, 6)(print);
      // The number of tables is read from the print itself. If the pattern is not found, toInt
      // gives 0 and the next check fails. More pages than tables means that at least one table
      // runs over a page, and the last page must carry the last number, such as 表 3，共 3 表.
      const int tables = QRegularExpression("共(\\d+)表").match(print.Text()).captured(1).toInt();
      EXPECT_GE(tables, 3);
      EXPECT_GT(print.pages.size(), tables);
      EXPECT_THAT(print.pages.last().toStdString(),
                  testing::HasSubstr(QString("表 %1，共 %1 表").arg(tables).toStdString()));
    });
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
  ui.ExpectPreview([&](const PrintOut& print) {
    every_page({"工会会员登记表"}, 1)(print);
    EXPECT_TRUE(print.Text().contains("江州市第一人民医院心血管内科"));
    EXPECT_EQ(print.pictures, 1);
  });
  Click(*window, "超级按钮_人个信息表");
}

}  // namespace
}  // namespace quorvane::members
