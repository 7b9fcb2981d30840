/*
 * Fills the cash book and the member list with long texts and large amounts, then checks the
 * windows for look faults and the prints for page faults. Amounts and counts are to stay in sight
 * while long names give way, except where the counts alone are too wide and the grid has to
 * scroll. Windows show what was stored when they last read it, so the rows are written first and a
 * window is opened, or opened again, afterwards.
 */
#include "cash_book_test.h"
#include "common/statistics_chart.h"
#include "finance/head_counts.h"
#include "finance/member_statistics_chart_window.h"
#include "finance/member_statistics_table_window.h"
#include "support/look_faults.h"

namespace quorvane::finance {
namespace {

// Takes the snapshot first, so that there is a picture to look at when the check fails. Without a
// name the window's object name marks the failure; a caller that checks one window in several
// states passes names to tell them apart.
void ExpectLooksRight(QWidget& window, const QString& name = {}) {
  Snapshot(window, name);
  SCOPED_TRACE((name.isEmpty() ? window.objectName() : name).toStdString());
  ExpectNoLookFaults(window);
}

// A year of the cash book, with the long summaries that an officer writes.
class CashBookLookTest : public CashBookTest {
 protected:
  CashBookLookTest() {
    const QStringList handlers = {"张敏", "欧阳晓梅", "司马志强"};
    for (int month = 1; month <= 12; ++month) {
      // Adding 100 keeps the numbers clear of the fixture's 0001 to 0004: January runs from
      // CW20260110 to CW20260113, and December ends at CW20260223. The month is counted in tens,
      // so n has to stay below 10.
      const auto number = [&](int n) {
        return QString("CW2026%1").arg(month * 10 + n + 100, 4, 10, QChar(u'0'));
      };
      Book(number(0), {2026, month, 5}, kIncome, "会费收入", QString("%1月份会员会费收缴").arg(month),
           handlers[month % 3], 3860 + month);
      Book(number(1), {2026, month, 12}, kExpense, "职工活动支出",
           "江州市第一人民医院职工篮球赛场地租用及饮用水、奖品采购费用", handlers[(month + 1) % 3],
           1250.5_d * month);
      Book(number(2), {2026, month, 20}, kExpense, "困难职工帮扶支出", "走访慰问住院职工及困难职工家庭",
           handlers[(month + 2) % 3], 2000);
      Book(number(3), {2026, month, 28}, kIncome, "上级补助收入", "市总工会专项补助", "张敏", 150000);
    }
    // Opened last, so that it lists all 53 entries: five of CashBookTest and four for each month.
    ledger = Show<FinanceWindow>();
  }

  // Not const as in LedgerTest, since tests that book more entries replace it with a window that
  // has read them.
  std::unique_ptr<FinanceWindow> ledger;
};
// The finance file is the same whatever the engine of the shared database.
INSTANTIATE_TEST_SUITE_P(, CashBookLookTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

TEST_P(CashBookLookTest, TheLedgerAndItsWindowsShowTheirTextWhole) {
  ExpectLooksRight(*ledger);
  ClickRow(*ledger, 2);
  In(*ledger, "按钮_账目修改", "FinanceEntryEditWindow", [](QDialog& editor) { ExpectLooksRight(editor); });
  In(*ledger, "按钮_新账登记", "FinanceEntryEditWindow", [](QDialog& editor) { ExpectLooksRight(editor); });
  In(*ledger, "按钮_经费类别设置", "FundCategoriesWindow", [](QDialog& window) { ExpectLooksRight(window); });
  In(*ledger, "按钮_生成月报表", "FinanceMonthlyReportWindow",
     [](QDialog& window) { ExpectLooksRight(window); });
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [](QDialog& window) {
    // As it opens, before anything draws its chart again.
    ExpectLooksRight(window, "统计-初次");
    Choose(window, "组合框_统计类别", "收入统计");
    for (const char* angle : {"按年月统计", "按经费类别统计", "按经手人统计"}) {
      Choose(window, "组合框_统计角度", angle);
      for (const QString& kind : ChartKindChoices()) {
        Click(window, "单选框_" + kind);
        ExpectLooksRight(window, QString("统计-%1-%2").arg(angle, kind));
      }
    }
  });
}

// Long summaries and a category under its full name give way to the amounts, also in a window made narrower.
TEST_P(CashBookLookTest, TheAmountsStayInSightBesideLongTexts) {
  Book("CW20261300", {2026, 12, 30}, kIncome, "上级补助收入专项资金（含困难职工帮扶）",
       "市总工会下拨二〇二六年度困难职工帮扶及职工子女助学专项资金", "司马志强", 1234567.8_d);
  ledger = Show<FinanceWindow>();
  // The first width is the one that the window opens with, taken before the loop resizes anything.
  for (const int width : {ledger->width(), 950}) {
    ledger->resize(width, ledger->height());
    ExpectLooksRight(*ledger, QString("窄-%1").arg(width));
    EXPECT_THAT(FiguresOutOfSight(*ledger), testing::IsEmpty()) << width;
  }
}

TEST_P(CashBookLookTest, TheListAndTheMonthlyReportHaveHeadsAndNumbersOnEveryPage) {
  ui.ExpectPreview([](const PrintOut& print) {
    ExpectNoPageFaults(print, {"财务收支明细表", "财务编号", "发生时间", "收支摘要", "收入", "支出", "余额"});
    EXPECT_EQ(print.pages.size(), 3);
  });
  Click(*ledger, "按钮_打印明细");
  // A busy month runs over the page.
  for (int n = 0; n < 40; ++n) {
    // With the two May entries of CashBookTest and the four of this fixture, the report comes to
    // 46 entries.
    Book(QString("CW2026%1").arg(900 + n), {2026, 5, 6}, kExpense, "职工活动支出", "职工书屋图书采购", "张敏",
         100 + n);
  }
  In(*ledger, "按钮_生成月报表", "FinanceMonthlyReportWindow", [&](QDialog& window) {
    ui.ExpectPreview([](const PrintOut& print) {
      ExpectNoPageFaults(print, {"2026年5月财务报表", "财务编号", "摘要", "收入", "支出", "余额"});
      EXPECT_GE(print.pages.size(), 2);
    });
    Click(window, "按钮_打印月报表");
  });
  In(*ledger, "按钮_财务统计", "FinanceStatisticsWindow", [&](QDialog& window) {
    ui.ExpectPrint([](const PrintOut& print) {
      ExpectNoPageFaults(print, {QString(kUnitName) + "财务柱状统计图", "打印日期：2026年5月18日"});
      EXPECT_EQ(print.pictures, 1);
    });
    Trigger(window, "打印当前统计图");
  });
}

// A page that holds only the end of a long summary still says which entry it is.
TEST_P(CashBookLookTest, AnEntryThatRunsOverPagesKeepsItsNumberOnEach) {
  // No other text here has 邕, so a page that contains it holds a part of this summary. The date in
  // May brings the entry into the monthly report too.
  Book("CW20260555", {2026, 5, 9}, kExpense, "职工活动支出", QString(1500, u'邕') + "完", "张敏", 80);
  ledger = Show<FinanceWindow>();
  const auto expect_numbered = [](const PrintOut& print) {
    QList<QStringList> cells(print.pages.size());
    // Collects the texts of each page one by one, because the number has to stand as a text of its
    // own and not just somewhere on the page.
    for (const PrintOut::Placed& text : print.placed_texts) cells[text.page] << text.text.trimmed();
    int pages = 0;
    for (qsizetype page = 0; page < cells.size(); ++page) {
      if (!print.pages[page].contains(u'邕')) continue;
      ++pages;
      EXPECT_THAT(cells[page], testing::Contains("CW20260555")) << page;
    }
    // Without this the check would also pass on a summary that fits on one page, where nothing is
    // continued.
    EXPECT_GE(pages, 2);
  };
  ui.ExpectPreview(expect_numbered);
  Click(*ledger, "按钮_打印明细");
  In(*ledger, "按钮_生成月报表", "FinanceMonthlyReportWindow", [&](QDialog& window) {
    ui.ExpectPreview(expect_numbered);
    Click(window, "按钮_打印月报表");
  });
}

// Organisations and members of a hospital's union, with the long names that they have.
class MemberStatisticsLookTest : public WorkstationTest {
 protected:
  MemberStatisticsLookTest() {
    AddOrganisation(1, 0, "江州市第一人民医院工会委员会");
    const QStringList branches = {"心血管内科住院部护理单元分会", "后勤保障中心分会", "医学影像科分会",
                                  "党委办公室及院长办公室联合分会", "离退休职工分会"};
    for (int i = 0; i < branches.size(); ++i) AddOrganisation(i + 2, 1, branches[i]);
    // Forty members fall eight to a branch, 14 men and 26 women, 30 with S01 and 10 with S03, so
    // the angles have groups of different sizes to draw. A member's union is written as the
    // committee's name and the branch's run together.
    for (int i = 0; i < 40; ++i) {
      AddMember(QString("HY%1").arg(i + 1), QString("会员%1").arg(i + 1),
                {{"所属工会", "江州市第一人民医院工会委员会" + branches[i % 5]},
                 {"性别", i % 3 ? "女" : "男"},
                 {"民族", QStringList{"汉族", "回族", "满族", "蒙古族", "维吾尔族", "土家族"}[i % 6]},
                 {"出生日期", QDate(1960 + i, 1 + i % 12, 1)},
                 {"最后学历", QStringList{"大学本科", "硕士研究生", "大专", "中专"}[i % 4]},
                 {"当前身份", i % 4 ? "S01" : "S03"}});
    }
  }
};
QUORVANE_ON_BOTH_ENGINES(MemberStatisticsLookTest);

TEST_P(MemberStatisticsLookTest, TheChartAndTheTableShowTheirTextWholeAndPrintEveryHead) {
  const auto chart = Show<MemberStatisticsChartWindow>();
  ExpectLooksRight(*chart, "会员统计-初次");
  for (const QString& angle : ItemsOf(*chart, "组合框_统计角度")) {
    Choose(*chart, "组合框_统计角度", angle);
    for (const QString& kind : ItemsOf(*chart, "组合框_统计图模式")) {
      Choose(*chart, "组合框_统计图模式", kind);
      ExpectLooksRight(*chart, QString("会员统计-%1-%2").arg(angle, kind));
    }
  }

  const auto table = Show<MemberStatisticsTableWindow>();
  // Ticking all the items that can be counted gives the table its full width, and the print is
  // expected to need at least two pages for it.
  for (const QString& item : CountableItems()) Find<QCheckBox>(*table, "选择框_" + item).setChecked(true);
  Click(*table, "按钮_刷新统计");
  ExpectLooksRight(*table);
  ui.ExpectPreview([](const PrintOut& print) {
    ExpectNoPageFaults(print, {"会员统计表", "工会机构"});
    EXPECT_GE(print.pages.size(), 2);
  });
  Click(*table, "按钮_生成报表");
}

// A subject under its full name gives way to the counts, by every angle.
TEST_P(MemberStatisticsLookTest, TheCountsStayInSightBesideLongNames) {
  const QString subject = "临床医学（心血管内科方向）专业学位研究生";
  // The condition 1 = 1 gives all 40 members the same subject, so that it makes up the first row,
  // whose tooltip is read at the end.
  connection.Execute(Update(db::kMembers, {{"毕业专业", subject}}, "1 = 1"));
  const auto chart = Show<MemberStatisticsChartWindow>();
  for (const QString& angle : ItemsOf(*chart, "组合框_统计角度")) {
    Choose(*chart, "组合框_统计角度", angle);
    EXPECT_THAT(FiguresOutOfSight(*chart), testing::IsEmpty()) << angle.toStdString();
  }
  // The loop ends on whichever angle is last in the box, so the subject has to be chosen again.
  Choose(*chart, "组合框_统计角度", "毕业专业");
  Snapshot(*chart, "会员统计-长名称");
  EXPECT_EQ(Find<Grid>(*chart, kMainGrid).model()->index(0, 1).data(Qt::ToolTipRole).toString(), subject);
}

// With every count ticked the counts run past the edge whatever the names give up, so the grid scrolls and
// the organisations keep enough of their names to be told apart.
TEST_P(MemberStatisticsLookTest, NamesStayReadableWhereTheCountsMustScrollAnyway) {
  const auto table = Show<MemberStatisticsTableWindow>();
  for (const QString& item : CountableItems()) Find<QCheckBox>(*table, "选择框_" + item).setChecked(true);
  Click(*table, "按钮_刷新统计");
  // The premise of the test: if the counts all fitted, the width of the names would prove nothing
  // about a grid that scrolls.
  ASSERT_THAT(FiguresOutOfSight(*table), testing::Not(testing::IsEmpty()));
  const auto& grid = Find<Grid>(*table, kMainGrid);
  for (const QString& name : GridColumn(*table, "工会机构")) {
    // A name of fewer than eight characters is measured whole.
    EXPECT_GE(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(name.left(8))) << name.toStdString();
  }
}

}  // namespace
}  // namespace quorvane::finance
