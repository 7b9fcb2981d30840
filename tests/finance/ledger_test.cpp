/*
 * Drives the ledger and the windows that it opens by clicks and typing, and compares the grids,
 * messages, prints and stored rows with sums worked out from the five entries of CashBookTest. The
 * ledger is open before a test body starts, while `file` reaches the same book beside it, to add
 * or remove entries and to make writes or reads fail. A message, question, preview or window is
 * announced to `ui` before the click that brings it up, and the checks on an opened window run in
 * its callback.
 */
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "cash_book_test.h"
#include "common/statistics_chart.h"

namespace quorvane::finance {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr char kNoSelection[] = "当前没有数据被选择，不能执行此操作！";
constexpr char kBoth[] = "按钮_日期段和字段条件组合查询";

class LedgerTest : public CashBookTest {
 protected:
  QStringList Numbers() { return GridColumn(*ledger, "财务编号").filter("CW"); }
  // Reads the stored rows past the window, as plain figures such as 200.5. No order is asked for,
  // and the tests index the result by the order of booking: CW20260003, booked fourth, is at 3.
  QStringList Entries() {
    return RowTexts(file.Read(Select(db::kFinanceEntries).Columns({"财务编号", "发生时间", "收入", "支出"})));
  }

  // Initialised after the CashBookTest part is built, so the window opens on a book that already
  // holds the five entries. Whatever a derived fixture books comes later and needs a reload to
  // show.
  const std::unique_ptr<FinanceWindow> ledger = Show<FinanceWindow>();
};
// The finance file is the same whatever the engine of the shared database.
INSTANTIATE_TEST_SUITE_P(, LedgerTest, testing::Values(Engine::kSqlite), testing::PrintToStringParamName());

TEST_P(LedgerTest, ListsSearchesAndPrintsWithBalancesOfTheWholeBook) {
  Snapshot(*ledger);
  // Each row shows the balance at the end of its day: 5000 - 1000 - 200.50 = 3799.50 stands beside
  // both entries of 30 April. The totals row has no balance.
  EXPECT_THAT(GridColumn(*ledger, "余额"),
              ElementsAre("￥5,000.00", "￥3,799.50", "￥3,799.50", "￥3,719.50", "￥4,019.50", ""));
  EXPECT_EQ(GridRows(*ledger).last(), "合计|||||||￥5,300.00|￥1,280.50|");
  ui.ExpectPreview([](const PrintOut& print) {
    EXPECT_THAT(print.Text(), HasText("五月会费李强￥300.00￥0.00￥4,019.50"));
  });
  Click(*ledger, "按钮_打印明细");

  ClickFor(*ledger, kBoth, "请输入关键词！");
  ClickFor(*ledger, "按钮_执行日期段查询", "请选择好起始日期、终止日期！");
  Choose(*ledger, "组合框_查询字段", "收支摘要");
  // The % is an ordinary character here: 50% finds 办公用品按50%结算 but not 运动会饮用水50箱. The row found
  // keeps its balance in the whole book, 3719.50, not one summed over the search.
  Type(*ledger, "编辑框_关键词", "50%");
  ClickFor(*ledger, kBoth, "组合查询要求关键词、起始日期、终止日期等均设置好！");
  Click(*ledger, "按钮_查询");
  EXPECT_THAT(GridColumn(*ledger, "余额"), ElementsAre("￥3,719.50", ""));

  PickDate(*ledger, "日期框_起始日期", {2026, 5, 1});
  PickDate(*ledger, "日期框_终止日期", {2026, 5, 31});
  Type(*ledger, "编辑框_关键词", "会");
  Click(*ledger, kBoth);
  EXPECT_THAT(Numbers(), ElementsAre("CW20260004"));
  Click(*ledger, "按钮_执行日期段查询");
  EXPECT_THAT(Numbers(), ElementsAre("CW20260001", "CW20260004"));
  // The kind narrows the search by dates that is still in force, leaving the 80 yuan of 1 May. The
  // income and balance columns go, but the balance label stays that of the whole book.
  Choose(*ledger, "组合框_载入内容", "支出");
  EXPECT_EQ(GridHeader(*ledger), "序号|财务编号|发生时间|收支类别|经费类别|收支摘要|经手人|支出|选择");
  EXPECT_EQ(TextOf(*ledger, "透明标签_余额"), "当前余额：4019.50");
  ui.ExpectPreview([](const PrintOut& print) {
    EXPECT_THAT(print.Text(), AllOf(HasText("合计￥80.00"), Not(HasText("余额")), Not(HasText("收入"))));
  });
  Click(*ledger, "按钮_打印明细");
  Click(*ledger, "按钮_清除查询");
  EXPECT_THAT(Numbers(), ElementsAre("CW20260002", "CW20260003", "CW20260001"));
}

TEST_P(LedgerTest, BooksAnEntryOnceUnderAFreeNumber) {
  In(*ledger, "按钮_新账登记", "FinanceEntryEditWindow", [&](QDialog& editor) {
    EXPECT_EQ(TextOf(editor, "编辑框_财务编号"), "CW20260005");
    ClickFor(editor, "按钮_保存", "紫色的项目必须填写才能保存！");
    Type(editor, "编辑框_发生日期", "2026-5-18");
    Choose(editor, "组合框_收支类别", "收入");
    Choose(editor, "组合框_经费类别", "会费收入");
    EXPECT_THAT(ItemsOf(editor, "组合框_经手人"), ElementsAre("陈静", "李强", "张敏"));
    // Empty and -5 get the message about the range, 十 the one about numbers, and 0.00000001 the
    // one about decimals, although it is below the minimum as well. The 0.01 typed next is the
    // lowest amount allowed.
    for (const char* amount : {"", "十", "-5", "0.00000001"}) {
      Type(editor, "编辑框_发生金额", amount);
      ClickFor(editor, "按钮_保存",
               amount == QString("十") ? "“发生金额”不是有效的数字，请重新填写！"
               : amount == QString("0.00000001") ? "“发生金额”只能精确到分（最多两位小数），请重新填写！"
                                                 : "“发生金额”应在0.01至9,999,999.99之间，请重新填写！");
    }
    Type(editor, "编辑框_发生金额", "0.01");
    BreakWrites(file, db::kFinanceEntries);
    ClickFor(editor, "按钮_保存", "数据保存失败！");
    MendWrites(file, db::kFinanceEntries);

    // Takes the number that the editor is showing, as another workstation might. The save moves on
    // to CW20260006, and the second save, with 20 yuan, changes that entry instead of booking
    // another.
    Book("CW20260005", {2026, 5, 2}, kIncome, "会费收入", "", "", 1);
    ClickFor(editor, "按钮_保存", "数据保存成功！");
    EXPECT_EQ(TextOf(editor, "编辑框_财务编号"), "CW20260006");
    Type(editor, "编辑框_发生金额", "20");
    ClickFor(editor, "按钮_保存", "数据保存成功！");
    Snapshot(editor, "FilledEntry");

    clock.now = clock.now.addYears(1);
    Click(editor, "按钮_新增");
    EXPECT_EQ(TextOf(editor, "编辑框_财务编号"), "CW20270001");
    Type(editor, "编辑框_发生日期", "2027-1-4");
    Choose(editor, "组合框_收支类别", "支出");
    Type(editor, "编辑框_经费类别", "其他");
    Type(editor, "编辑框_发生金额", "5000");
    ClickFor(editor, "按钮_保存", "数据保存成功！");
  });
  // The five entries of the fixture and the CW20260005 booked beside the editor come first. The
  // balance is 4019.50 + 1 + 20 - 5000 = -959.50.
  EXPECT_THAT(Entries().mid(6), ElementsAre("CW20260006|2026-05-18|20|0", "CW20270001|2027-01-04|0|5000"));
  EXPECT_EQ(TextOf(*ledger, "透明标签_余额"), "当前余额：-959.50");
}

TEST_P(LedgerTest, ChangesAndDeletesOnlyTheEntryThatIsShownSelected) {
  ClickRow(*ledger, 0);
  ClickRow(*ledger, 5);
  ClickFor(*ledger, "按钮_账目修改", kNoSelection);
  ClickRow(*ledger, 0);
  // Changing what is loaded must drop the choice: CW20250031 is income, and 账目修改 would otherwise
  // open an entry that the list of expenses does not show.
  Choose(*ledger, "组合框_载入内容", "支出");
  ClickFor(*ledger, "按钮_账目修改", kNoSelection);
  Choose(*ledger, "组合框_载入内容", "全部");

  QStringList expected = Entries();
  ClickRow(*ledger, 2);
  In(*ledger, "按钮_账目修改", "FinanceEntryEditWindow", [&](QDialog& editor) {
    EXPECT_TRUE(Find(editor, "按钮_新增").isHidden());
    EXPECT_EQ(TextOf(editor, "编辑框_发生金额"), "200.50");
    Snapshot(editor, "LoadedEntry");
    // Turning an expense into income has to move the amount to the other column and clear the
    // first. The balance rises by twice 200.50, from 4019.50 to 4420.50.
    Choose(editor, "组合框_收支类别", "收入");
    ClickFor(editor, "按钮_保存", "数据保存成功！");
  });
  expected[3] = "CW20260003|2026-04-30|200.5|0";
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(TextOf(*ledger, "透明标签_余额"), "当前余额：4420.50");

  const auto remove = [&](bool agreed, const QString& message = {}) {
    ui.ExpectQuestion("数据删除后不能自动恢复，确定要删除当前选中的数据么？", agreed);
    if (!message.isEmpty()) ui.ExpectMessage(message);
    Trigger(*ledger, "删除当前选中的财务记录");
  };
  // No row is clicked again between these steps: the entry just edited stays chosen through a
  // refusal and a failed deletion, and the deletion that succeeds ends the choice.
  remove(false);
  BreakWrites(file, db::kFinanceEntries);
  remove(true, "执行数据删除失败！");
  MendWrites(file, db::kFinanceEntries);
  remove(true);
  expected.removeAt(3);
  EXPECT_EQ(Entries(), expected);
  ui.ExpectMessage(kNoSelection);
  Trigger(*ledger, "删除当前选中的财务记录");

  ClickRow(*ledger, 0);
  In(*ledger, "按钮_账目修改", "FinanceEntryEditWindow", [&](QDialog& editor) {
    CashBook(file).Remove("CW20250031");
    ClickFor(editor, "按钮_保存", kRecordGone);
  });
}

class LongLedgerTest : public LedgerTest {
 protected:
  // Thirty more expenses of ten yuan, each of a category of its own: more rows than the grids have room for.
  LongLedgerTest() {
    for (int entry = 11; entry <= 40; ++entry) {
      Book(QString("CW202600%1").arg(entry), {2026, 3, entry - 10}, kExpense, QString("类别%1").arg(entry),
           "", "陈静", 10);
    }
    // The ledger was opened before these entries were booked; this click makes it read the book
    // again.
    Click(*ledger, "按钮_清除查询");
  }
};
INSTANTIATE_TEST_SUITE_P(, LongLedgerTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

TEST_P(LongLedgerTest, ChoosingTheTotalsChoosesNoEntry) {
  const int totals = GridRows(*ledger).size() - 1;
  ClickRow(*ledger, 3);
  ClickRow(*ledger, totals);
  Snapshot(*ledger, "TotalsChosen");
  ClickFor(*ledger, "按钮_账目修改", kNoSelection);
  // Scrolling must not move the current row: Up still goes from the totals to the entry directly
  // above, the last of the list.
  TurnWheelOverRow(*ledger, totals, 3);
  QTest::keyClick(&Find<Grid>(*ledger, kMainGrid), Qt::Key_Up);
  In(*ledger, "按钮_账目修改", "FinanceEntryEditWindow", [&](QDialog& editor) {
    EXPECT_EQ(TextOf(editor, "编辑框_财务编号"), GridColumn(*ledger, "财务编号")[totals - 1]);
  });
}

// Pinned under the rows, the totals still open the list's menu, whose command then finds no entry chosen.
TEST_P(LongLedgerTest, TheTotalsOpenTheMenuOfTheList) {
  const int totals = GridRows(*ledger).size() - 1;
  ClickRow(*ledger, 3);
  const QStringList menu = {"删除当前选中的财务记录"};
  EXPECT_EQ(RightClickRow(*ledger, 3), menu);
  EXPECT_EQ(RightClickRow(*ledger, totals), menu);
  EXPECT_EQ(Find<Grid>(*ledger, kMainGrid).currentIndex().row(), totals);
  ClickFor(*ledger, "按钮_账目修改", kNoSelection);
  ui.ExpectMessage(kNoSelection);
  Trigger(*ledger, menu.first());
}

TEST_P(LongLedgerTest, TheStatisticsTellTheirTotalInCapitalFigures) {
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    // The fixture's thirty categories, 业务支出, 职工活动支出 and the totals make 33 rows, so row 32 is the
    // total: 1280.50 + 30 * 10 = 1580.50.
    EXPECT_EQ(GridColumn(window, "经费类别").size(), 33);
    ClickRow(window, 32);
    EXPECT_EQ(QToolTip::text(), "壹仟伍佰捌拾元伍角");
    Snapshot(window, "LongList");
  });
}

// A category under its full official name is cut short, and read whole where the officer points at it.
TEST_P(LedgerTest, ALongCategoryLeavesTheAmountsInSight) {
  const QString category = "上级补助收入专项资金（含困难职工帮扶）";
  Book("CW20260005", {2026, 5, 6}, kExpense, category, "", "陈静", 20'100);
  Book("CW20260006", {2026, 5, 7}, kIncome, category, "", "陈静", 1234567.8_d);
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    for (const char* kind : {"支出统计", "收入统计"}) {
      Choose(window, "组合框_统计类别", kind);
      Snapshot(window, QString("LongCategory-") + kind);
      EXPECT_THAT(FiguresOutOfSight(window), testing::IsEmpty()) << kind;
      const auto& grid = Find<Grid>(window, kMainGrid);
      const QModelIndex name = grid.model()->index(GridColumn(window, "经费类别").indexOf(category), 1);
      EXPECT_EQ(name.data(Qt::ToolTipRole).toString(), category);
    }
  });
}

TEST_P(LedgerTest, OffersAFundCategoryOnceItIsAdded) {
  In(*ledger, "按钮_经费类别设置", "FundCategoriesWindow", [&](QDialog& window) {
    EXPECT_FALSE(IsEnabled(window, "编辑框_经费类别"));
    Click(window, "按钮_添加");
    // The full-width space U+3000 counts as blank too, so this is refused like an empty box.
    Type(window, "编辑框_经费类别", " \u3000");
    ui.ExpectMessage("请填写好需要保存的内容！");
    Click(window, "按钮_保存");
    Type(window, "编辑框_经费类别", "帮扶支出");
    Click(window, "按钮_保存");
    EXPECT_EQ(ItemsOf(window, "列表框1").last(), "帮扶支出");
  });
  In(*ledger, "按钮_新账登记", "FinanceEntryEditWindow",
     [](QDialog& editor) { EXPECT_EQ(ItemsOf(editor, "组合框_经费类别").first(), "帮扶支出"); });

  // The entries keep the category that they were booked under.
  const QStringList booked =
      RowTexts(file.Read(Select(db::kFinanceEntries).Columns({"财务编号", "经费类别"})));
  In(*ledger, "按钮_经费类别设置", "FundCategoriesWindow", [&](QDialog& window) {
    ClickItem(window, "列表框1", "职工活动支出");
    Click(window, "按钮_修改");
    Type(window, "编辑框_经费类别", "文体活动支出");
    Click(window, "按钮_保存");
    ClickItem(window, "列表框1", "业务支出");
    ui.ExpectQuestion("确定要删除当前选中的信息么？", true);
    Click(window, "按钮_删除");
    EXPECT_FALSE(ItemsOf(window, "列表框1").contains("业务支出"));
  });
  EXPECT_EQ(RowTexts(file.Read(Select(db::kFinanceEntries).Columns({"财务编号", "经费类别"}))), booked);
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [](QDialog& window) {
    EXPECT_THAT(GridColumn(window, "经费类别"), ElementsAre("业务支出", "职工活动支出", "合计"));
  });
}

TEST_P(LedgerTest, TheMonthlyReportTakesItsMonthFromTheLastDay) {
  In(*ledger, "按钮_生成月报表", "FinanceMonthlyReportWindow", [&](QDialog& window) {
    const auto expect_print = [&](const QStringList& parts) {
      ui.ExpectPreview([&](const PrintOut& print) {
        for (const QString& part : parts) EXPECT_THAT(print.Text(), HasText(part));
      });
      Click(window, "按钮_打印月报表");
    };
    // The print's text runs on without gaps: 余额 ends the column heads, and 2 and 5 are row
    // numbers. CW20260001 was booked second and CW20260004 fifth, counted over the whole book and
    // not within May. The balance carried over is that of 30 April.
    expect_print({kUnitName + QString("2026年5月财务报表"), "上月余额：3799.50元", "本月余额：4019.50元",
                  "余额2CW202600012026-05-01办公用品按50%结算￥0.00￥80.00￥3,719.505CW20260004"});

    file.Execute(Update(db::kFinanceUnit, {{"单位名称", "机关工会"}}, "1 = 1"));
    Type(window, "编辑框_截止日期", "2026-1-10");
    // No entry is dated in January, so the totals follow the column heads at once, and the balance
    // carried over is the 5000 of 31 December. The union's new name is printed although the window
    // was already open.
    expect_print({"机关工会2026年1月财务报表", "填报单位：机关工会", "上月余额：5000.00元", "余额合计"});
    Type(window, "编辑框_起始日期", "");
    ClickFor(window, "按钮_打印月报表", "请选择好起始日期、截止日期！");
  });
}

// An entry of last year's numbers booked last of all. An engine may read the entries through any index
// that holds what it is asked for, so they come in the order of their numbers or, here, of their days.
TEST_P(LedgerTest, TheMonthlyReportNumbersEntriesInTheOrderOfEntry) {
  Book("CW20250001", {2026, 5, 15}, kIncome, "会费收入", "补交会费", "李强", 20);
  file.Execute("CREATE INDEX " + Name("按日期") + " ON " + Name(db::kFinanceEntries.Name()) + " (" +
               Name("发生时间") + ")");
  In(*ledger, "按钮_生成月报表", "FinanceMonthlyReportWindow", [&](QDialog& window) {
    // Booked sixth, CW20250001 must get 6. Counted by finance number it would get 1, and by day 5,
    // with CW20260001 getting 3 or 4 instead of 2.
    ui.ExpectPreview([](const PrintOut& print) {
      EXPECT_THAT(print.Text(), AllOf(HasText("2CW202600012026-05-01"), HasText("6CW202500012026-05-15"),
                                      HasText("5CW202600042026-05-31")));
    });
    Click(window, "按钮_打印月报表");
  });
}

TEST_P(LedgerTest, StatisticsAddUpByEachAngleAndChooseTheirUnit) {
  Book("CW20260005", {2026, 5, 6}, kIncome, "上级补助收入", "", "陈静", 95'000);
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    const auto& chart = Find<StatisticsChart>(window, "统计图");
    EXPECT_THAT(GridColumn(window, "经费类别"), ElementsAre("业务支出", "职工活动支出", "合计"));
    EXPECT_THAT(GridColumn(window, "支出"), ElementsAre("￥80.00", "￥1,200.50", "￥1,280.50"));
    ClickRow(window, 2);
    EXPECT_EQ(QToolTip::text(), "壹仟贰佰捌拾元伍角");

    Choose(window, "组合框_统计类别", "收入统计");
    Choose(window, "组合框_统计角度", "按年月统计");
    Click(window, "单选框_饼形图");
    EXPECT_EQ(TextOf(window, "标签_货币单位"), "当前统计图货币单位：万元（人民币）");
    // May 2026 has 95000 + 300 = 95300 yuan, which is 9.53 in units of ten thousand. Once the
    // search below leaves 300, the unit goes back to the yuan.
    EXPECT_EQ(chart.Content().items.last().caption, "2026-05:收入合计为：9.53万元");
    Snapshot(window, "IncomeByMonth");
    ui.ExpectPrint([](const PrintOut& print) { EXPECT_EQ(print.pictures, 1); });
    Trigger(window, "打印当前统计图");
    ui.ExpectFileDialog(home.filePath("图.jpg"));
    Trigger(window, "导出当前统计图");
    EXPECT_EQ(QImage(home.filePath("图.jpg"), "JPG").size(), QSize(1024, 768));

    ClickFor(window, kBoth, "选择查询字段后请输入对应的关键词！");
    Choose(window, "组合框_查询字段", "经手人");
    // 李_ finds 李强, whose one income is the 300 of 31 May: one month, and a total of the same
    // amount.
    Type(window, "编辑框_关键词", "李_");
    PickDate(window, "日期框_起始日期", {2026, 1, 1});
    PickDate(window, "日期框_终止日期", {2026, 5, 31});
    Click(window, kBoth);
    EXPECT_THAT(GridColumn(window, "收入"), ElementsAre("￥300.00", "￥300.00"));
    EXPECT_EQ(TextOf(window, "标签_货币单位"), "当前统计图货币单位：元（人民币）");
    // The dates stay in force without a keyword. 张敏 is missing because the 5000 under that name is
    // from 31 December 2025.
    Type(window, "编辑框_关键词", "");
    Choose(window, "组合框_统计角度", "按经手人统计");
    EXPECT_THAT(GridColumn(window, "经手人"), ElementsAre("陈静", "李强", "合计"));

    // Once the figures cannot be read, the old chart must go, and exporting reports the failure
    // instead of saving a picture of figures that no longer hold.
    BreakTable(file, db::kFinanceEntries);
    ClickFor(window, "按钮_执行统计", "按经手人统计查询失败！");
    EXPECT_TRUE(chart.Content().items.isEmpty());
    ui.ExpectMessage("数据读取失败！");
    Trigger(window, "导出当前统计图");
  });
}

TEST_P(LedgerTest, EveryFigureAddsUpTheAmountsAsShown) {
  // Entries that an earlier version kept with parts of a fen, each shown as ￥10.01.
  for (const char* number : {"CW20260005", "CW20260006", "CW20260007"})
    Book(number, {2026, 6, 1}, kExpense, "业务支出", "旧账", "陈静", 10.005_d);
  // The fixture's ledger was opened before these entries, so a new window is shown. Three times
  // 10.01 is 30.03, giving 1310.53; adding up the stored 10.005 first would give 1310.515, shown
  // as 1310.52.
  const auto book = Show<FinanceWindow>();
  EXPECT_EQ(GridRows(*book).last(), "合计|||||||￥5,300.00|￥1,310.53|");
  EXPECT_EQ(GridColumn(*book, "余额").value(GridColumn(*book, "余额").size() - 2), "￥3,989.47");
  EXPECT_EQ(TextOf(*book, "透明标签_余额"), "当前余额：3989.47");
  In(*book, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    EXPECT_THAT(GridColumn(window, "支出"), ElementsAre("￥110.03", "￥1,200.50", "￥1,310.53"));
    Choose(window, "组合框_统计角度", "按年月统计");
    EXPECT_EQ(GridColumn(window, "支出").last(), "￥1,310.53");
  });
}

// The statistics read the keyword box anew at each change of angle or kind: blanks left in it narrow them no
// more than an emptied box does, instead of emptying them without a word.
TEST_P(LedgerTest, StatisticsTakeAKeywordBoxOfBlanksAsAnEmptyOne) {
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    Choose(window, "组合框_统计角度", "按经手人统计");
    Choose(window, "组合框_查询字段", "经手人");
    Type(window, "编辑框_关键词", "李");
    Click(window, "按钮_关键词查询");
    EXPECT_THAT(GridColumn(window, "经手人"), ElementsAre("李强", "合计"));
    const struct {
      const char* box;
      const char* kind;
      QStringList handlers;
    } cases[] = {{"", "收入统计", {"李强", "张敏", "合计"}},
                 {" \u3000", "支出统计", {"陈静", "李强", "张敏", "合计"}}};
    for (const auto& [box, kind, handlers] : cases) {
      Type(window, "编辑框_关键词", box);
      Choose(window, "组合框_统计类别", kind);
      EXPECT_EQ(GridColumn(window, "经手人"), handlers) << kind;
    }
  });
}

// Another workstation has deleted the entry: 删除 says so, and the list no longer shows it.
TEST_P(LedgerTest, AnEntryDeletedElsewhereLeavesTheList) {
  ClickRow(*ledger, 0);
  const QString gone = Numbers().first();
  CashBook(file).Remove(gone);
  ui.ExpectQuestion("数据删除后不能自动恢复，确定要删除当前选中的数据么？");
  ui.ExpectMessage(kRecordGone);
  Trigger(*ledger, "删除当前选中的财务记录");
  EXPECT_THAT(Numbers(), testing::Not(testing::Contains(gone)));
  EXPECT_FALSE(Numbers().isEmpty());
  // The row that moves up into the place of the deleted one must not become the choice, or a
  // second press would delete an entry that nobody picked.
  ui.ExpectMessage(kNoSelection);
  Trigger(*ledger, "删除当前选中的财务记录");
}

}  // namespace
}  // namespace quorvane::finance
