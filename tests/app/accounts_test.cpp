/*
 * Drives the user list, the user editor, the login and the password change through their widgets,
 * and checks the outcome in the stored rows, in the login state and through Authenticate. Expected
 * windows and messages are queued on `ui` before the click that brings them up, because a modal
 * window runs its callback while that click is still in progress. Users are seeded straight into
 * the table, so a test knows exactly which passwords and rights exist. Several tests also change
 * the table behind an open window, to see how it copes with a row that has appeared, gone or
 * become unwritable.
 */
#include "app/login.h"
#include "app/login_window.h"
#include "app/main_window.h"
#include "app/password_change_window.h"
#include "app/stored_settings.h"
#include "app/user_management_window.h"
#include "members/member_management_window.h"
#include "platform/cipher.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using testing::ElementsAre;

constexpr char kNameTaken[] = "当前用户名称在系统中已经存在，请更换用户名称！";
constexpr char kDeleteQuestion[] = "确定要删除当前选中的用户么？";
constexpr char kBlankPassword[] = "密码不能只由空格组成，请重新输入！";

class AccountsTest : public WorkstationTest {
 protected:
  // Writes the row directly, past the checks of the editor. `more` is appended to the three basic
  // columns, so without it the user has neither password nor rights. The fixed position is why the
  // list entries below end in "(工会干事)".
  void AddUser(const QString& number, const QString& name, const Assignments& more = {}) {
    Add(db::kUsers, Assignments{{"用户编号", number}, {"用户名称", name}, {"用户职位", "工会干事"}} + more);
  }
  // The message is queued first, as the click shows it before it returns.
  void ExpectRefusal(QWidget& window, const QString& button, const QString& message) {
    ui.ExpectMessage(message);
    Click(window, button);
  }
  // A box is named after the column of its right, so "数据备份" is looked up as "选择框_数据备份". The list
  // window and the editor share this naming.
  static bool IsTicked(const QWidget& window, const QString& right) {
    return Find<QCheckBox>(window, "选择框_" + right).isChecked();
  }
};
QUORVANE_ON_BOTH_ENGINES(AccountsTest);

TEST_P(AccountsTest, AddedUsersLogInWithTheirRights) {
  // The highest number in use decides what the editor proposes: after YH007 it offers YH008.
  AddUser("YH007", "王芳");
  MainWindow main(station);
  Trigger(main, "用户管理");
  QWidget& window = Find(main, "UserManagementWindow");
  ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
    EXPECT_EQ(TextOf(edit, "编辑框_用户编号"), "YH008");
    for (const auto& [name, refusal] : {std::pair("", "用户名称必须填写！"),
                                        {"admin", "admin是系统保留名称，不可再使用！"},
                                        {"王芳", kNameTaken}}) {
      Type(edit, "编辑框_用户名称", name);
      ExpectRefusal(edit, "按钮_保存", refusal);
    }
    // Differs from the reserved name in case only and is accepted, so that check has to stay
    // case-sensitive.
    Type(edit, "编辑框_用户名称", "Admin");
    // The apostrophe has to survive saving and login unchanged.
    Type(edit, "编辑框_用户密码", "口令'1");
    Choose(edit, "组合框_用户角色", "工会主席");
    // A click toggles, so this relies on the boxes of a new user starting unticked. The check with
    // all() further down holds only if this table covers every flag of UserRights.
    for (const RightColumn& right : kRightColumns) Click(edit, QString("选择框_") + right.name);
    // Someone else takes YH008 while the editor is still open. The save must move on to YH009
    // instead of failing or overwriting 赵敏.
    AddUser("YH008", "赵敏");
    Click(edit, "按钮_保存");
    EXPECT_EQ(TextOf(edit, "编辑框_用户编号"), "YH009");
    // After a save the form is locked until 按钮_新增 starts the next user in the same window.
    EXPECT_FALSE(IsEnabled(edit, "按钮_保存") || IsEnabled(edit, "选择框_数据备份"));

    Click(edit, "按钮_新增");
    Type(edit, "编辑框_用户名称", "李强");
    Click(edit, "选择框_指派管理人");
    // Nobody could log in as a user saved without a password, or with blanks he cannot see he typed.
    for (const auto& [password, refusal] :
         {std::pair("", "用户密码必须填写！"), {" \u3000 ", kBlankPassword}}) {
      // U+3000 is the ideographic space, so the check for blanks has to know more than the ASCII
      // one.
      Type(edit, "编辑框_用户密码", password);
      ExpectRefusal(edit, "按钮_保存", refusal);
      // A refusal leaves the form open for another try; only a successful save locks it.
      EXPECT_TRUE(IsEnabled(edit, "按钮_保存"));
    }
    // Blanks around a real password belong to it and are not trimmed, as the login with " 口令 " at
    // the end confirms.
    Type(edit, "编辑框_用户密码", " 口令 ");
    Click(edit, "按钮_保存");
  });
  Click(window, "按钮_添加");

  // 赵敏 was inserted past the window and is listed too, so the list is read from the table again.
  // 李强 was given no role, which leaves his brackets empty.
  EXPECT_THAT(ItemsOf(window, "列表框1"), ElementsAre("YH007-王芳(工会干事)", "YH008-赵敏(工会干事)",
                                                      "YH009-Admin(工会主席)", "YH010-李强()"));
  // Of the four users only 李强 has this right without 数据备份, so the window is showing the user added
  // last.
  EXPECT_TRUE(IsTicked(window, "指派管理人"));
  EXPECT_FALSE(IsTicked(window, "数据备份"));
  Snapshot(window);
  EXPECT_TRUE(Authenticate(connection, "Admin", "口令'1").UserRights.all());
  EXPECT_TRUE(Authenticate(connection, "李强", " 口令 ").UserRights.test(RightAssignManager));
}

TEST_P(AccountsTest, ModifyingKeepsThePasswordUnlessOneIsTyped) {
  AddUser("YH1000", "王芳", {{"用户密码", HashPassword("旧")}, {"数据备份", true}, {"收费统计", true}});
  // YH100 is a prefix of YH1000, so a lookup that compares only the beginning of a number could
  // change the wrong user.
  AddUser("YH100", "赵敏");
  const auto window = Show<UserManagementWindow>();
  ClickItem(*window, "列表框1", "YH1000-王芳(工会干事)");
  ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
    // The box starts empty although a password is stored, and leaving it empty means that the old
    // one stays.
    EXPECT_EQ(TextOf(edit, "编辑框_用户密码"), "");
    Type(edit, "编辑框_用户名称", "赵敏");
    ExpectRefusal(edit, "按钮_保存", kNameTaken);
    Type(edit, "编辑框_用户名称", "王小芳");
    // The box starts out ticked, so this click takes 数据备份 away and leaves 收费统计 as the only right.
    Click(edit, "选择框_数据备份");
    // A failed write must leave the window open with its contents, since the same click succeeds
    // once the table is mended.
    BreakWrites(connection, db::kUsers);
    ExpectRefusal(edit, "按钮_保存", "数据保存失败！");
    MendWrites(connection, db::kUsers);
    Click(edit, "按钮_保存");
  });
  Click(*window, "按钮_修改");
  // The whole set is compared as a number, so any right besides the expected one fails the test as
  // well.
  EXPECT_EQ(Authenticate(connection, "王小芳", "旧").UserRights.to_ullong(), 1ULL << RightDuesStatistics);

  ClickItem(*window, "列表框1", "YH1000-王小芳(工会干事)");
  ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
    // Blanks are refused rather than treated like an empty box, which would silently keep the old
    // password.
    Type(edit, "编辑框_用户密码", "  ");
    ExpectRefusal(edit, "按钮_保存", kBlankPassword);
    Type(edit, "编辑框_用户密码", "新");
    Click(edit, "按钮_保存");
  });
  Click(*window, "按钮_修改");
  EXPECT_EQ(Authenticate(connection, "王小芳", "新").CurrentUserNumber, "YH1000");

  ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
    // The row vanishes between opening and saving, so an update that finds nothing to change has
    // to be reported.
    connection.Execute(DeleteAll(db::kUsers));
    ExpectRefusal(edit, "按钮_保存", kRecordGone);
  });
  Click(*window, "按钮_修改");
  // The list is read again even though the save was refused, and the missing user drops out of it.
  EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre());
}

// 管理人 holds the user's name, so his members follow him to a new one.
TEST_P(AccountsTest, ARenamedUserKeepsHisMembers) {
  AddUser("YH001", "李四");
  // This name begins with the other one, so a rename that replaced text instead of comparing whole
  // names would damage HY2.
  AddUser("YH002", "李四四");
  AddMember("HY1", "王芳", {{"管理人", "李四"}});
  AddMember("HY2", "陈国强", {{"管理人", "李四四"}});
  // A member marked as deleted has to follow the rename too, hence the third value expected below.
  AddMember("HY3", "孙丽", {{"管理人", "李四"}, {"删除状态", "已删除"}});
  const auto window = Show<UserManagementWindow>();
  ClickItem(*window, "列表框1", "YH001-李四(工会干事)");
  ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
    Type(edit, "编辑框_用户名称", "李四A");
    // Only the members' table refuses writes, yet the user's name must stay as it was: both
    // changes are stored together or not at all.
    BreakWrites(connection, db::kMembers);
    ExpectRefusal(edit, "按钮_保存", "数据保存失败！");
    MendWrites(connection, db::kMembers);
    EXPECT_THAT(Stored(db::kUsers, {"用户名称"}), ElementsAre("李四", "李四四"));
    Click(edit, "按钮_保存");
  });
  Click(*window, "按钮_修改");
  EXPECT_THAT(Stored(db::kMembers, {"管理人"}), ElementsAre("李四A", "李四四", "李四A"));

  // With this right alone the window lists just the members whose 管理人 is the login name. HY3 is
  // his as well, but is marked as deleted and stays out.
  LogInAs("李四A", {RightMemberManagement});
  const auto members = Show<members::MemberManagementWindow>();
  EXPECT_THAT(GridColumn(*members, "姓名"), ElementsAre("王芳"));
}

// A name pasted with blanks at its ends is the user without them; a user whom an earlier version stored
// with such blanks still logs in as the list offers him.
TEST_P(AccountsTest, TheLoginFindsAUserWithOrWithoutBlanksAtTheEndsOfHisName) {
  AddUser("YH001", "李四", {{"用户密码", HashPassword("旧")}});
  AddUser("YH002", "张三 ", {{"用户密码", HashPassword("口令")}});
  // The first name is found once its blanks are cut off, ASCII and U+3000 alike. The second is
  // found only with its blank kept. The third is the built-in administrator, for whom no row is
  // added here.
  for (const auto& [typed, password, user] : {std::tuple(QString(" 李四\u3000"), "旧", QString("李四")),
                                              {"张三 ", "口令", "张三 "},
                                              {" admin ", kAdministratorPassword, "admin"}}) {
    LoginWindow login(station, nullptr);
    ui.ExpectWindow("LoginWindow", [&](QDialog& window) { LogIn(window, typed, password); });
    ui.ShowModal(login);
    EXPECT_EQ(login.result(), QDialog::Accepted) << typed;
    // The login keeps the name as stored, not as typed, because later lookups compare with it.
    EXPECT_EQ(station.Login.CurrentUserName, user);
    EXPECT_EQ(RememberedLoginName(station.Folder), user);
  }
}

// Each box stores its own column, and the login reads each column into its own flag.
// The data scope, the password change, the status bar and the next login all go by the name.
TEST_P(AccountsTest, AUserWhoRenamesHimselfWorksOnUnderTheNewName) {
  AddUser("YH001", "李四", {{"用户密码", HashPassword("旧")}, {"用户管理", true}, {"会员信息管理", true}});
  AddUser("YH002", "赵敏");
  AddMember("HY1", "王芳", {{"管理人", "李四"}});
  AddMember("HY2", "陈国强");
  {
    // A real login instead of LogInAs, so that the remembered name is written as well and the
    // rename has something to update.
    LoginWindow login(station, nullptr);
    ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "李四", "旧"); });
    ui.ShowModal(login);
  }
  MainWindow main(station);
  Trigger(main, "用户管理");
  QWidget& users = Find(main, "UserManagementWindow");
  // The other user is renamed first: the login state may change only when the edited user is the
  // one logged in.
  for (const auto& [user, name] :
       {std::pair("YH002-赵敏(工会干事)", "赵敏敏"), {"YH001-李四(工会干事)", "李四A"}}) {
    ClickItem(users, "列表框1", user);
    ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
      Type(edit, "编辑框_用户名称", name);
      Click(edit, "按钮_保存");
    });
    Click(users, "按钮_修改");
    EXPECT_EQ(station.Login.CurrentUserName, QString(name) == "赵敏敏" ? "李四" : "李四A");
  }
  EXPECT_EQ(station.Login.CurrentUserNumber, "YH001");
  EXPECT_EQ(RememberedLoginName(station.Folder), "李四A");

  const auto members = Show<members::MemberManagementWindow>();
  EXPECT_THAT(GridColumn(*members, "姓名"), ElementsAre("王芳"));
  ui.ExpectWindow("PasswordChangeWindow", [&](QDialog& window) {
    Type(window, "编辑框_输入原密码", "旧");
    // Enter has the old password checked and unlocks the boxes for the new one.
    PressEnter(window, "编辑框_输入原密码");
    Type(window, "编辑框_输入新密码", "新");
    Type(window, "编辑框_确认新密码", "新");
    ui.ExpectMessage("密码修改成功，下次登录时请合用新密码！");
    Click(window, "按钮_确定");
  });
  Trigger(main, "用户登录密码修改");
  EXPECT_EQ(Authenticate(connection, "李四A", "新").CurrentUserNumber, "YH001");
  EXPECT_EQ(TextOf(main, "标签_当前用户"), "当前用户：李四A【YH001】");
}

TEST_P(AccountsTest, EachRightIsTickedStoredAndReadOnItsOwn) {
  // Written out by hand rather than taken from kRightColumns, so that a wrong pairing in that
  // table cannot confirm itself.
  const std::pair<QString, Right> rights[] = {
      {"系统设置", RightSystemSettings},
      {"用户管理", RightUserManagement},
      {"数据备份", RightDataBackup},
      {"数据恢复", RightDataRestore},
      {"系统初始化", RightSystemInitialisation},
      {"使用单位设置", RightUsingUnitSettings},
      {"全局管理", RightGlobalManagement},
      {"指派管理人", RightAssignManager},
      {"会员信息管理", RightMemberManagement},
      {"添加会员", RightMemberAdd},
      {"修改会员", RightMemberModify},
      {"删除会员", RightMemberDelete},
      {"导入会员", RightMemberImport},
      {"导出会员", RightMemberExport},
      {"组织调整", RightOrganisationAdjust},
      {"转出登记", RightTransferOut},
      {"考勤管理", RightAttendance},
      {"违纪管理", RightDiscipline},
      {"任职管理", RightAppointment},
      {"培训管理", RightTraining},
      {"考评管理", RightEvaluation},
      {"奖惩管理", RightRewardPunishment},
      {"考察管理", RightInvestigation},
      {"政审管理", RightPoliticalReview},
      {"谈话管理", RightInterview},
      {"简历管理", RightResume},
      {"家庭成员管理", RightFamilyMembers},
      {"亡故管理", RightDeathRegistration},
      {"慰问管理", RightCondolence},
      {"帮扶管理", RightAssistance},
      {"会员经济状况管理", RightEconomicStatus},
      {"本级工会财务管理", RightUnionFinance},
      {"会员缴费记录管理", RightPaymentRecords},
      {"收费统计", RightDuesStatistics},
      {"缴费登记", RightPaymentRegistration},
      {"缴费预置", RightDuesPreset},
  };
  AddUser("YH001", "王芳", {{"用户密码", HashPassword("口令")}});
  const auto window = Show<UserManagementWindow>();
  QStringList boxes;
  for (const auto& [column, right] : rights) {
    SCOPED_TRACE(column.toStdString());
    ui.ExpectWindow("UserEditWindow", [&](QDialog& edit) {
      for (QCheckBox* box : edit.findChildren<QCheckBox*>()) {
        boxes << box->objectName();
        // Takes away what the previous round stored, so that exactly one right is left after the
        // next click.
        if (box->isChecked()) box->click();
      }
      Click(edit, "选择框_" + column);
      Click(edit, "按钮_保存");
    });
    // No entry is clicked first: the only user is selected from the start and stays selected after
    // each save.
    Click(*window, "按钮_修改");
    EXPECT_EQ(Authenticate(connection, "王芳", "口令").UserRights,
              decltype(LoginState::UserRights)().set(right));
    EXPECT_TRUE(IsTicked(*window, column));
  }
  boxes.removeDuplicates();
  // Each name was collected once per round. Without duplicates the count must equal the list
  // above, so a box added to the editor without an entry here fails.
  EXPECT_EQ(boxes.size(), std::size(rights));
}

TEST_P(AccountsTest, DeletingAsksAndTellsWhenTheUserIsGone) {
  AddUser("YH001", "王芳", {{"数据备份", true}});
  AddUser("YH002", "赵敏");
  const auto window = Show<UserManagementWindow>();
  // The first round declines and must delete nothing. The second deletes 赵敏 without an entry being
  // clicked, so the window starts on the last user.
  for (const bool answer : {false, true}) {
    ui.ExpectQuestion(kDeleteQuestion, answer);
    Click(*window, "按钮_删除");
  }
  EXPECT_THAT(Stored(db::kUsers, {"用户名称"}), ElementsAre("王芳"));

  // The selection has moved on to 王芳, whose row now disappears behind the window.
  connection.Execute(DeleteAll(db::kUsers));
  ui.ExpectQuestion(kDeleteQuestion);
  ExpectRefusal(*window, "按钮_删除", kRecordGone);
  EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre());
  // 王芳 had 数据备份 ticked, so an empty list also has to clear the boxes and disable the buttons.
  EXPECT_FALSE(IsTicked(*window, "数据备份") || IsEnabled(*window, "按钮_修改") ||
               IsEnabled(*window, "按钮_删除"));
}

TEST_P(AccountsTest, EveryoneChangesHisOwnPasswordAfterGivingTheOldOne) {
  // Gives her the administrator's password, so that one sequence of inputs serves both names in
  // the loop.
  AddUser("YH001", "王芳", {{"用户密码", HashPassword(kAdministratorPassword)}});
  for (const QString name : {"王芳", "admin"}) {
    // No rights at all, as changing one's own password needs none.
    LogInAs(name, {});
    MainWindow main(station);
    ui.ExpectWindow("PasswordChangeWindow", [&](QDialog& window) {
      Type(window, "编辑框_输入原密码", "猜的");
      ui.ExpectMessage("输入的原密码错误！");
      PressEnter(window, "编辑框_输入原密码");
      Type(window, "编辑框_输入原密码", kAdministratorPassword);
      // The correct password unlocks nothing while it is only typed; it takes Enter.
      EXPECT_FALSE(IsEnabled(window, "编辑框_输入新密码") || IsEnabled(window, "按钮_确定"));
      Snapshot(window, "locked");
      PressEnter(window, "编辑框_输入原密码");

      // Typed once and kept through all the refusals below. "secret" differs from it in case only
      // and is refused, while "Secret" matches and goes through.
      Type(window, "编辑框_确认新密码", "Secret");
      for (const auto& [password, message] : {std::pair("", "请输入新密码"),
                                              {kAdministratorPassword, "新密码与原密码不能相同！"},
                                              {"secret", "两次输入的密码不一致，重新输入！"},
                                              {"Secret", "密码修改成功，下次登录时请合用新密码！"}}) {
        Type(window, "编辑框_输入新密码", password);
        ui.ExpectMessage(message);
        Click(window, "按钮_确定");
      }
      EXPECT_FALSE(IsEnabled(window, "按钮_确定"));
    });
    Trigger(main, "用户登录密码修改");
    EXPECT_EQ(Authenticate(connection, name, "Secret").CurrentUserName, name);
  }
}

TEST_P(AccountsTest, EnterLeadsThroughTheNewPasswordToTheChange) {
  AddUser("YH001", "王芳", {{"用户密码", HashPassword("旧")}});
  LogInAs("王芳", {});
  const auto window = Show<PasswordChangeWindow>();
  Type(*window, "编辑框_输入原密码", "旧");
  PressEnter(*window, "编辑框_输入原密码");
  for (const QString password : {"  ", "新口令"}) {
    Type(*window, "编辑框_输入新密码", password);
    PressEnter(*window, "编辑框_输入新密码");
    EXPECT_EQ(window->focusWidget(), &Find<QLineEdit>(*window, "编辑框_确认新密码"));
    Type(*window, "编辑框_确认新密码", password);
    // A new password of blanks only is no password.
    ui.ExpectMessage(password == "新口令" ? "密码修改成功，下次登录时请合用新密码！" : "请输入新密码");
    PressEnter(*window, "编辑框_确认新密码");
    // Checked in each round, so that a message missing for the blanks is not noticed only after
    // the second password.
    ui.RequireAllTaken();
  }
  // Once changed, the password is not changed again by Enter, as 确定 is disabled.
  for (const char* box : {"编辑框_输入新密码", "编辑框_确认新密码"}) Type(*window, box, "又一个");
  PressEnter(*window, "编辑框_确认新密码");
  EXPECT_FALSE(IsEnabled(*window, "按钮_确定"));
  EXPECT_EQ(Authenticate(connection, "王芳", "新口令").CurrentUserNumber, "YH001");
}

TEST_P(AccountsTest, AnAccountThatIsGoneUnlocksNothing) {
  // Logged in without a row in the table, as when the user is deleted while he works.
  LogInAs("王芳", {});
  const auto window = Show<PasswordChangeWindow>();
  ui.ExpectMessage("输入的原密码错误！");
  // The box is still empty here: a missing password must not count as equal to an empty one.
  PressEnter(*window, "编辑框_输入原密码");
}

}  // namespace
}  // namespace quorvane::app
