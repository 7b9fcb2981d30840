/*
 * Presses the command buttons of the member management window and the deleted members window, then
 * checks the database, the station and the lists. A box or dialog that a press should raise is
 * announced through ui before the press, in the order of appearance, and a dialog is worked inside
 * the callback given with it. The station carries the login, its rights and the chosen member
 * numbers between window and test, while connection changes stored rows behind an open window.
 */
#include <QProgressBar>
#include <QToolButton>

#include "members/deleted_members_window.h"
#include "members/small_union.h"

namespace quorvane::members {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using MemberCommandsTest = RegisterTest;
// A TEST_P body runs only for the parameters its suite is instantiated with, so the tests below
// depend on this line.
QUORVANE_ON_BOTH_ENGINES(MemberCommandsTest);

// Two passes for each case: first with all rights but the one under test, then with that right
// alone. The first shows that no other right lets the command through, the second that no other
// right is needed.
TEST_P(MemberCommandsTest, EachCommandTestsItsOwnRightAndThenItsSelection) {
  struct Case {
    QStringList buttons;
    Right right;
    QString refusal;
    // Rows that leave this out expect the common message. A row that ends in {} sets it to an
    // empty string instead, which skips the selection pass for that command.
    QString unselected = "当前没有数据被选择，不能操作此项！";
  };
  const auto lacks = [](const char* what) {
    return QString("你不具备%1的权限，请联系管理员授权！").arg(what);
  };
  const Case cases[] = {
      {{"家庭成员"}, RightFamilyMembers, lacks("家庭成员管理")},
      {{"简历管理"}, RightResume, lacks("简历管理")},
      {{"会费历史", "会费历史1"}, RightPaymentRecords, lacks("会员缴费记录管理")},
      {{"会费登记", "会费登记1"}, RightPaymentRegistration, lacks("缴费登记")},
      {{"会费预置", "会费预置1"}, RightDuesPreset, lacks("缴费预置管理"), {}},
      {{"当前家庭状况"}, RightEconomicStatus, lacks("会员经济状况管理")},
      {{"慰问记录", "慰问汇总"}, RightCondolence, lacks("慰问管理")},
      {{"帮扶记录", "帮扶汇总"}, RightAssistance, lacks("帮扶管理")},
      {{"考评记录", "考评汇总"}, RightEvaluation, lacks("考评管理")},
      {{"奖惩记录", "奖惩汇总"}, RightRewardPunishment, lacks("奖惩管理")},
      {{"考勤记录", "考勤汇总"}, RightAttendance, lacks("考勤管理")},
      {{"违纪记录", "违纪汇总"}, RightDiscipline, lacks("违纪管理")},
      {{"考察记录"}, RightInvestigation, lacks("考察管理")},
      {{"政审管理"}, RightPoliticalReview, lacks("政审管理")},
      {{"被谈话记录"}, RightInterview, lacks("谈话管理")},
      {{"任职记录"}, RightAppointment, lacks("任职管理")},
      {{"培训记录"}, RightTraining, "你不具备培训管理权，请联系管理员授予！"},
      {{"导入会员", "导入更新数据"}, RightMemberImport, "对不起，你没有导入会员权，请联系管理员授予。", {}},
      {{"导出学生", "自定义导出", "从数据库导出", "表单选择导出"},
       RightMemberExport,
       "对不起，你没有导出会员权，请联系管理员授予。",
       {}},
      {{"添加会员"}, RightMemberAdd, "对不起，你没有添加会员权，请联系管理员授予。", {}},
      {{"修改会员"},
       RightMemberModify,
       "对不起，你没有修改会员权，请联系管理员授予。",
       "当前可能没有数据被选择或没有数据可操作!"},
      {{"批量修改"},
       RightMemberModify,
       "对不起，你没有修改会员权，请联系管理员授予。",
       "此操作须高度谨慎！只有admin用户可以执行批量修改！"},
      {{"删除会员"},
       RightMemberDelete,
       "对不起，你没有删除会员权，请联系管理员授予。",
       "请在右侧选择要删除的会员！"},
      {{"转出管理"}, RightTransferOut, "对不起，你没有转出登记权，请联系管理员授予。"},
      {{"亡故登记"},
       RightDeathRegistration,
       "对不起，你没有会员亡故管理权，请联系管理员授予。",
       "请在右侧的选择列对应选择要操作的会员！"},
      {{"指派管理人"},
       RightAssignManager,
       "对不起，你没有指派管理人的权限，请联系管理员授予。",
       "请在右侧的选择列对应选择要操作的会员！"},
      {{"所属工会调整"},
       RightOrganisationAdjust,
       "对不起，你没有会所所属工会部门调整权，请联系管理员授予。",
       "请在表单最右侧选择列至少选择一名会员!"},
  };
  // The list has to be empty for the selection messages, and this user manages nobody. The name
  // must also differ from admin, because the batch edit row expects the admin-only message.
  LogInAs("没有会员的人", {});
  const auto window = Show<MemberManagementWindow>();
  for (const auto& [buttons, right, refusal, unselected] : cases) {
    // Global management has to go as well, since it stands in for any single right and would hide
    // the refusal. The window stays open throughout, so a command has to look at the rights when
    // it is pressed.
    station.Login.UserRights.set().reset(RightGlobalManagement).reset(right);
    for (const QString& button : buttons) {
      ui.ExpectMessage(refusal);
      Click(*window, "超级按钮_" + button);
    }
    if (unselected.isEmpty()) continue;
    // Either right must be enough by itself. Reaching the selection message proves that the check
    // of rights was passed, without opening the command's own window.
    for (const Right sufficient : {right, RightGlobalManagement}) {
      station.Login.UserRights.reset().set(sufficient);
      ui.ExpectMessage(unselected);
      Click(*window, "超级按钮_" + buttons.first());
    }
  }
}

TEST_P(MemberCommandsTest, TicksDecideBetweenTheSingleAndTheBatchWindow) {
  const auto window = Show<MemberManagementWindow>();
  // The ticked row and the clicked row differ on purpose: HY3 is ticked and HY1 is current. A
  // single tick wins, so the records open for HY3 and the station's current member follows.
  TickRows(*window, {2});
  ClickRow(*window, 0);
  ui.ExpectWindow("TrainingRecordsWindow",
                  [](QDialog& records) { EXPECT_EQ(TextOf(records, "编辑框_姓名"), "阿依古丽"); });
  Click(*window, "超级按钮_培训记录");
  EXPECT_EQ(station.CurrentMemberNumber, "HY3");

  TickRows(*window, {1});
  // The tick on row 2 still stands, so two members are ticked now. Declining opens nothing and
  // keeps the ticks, which lets the second round ask again.
  for (const bool agreed : {false, true}) {
    ui.ExpectQuestion(
        "即将进入批量登记培训记录界面，请确保要对所选全部人员作相同的操作！现在请确认是否要进行批量操作？",
        agreed);
    if (agreed) ui.ExpectWindow("TrainingBatchWindow");
    Click(*window, "超级按钮_培训记录");
    // The numbers are handed over even when the question is declined, and in the order of the
    // rows: HY3 was ticked first but comes second.
    EXPECT_THAT(station.CheckedMemberNumbers, ElementsAre("HY2", "HY3"));
  }

  // These two refusals depend on what the list shows rather than on ticks: the tab in view stops
  // the dues preset, and the state filter stops the transfer.
  ChooseTab(*window, 1);
  ui.ExpectMessage("只能对在册的在职在册会员进行缴费预置，请在下方选择相应的选项卡！");
  Click(*window, "超级按钮_会费预置");
  Choose(*window, "组合框_在册状态", "亡故");
  ui.ExpectMessage("转出管理不能针对亡故会员！");
  Click(*window, "超级按钮_转出管理");
}

TEST_P(MemberCommandsTest, DeletesRestoresAndPurges) {
  // This record belongs to a member who is purged later, to show what a purge leaves behind.
  Add(db::kTraining, {{"记录编号", "PX1"}, {"会员编号", "HY2"}});
  const auto window = Show<MemberManagementWindow>();
  TickRows(*window, {0, 1});
  // Only the write to HY2 fails, so HY1 could have been marked before the failure. Its 删除状态 must
  // still read empty afterwards: the members are deleted together or not at all.
  BreakWrites(connection, db::kMembers, "ROW.`会员编号` = 'HY2'");
  ui.ExpectQuestion("确定要删除当前选中的全部会员信息么？");
  ui.ExpectMessage("删除失败！");
  Click(*window, "超级按钮_删除会员");
  EXPECT_EQ(StoredOf("HY1", {"删除状态"}), "");
  MendWrites(connection, db::kMembers);
  // The failed attempt left both ticks in place, so the same press is repeated without ticking
  // again.
  ui.ExpectQuestion("确定要删除当前选中的全部会员信息么？");
  Click(*window, "超级按钮_删除会员");
  EXPECT_THAT(Names(*window), ElementsAre("阿依古丽"));

  const auto deleted = Show<DeletedMembersWindow>();
  Snapshot(*deleted);
  Type(*deleted, "编辑框_关键词", "王");
  PressEnter(*deleted, "编辑框_关键词");
  Click(*deleted, "按钮_执行全选");
  ui.ExpectQuestion("确定要恢复当前所选择的会员么？");
  Click(*deleted, "超级按钮_恢复数据");
  Click(*deleted, "按钮_清除查询状态");
  EXPECT_THAT(Names(*deleted), ElementsAre("陈国强", "周海"));

  // A purge asks twice. The first question is taken as agreed here, and the argument answers only
  // the second.
  const auto purge = [&](bool agreed, const QString& message = {}) {
    ui.ExpectRiskyQuestion(
        "此操作将使被选择的会员被从数据库中彻底删除，并且不可恢复，需要特别谨慎！现在确定要执行【彻底删除】的"
        "危险操作么？？");
    ui.ExpectRiskyQuestion(
        "【彻底删除】很危险，请确保当前选择的会员都是以后不需要继续在系统中存在的。请再次确认：真的要继续执行"
        "此操作么？？",
        agreed);
    if (!message.isEmpty()) ui.ExpectMessage(message);
    Click(*deleted, "超级按钮_彻底删除");
  };
  Click(*deleted, "按钮_执行全选");
  purge(false);
  // Another workstation has brought one of them back.
  connection.Execute(Update(db::kMembers, {{"删除状态", ""}}, HasKey(db::kMembers, "HY6")));
  // Both rows are still ticked, but HY6 no longer carries the deleted mark in the database. One
  // such member is enough to make the purge report failure.
  purge(true, "删除失败！");
  // Ticking a ticked row takes the tick off. Row 1 is 周海, so only HY2 is left for the last purge.
  TickRows(*deleted, {1});
  purge(true);
  EXPECT_THAT(Stored(db::kMembers, {"会员编号"}), ElementsAre("HY1", "HY3", "HY4", "HY5", "HY6"));
  // A purge removes the row in the member table but not the member's training records.
  EXPECT_THAT(Stored(db::kTraining, {"会员编号"}), ElementsAre("HY2"));
}

TEST_P(MemberCommandsTest, DeathsAreRegisteredAndEachReturnNeedsItsOwnRight) {
  LogInAs("李干事", {RightDeathRegistration});
  // A user lists only the members he manages, so all of them are handed to this one before the
  // window opens.
  connection.Execute(Update(db::kMembers, {{"管理人", "李干事"}}, "1 = 1"));
  const auto window = Show<MemberManagementWindow>();
  EXPECT_THAT(OpenMenu(*window), Not(Contains("恢复为在册会员")));
  TickRows(*window, {2});
  ui.ExpectQuestion("确定要将当前选择的全部会员标注为亡故状态么？");
  ui.ExpectWindow("DeathRegistrationWindow", [&](QDialog& death) {
    Type(death, "编辑框_亡故原因", "因病医治无效");
    // Stored as the empty date, the deaths would be found by no search by date.
    for (const QString blanks : {"", " \u3000"}) {
      Type(death, "编辑框_亡故时间", blanks);
      ui.ExpectMessage("“亡故时间”必须填写！");
      Click(death, "按钮_确定");
    }
    // The date is typed in the Chinese form and stored as 2026-05-18.
    Type(death, "编辑框_亡故时间", "2026年5月18日");
    Click(death, "按钮_确定");
  });
  Click(*window, "超级按钮_亡故登记");
  EXPECT_EQ(StoredOf("HY3", {"在册状态", "亡故时间", "亡故原因"}), "亡故|2026-05-18|因病医治无效");
  EXPECT_THAT(Names(*window), Not(Contains("阿依古丽")));

  // The menu is opened before its entry is triggered, and the state is chosen first because the
  // entry is missing from the list of 在册 members.
  const auto restore_all = [&](const char* state) {
    Choose(*window, "组合框_在册状态", state);
    Click(*window, "按钮_执行全选");
    OpenMenu(*window);
    Trigger(*window, "恢复为在册会员");
  };
  // The right needed follows the state being undone: registering deaths does not cover bringing
  // back a transferred member.
  ui.ExpectMessage("对不起，你没有转出登记权，请联系管理员授予。");
  restore_all("转出");
  ui.ExpectQuestion("确定要恢复当前选中的全部会员为在册状态么？");
  restore_all("亡故");
  // Coming back from 亡故 leaves the date and 去向工会 as they were, while the return from 转出 below
  // leaves 去向工会 empty.
  EXPECT_EQ(StoredOf("HY4", {"在册状态", "亡故时间", "亡故原因", "去向工会"}), "在册|2025-01-02||留存");

  LogInAs("李干事", {RightTransferOut});
  ui.ExpectQuestion("确定要恢复当前选中的全部会员为在册状态么？");
  restore_all("转出");
  EXPECT_EQ(StoredOf("HY5", {"在册状态", "去向工会"}), "在册|");
}

TEST_P(MemberCommandsTest, TickedMembersAreChangedTogether) {
  Add(db::kUsers, {{"用户编号", "YH001"}, {"用户名称", "张委员"}});
  const auto window = Show<MemberManagementWindow>();
  TickRows(*window, {0, 1});
  ui.ExpectQuestion("确定要对当前所选全部学生进行批量修改么？");
  ui.ExpectWindow("MemberBatchEditWindow", [&](QDialog& batch) {
    Choose(batch, "组合框_修改字段", "月固定收入");
    // A refused value leaves the dialog open, so the same dialog goes on with another field.
    Type(batch, "编辑框_修改值", "五千");
    ui.ExpectMessage("“月固定收入”不是有效的数字，请重新填写！");
    Click(batch, "按钮_确定");
    Choose(batch, "组合框_修改字段", "入会时间");
    PickDate(batch, "日期框1", {2024, 3, 5});
    ui.ExpectQuestion("确定要将当前所选全部会员的【入会时间】信息都改为【2024-3-5】么？");
    ui.ExpectMessage("批量修改完毕！");
    Click(batch, "按钮_确定");
  });
  Click(*window, "超级按钮_批量修改");

  // The rows are ticked afresh before each command, because a finished change leaves no ticks
  // behind. If the old ones stood, this call would take them off.
  TickRows(*window, {0, 1});
  ui.ExpectWindow("MemberUnionAdjustWindow", [&](QDialog& adjust) {
    EXPECT_EQ(TextOf(adjust, "编辑框_当前所属工会"), "医院工会内科分会心内科");
    ui.ExpectMessage("请选择拟调整到的工会部门！");
    Click(adjust, "按钮_确定");
    Click(adjust, "按钮_选择组织");
    DoubleClickItem(adjust, "树型框1", "内科分会");
    ui.ExpectQuestion("确定当前所选会员全部要调整到相同的工会部门么？");
    Click(adjust, "按钮_确定");
    EXPECT_EQ(Find<QProgressBar>(adjust, "进度条1").value(), 100);
  });
  Click(*window, "超级按钮_所属工会调整");

  TickRows(*window, {1});
  ui.ExpectWindow("AssignManagerWindow", [&](QDialog& assign) {
    Choose(assign, "组合框_管理人", "张委员");
    ui.ExpectMessage("所选全部会员管理人指定完毕。指定用户登录后将只能看到被指派到自己名下的会员。");
    Click(assign, "按钮_确定");
  });
  Click(*window, "超级按钮_指派管理人");
  // HY3 was never ticked and serves as the control: it keeps its empty date and its manager. HY1
  // has the first two changes, HY2 all three.
  EXPECT_THAT(Stored(db::kMembers, {"入会时间", "所属工会", "管理人"}).first(3),
              ElementsAre("2024-03-05|医院工会内科分会|admin", "2024-03-05|医院工会内科分会|张委员",
                          "|医院工会内科分会|李干事"));
}

TEST_P(MemberCommandsTest, OpensTheStatisticsForAnyUser) {
  LogInAs("李干事", {});
  const auto window = Show<MemberManagementWindow>();
  ui.ExpectWindow("MemberStatisticsTableWindow");
  Click(*window, "超级按钮_会员统计表");
  ui.ExpectWindow("MemberStatisticsChartWindow");
  Click(*window, "超级按钮_会员统计图");
}

// The theme draws some pictures differently at other sizes, filled in where the usual one is a line.
TEST_P(MemberCommandsTest, EachButtonShowsTheSameDrawingOnADenseScreen) {
  // Gives the share of pixels more than half opaque, in percent, so pictures of different sizes
  // compare directly. With 256 of 32 x 32 pixels opaque it gives 25, and the same drawing at
  // double density has about 1024 of 64 x 64, again 25.
  const auto covered = [](const QToolButton& button, qreal density) {
    const QImage picture = button.icon().pixmap(button.iconSize(), density).toImage();
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) opaque += qAlpha(picture.pixel(x, y)) > 128;
    }
    return 100 * opaque / (picture.width() * picture.height());
  };
  const auto window = Show<MemberManagementWindow>();
  for (const QToolButton* button : window->findChildren<QToolButton*>()) {
    if (!button->objectName().startsWith("超级按钮_")) continue;
    // Five points leave room for smoothed edges, while a shape filled in at one density only would
    // differ by more.
    EXPECT_NEAR(covered(*button, 2), covered(*button, 1), 5) << qPrintable(button->objectName());
  }
}

}  // namespace
}  // namespace quorvane::members
