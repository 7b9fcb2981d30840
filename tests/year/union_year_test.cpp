/*
 * Runs one long story through the real windows: first start, basic settings, members, dues,
 * training, transfer, cash book, statistics, backup, clearing and restore. Each step builds on the
 * rows and window states left by earlier ones, so their order matters. Windows and messages that
 * block are announced to the scripted desktop before the click that brings them up, while windows
 * that stay open beside the main one are looked up by name. Stored rows are compared as text
 * before the backup and after the restore.
 */
#include <QDir>
#include <QTabBar>

#include "app/main_window.h"
#include "app/start_up.h"
#include "db/schema.h"
#include "support/workbooks.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPassword[] = "江州-工会2026";
constexpr char kCashierPassword[] = "会计-0518";

// A union's year as its officers live it, from the first start to a restore after the database was
// emptied, on the real windows only.
class UnionYearTest : public NewWorkstationTest {
 protected:
  // A window that `main` opened beside itself.
  static QWidget& OpenWindow(const QWidget& main, const QString& name) {
    // Children of that name that are not windows, or are hidden, are passed over, so a window that
    // was closed but still exists does not count as open.
    for (QWidget* window : main.findChildren<QWidget*>(name)) {
      if (window->isWindow() && window->isVisible()) return *window;
    }
    throw Failure(name + " is not open");
  }

  // Works in the modal window that a command opens.
  void In(QWidget& from, const QString& command, const QString& window, std::function<void(QDialog&)> use) {
    // The expectation comes before the command, because a modal window keeps the command from
    // returning until it is closed.
    ui.ExpectWindow(window, std::move(use));
    // A command that names a child widget is clicked as a button; any other is taken as a menu
    // caption.
    from.findChild<QWidget*>(command) ? Click(from, command) : Trigger(from, command);
  }

  void Reads(QWidget& window, const QString& button, const QString& message) {
    // The message is announced first, since it appears while the click is still being handled.
    ui.ExpectMessage(message);
    Click(window, button);
  }

  // The editor opens for a new one; from the second on it is asked for one.
  void AddOrganisation(QDialog& editor, const QString& parent, const QStringList& entries) {
    // After a save the name box still holds the last organisation. An empty box means that the
    // editor is already waiting for a new one.
    if (!TextOf(editor, "编辑框_机构名称").isEmpty()) Click(editor, "按钮_新增");
    Click(editor, "按钮_选择");
    DoubleClickItem(editor, "树型框1", parent);
    Enter(editor, entries);
    Click(editor, "按钮_保存");
  }

  void ImportMembers(QDialog& window) {
    const QString path = home.filePath("2026年会员名册.xlsx");
    const QStringList fields = {"姓名",     "性别",     "出生日期",     "入会时间",
                                "所属工会", "当前身份", "每月应缴会费", "移动电话"};
    const QDate joined(2015, 7, 1);
    WriteWorkbook(
        path, {{fields.begin(), fields.end()},
               {"王芳", "女", QDate(1986, 9, 1), joined, "医院工会内科分会", "S01", 25.5_d, "13805710001"},
               {"陈国强", "男", QDate(1979, 4, 12), joined, "医院工会外科分会", "S01", 30, "13905712345"},
               {"阿依古丽", "女", QDate(1990, 11, 23), joined, "医院工会内科分会", "S01", 20, "13757100023"},
               {"刘建军", "男", QDate(1968, 2, 5), joined, "医院工会外科分会", "S01", 35, "13305716688"},
               {"赵丽华", "女", QDate(1995, 7, 30), joined, "医院工会内科分会", "S01", 18, "15867104321"}});
    // The sheet has no column of member numbers. With renumbering on, the import assigns them, and
    // the test later expects HY2026050001 for the first member, in the year and month of the test
    // clock.
    Choose(window, "组合框_是否重新编号", "是");
    ui.ExpectFileDialog(path);
    Click(window, "按钮_选择");
    // The captions stand in the first row of the sheet written above.
    Type(window, "编辑框_列名行号", "1");
    Click(window, "按钮_读入源字段");
    Click(window, "按钮_读入接收字段");
    // Source and receiving fields are paired by the order in which they are chosen, so each source
    // field is followed at once by its namesake on the other side.
    for (const QString& field : fields) {
      ClickItem(window, "列表框_可导出字段", field);
      Click(window, "按钮_导出字段选择");
      ClickItem(window, "列表框_可接收字段", field);
      Click(window, "按钮_接收字段选择");
    }
    Click(window, "按钮_执行导入");
  }

  void AddCashier(QWidget& users) {
    In(users, "按钮_添加", "UserEditWindow", [](QDialog& edit) {
      Type(edit, "编辑框_用户名称", "李会计");
      Type(edit, "编辑框_用户密码", kCashierPassword);
      // Training management is left out on purpose for the story: CollectDues expects the cashier
      // to be turned away from the training records.
      for (const char* right : {"会员信息管理", "缴费登记", "会员缴费记录管理", "收费统计"}) {
        Click(edit, QString("选择框_") + right);
      }
      Click(edit, "按钮_保存");
    });
  }

  // The cashier logs in at a workstation of his own and works among the members he manages.
  void AtTheCashiersDesk(const std::function<void(QWidget& members)>& work) {
    // The second desk shares the program folder, the scripted desktop and the clock, but has its
    // own connection and login.
    Workstation desk(station.Folder, ui, clock);
    desk.Settings.DatabaseName = station.Settings.DatabaseName;
    // Only the login is expected here, as the first start has already answered the questions about
    // the server and the set-up.
    ui.ExpectWindow("LoginWindow", [](QDialog& login) { LogIn(login, "李会计", kCashierPassword); });
    // A failure here ends this helper only; the test that called it goes on.
    ASSERT_TRUE(StartUp(desk, false));
    MainWindow main(desk);
    Click(main, "图形按钮1");
    QWidget& members = OpenWindow(main, "MemberManagementWindow");
    // Five members are stored, but the cashier sees just the two that were assigned to him.
    EXPECT_THAT(GridColumn(members, "姓名"), ElementsAre("王芳", "陈国强"));
    ClickRow(members, 0);
    work(members);
  }

  // He collects 王芳's dues for the first half year.
  void CollectDues(QWidget& members) {
    // The missing right brings a message and no window, so no window is expected for this click.
    ui.ExpectMessage("你不具备培训管理权，请联系管理员授予！");
    Click(members, "超级按钮_培训记录");
    In(members, "超级按钮_会费登记", "PaymentRegistrationWindow", [&](QDialog& payment) {
      EXPECT_EQ(TextOf(payment, "编辑框_姓名"), "王芳");
      ChoosePeriod(payment, {2026, 1, 1}, {2026, 6, 1});
      Type(payment, "编辑框_备注", "上半年会费");
      Click(payment, "按钮_保存缴费记录");
      // Six months at 25.50 make the 153.00 on the receipt. Its title and the receiving body are
      // the texts saved earlier in the receipt settings.
      ui.ExpectPrint([](const PrintOut& receipt) {
        EXPECT_THAT(receipt.Text(), AllOf(HasText("江州市第一人民医院工会会费收据"), HasText("交款人：王芳"),
                                          HasText("时段：2026年1月至2026年6月"), HasText("￥153.00"),
                                          HasText("收款单位江州市第一人民医院工会委员会")));
      });
      Click(payment, "按钮_打印收据");
    });
  }

  void RecordTrainingAndAppointment(QWidget& members) {
    ClickRow(members, 0);
    In(members, "超级按钮_培训记录", "TrainingRecordsWindow", [](QDialog& training) {
      Click(training, "按钮_新增");
      Enter(training, {"起始时间=2026-3-2", "截止时间=2026-3-6", "施训单位=江州市总工会",
                       "培训内容=工会财务知识", "培训学时=24"});
      Click(training, "按钮_保存");
    });
    // With rows ticked, the same training button asks a question and opens the batch window,
    // instead of the records of the clicked member.
    TickRows(members, {1, 3});
    ui.ExpectQuestion(
        "即将进入批量登记培训记录界面，请确保要对所选全部人员作相同的操作！现在请确认是否要进行批量操作？");
    In(members, "超级按钮_培训记录", "TrainingBatchWindow", [&](QDialog& batch) {
      Enter(batch, {"起始时间=2026-4-13", "截止时间=2026-4-14", "施训单位=市应急管理局",
                    "培训内容=消防安全演练", "培训学时=8"});
      Reads(batch, "按钮_保存", "批量保存完成！如要修改已录入的信息，请选择一条数据进入培训记录管理。");
    });
    // The ticks go before the appointment is entered, which is meant for the clicked third member
    // alone.
    Click(members, "按钮_清除全选");
    ClickRow(members, 2);
    In(members, "超级按钮_任职记录", "AppointmentRecordsWindow", [](QDialog& appointments) {
      Click(appointments, "按钮_新增");
      Enter(appointments, {"起始时间=2026-3-2", "截止时间=2029-3-1", "所任职务=女职工委员会委员"});
      Click(appointments, "按钮_保存");
    });
  }

  void TransferOut(QWidget& members) {
    ClickRow(members, 4);
    In(members, "超级按钮_转出管理", "TransferOutWindow", [&](QDialog& transfer) {
      Click(transfer, "按钮_新增");
      Enter(transfer, {"转出时间=2026-5-18", "接收组织名称=江州市妇幼保健院工会"});
      Click(transfer, "按钮_选择组织");
      // The letter is expected to carry this branch's address, which was entered when the
      // organisation was added.
      ClickItem(transfer, "树型框1", "内科分会");
      Click(transfer, "按钮_保存");
      ui.ExpectPreview([](const PrintOut& letter) {
        EXPECT_THAT(letter.Text(), AllOf(HasText("江州市妇幼保健院工会："), HasText("赵丽华同志（性别：女"),
                                         HasText("由医院工会内科分会转往你处"), HasText("江州市解放路88号")));
      });
      Click(transfer, "按钮_打印介绍信");
    });
  }

  void KeepTheCashBook(QWidget& ledger) {
    In(ledger, "按钮_新账登记", "FinanceEntryEditWindow", [&](QDialog& entry) {
      const auto book = [&](const QStringList& entries) {
        // As in the organisation editor, a filled box shows that the last entry is still there and
        // a new one must be asked for. The amount is empty only before the first entry.
        if (!TextOf(entry, "编辑框_发生金额").isEmpty()) Click(entry, "按钮_新增");
        Enter(entry, entries);
        Reads(entry, "按钮_保存", "数据保存成功！");
      };
      book({"发生日期=2026-1-20", "收支类别=收入", "经费类别=拨缴经费收入", "收支摘要=上级工会返还经费",
            "经手人=李会计", "发生金额=5000"});
      book({"发生日期=2026-5-18", "收支类别=支出", "经费类别=职工活动支出", "收支摘要=慰问困难职工",
            "经手人=李会计", "发生金额=800"});
    });
  }

  // Every stored row of the shared database, table by table.
  QStringList Everything() {
    QStringList rows;
    for (const Table* table : db::AllTables()) {
      for (const QString& row : RowTexts(connection.Read(Select(*table).Columns(table->ColumnNames())))) {
        // The table's name in front keeps equal rows of different tables apart and lets the test
        // count the rows of one table with a filter.
        rows << table->Name() + ": " + row;
      }
    }
    return rows;
  }

  // A folder apart from the program folder, so that the backup is the only file found in it.
  QTemporaryDir backups;
};
QUORVANE_ON_BOTH_ENGINES(UnionYearTest);

TEST_P(UnionYearTest, FromTheFirstStartToARestoreThatBringsTheYearBack) {
  // A first start goes through these four windows in this order, all within StartUp, so they are
  // announced together before it is called.
  ui.ExpectWindow("DataPlaceWindow", ChooseTheServer);
  ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) { Connect(window, database.Settings()); });
  ui.ExpectWindow("SetUpWindow", [&](QDialog& window) {
    Type(window, "编辑框_使用单位", kUnitName);
    Type(window, "编辑框_管理员密码", kPassword);
    Type(window, "编辑框_确认密码", kPassword);
    Type(window, "编辑框_联系人", "周建华");
    Click(window, "按钮_确定");
  });
  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kPassword); });
  ASSERT_TRUE(StartUp(station, false));
  MainWindow main(station);
  main.show();
  EXPECT_EQ(main.windowTitle(), kUnitName + QString("Quorvane V1.3 Marrowick"));

  In(main, "票据基础设置", "ReceiptSettingsWindow", [&](QDialog& receipts) {
    Type(receipts, "编辑框_票据标题", "江州市第一人民医院工会会费收据");
    Type(receipts, "编辑框_票据落款", "江州市第一人民医院工会委员会");
    Reads(receipts, "按钮_保存", "票据基础信息设置成功！");
  });
  // The user window is not modal: the menu command returns and the window is then found beside the
  // main one.
  Trigger(main, "用户管理");
  AddCashier(OpenWindow(main, "UserManagementWindow"));
  In(main, "工会机构设置", "UnionOrganisationWindow", [&](QDialog& tree) {
    In(tree, "按钮_添加", "OrganisationEditWindow", [&](QDialog& editor) {
      AddOrganisation(editor, "无", {"机构名称=医院工会", "负责人=周建华"});
      AddOrganisation(editor, "医院工会",
                      {"机构名称=内科分会", "通讯地址=江州市解放路88号", "邮政编码=310009"});
      AddOrganisation(editor, "医院工会", {"机构名称=外科分会"});
    });
  });
  In(main, "从EXCEL导入会员", "ExcelMemberImportWindow", [&](QDialog& window) { ImportMembers(window); });

  Click(main, "图形按钮1");
  QWidget& members = OpenWindow(main, "MemberManagementWindow");
  EXPECT_THAT(GridColumn(members, "姓名"), ElementsAre("王芳", "陈国强", "阿依古丽", "刘建军", "赵丽华"));
  ClickRow(members, 0);
  In(members, "超级按钮_修改会员", "PersonEditWindow", [](QDialog& person) {
    EXPECT_EQ(TextOf(person, "编辑框_会员编号"), "HY2026050001");
    Enter(person, {"民族=汉族", "工作单位=江州市第一人民医院", "工作部门=心内科", "行政职务=护士长"});
    Click(person, "按钮_保存");
  });
  // The preset is made for the ticked members, here all five. Each of them was imported with
  // monthly dues above 0, as the question demands.
  Click(members, "按钮_执行全选");
  ui.ExpectQuestion("执行此操作前，请确保每一个会员的 每月应缴会费 均大于0！ 现在是否继续进行缴费预置？");
  In(members, "超级按钮_会费预置", "DuesPresetWindow", [&](QDialog& preset) {
    ChoosePeriod(preset, {2026, 1, 1}, {2026, 12, 1});
    Reads(preset, "按钮_批量生成会费预交", "会费预交表生成完成。");
  });
  // Without this, the assignment would cover all five members instead of the first two.
  Click(members, "按钮_清除全选");
  TickRows(members, {0, 1});
  In(members, "超级按钮_指派管理人", "AssignManagerWindow", [&](QDialog& assign) {
    Choose(assign, "组合框_管理人", "李会计");
    Reads(assign, "按钮_确定",
          "所选全部会员管理人指定完毕。指定用户登录后将只能看到被指派到自己名下的会员。");
  });
  // The parameter hides the administrator's window of the same name; the dues are collected in the
  // cashier's own.
  AtTheCashiersDesk([&](QWidget& members) { CollectDues(members); });

  RecordTrainingAndAppointment(members);
  TransferOut(members);
  Click(main, "图形按钮3");
  QWidget& ledger = OpenWindow(main, "FinanceWindow");
  KeepTheCashBook(ledger);
  // 5000 of income less 800 of expense.
  EXPECT_EQ(TextOf(ledger, "透明标签_余额"), "当前余额：4200.00");
  Snapshot(ledger);

  // The member who was transferred out still counts here: three in the first branch and two in the
  // second make five.
  In(members, "超级按钮_会员统计表", "MemberStatisticsTableWindow", [](QDialog& table) {
    EXPECT_THAT(GridRows(table), ElementsAre("1|医院工会|5", "2|>内科分会|3", "3|>外科分会|2"));
  });
  Click(main, "图形按钮2");
  QWidget& dues = OpenWindow(main, "DuesStatisticsWindow");
  EXPECT_EQ(GridRows(dues).last(), "合计|||￥153.00");
  Snapshot(dues);
  // The sums are twelve times the monthly dues, such as 12 * 25.50 = 306.00, and add up to
  // 1,542.00. The first member is still listed, having paid six months of the twelve.
  Find<QTabBar>(dues, "高级选择夹1").setCurrentIndex(2);
  // Only whoever has paid the whole preset period at once leaves this list.
  EXPECT_THAT(GridColumn(dues, "应缴会费"),
              ElementsAre("￥306.00", "￥360.00", "￥240.00", "￥420.00", "￥216.00", "￥1,542.00"));

  const QStringList year = Everything();
  // The single user is the cashier. The three training rows are one entered singly and two from
  // the batch, and the six months of dues come from one payment.
  const std::pair<const Table*, int> kept[] = {
      {&db::kUsers, 1},       {&db::kOrganisations, 3}, {&db::kMembers, 5},
      {&db::kDuesPresets, 5}, {&db::kDuesLedgers, 1},   {&db::kDuesMonths, 6},
      {&db::kTraining, 3},    {&db::kAppointments, 1},  {&db::kTransfersOut, 1}};
  for (const auto& [table, rows] : kept) {
    EXPECT_EQ(year.filter(table->Name() + ": ").size(), rows) << qPrintable(table->Name());
  }
  In(main, "数据备份", "DatabaseBackupWindow", [&](QDialog& backup) {
    Type(backup, "编辑框_备份目录", backups.path());
    Reads(backup, "按钮_执行备份", "数据备份成功！");
  });
  const QStringList files = QDir(backups.path()).entryList(QDir::Files);
  // The restore below takes the first file by name, so the test stops here unless there is exactly
  // one.
  ASSERT_EQ(files.size(), 1);

  ui.ExpectRiskyQuestion(
      "本操作将彻底清空全部系统数据，使系统变成初始状态，且不可恢复，确定要执行初始化么？");
  ui.ExpectMessage("系统已初始化！");
  Trigger(main, "系统初始化");
  EXPECT_THAT(GridRows(members), IsEmpty());
  // Shows that the clearing changed the stored rows; otherwise the comparison after the restore
  // would prove nothing.
  EXPECT_NE(Everything(), year);

  In(main, "数据恢复", "DatabaseRestoreWindow", [&](QDialog& restore) {
    // The file dialog and the risk question are announced one at a time, each just before the
    // click that brings it up.
    ui.ExpectFileDialog(QDir(backups.path()).filePath(files.first()));
    Click(restore, "按钮_选择备份");
    ui.ExpectRiskyQuestion(
        "执行恢复操作将使数据库中原有的数据被替换成备份文件中的数据，原数据不可再恢复，请务必谨慎操作！"
        "如果当前数据库中有需要的数据，请务必先执行备份！现在要继续执行恢复操作么？");
    Reads(restore, "按钮_确定恢复", "恢复成功！");
  });
  // Every row of every table is back, in the same order and with the same text.
  EXPECT_EQ(Everything(), year);

  // The transferred member is missing from this grid although the row is stored. Only the first
  // member was given a post, so the other three cells are empty.
  EXPECT_THAT(GridColumn(members, "姓名"), ElementsAre("王芳", "陈国强", "阿依古丽", "刘建军"));
  EXPECT_THAT(GridColumn(members, "行政职务"), ElementsAre("护士长", "", "", ""));
  Snapshot(members);
  Snapshot(main);
  ClickRow(members, 0);
  In(members, "超级按钮_培训记录", "TrainingRecordsWindow",
     [](QDialog& training) { EXPECT_THAT(GridColumn(training, "培训内容"), ElementsAre("工会财务知识")); });
  EXPECT_EQ(TextOf(ledger, "透明标签_余额"), "当前余额：4200.00");
  // The cashier logs in afresh, which shows that his account, his password and the assignment of
  // his two members came back as well. His payment is then found in the history under his name.
  AtTheCashiersDesk([&](QWidget& his) {
    In(his, "超级按钮_会费历史", "MemberDuesHistoryWindow", [](QDialog& history) {
      EXPECT_THAT(ItemsOf(history, "列表框1"), ElementsAre("ZZ202601(2026年1月-2026年6月)"));
      EXPECT_EQ(TextOf(history, "编辑框_收款人"), "李会计");
    });
  });
}

}  // namespace
}  // namespace quorvane::app
