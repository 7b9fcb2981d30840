// Registering dues, presetting them, and their statistics.

#include "bench.h"
#include "db/numbering.h"
#include "dues/dues_preset_window.h"
#include "dues/dues_statistics_window.h"
#include "dues/party_dues_chart_window.h"
#include "dues/payment_registration_window.h"
#include "dues/presets.h"
#include "floor.h"
#include "generated_union.h"
#include "measuring.h"

namespace quorvane::bench {
namespace {

const QString kYear = dues::Month{kRecordedYear}.YearText();

QStringList FirstMembers(int count) {
  QStringList numbers;
  for (int index = 0; index < count; ++index) numbers << MemberNumber(index);
  return numbers;
}

// Each run saves a payment and takes it out again, so that the next one starts from the same rows.
// The work returns its own seconds, which leaves opening the window and deleting untimed. Member
// 500 exists in both unions, as Sized never goes below 1,000.
double SaveSeconds(Workstation& station) {
  station.CurrentMemberNumber = MemberNumber(500);
  return Median(
      [&] {
        const auto window = ShowPainted<dues::PaymentRegistrationWindow>(station);
        Choose(*window, "组合框_截止月份", "12月");
        const double seconds = Seconds([&] { Click(*window, "按钮_保存缴费记录"); });
        // The highest ledger number is taken to be the one just saved. The check below must stay
        // ahead of the deletes: after a failed save this number would belong to a generated
        // ledger.
        const Sql ledger =
            Equals(Name("总账编号"), db::HighestNumber(station.MainConnection, db::kDuesLedgers));
        if (!IsEnabled(*window, "按钮_打印收据")) throw Failure(DesktopOf(station).last_message);
        for (const Table* table : {&db::kDuesMonths, &db::kDuesLedgers})
          station.MainConnection.Execute(Delete(*table, ledger));
        return seconds;
      },
      21);
}

Comparison DuesSave(Bench& bench) {
  // The same single save against 100,000 members and against 1,000, so the ratio shows how far its
  // time depends on the size of the tables.
  return {SaveSeconds(bench.Union()), SaveSeconds(bench.Union(Sized(1'000)))};
}

Comparison DuesPreset(Bench& bench) {
  Workstation& station = bench.Union();
  const auto preset = [&](int members) {
    station.CheckedMemberNumbers = FirstMembers(members);
    // Opening the window is timed along with the click. Time that grows in proportion to the
    // members gives a ratio near 10, just under the limit of 12.
    return MedianSeconds(
        [&] { Click(*ShowPainted<dues::DuesPresetWindow>(station), "按钮_批量生成会费预交"); });
  };
  return {preset(FullSize()), preset(FullSize() / 10)};
}

Sql SumsBy(const char* grouping) {
  return "SELECT " + Name(grouping) +
         ", COUNT(*), SUM(`实缴金额`) FROM `收费明细表` WHERE `年度` = " + Bound(kYear) + " GROUP BY 1";
}

// By a subquery for each member and by a join; the engines differ in which is better.
QList<Sql> MembersWithSums(const QString& month) {
  const Sql members =
      "SELECT m.`会员编号`, m.`姓名`, `性别`, `出生日期`, `入会时间`, `月固定收入`, `每月应缴会费`, ";
  // Ends inside an open WHERE, so that the subquery can add its AND and the join its GROUP BY.
  // Members who paid nothing stay in both lists, with a NULL sum.
  const Sql paid = " FROM `收费明细表` WHERE `缴费年月` = " + Bound(month) + " AND `年度` = " + Bound(kYear);
  const Sql registered = " WHERE `在册状态` = '在册' ORDER BY `会员ID`";
  return {members + "(SELECT SUM(`实缴金额`)" + paid + " AND `人员编号` = m.`会员编号`) FROM `会员信息表` m" +
              registered,
          members + "total FROM `会员信息表` m LEFT JOIN (SELECT `人员编号`, SUM(`实缴金额`) AS total" +
              paid + " GROUP BY 1) p ON `人员编号` = m.`会员编号`" + registered};
}

// Lists the preset members with fewer paid months in the period than it has. From July of the
// recorded year to the next June that is 6 paid of 12, since the generated dues cover the recorded
// year alone, so everybody is listed.
Sql Owing(const dues::Period& period) {
  QStringList months;
  for (const dues::Month& month : period.Months()) months << month.Text();
  return "SELECT m.`会员编号`, `姓名`, `姓名`, `入会时间`, `月固定收入`, `每月应缴会费`, `起始年月`, "
         "`截止年月`, `缴费月数`, `应缴会费`"
         " FROM `会费预交信息表` p JOIN `会员信息表` m ON m.`会员编号` = p.`会员编号`"
         " WHERE (SELECT COUNT(*) FROM `收费明细表` WHERE `人员编号` = p.`会员编号` AND " +
         In(Name("缴费年月"), months) + ") < " + Bound(period.MonthCount());
}

// Of the three tabs and the chart, the one that is slowest against its own floor.
Comparison DuesStatistics(Bench& bench) {
  Workstation& station = bench.Union();
  const dues::Period half_paid = {{kRecordedYear, 7}, {kRecordedYear + 1, 6}};
  // The third list joins the presets, so this case writes its own and does not rely on what
  // DuesPreset left in the same union.
  dues::ReplacePresets(station.MainConnection, FirstMembers(FullSize()), half_paid, 12, [](int) {});
  QList<Comparison> comparisons;
  const auto compare = [&](QWidget& window, const QString& button, const QList<Sql>& statements) {
    const double measured = MedianSeconds(
        [&] {
          Click(window, button);
          WaitUntilPainted(window);
        },
        3);
    // An empty list would be painted quickly and pass for a good time.
    if (Find<Grid>(window, kMainGrid).Rows().IsEmpty()) throw Failure("The list is empty.");
    double best = std::numeric_limits<double>::max();
    for (const Sql& statement : statements) best = std::min(best, Floor(station).ReadSeconds(statement));
    comparisons << Comparison{measured, best};
  };

  const auto window = ShowPainted<dues::DuesStatisticsWindow>(station);
  Choose(*window, "组合框_缴费年度", kYear);
  Choose(*window, "组合框_统计条件", kYear + "6月");
  // The floors stand in the order of the tabs, which the rising index relies on. Changing the tab
  // happens before compare starts its clock.
  int tab = 0;
  for (const QList<Sql>& floors :
       {{SumsBy("缴费年月")}, MembersWithSums(kYear + "6月"), {Owing(half_paid)}}) {
    Find<QTabBar>(*window, "高级选择夹1").setCurrentIndex(tab++);
    compare(*window, "按钮_刷新", floors);
  }
  const auto chart = ShowPainted<dues::PartyDuesChartWindow>(station);
  Choose(*chart, "组合框_缴费年度", kYear);
  compare(*chart, "按钮_执行统计", {SumsBy("季度")});
  // Picks by ratio and not by seconds: 0.3 s against 0.1 s wins over 1 s against 0.5 s.
  return std::ranges::max(comparisons, {}, &Comparison::Ratio);
}

// A new union's first preset and, at once, its unpaid list: the engine has not yet looked at the rows that
// the preset wrote. Against the same list once it has.
Comparison UnpaidAfterPreset(Bench& bench) {
  // A site of its own, because ANALYZE below changes the database for good and a shared union may
  // have been analysed or preset before.
  const std::unique_ptr<Site> site = bench.OwnSite(FullSize());
  Workstation& station = site->station;
  station.CheckedMemberNumbers = FirstMembers(FullSize());
  const auto preset = ShowPainted<dues::DuesPresetWindow>(station);
  ChoosePeriod(*preset, {kRecordedYear, 7, 1}, {kRecordedYear + 1, 6, 1});
  Click(*preset, "按钮_批量生成会费预交");
  if (DesktopOf(station).last_message != "会费预交表生成完成。")
    throw Failure(DesktopOf(station).last_message);
  const auto window = ShowPainted<dues::DuesStatisticsWindow>(station);
  // Timed once and without a median, as only the first look comes before ANALYZE.
  const double measured = Seconds([&] {
    Find<QTabBar>(*window, "高级选择夹1").setCurrentIndex(2);
    WaitUntilPainted(*window);
  });
  // Everybody has paid half of it.
  if (Find<Grid>(*window, kMainGrid).RowCount() != FullSize()) throw Failure("Not every member owes.");
  // Collects the statistics that both engines' planners use, so the refreshes that follow are
  // planned with knowledge of the preset's rows.
  station.MainConnection.Execute("ANALYZE");
  const Work refresh = [&] {
    Click(*window, "按钮_刷新");
    WaitUntilPainted(*window);
  };
  return {measured, MedianSeconds(refresh, 3)};
}

const Case kSave("dues-save", 2, DuesSave);
const Case kPreset("dues-preset", 12, DuesPreset);
const Case kStatistics("dues-statistics", 2.5, DuesStatistics);
const Case kUnpaidAfterPreset("dues-unpaid", 2, UnpaidAfterPreset);

}  // namespace
}  // namespace quorvane::bench
