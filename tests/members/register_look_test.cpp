#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include "members/deleted_members_window.h"
#include "members/hospital_union.h"
#include "members/import/excel_member_import_window.h"
#include "members/member_management_window.h"
#include "members/member_option_windows.h"
#include "members/union_organisation_window.h"
#include "support/tidy.h"

namespace quorvane::members {
namespace {

class RegisterLookTest : public HospitalUnionTest {
 protected:
  // Shows the register as it opens on a small screen, with the first member chosen.
  std::unique_ptr<MemberManagementWindow> ShowRegister() {
    auto window = Show<MemberManagementWindow>();
    window->resize(kScreen);
    ClickRow(*window, 0);
    return window;
  }

  // Looks at every page of each of the window's tabs in turn.
  static void ExpectEveryPageTidy(QWidget& window) {
    ExpectTidy(window);
    for (auto* tabs : window.findChildren<QTabWidget*>()) {
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        ExpectTidy(window);
        Snapshot(window, QString("%1-%2").arg(window.objectName(), tabs->tabText(page)));
      }
      tabs->setCurrentIndex(0);
    }
  }

  static constexpr QSize kScreen{1366, 768 - 40 - 30};
};
QUORVANE_ON_BOTH_ENGINES(RegisterLookTest);

TEST_P(RegisterLookTest, TheRegisterShowsEveryListAndPanelInFull) {
  const auto window = ShowRegister();
  ExpectEveryPageTidy(*window);
  auto& tabs = Find<QTabBar>(*window, "高级选择夹_会员信息管理");
  for (int tab = 1; tab < tabs.count(); ++tab) {
    tabs.setCurrentIndex(tab);
    ExpectTidy(*window);
  }
  tabs.setCurrentIndex(0);
  Click(*window, "按钮_多关键词组合查询开关");
  ExpectTidy(*window);
  Snapshot(*window, "MemberManagementWindow-searches");
  Click(*window, "按钮_左伸缩");
  Click(*window, "按钮_右伸缩");
  ExpectTidy(*window);
}

TEST_P(RegisterLookTest, TheMemberWindowsShowALongRecordInFull) {
  const auto window = ShowRegister();
  ui.ExpectWindow("PersonEditWindow", [](QDialog& edit) {
    ExpectEveryPageTidy(edit);
    Click(edit, "按钮_选择会员类别");
    ExpectTidy(edit);
    Snapshot(edit, "PersonEditWindow-categories");
  });
  Click(*window, "超级按钮_修改会员");
  ui.ExpectWindow("PersonEditWindow", [](QDialog& edit) { ExpectEveryPageTidy(edit); });
  Click(*window, "超级按钮_添加会员");
  ui.ExpectWindow("PersonDetailsWindow", [](QDialog& details) { ExpectTidy(details); });
  DoubleClickRow(*window, 0);
  ui.ExpectWindow("FamilyStatusWindow", [](QDialog& family) { ExpectTidy(family); });
  Click(*window, "超级按钮_当前家庭状况");
}

TEST_P(RegisterLookTest, TheWindowsForTickedMembersAreTidy) {
  const auto window = ShowRegister();
  for (const auto& [button, opened] : {std::pair("批量修改", "MemberBatchEditWindow"),
                                       {"所属工会调整", "MemberUnionAdjustWindow"},
                                       {"指派管理人", "AssignManagerWindow"}}) {
    Click(*window, "按钮_清除全选");
    TickRows(*window, {0, 1, 2});
    if (QString(button) == "批量修改") ui.ExpectQuestion("确定要对当前所选全部学生进行批量修改么？");
    ui.ExpectWindow(opened, [](QDialog& opened_window) { ExpectTidy(opened_window); });
    Click(*window, QString("超级按钮_") + button);
  }
  Click(*window, "按钮_清除全选");
  TickRows(*window, {0, 1, 2});
  ui.ExpectQuestion("确定要将当前选择的全部会员标注为亡故状态么？");
  ui.ExpectWindow("DeathRegistrationWindow", [](QDialog& death) { ExpectTidy(death); });
  Click(*window, "超级按钮_亡故登记");
}

TEST_P(RegisterLookTest, TheSettingsAndListWindowsAreTidy) {
  const auto window = ShowRegister();
  ui.ExpectWindow("GridColumnsConfigWindow", [](QDialog& config) { ExpectTidy(config); });
  Click(*window, "超级按钮_表项配置");
  ui.ExpectWindow("MemberExportWindow", [](QDialog& export_window) { ExpectTidy(export_window); });
  Click(*window, "超级按钮_自定义导出");
  ui.ExpectWindow("CustomRosterWindow", [](QDialog& roster) { ExpectTidy(roster); });
  Trigger(*window, "打印会员名册");
  for (const auto& [button, opened] :
       {std::pair("导入会员", "ExcelNewDataImportWindow"), {"导入更新数据", "ExcelUpdateImportWindow"}}) {
    ui.ExpectWindow(opened, [](QDialog& import) { ExpectTidy(import); });
    Click(*window, QString("超级按钮_") + button);
  }
  ExpectTidy(*Show<ExcelMemberImportWindow>());
}

TEST_P(RegisterLookTest, TheOrganisationAndOptionWindowsAreTidy) {
  for (int member = 1; member < 30; ++member) {
    connection.Execute(
        Update(db::kMembers, {{"删除状态", "已删除"}}, HasKey(db::kMembers, NumberOf(member))));
  }
  const auto deleted = Show<DeletedMembersWindow>();
  deleted->resize(kScreen);
  ExpectTidy(*deleted);
  Snapshot(*deleted);

  const auto organisations = Show<UnionOrganisationWindow>();
  ClickItem(*organisations, "树型框1", "心血管内科（含导管室与心脏康复中心）工会小组");
  ExpectTidy(*organisations);
  Snapshot(*organisations);
  ui.ExpectWindow("OrganisationEditWindow", [](QDialog& edit) { ExpectTidy(edit); });
  Click(*organisations, "按钮_修改");

  ExpectTidy(*Show<MemberCategoriesWindow>());
  ExpectTidy(*Show<MemberIdentityOptionsWindow>());
}

// Every page of a list is a form of its own: titled, with the column heads and its number.
TEST_P(RegisterLookTest, EveryPageOfTheRegistersPrintsIsAFormOfItsOwn) {
  const auto window = ShowRegister();
  const auto every_page = [](const QStringList& heads, int least_pages) {
    return [=](const PrintOut& print) {
      ASSERT_GE(print.pages.size(), least_pages);
      for (int page = 0; page < print.pages.size(); ++page) {
        const QString text = QString(print.pages[page]).remove(QRegularExpression(R"(\s)"));
        EXPECT_TRUE(text.contains(QString("第%1页共%2页").arg(page + 1).arg(print.pages.size()))) << page;
        for (const QString& head : heads)
          EXPECT_TRUE(text.contains(head)) << page << ' ' << head.toStdString();
      }
    };
  };
  ui.ExpectPreview([&](const PrintOut& print) {
    every_page({}, 4)(print);
    EXPECT_EQ(print.pictures, kMembers / 3);
  });
  Trigger(*window, "打印会员证牌");
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    ui.ExpectPreview(every_page({"工会会员花名册（所有)", "序号", "会员编号", "所属工会"}, 2));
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
