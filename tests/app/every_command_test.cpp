/*
 * Runs the commands of the main window and of the member window one by one, and checks that each
 * shows what its table entry names, or refuses with the message given there when the right is
 * missing. Expect does the work for a single command: it queues what should appear, runs the
 * command and requires that it came. The tables are also compared with the menu items and buttons
 * the windows really have, so a new command without an entry fails the test. Questions that a
 * command ends in are answered with Cancel, which leaves the data as it is for the next entry.
 */
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include "app/main_window.h"
#include "finance/finance_file.h"
#include "support/look_faults.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using testing::UnorderedElementsAreArray;

// What a command shows when it is allowed to run.
struct Shows {
  enum Kind { kModal, kModeless, kQuestion, kRiskyQuestion, kMessage, kPreview, kOpenedFile } kind;
  // The object name for the two kinds of window and the text for questions and messages. It stays
  // empty for a preview and an opened file.
  QString what = {};
};

Shows Modal(const QString& window) { return {Shows::kModal, window}; }
Shows Modeless(const QString& window) { return {Shows::kModeless, window}; }
// Answered with Cancel.
Shows Question(const QString& question) { return {Shows::kQuestion, question}; }
// Cancelled as well, so that 系统初始化 can be run several times without emptying the tables.
Shows RiskyQuestion(const QString& question) { return {Shows::kRiskyQuestion, question}; }
Shows Message(const QString& message) { return {Shows::kMessage, message}; }

// Refusals come in three wordings that differ down to the closing mark, so an entry must use the
// one its own command shows.
QString Sorry(const QString& right) { return QString("对不起，你没有%1，请联系统管理员授予！").arg(right); }
QString Lacks(const QString& right) { return QString("你不具备%1的权限，请联系管理员授权！").arg(right); }
QString SorryToo(const QString& right) { return QString("对不起，你没有%1，请联系管理员授予。").arg(right); }

constexpr char kNeedsSettingsRight[] = "此操作需要系统设置权，请联系管理员授予。";
constexpr char kSorryNeedsSettingsRight[] = "对不起，此操作需要系统设置权，请联系管理员授予。";

class EveryCommandTest : public WorkstationTest {
 protected:
  EveryCommandTest() {
    // Gives 图形按钮3 a finance file to work with.
    finance::CreateFinanceFile(station.Folder);
    // Two members are the least that will do, as the batch commands tick rows 0 and 1.
    AddMember("HY1", "王芳");
    AddMember("HY2", "陈国强");
  }

  // Queues what `shows` expects; a modeless window is looked for once `act` has run.
  void Expect(const Shows& shows, const std::function<void()>& act) {
    // Anything modal holds up `act` until it is answered, so it has to be queued beforehand. A
    // modeless window lets `act` return at once and can only be looked for afterwards.
    switch (shows.kind) {
      case Shows::kModal:
        ui.ExpectWindow(shows.what, [](QDialog& window) { ExpectPlacedOverItsParent(window); });
        break;
      case Shows::kQuestion:
        ui.ExpectQuestion(shows.what, false);
        break;
      case Shows::kRiskyQuestion:
        ui.ExpectRiskyQuestion(shows.what, false);
        break;
      case Shows::kMessage:
        ui.ExpectMessage(shows.what);
        break;
      case Shows::kPreview:
        ui.ExpectPreview();
        break;
      case Shows::kOpenedFile:
        ui.ExpectOpenedFile();
        break;
      case Shows::kModeless:
        break;
    }
    act();
    // Called per command, so that something that never appeared is reported here and not under a
    // later entry.
    ui.RequireAllTaken();
    if (shows.kind != Shows::kModeless) return;
    QWidget* opened = OpenWindow(shows.what);
    // Leaves only this function, so the remaining commands are still tried, and keeps a null
    // pointer from the lines below.
    ASSERT_NE(opened, nullptr) << qPrintable(shows.what) << " did not open";
    ExpectPlacedOverItsParent(*opened);
    // Left open, the window could pass for the one that a later command was supposed to open.
    opened->close();
  }

  // Gives null if there is no such window. A closed window may live on as a hidden widget, so the
  // name alone is not enough.
  static QWidget* OpenWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
  }

  // Reads one level only: a submenu would appear under its own text, without its items. Each entry
  // of the menu bar must have a menu, as it is used unchecked.
  static QStringList MenuItems(const QMainWindow& main) {
    QStringList items;
    for (const QAction* menu : main.menuBar()->actions()) {
      for (const QAction* item : menu->menu()->actions()) items << item->text();
    }
    return items;
  }

  // The prefix is cut off, so "超级按钮_培训记录" becomes 培训记录 and can be compared with the commands in
  // the table.
  static QStringList Buttons(const QWidget& window, const QString& prefix) {
    QStringList names;
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
      if (button->objectName().startsWith(prefix)) names << button->objectName().mid(prefix.size());
    }
    return names;
  }
};
QUORVANE_ON_BOTH_ENGINES(EveryCommandTest);

TEST_P(EveryCommandTest, EachItemOfTheMainWindowOpensItsWindowOrRefuses) {
  struct Case {
    QString item;
    Shows shows;
    // Empty for a command that is open to everybody; `rights` is then empty too.
    QString refusal = {};
    // Each of them admits a user on its own.
    QList<Right> rights = {};
  };
  // Where two rights are listed, as for 使用单位设置, the loop tries each of them alone.
  const Case cases[] = {
      {"数据备份", Modal("DatabaseBackupWindow"), Sorry("数据备份权"), {RightDataBackup}},
      {"数据恢复", Modal("DatabaseRestoreWindow"), Sorry("数据恢复权"), {RightDataRestore}},
      {"系统初始化",
       RiskyQuestion("本操作将彻底清空全部系统数据，使系统变成初始状态，且不可恢复，确定要执行初始化么？"),
       Sorry("系统初始化权限"),
       {RightSystemInitialisation}},
      {"用户登录密码修改", Modal("PasswordChangeWindow")},
      {"重新连接数据库", Message("数据库连接成功，可继续使用软件！")},
      {"退出程序", Question("确定要退出程序么？")},
      {"用户管理", Modeless("UserManagementWindow"), Sorry("用户管理权"), {RightUserManagement}},
      {"使用单位设置",
       Modal("UsingUnitSettingsWindow"),
       Sorry("系统设置权"),
       {RightSystemSettings, RightUsingUnitSettings}},
      {"票据模式设置", Modal("ReceiptPrintModeWindow")},
      {"票据基础设置", Modal("ReceiptSettingsWindow"), kNeedsSettingsRight, {RightSystemSettings}},
      {"工会机构设置", Modal("UnionOrganisationWindow"), kNeedsSettingsRight, {RightSystemSettings}},
      {"会员类别选项管理", Modal("MemberCategoriesWindow"), kSorryNeedsSettingsRight, {RightSystemSettings}},
      {"会员当前身份选项管理",
       Modal("MemberIdentityOptionsWindow"),
       kSorryNeedsSettingsRight,
       {RightSystemSettings}},
      {"会员其他缴费项目管理", Modal("FeeItemsWindow")},
      {"从EXCEL导入会员",
       Modal("ExcelMemberImportWindow"),
       "对不起，你没有导入学生权，请联系管理员授予。",
       {RightMemberImport}},
      {"会员信息管理", Modeless("MemberManagementWindow"), Sorry("会员信息管理权"), {RightMemberManagement}},
      {"查看已删除会员", Modeless("DeletedMembersWindow"), kNeedsSettingsRight, {RightSystemSettings}},
      {"收费统计", Modeless("DuesStatisticsWindow"), Sorry("收费统计权"), {RightDuesStatistics}},
      {"关于程序", Modal("AboutWindow")},
      {"图形按钮1", Modeless("MemberManagementWindow"), Sorry("会员信息管理权"), {RightMemberManagement}},
      {"图形按钮2", Modeless("DuesStatisticsWindow"), Sorry("收费统计权"), {RightDuesStatistics}},
      {"图形按钮3", Modeless("FinanceWindow"), Sorry("本级工会财务管理权"), {RightUnionFinance}},
  };
  MainWindow main(station);
  main.show();
  // The one item that is always disabled. It has no case to run but is still part of the menu, so
  // it is listed separately.
  QStringList listed = {"操作说明"};
  for (const Case& entry : cases) listed << entry.item;
  const QStringList offered = MenuItems(main) + QStringList({"图形按钮1", "图形按钮2", "图形按钮3"});
  EXPECT_THAT(offered, UnorderedElementsAreArray(listed));
  for (const QAction* item : main.findChildren<QAction*>()) {
    EXPECT_EQ(item->isEnabled(), item->text() != "操作说明") << qPrintable(item->text());
  }

  // A command wired to a neighbouring right would let in the one and turn away the other.
  const LoginState administrator = station.Login;
  for (const auto& [item, shows, refusal, rights] : cases) {
    SCOPED_TRACE(item.toStdString());
    // The graphic buttons are clicked in the window itself, the other commands are triggered as
    // menu items.
    const auto act = [&] { item.startsWith("图形按钮") ? Click(main, item) : Trigger(main, item); };
    // Every right except those that admit. For 数据备份 that is all but RightDataBackup, and it must
    // still be refused; for a command without rights it is the full set, and the command must run.
    QList<Right> others;
    for (const RightColumn& column : kRightColumns) {
      if (!rights.contains(column.right)) others << column.right;
    }
    LogInAs("王芳", others);
    Expect(refusal.isEmpty() ? shows : Message(refusal), act);
    for (const Right right : rights) {
      // Indexes the table by the value of the right, so kRightColumns has to stay in the order of
      // the Right enumeration.
      SCOPED_TRACE(kRightColumns[right].name);
      LogInAs("王芳", {right});
      Expect(shows, act);
    }
    // LogInAs has replaced the login, so the full one is put back; the next loop over the
    // positions relies on it too.
    station.Login = administrator;
    Expect(shows, act);
  }
  // 退出程序 was among the commands, but its question was cancelled each time.
  EXPECT_TRUE(main.isVisible());

  // Wherever the officer has put the main window, what it opens is wholly on the screen.
  const QRect free = main.screen()->availableGeometry();
  // Each point is where the centre of the main window goes, as half its frame is subtracted below.
  // With a frame of 1000 by 700, the first leaves 180 pixels beyond the right edge and 190 beyond
  // the bottom; the second puts the upper half above the screen.
  for (const QPoint corner : {free.bottomRight() - QPoint(320, 160), free.topLeft() + QPoint(600, 0)}) {
    main.move(corner - QPoint(main.frameGeometry().width(), main.frameGeometry().height()) / 2);
    for (const auto& [item, shows, refusal, rights] : cases) {
      // Only windows are checked for their place, so the messages and questions are not run again.
      if (shows.kind == Shows::kModal || shows.kind == Shows::kModeless) {
        SCOPED_TRACE(item.toStdString());
        Expect(shows, [&] { item.startsWith("图形按钮") ? Click(main, item) : Trigger(main, item); });
      }
    }
  }
  // Back to an ordinary position before the last check.
  main.move(free.topLeft() + QPoint(50, 50));

  // A window that runs beside the main one is brought forward when it is chosen again.
  Trigger(main, "会员信息管理");
  // The same window by another route: first the menu, now the button.
  Click(main, "图形按钮1");
  // Windows closed earlier may still exist unseen, so only visible ones are counted. A second copy
  // would make it two.
  EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(),
                                  [](const QWidget* window) {
                                    return window->objectName() == "MemberManagementWindow" &&
                                           window->isVisible();
                                  }),
            1);
}

TEST_P(EveryCommandTest, EachCommandOfTheMemberWindowOpensItsWindowOrRefuses) {
  // Several commands depend on the selection: with just the clicked row 培训记录 opens
  // TrainingRecordsWindow, with two ticked rows TrainingBatchWindow.
  enum Selection { kRowClicked, kTwoTicked };
  struct Case {
    QString command;
    Shows shows;
    QString refusal = {};
    Selection selection = kRowClicked;
    // Asked before the window opens, unlike a question in `shows`, which is all that the command
    // brings up.
    QString question = {};
  };
  // The question names the records by the button's caption.
  const auto batch = [](const QString& command, const QString& window, const QString& refusal,
                        const QString& caption = {}) {
    // The caption is needed only where it differs from the command: 慰问记录 asks about 受慰问记录, while
    // 培训记录 is asked about under its own name.
    return Case{
        command, Modal(window), refusal, kTwoTicked,
        QString("即将进入批量登记%1界面，请确保要对所选全部人员作相同的操作！现在请确认是否要进行批量操作？")
            .arg(caption.isEmpty() ? command : caption)};
  };
  const Case cases[] = {
      {"添加会员", Modal("PersonEditWindow"), SorryToo("添加会员权")},
      {"修改会员", Modal("PersonEditWindow"), SorryToo("修改会员权")},
      {"删除会员", Question("确定要删除当前选中的全部会员信息么？"), SorryToo("删除会员权"), kTwoTicked},
      {"批量修改", Modal("MemberBatchEditWindow"), SorryToo("修改会员权"), kTwoTicked,
       "确定要对当前所选全部学生进行批量修改么？"},
      {"所属工会调整", Modal("MemberUnionAdjustWindow"), SorryToo("会所所属工会部门调整权"), kTwoTicked},
      {"指派管理人", Modal("AssignManagerWindow"), SorryToo("指派管理人的权限"), kTwoTicked},
      {"转出管理", Modal("TransferOutWindow"), SorryToo("转出登记权")},
      {"亡故登记", Modal("DeathRegistrationWindow"), SorryToo("会员亡故管理权"), kTwoTicked,
       "确定要将当前选择的全部会员标注为亡故状态么？"},
      {"会费登记", Modal("PaymentRegistrationWindow"), Lacks("缴费登记")},
      {"会费登记1", Modal("PaymentRegistrationWindow"), Lacks("缴费登记")},
      {"会费预置", Modal("DuesPresetWindow"), Lacks("缴费预置管理"), kTwoTicked,
       "执行此操作前，请确保每一个会员的 每月应缴会费 均大于0！ 现在是否继续进行缴费预置？"},
      {"会费预置1", Modal("DuesPresetWindow"), Lacks("缴费预置管理"), kTwoTicked,
       "执行此操作前，请确保每一个会员的 每月应缴会费 均大于0！ 现在是否继续进行缴费预置？"},
      {"会费历史", Modal("MemberDuesHistoryWindow"), Lacks("会员缴费记录管理")},
      {"会费历史1", Modal("MemberDuesHistoryWindow"), Lacks("会员缴费记录管理")},
      {"其他费管理", Modal("MemberFeesWindow")},
      {"会员统计表", Modal("MemberStatisticsTableWindow")},
      {"会员统计图", Modal("MemberStatisticsChartWindow")},
      {"人个信息表", {Shows::kPreview}},
      {"表项配置", Modal("GridColumnsConfigWindow")},
      {"简历管理", Modal("ResumeWindow"), Lacks("简历管理")},
      {"家庭成员", Modal("FamilyMembersWindow"), Lacks("家庭成员管理")},
      {"当前家庭状况", Modal("FamilyStatusWindow"), Lacks("会员经济状况管理")},
      {"任职记录", Modal("AppointmentRecordsWindow"), Lacks("任职管理")},
      {"培训记录", Modal("TrainingRecordsWindow"), "你不具备培训管理权，请联系管理员授予！"},
      batch("培训记录", "TrainingBatchWindow", "你不具备培训管理权，请联系管理员授予！"),
      {"考察记录", Modal("InvestigationRecordsWindow"), Lacks("考察管理")},
      batch("考察记录", "InvestigationBatchWindow", Lacks("考察管理")),
      {"政审管理", Modal("PoliticalReviewWindow"), Lacks("政审管理")},
      {"被谈话记录", Modal("InterviewRecordsWindow"), Lacks("谈话管理")},
      batch("被谈话记录", "InterviewBatchWindow", Lacks("谈话管理")),
      {"慰问记录", Modal("CondolenceRecordsWindow"), Lacks("慰问管理")},
      batch("慰问记录", "CondolenceBatchWindow", Lacks("慰问管理"), "受慰问记录"),
      {"慰问汇总", Modal("CondolenceSummaryWindow"), Lacks("慰问管理")},
      {"帮扶记录", Modal("AssistanceRecordsWindow"), Lacks("帮扶管理")},
      batch("帮扶记录", "AssistanceBatchWindow", Lacks("帮扶管理")),
      {"帮扶汇总", Modal("AssistanceSummaryWindow"), Lacks("帮扶管理")},
      {"考评记录", Modal("EvaluationRecordsWindow"), Lacks("考评管理")},
      batch("考评记录", "EvaluationBatchWindow", Lacks("考评管理")),
      {"考评汇总", Modal("EvaluationSummaryWindow"), Lacks("考评管理")},
      {"奖惩记录", Modal("RewardPunishmentWindow"), Lacks("奖惩管理")},
      batch("奖惩记录", "RewardPunishmentBatchWindow", Lacks("奖惩管理")),
      {"奖惩汇总", Modal("RewardPunishmentSummaryWindow"), Lacks("奖惩管理")},
      {"考勤记录", Modal("AttendanceRecordsWindow"), Lacks("考勤管理")},
      batch("考勤记录", "AttendanceBatchWindow", Lacks("考勤管理")),
      {"考勤汇总", Modal("AttendanceSummaryWindow"), Lacks("考勤管理")},
      {"违纪记录", Modal("DisciplineRecordsWindow"), Lacks("违纪管理")},
      batch("违纪记录", "DisciplineBatchWindow", Lacks("违纪管理")),
      {"违纪汇总", Modal("DisciplineSummaryWindow"), Lacks("违纪管理")},
      {"导入会员", Modal("ExcelNewDataImportWindow"), SorryToo("导入会员权")},
      {"导入更新数据", Modal("ExcelUpdateImportWindow"), SorryToo("导入会员权")},
      {"导出学生", {Shows::kOpenedFile}, SorryToo("导出会员权")},
      {"表单选择导出", {Shows::kOpenedFile}, SorryToo("导出会员权"), kTwoTicked},
      {"从数据库导出", {Shows::kOpenedFile}, SorryToo("导出会员权")},
      {"自定义导出", Modal("MemberExportWindow"), SorryToo("导出会员权")},
      {"打印会员名册", Modal("CustomRosterWindow")},
      {"查看当前会员详情", Modal("PersonDetailsWindow")},
      {"打印会员证牌", {Shows::kPreview}},
      {"恢复为在册会员", Question("确定要恢复当前选中的全部会员为在册状态么？"), {}, kTwoTicked},
  };
  MainWindow main(station);
  Click(main, "图形按钮1");
  // Used without a check, so the click above has to have opened the window. It stays open for all
  // the cases.
  QWidget& members = *OpenWindow("MemberManagementWindow");
  QStringList listed;
  for (const Case& entry : cases) {
    // A command with a batch form appears twice among the cases but only once in the window.
    if (!listed.contains(entry.command)) listed << entry.command;
  }
  QStringList offered = Buttons(members, "超级按钮_");
  // Buttons and context menu are put together. The comparison counts repeats, so a command may be
  // offered in one of the two places but not in both.
  for (const QAction* item : Find(members, "右键菜单").actions()) offered << item->text();
  EXPECT_THAT(offered, UnorderedElementsAreArray(listed));

  const LoginState administrator = station.Login;
  for (const auto& [command, shows, refusal, selection, question] : cases) {
    SCOPED_TRACE(command.toStdString());
    const auto act = [&] {
      // The button is taken if there is one, otherwise the item of the context menu. The
      // comparison above makes this choice unambiguous.
      const bool button = members.findChild<QToolButton*>("超级按钮_" + command) != nullptr;
      button ? Click(members, "超级按钮_" + command) : Trigger(members, command);
    };
    // Ticks from the previous case would turn a command for one member into its batch form.
    Click(members, "按钮_清除全选");
    ClickRow(members, 0);
    if (selection == kTwoTicked) TickRows(members, {0, 1});
    if (!refusal.isEmpty()) {
      // Just the right that opens this window. The refusal has to come before any question, since
      // none is queued yet at this point.
      LogInAs("王芳", {RightMemberManagement});
      Expect(Message(refusal), act);
      station.Login = administrator;
    }
    // Queued ahead of what Expect adds, in the order of appearance: 批量修改 first asks and then opens
    // MemberBatchEditWindow.
    if (!question.isEmpty()) ui.ExpectQuestion(question);
    Expect(shows, act);
  }

  // The option lists of two kinds of records open from their windows.
  const std::array<QString, 4> options[] = {
      {"考察记录", "InvestigationRecordsWindow", "考察类别设置", "InvestigationCategoriesWindow"},
      {"考评记录", "EvaluationRecordsWindow", "考评项目设置", "EvaluationItemsWindow"}};
  // With rows still ticked, these two commands would open their batch windows instead.
  Click(members, "按钮_清除全选");
  for (const auto& [command, records, button, list] : options) {
    ui.ExpectWindow(records, [&](QDialog& window) {
      // Queued from inside the outer window, because the list opens on top of it while its
      // callback is still running.
      ui.ExpectWindow(list);
      Click(window, "按钮_" + button);
    });
    Click(members, "超级按钮_" + command);
    ui.RequireAllTaken();
  }
}

}  // namespace
}  // namespace quorvane::app
