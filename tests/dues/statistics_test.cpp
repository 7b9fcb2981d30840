/*
 * Checks the dues statistics window: sums by month, quarter or year, what each member paid, who
 * still owes, other fees, and the chart opened from it. The fixture stores payments, presets and
 * two other fees, and the expected figures follow from them: 2026 holds 17 paid months worth
 * 214.00, and 2025 one worth 1.00. The tabs share the grouping and the date boxes, so a choice
 * made on one tab carries over to the next. Amounts are rounded to the fen month by month before
 * they are added, in lists, print-outs, exports and the chart alike.
 */
#include "common/statistics_chart.h"
#include "db/members.h"
#include "dues/dues_statistics_window.h"
#include "dues/ledger_store.h"
#include "dues/presets.h"
#include "support/look_faults.h"
#include "support/workbooks.h"
#include "support/workstation_test.h"

namespace quorvane::dues {
namespace {

using testing::ElementsAre;

// For the second half of 2026, 王芳 has paid at once, 李强 in two parts and 赵敏 only July; 孙丽 has left.
class DuesStatisticsTest : public WorkstationTest {
 protected:
  DuesStatisticsTest() {
    AddMember("HY1", "王芳", {{"每月应缴会费", 10}});
    AddMember("HY2", "李强", {{"每月应缴会费", 20}, {"管理人", "李干事"}, {"所属工会", "外科分会"}});
    AddMember("HY3", "赵敏",
              {{"每月应缴会费", 30}, {"入会时间", QDate(2016, 12, 1)}, {"月固定收入", 6000}, {"性别", "女"}});
    AddMember("HY4", "孙丽", {{"在册状态", "转出"}});
    // The last argument is the day in May on which the money came in. Date searches go by that
    // day, groupings by the months paid for.
    Pay("HY1", {{2026, 7}, {2026, 12}}, 10, "陈会计", 5);
    Pay("HY2", {{2026, 7}, {2026, 9}}, 20, "陈会计", 5);
    Pay("HY2", {{2026, 10}, {2026, 12}}, 20, "周出纳", 6);
    Pay("HY3", {{2026, 7}, {2026, 7}}, 30, "周出纳", 6);
    Pay("HY4", {{2025, 12}, {2026, 4}}, 1, "周出纳", 7);
    // Each preset runs from July to December, and a member owes when one of those months is
    // unpaid: HY3 lacks August to December.
    ReplacePresets(connection, {"HY1", "HY2", "HY3"}, {{2026, 7}, {2026, 12}}, 6, [](int) {});
    Add(db::kFeePayments,
        {{"缴费编号", "JF1"}, {"缴费会员", "HY1"}, {"缴费金额", 5}, {"缴费时间", QDate(2026, 5, 5)}});
    Add(db::kFeePayments,
        {{"缴费编号", "JF2"}, {"缴费会员", "HY2"}, {"缴费金额", 7}, {"缴费时间", QDate(2026, 5, 6)}});
  }

  void Pay(const QString& member, Period period, int amount, const QString& collector, int day_of_may) {
    // The amount serves both as the monthly dues and as the sum paid for each month. The time is
    // the last second of the day, so a date search that stopped at the day's first moment would
    // miss the payment.
    RegisterPayment(connection,
                    {member, member, period, period.MonthCount(), amount, amount,
                     amount * period.MonthCount(), QDateTime({2026, 5, day_of_may}, {23, 59, 59}), collector},
                    clock.Today());
  }

  static void ShowTab(QWidget& window, int tab) { Find<QTabBar>(window, "高级选择夹1").setCurrentIndex(tab); }

  // Both boxes get the same day, so the range is that one whole day.
  static void SearchDay(QWidget& window, const char* button, const char* day) {
    for (const char* box : {"编辑框_起始日期", "编辑框_终止日期"}) Type(window, box, day);
    Click(window, button);
  }

  void ExpectPrinted(QWidget& window, const char* command, const QStringList& texts) {
    ui.ExpectPreview([=](const PrintOut& print) {
      for (const QString& text : texts) EXPECT_THAT(print.Text(), HasText(text));
    });
    Trigger(window, command);
  }
};
QUORVANE_ON_BOTH_ENGINES(DuesStatisticsTest);

TEST_P(DuesStatisticsTest, SumsGroupsInCalendarOrderAndNarrowsThem) {
  const auto window = Show<DuesStatisticsWindow>();
  // The months stand in calendar order, where text order would put 2026年10月 before 2026年9月. Six
  // paid months come before these: January to April, July and August. May and June have no payment
  // and so no row. The empty last entry is the 合计 row.
  EXPECT_THAT(GridColumn(*window, "缴费年月").mid(6),
              ElementsAre("2026年9月", "2026年10月", "2026年11月", "2026年12月", ""));
  Choose(*window, "组合框_统计角度", "季度");
  // The third quarter holds three months of HY1 at 10, three of HY2 at 20 and July of HY3 at 30: 7
  // payments, 120.00.
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|2026年第一季度|3|￥3.00", "2|2026年第二季度|1|￥1.00",
                          "3|2026年第三季度|7|￥120.00", "4|2026年第四季度|6|￥90.00", "合计|||￥214.00"));
  EXPECT_EQ(TextOf(*window, "透明标签_汇总显示"), "当前记录共有4条");
  // No list here has ticks, and the members' form belongs to the members' tab.
  EXPECT_FALSE(IsEnabled(*window, "按钮_执行全选") || IsEnabled(*window, "按钮_清除全选"));
  EXPECT_THROW(Trigger(*window, "打印个人缴费统计报表"), Failure);
  Snapshot(*window);
  ExpectPrinted(*window, "打印表单",
                {"会费统计信息表", kUnitName, "序号季度总笔数", "32026年第三季度7￥120.00"});

  Choose(*window, "组合框_统计角度", "年度");
  // 按钮_查询2 joins both keywords and needs the second one, leaving HY2's three months collected by
  // 周出纳; 按钮_查询 goes by the first alone and finds all six.
  Type(*window, "编辑框_关键词", "HY2");
  ui.ExpectMessage("请输入第二个要查询的关键词！");
  Click(*window, "按钮_查询2");
  Type(*window, "编辑框_关键词2", "周");
  Click(*window, "按钮_查询2");
  EXPECT_EQ(GridRows(*window).first(), "1|2026年|3|￥60.00");
  Click(*window, "按钮_查询");
  EXPECT_EQ(GridRows(*window).first(), "1|2026年|6|￥120.00");
  // The date search drops the keyword: HY2 is still in the box, but the rows exported are HY4's,
  // paid on 7 May.
  SearchDay(*window, "按钮_时段查询", "2026-5-7");
  ExpectExport(ui, {"年度|总笔数|缴费合计", "2025年|1|1", "2026年|4|4"});
  Trigger(*window, "导出数据");
}

TEST_P(DuesStatisticsTest, TheTotalAndTheChartAgreeWithTheAmountsShown) {
  // Months that an earlier version stored with parts of a fen.
  for (const auto& [month, amount] : {std::pair("2027年1月", 50.105_d),
                                      {"2027年2月", 50.105_d},
                                      {"2027年3月", 50.105_d},
                                      {"2028年1月", 0.125_d}}) {
    Add(db::kDuesMonths, {{"明细编号", QString("ZZ202799") + month},
                          {"总账编号", "ZZ202799"},
                          {"人员编号", "HY1"},
                          {"发生时间", QDateTime({2026, 5, 5}, {8, 0})},
                          {"姓名", "王芳"},
                          {"年度", QString(month).left(5)},
                          {"缴费年月", month},
                          {"实缴金额", amount}});
  }
  const auto window = Show<DuesStatisticsWindow>();
  Choose(*window, "组合框_统计角度", "年度");
  // Three months at 50.105 count as 50.11 each and give 150.33; adding first and rounding last
  // would give 150.32.
  EXPECT_THAT(GridRows(*window).mid(2),
              ElementsAre("3|2027年|3|￥150.33", "4|2028年|1|￥0.13", "合计|||￥365.46"));
  Snapshot(*window, "DuesStatisticsWindow-fen");
  ExpectExport(ui,
               {"年度|总笔数|缴费合计", "2025年|1|1", "2026年|17|214", "2027年|3|150.33", "2028年|1|0.13"});
  Trigger(*window, "导出数据");
  ui.ExpectWindow("PartyDuesChartWindow", [&](QDialog& charts) {
    const auto& chart = Find<StatisticsChart>(charts, "统计图");
    Choose(charts, "组合框_统计角度", "年度");
    ASSERT_EQ(chart.Content().items.size(), 4);
    EXPECT_EQ(chart.Content().items[2].caption, "150.33");
    EXPECT_EQ(chart.Content().items[3].caption, "0.13");
    Snapshot(charts, "PartyDuesChartWindow-fen");
  });
  Trigger(*window, "图表分析");
}

TEST_P(DuesStatisticsTest, EveryGroupingAddsUpTheAmountsAsShown) {
  // Sixty members, each of whose twelve months of 2026 an earlier version stored at 20.93125: each month
  // shows as ￥20.93, and so must count as that in every sum.
  for (int member = 1; member <= 60; ++member) {
    const QString number = QString("HY2026%1").arg(member, 4, 10, QChar(u'0'));
    AddMember(number, QString("会员%1").arg(member));
    for (int month = 1; month <= 12; ++month) {
      Add(db::kDuesMonths, {{"明细编号", QString("%1-%2").arg(number).arg(month)},
                            {"人员编号", number},
                            {"发生时间", QDateTime({2026, 5, 5}, {8, 0})},
                            {"年度", "2026年"},
                            {"缴费年月", QString("2026年%1月").arg(month)},
                            {"实缴金额", 20.93125_d}});
    }
  }
  const QString total = "￥15,283.60";  // 720 × 20.93 and the 214.00 of the others
  const auto window = Show<DuesStatisticsWindow>();
  // Sixty rounded months of 20.93 are 1,255.80, and HY4's January adds 1.00, which makes 61
  // payments.
  EXPECT_EQ(GridRows(*window).first(), "1|2026年1月|61|￥1,256.80");
  EXPECT_EQ(GridRows(*window).last(), "合计|||" + total);
  // The added rows are given no 季度 value, yet grouping by quarter must still take them all into
  // the total.
  Choose(*window, "组合框_统计角度", "季度");
  EXPECT_EQ(GridRows(*window).last(), "合计|||" + total);
  Choose(*window, "组合框_统计角度", "年度");
  // The 720 added months and the fixture's 17 make 737. Rounding only the sum would have given 720
  // × 20.93125 = 15,070.50 for the added part in place of 15,069.60.
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|2025年|1|￥1.00", "2|2026年|737|" + total, "合计|||￥15,284.60"));
  Snapshot(*window, "DuesStatisticsWindow-each-fen");
  ExpectPrinted(*window, "打印表单", {"22026年737" + total});
  ExpectExport(ui, {"年度|总笔数|缴费合计", "2025年|1|1", "2026年|737|15283.6"});
  Trigger(*window, "导出数据");

  ShowTab(*window, 1);
  Choose(*window, "组合框_统计条件", "2026年");
  const QStringList paid = GridColumn(*window, "缴费总计");
  EXPECT_EQ(paid.count("￥251.16"), 60) << paid.join(u' ').toStdString();
}

// Only SQLite can hold an amount in words, written there by another program: the engine would count it as
// nothing, so a sum that takes it in says that it cannot be made, and the 合计 names the row.
TEST_P(DuesStatisticsTest, AnAmountInWordsIsNeverAddedAsNothing) {
  if (GetParam() != Engine::kSqlite) GTEST_SKIP() << "PostgreSQL keeps no text in a number column.";
  connection.Execute(
      Sql("UPDATE `收费明细表` SET `实缴金额` = '二十' WHERE `人员编号` = 'HY2' AND `缴费年月` = ?",
          {"2026年8月"}));
  const auto window = Show<DuesStatisticsWindow>();
  Choose(*window, "组合框_统计角度", "年度");
  // The month still counts among the 17, but its year gets the message instead of a sum, and 合计
  // points to that row by its number.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|2025年|1|￥1.00", "2|2026年|17|“二十”不是数字",
                                             "合计|||第2行起超出可计算的范围"));
  ExpectPrinted(*window, "打印表单", {"22026年17“二十”不是数字"});
  ExpectExport(ui, {"年度|总笔数|缴费合计", "2025年|1|1", "2026年|17|“二十”不是数字"});
  Trigger(*window, "导出数据");
  ShowTab(*window, 1);
  Choose(*window, "组合框_统计条件", "2026年");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), testing::Contains("“二十”不是数字"));
}

TEST_P(DuesStatisticsTest, ShowsWhatEachMemberPaidAndWhoStillOwes) {
  const auto window = Show<DuesStatisticsWindow>();
  ShowTab(*window, 1);
  Choose(*window, "组合框_统计条件", "2026年12月");
  // One cell for each member still on the roll, then the total. 孙丽 has left and has none; 赵敏 paid
  // nothing for December and stays blank, not 0.
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥10.00", "￥20.00", "", "￥30.00"));
  Choose(*window, "组合框_统计角度", "季度");
  Choose(*window, "组合框_统计条件", "2026年第四季度");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥30.00", "￥60.00", "", "￥90.00"));
  Choose(*window, "组合框_统计条件", "2026年第三季度");
  // Only what was paid on 6 May counts now: HY3's July. HY1 and HY2 paid the third quarter on the
  // 5th.
  SearchDay(*window, "按钮_时段查询", "2026-5-6");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("", "", "￥30.00", "￥30.00"));
  Snapshot(*window, "DuesStatisticsWindow-personal");
  ExpectPrinted(*window, "打印表单",
                {"个人缴费情况统计信息表", "统计角度：季度统计条件：2026年第三季度", "HY3赵敏"});
  ExpectPrinted(*window, "打印个人缴费统计报表",
                {kUnitName + QString("会费收缴统计表"), "当前统计范围：2026年第三季度", "HY3赵敏"});

  ShowTab(*window, 2);
  // The preset is listed as a whole: 6 × 30 is 180.00, although July has been paid.
  EXPECT_EQ(GridRows(*window),
            QStringList({"1|HY3|赵敏|2016-12-01|10|￥6,000.00|￥30.00|2026年7月|2026年12月|6|￥180.00|",
                         "合计||||||||||￥180.00|"}));
  Snapshot(*window);
  ExpectPrinted(*window, "打印表单", {"未缴费明细信息表", "HY3赵敏2016-12-0110"});
  Choose(*window, "组合框_截止月份", "11月");
  EXPECT_EQ(TextOf(*window, "透明标签_汇总显示"), "当前记录共有0条");

  // The date search of 6 May still applies on this tab, so JF1 from the 5th is left out.
  ShowTab(*window, 3);
  EXPECT_THAT(GridColumn(*window, "缴费编号"), ElementsAre("JF2", ""));
  Snapshot(*window, "DuesStatisticsWindow-other-fees");
  ExpectPrinted(*window, "打印表单", {"其他缴费明细", "李强"});
  BreakTable(connection, db::kFeePayments);
  Click(*window, "按钮_刷新");
  ui.ExpectMessage("数据读取失败！");
  Trigger(*window, "导出数据");
}

// In May 2026 王芳 and 李强 have prepaid to December and 王芳 up to August 2027, yet the window opens on the
// latest month that has come, within its own year.
TEST_P(DuesStatisticsTest, OpensOnTheLatestGroupPaidThatHasComeWithinTheChosenYear) {
  Pay("HY1", {{2027, 1}, {2027, 8}}, 10, "陈会计", 8);
  {
    const auto window = Show<DuesStatisticsWindow>();
    ShowTab(*window, 1);
    // April is the latest paid month not after May 2026, the last one 孙丽 paid. The prepaid months
    // from July on are passed over.
    EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2026年4月");
    Choose(*window, "组合框_统计角度", "季度");
    EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2026年第二季度");
  }
  clock.now = QDateTime({2026, 9, 30}, {17, 0});
  const auto window = Show<DuesStatisticsWindow>();
  ShowTab(*window, 1);
  EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2026年9月");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥10.00", "￥20.00", "", "￥30.00"));
  EXPECT_EQ(ItemsOf(*window, "组合框_统计条件").first(), "2026年1月");

  Choose(*window, "组合框_缴费年度", "2027年");
  // No month of 2027 has come yet, so the year opens on its last paid one, August.
  EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2027年8月");
  EXPECT_EQ(ItemsOf(*window, "组合框_统计条件").size(), 8);
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥10.00", "", "", "￥10.00"));
  Choose(*window, "组合框_统计角度", "季度");
  EXPECT_THAT(ItemsOf(*window, "组合框_统计条件"),
              ElementsAre("2027年第一季度", "2027年第二季度", "2027年第三季度"));
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥20.00", "", "", "￥20.00"));

  // The widest grouping is no part of a year: it lists them all, and opens on the chosen one.
  Choose(*window, "组合框_缴费年度", "2026年");
  Choose(*window, "组合框_统计角度", "年度");
  EXPECT_THAT(ItemsOf(*window, "组合框_统计条件"), ElementsAre("2025年", "2026年", "2027年"));
  EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2026年");
  // 210.00 is the 214.00 of 2026 without the 4.00 of 孙丽, who is not listed.
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥60.00", "￥120.00", "￥30.00", "￥210.00"));
}

// On 3 January nothing is paid for the new year yet: the windows open on the year before, and from then on
// the year is the officer's to choose.
TEST_P(DuesStatisticsTest, OpensOnTheLatestYearPaidWhileTheNewOneHasNoPayment) {
  clock.now = QDateTime({2027, 1, 3}, {9, 0});
  const auto window = Show<DuesStatisticsWindow>();
  EXPECT_EQ(TextOf(*window, "组合框_缴费年度"), "2026年");
  EXPECT_EQ(GridColumn(*window, "缴费年月").value(0), "2026年1月");
  ShowTab(*window, 1);
  EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2026年12月");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("￥10.00", "￥20.00", "", "￥30.00"));
  ui.ExpectWindow("PartyDuesChartWindow",
                  [](QDialog& charts) { EXPECT_EQ(TextOf(charts, "组合框_缴费年度"), "2026年"); });
  Trigger(*window, "图表分析");

  // The year chosen by hand must outlast the refresh, although the payment stored next makes 2027
  // the year on which new windows open.
  Choose(*window, "组合框_缴费年度", "2025年");
  Pay("HY1", {{2027, 1}, {2027, 1}}, 10, "陈会计", 8);
  Click(*window, "按钮_刷新");
  EXPECT_EQ(TextOf(*window, "组合框_缴费年度"), "2025年");
  EXPECT_EQ(TextOf(*window, "组合框_统计条件"), "2025年12月");

  // The new year's first payment: it is the year to open on.
  const auto next = Show<DuesStatisticsWindow>();
  EXPECT_EQ(TextOf(*next, "组合框_缴费年度"), "2027年");
}

TEST_P(DuesStatisticsTest, LeavesDeletedMembersOutOfWhatEachPaidAndWhoOwes) {
  for (const char* member : {"HY1", "HY3"})
    connection.Execute(Update(db::kMembers, {{"删除状态", db::kDeletedMark}}, HasKey(db::kMembers, member)));
  const auto window = Show<DuesStatisticsWindow>();
  // Sums by period keep the money of deleted members; the lists by member leave them out.
  EXPECT_EQ(GridRows(*window).last(), "合计|||￥214.00");
  ShowTab(*window, 1);
  EXPECT_THAT(GridColumn(*window, "姓名"), ElementsAre("李强", ""));
  ShowTab(*window, 2);
  EXPECT_EQ(TextOf(*window, "透明标签_汇总显示"), "当前记录共有0条");
  connection.Execute(Update(db::kMembers, {{"删除状态", ""}}, HasKey(db::kMembers, "HY3")));
  Click(*window, "按钮_刷新");
  EXPECT_THAT(GridColumn(*window, "姓名"), ElementsAre("赵敏", ""));
}

// A date search, and then a text in its box that is no date.
TEST_P(DuesStatisticsTest, ABadDateTextStopsOnlyTheListsThatSearchByDate) {
  const auto window = Show<DuesStatisticsWindow>();
  SearchDay(*window, "按钮_时段查询", "2026-5-6");
  Type(*window, "编辑框_起始日期", "2026-5-");
  ShowTab(*window, 2);
  Choose(*window, "组合框_截止月份", "12月");
  EXPECT_THAT(GridColumn(*window, "姓名"), ElementsAre("赵敏", ""));
  EXPECT_EQ(TextOf(*window, "透明标签_汇总显示"), "当前记录共有1条");

  ui.ExpectMessage("“起始日期”不是有效的日期，请按“2020年3月5日”或“2020-3-5”的格式填写！");
  ShowTab(*window, 1);
  // Not even a 合计 row: the old result must not stand under a date that was refused.
  EXPECT_TRUE(GridRows(*window).isEmpty());
  Type(*window, "编辑框_起始日期", "2026-5-6");
  // The new choice runs the search again without a click on 按钮_时段查询. Of the payments made on 6
  // May, July has HY3's 30.00 alone.
  Choose(*window, "组合框_统计条件", "2026年7月");
  EXPECT_THAT(GridColumn(*window, "缴费总计"), ElementsAre("", "", "￥30.00", "￥30.00"));
}

TEST_P(DuesStatisticsTest, ExportsAmountsAsFiguresWithTwoDecimals) {
  const auto window = Show<DuesStatisticsWindow>();
  ShowTab(*window, 1);
  Choose(*window, "组合框_统计条件", "2026年12月");
  ui.ExpectOpenedFile([](const QString& path) {
    const QStringList rows = WorkbookRows(path);
    // A heading and three members: the 合计 row of the list is not exported.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], "会员编号|姓名|性别|出生日期|入会时间|月固定收入|月缴会费|缴费总计");
    EXPECT_EQ(rows[2], "HY2|李强||||0|20|20");
    // Number and name are text cells, so a number with leading zeros would stay as it is; the
    // three money columns are real numbers shown with two decimals.
    EXPECT_EQ(WorkbookFormats(path, 3).join(u'|'),
              "@|@||||#,##0.00;-#,##0.00|#,##0.00;-#,##0.00|#,##0.00;-#,##0.00");
  });
  Trigger(*window, "导出数据");
}

TEST_P(DuesStatisticsTest, EvenGlobalManagementSeesOnlyItsOwnMembersDues) {
  // 李干事 is the 管理人 of HY2 alone, so the sum is HY2's 120.00.
  LogInAs("李干事", {RightGlobalManagement});
  const auto window = Show<DuesStatisticsWindow>();
  EXPECT_EQ(GridRows(*window).last(), "合计|||￥120.00");
  for (const auto& [tab, names] : {std::pair(1, QStringList{"李强", ""}), {2, {""}}, {3, {"李强", ""}}}) {
    ShowTab(*window, tab);
    EXPECT_EQ(GridColumn(*window, "姓名"), names);
  }
}

TEST_P(DuesStatisticsTest, TheChartShowsTheListsSums) {
  const auto window = Show<DuesStatisticsWindow>();
  ui.ExpectWindow("PartyDuesChartWindow", [&](QDialog& charts) {
    const auto& chart = Find<StatisticsChart>(charts, "统计图");
    EXPECT_EQ(chart.Content().items.size(), 4);
    Snapshot(charts, "PartyDuesChartWindow-bars");
    ExpectNoLookFaults(charts);
    // Keyword and day must both hold: on 5 May 陈会计 took six months from HY1 and three from HY2,
    // which gives 3 × 10 + 3 × 20 = 90 for the third quarter and 30 for the fourth.
    Type(charts, "编辑框_关键词", "陈");
    SearchDay(charts, "按钮_日期段和字段条件组合查询", "2026-5-5");
    Click(charts, "单选框_饼形图");
    // A slice's caption also names its group. value(0) gives a default item if no group is left,
    // so the check then fails without reading past the end.
    EXPECT_EQ(chart.Content().items.value(0).caption, "2026年第三季度:合计为：90.00元");
    ExpectExport(ui,
                 {"", "季度|总笔数|缴费合计", "2026年第三季度|6|90", "2026年第四季度|3|30", "合计|9|120"});
    Click(charts, "按钮_导出到EXCEL");
    Click(charts, "单选框_曲线图");
    Snapshot(charts, "PartyDuesChartWindow-lines");
  });
  Trigger(*window, "图表分析");
}

}  // namespace
}  // namespace quorvane::dues
