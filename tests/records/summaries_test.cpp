/*
 * Fills the record tables directly and checks the summary windows that count, sum or list them by
 * member. Each test shows a window, narrows it by days, keyword or 显示条件, and compares the grid, at
 * times also the printout and the export, which must follow what is shown. The tests also cover
 * values that cannot be summed, members marked as deleted, and evaluation items that become
 * columns. Rows added after a window is shown appear only once it reloads.
 */
#include <QTest>

#include "records/career/evaluation_summary.h"
#include "records/conduct/conduct_records.h"
#include "records/conduct/conduct_summaries.h"
#include "records/member_record_window.h"
#include "records/record_summary_window.h"
#include "records/records_fixture.h"
#include "support/workbooks.h"

namespace quorvane::records {
namespace {

using testing::ElementsAre;

class SummariesTest : public RecordsTest {
 protected:
  // A deceased member is still in the register. The summary of disciplines leaves HY3 out, while
  // those of condolences and evaluations list him.
  SummariesTest() { AddMember("HY3", "赵德福", {{"在册状态", "亡故"}}); }

  // One counter numbers the records of all tables, so a test never has to invent a number.
  // `values` adds the columns that matter to the kind.
  void Record(const Table& table, const QString& member, const Assignments& values = {}) {
    Add(table, Assignments{{"记录编号", QString::number(++records_)}, {"会员编号", member}} + values);
  }

  static void SearchDays(QWidget& window, const QString& first, const QString& last) {
    Enter(window, {"起始日期=" + first, "终止日期=" + last});
    Click(window, "按钮_时段查询");
  }

 private:
  int records_ = 0;
};
QUORVANE_ON_BOTH_ENGINES(SummariesTest);

TEST_P(SummariesTest, SearchesNarrowTheMembersAndWhatIsShownIsPrintedAndExported) {
  // HY1 has two records, and the one of HY3 is not listed, so the total is 2 + 1 = 3.
  for (const char* member : {"HY2", "HY1", "HY3", "HY1"}) Record(db::kDiscipline, member);
  const auto window = Show<RecordSummaryWindow>(DisciplineSummary());
  EXPECT_THAT(GridRows(*window), ElementsAre("1|HY1|王芳|女|1986-09-01|40|汉族|江州市第一人民医院|S01|2",
                                             "2|HY2|李强||||||S03|1", "合计|||||||||3"));
  EXPECT_EQ(TextOf(*window, "透明标签1"), "当前显示记录数：2");
  Snapshot(*window);

  // In this summary the days are compared with the birth date. The last day counts, so HY1, born
  // on 1986-9-1, stays; HY2 has no birth date and drops out.
  SearchDays(*window, "1980-1-1", "1986-9-1");
  // The new first day is typed without a click on 时段查询, so it must have no effect when 显示条件
  // changes the list: HY1 is still found by the earlier range.
  Enter(*window, {"起始日期=1990-1-1", "显示条件=在职会员"});
  EXPECT_THAT(GridColumn(*window, "违纪次数"), ElementsAre("2", "2"));
  Enter(*window, {"显示条件=离退休会员"});
  EXPECT_THAT(GridColumn(*window, "违纪次数"), ElementsAre("0"));
  // Clears the range of days but keeps 显示条件, which is why only HY2 with the status S03 comes back.
  Click(*window, "按钮_清除查询");
  ExpectExport(ui, {"", "序号|编号|姓名|性别|出生日期|年龄|民族|工作单位|当前身份|违纪次数",
                    "1|HY2|李强||||||S03|1", "合计|||||||||1"});
  Click(*window, "按钮_导出到EXCEL");
  // The printed cells run together and blank ones vanish: row 1, HY2, 李强, S03 and the count 1 make
  // 1HY2李强S031.
  ExpectPreviewWith({"会员违纪汇总管理", "1HY2李强S031"});
  Click(*window, "按钮_打印当前表单");

  // A percent sign must be searched for as a plain character. Taken as a wildcard, it would match
  // members instead of finding none.
  Enter(*window, {"显示条件=全部显示", "关键词=%"});
  for (const QString& field : ItemsOf(*window, "组合框_查询字段")) {
    Enter(*window, {"查询字段=" + field});
    Click(*window, "按钮_关键词查询");
    EXPECT_EQ(TextOf(*window, "透明标签1"), "当前显示记录数：0") << field;
  }

  BreakTable(connection, db::kDiscipline);
  Click(*window, "按钮_清除查询");
  // After a failed read the label is blank, not a count of 0, so the failure cannot be taken for
  // an empty result.
  EXPECT_EQ(TextOf(*window, "透明标签1"), "");
  ui.ExpectMessage("数据读取失败！");
  Click(*window, "按钮_打印当前表单");
}

TEST_P(SummariesTest, AttendanceSumsOnlyTheDaysSearchedAndReloadsOnceAResizeHasEnded) {
  const auto absence = [&](const char* member, QDate day, const char* type, int times) {
    Record(db::kAttendance, member, {{"考勤时间", day}, {"考勤类型", type}, {"次数", times}});
  };
  absence("HY1", {2026, 3, 1}, "迟到", 2);
  absence("HY1", {2026, 3, 31}, "迟到", 1);
  absence("HY1", {2026, 4, 1}, "事假", 4);
  absence("HY2", {2026, 4, 1}, "公假", 5);
  const auto window = Show<RecordSummaryWindow>(AttendanceSummary());
  // In the printed text the status is followed directly by the sums: S01 with 3 for 迟到 (2 + 1) and
  // 4 for 事假, S03 with 5 for 公假.
  ExpectPreviewWith({"考勤汇总明细表", "S0134", "S035"});
  Click(*window, "按钮_打印当前表单");
  SearchDays(*window, "2026-3-1", "2026-3-31");
  // Both ends of the range count, so March 1 and March 31 give 2 + 1 = 3, and April 1 is left out.
  // HY2 has no absence in these days and therefore no row at all.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|HY1|王芳|女|江州市第一人民医院|S01|||3|||"));

  absence("HY2", {2026, 3, 9}, "病假", 1);
  window->resize(window->size() + QSize(20, 20));
  // The list must not reload while the resize may still be going on, so the absence just added is
  // not shown yet.
  EXPECT_EQ(GridRows(*window).size(), 1);
  // Waiting this way lets the window handle its events. It ends as soon as the second row appears;
  // the 60 seconds are only the upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return GridRows(*window).size() == 2; }, 60'000));
}

// Values that another program or a hand-made import stored, each as its engine can hold it: counts whose sum
// lies beyond 64 bits, a count in words, a count beyond 64 bits, a date not in the program's form. Each
// shows as it is stored; only a sum that needs it says that it cannot be made.
TEST_P(SummariesTest, OddStoredCountsAndDatesLeaveTheListsReadable) {
  // SQLite keeps a text or an oversized number in a column of integers, so only there can the rows
  // of HY2 be set up.
  const bool sqlite = GetParam() == Engine::kSqlite;
  // `times` goes into the statement as a literal, not as a bound value, so the engine receives
  // words in quotes or a number too long for any integer type here.
  const auto absence = [&](const QString& number, const char* member, const char* type, const QString& times,
                           const QString& day) {
    Add(db::kAttendance, {{"记录编号", number}, {"会员编号", member}, {"考勤类型", type}});
    connection.Execute(
        Sql(QString("UPDATE `考勤记录表` SET `次数` = %1, `考勤时间` = '%2' WHERE `记录编号` = ?")
                .arg(times, day),
            {number}));
  };
  // This is the largest signed 64-bit number. Each count can be shown, but the sum of the two
  // cannot be held.
  absence("KQ1", "HY1", "迟到", "9223372036854775807", "2026-03-02");
  absence("KQ2", "HY1", "迟到", "9223372036854775807", "2026-03-03");
  absence("KQ3", "HY1", "病假", "2", "2026-03-04");
  if (sqlite) {
    absence("KQ4", "HY2", "事假", "'三'", "2026-06-1");
    absence("KQ5", "HY2", "早退", "100000000000000000000", "2026-06-05");
    absence("KQ6", "HY2", "早退", "1", "2026-06-06");
  }

  station.CurrentMemberNumber = "HY1";
  const auto first = Show<MemberRecordWindow>(AttendanceRecords());
  EXPECT_EQ(Find<Grid>(*first, kMainGrid).Notice(), "");
  EXPECT_THAT(GridColumn(*first, "次数"), ElementsAre("9223372036854775807", "9223372036854775807", "2"));
  if (sqlite) {
    station.CurrentMemberNumber = "HY2";
    const auto second = Show<MemberRecordWindow>(AttendanceRecords());
    EXPECT_EQ(Find<Grid>(*second, kMainGrid).Notice(), "");
    EXPECT_THAT(GridColumn(*second, "次数"), ElementsAre("三", "100000000000000000000", "1"));
    EXPECT_THAT(GridColumn(*second, "考勤时间"), ElementsAre("2026-06-1", "2026-06-05", "2026-06-06"));
    ClickRow(*second, 0);
    EXPECT_EQ(TextOf(*second, "编辑框_考勤次数"), "三");
    Snapshot(*second, "AttendanceRecordsWindow-odd");
  }

  const auto summary = Show<RecordSummaryWindow>(AttendanceSummary());
  EXPECT_EQ(Find<Grid>(*summary, kMainGrid).Notice(), "");
  // Only the cell concerned gives way: the 2 for 病假 still stands beside the 迟到 that cannot be
  // summed. For HY2, 100000000000000000000 + 1 is out of range, and 三 is reported as no number.
  QStringList expected = {"1|HY1|王芳|女|江州市第一人民医院|S01|||超出可计算的范围||2|"};
  if (sqlite) expected << "2|HY2|李强|||S03||超出可计算的范围||“三”不是数字||";
  EXPECT_THAT(GridRows(*summary), testing::ElementsAreArray(expected));
  Snapshot(*summary, "AttendanceSummaryWindow-odd");

  // An age needs the birth date.
  const QString birth = sqlite ? "1986-9-1" : "infinity";
  connection.Execute(Sql("UPDATE `会员信息表` SET `出生日期` = ? WHERE `会员编号` = 'HY1'", {birth}));
  Record(db::kDiscipline, "HY1");
  const auto discipline = Show<RecordSummaryWindow>(DisciplineSummary());
  // Above the row of totals.
  EXPECT_THAT(GridColumn(*discipline, "出生日期"), ElementsAre(birth, ""));
  EXPECT_THAT(GridColumn(*discipline, "年龄"), ElementsAre(QString("“%1”不是日期").arg(birth), ""));
}

TEST_P(SummariesTest, RewardsAssistanceAndVisitsAreCountedOrListed) {
  for (const char* type : {"奖励", "惩罚", "奖励"})
    Record(db::kRewardsAndPunishments, "HY1", {{"类型", type}});
  Record(db::kRewardsAndPunishments, "HY2", {{"类型", "惩罚"}});
  const auto rewards = Show<RecordSummaryWindow>(RewardPunishmentSummary());
  EXPECT_THAT(GridColumn(*rewards, "奖励次数"), ElementsAre("2", "0"));
  EXPECT_THAT(GridColumn(*rewards, "受罚次数"), ElementsAre("1", "1"));
  Enter(*rewards, {"关键词=王"});
  Click(*rewards, "按钮_关键词查询");
  // After a keyword search this count stands under 获奖次数, so the column has to be looked up by that
  // name.
  EXPECT_THAT(GridColumn(*rewards, "获奖次数"), ElementsAre("2"));

  for (const char* member : {"HY2", "HY2", "HY1"}) Record(db::kAssistance, member);
  // One for HY1, two for HY2, and the total of 3 in the last row.
  EXPECT_THAT(GridColumn(*Show<RecordSummaryWindow>(AssistanceSummary()), "帮扶次数"),
              ElementsAre("1", "2", "3"));

  Record(db::kCondolences, "HY3",
         {{"慰问日期", QDate(2026, 3, 5)},
          {"慰问原因", "因病长期住院，家中两名子女在读，生活困难"},
          {"慰问礼品", "慰问金"}});
  Record(db::kCondolences, "HY1", {{"慰问日期", QDate(2026, 4, 1)}});
  const auto visits = Show<RecordSummaryWindow>(CondolenceSummary());
  ExpectPreviewWith({"慰问汇总明细表", "赵德福", "2026-03-05", "慰问金", "王芳"});
  Click(*visits, "按钮_打印当前表单");
  SearchDays(*visits, "2026-3-1", "2026-3-31");
  // Here the days are compared with the day of the visit, so the one of April 1 to HY1 drops out.
  EXPECT_THAT(GridColumn(*visits, "姓名"), ElementsAre("赵德福"));
}

// A member marked 已删除 is no longer in the register, so no summary counts or lists his records.
TEST_P(SummariesTest, MembersMarkedDeletedAreLeftOutOfEverySummary) {
  AddMember("HY4", "周海", {{"删除状态", "已删除"}});
  const std::pair<const Table&, SummaryKind> kinds[] = {
      {db::kDiscipline, DisciplineSummary()},
      {db::kAttendance, AttendanceSummary()},
      {db::kRewardsAndPunishments, RewardPunishmentSummary()},
      {db::kAssistance, AssistanceSummary()},
      {db::kCondolences, CondolenceSummary()},
      {db::kEvaluations, EvaluationSummary()}};
  for (const auto& [table, kind] : kinds) {
    // HY4 gets a record in each table as well, so he is missing because of his mark and not for
    // want of data.
    for (const char* member : {"HY4", "HY1"}) Record(table, member);
    const auto window = Show<RecordSummaryWindow>(kind);
    QStringList names = GridColumn(*window, "姓名");
    // A row of totals has a blank name. Dropping it lets summaries with and without totals be
    // compared alike.
    names.removeAll("");
    EXPECT_THAT(names, ElementsAre("王芳")) << kind.caption;
  }
}

TEST_P(SummariesTest, EvaluationsAreTabulatedByMemberDayAndItem) {
  // Items become columns of the table, so this name combines quoting characters, the question mark
  // that stands for a parameter in Sql, and great length. The item 姓名 below bears the name of a
  // column that is already there.
  const QString odd = "能力]`\"?" + QString(40, u'长');
  const auto score = [&](const char* member, int month, const QString& item, Decimal points) {
    Record(db::kEvaluations, member,
           {{"考评执行日期", QDate(2016, month, 1)}, {"考评项目", item}, {"考评得分", points}});
  };
  score("HY1", 3, odd, 20);
  score("HY2", 3, "德", 28);
  score("HY1", 6, "姓名", 25);
  score("HY1", 3, "德", 30);
  score("HY1", 3, odd, 5.5_d);
  score("HY3", 3, "已取消的项目", 9);
  const auto window = Show<RecordSummaryWindow>(EvaluationSummary());
  // As long as no items are set up there are no score columns and no totals, only a row for each
  // member and day: HY1 has two, for March and June.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|HY1|王芳", "2|HY1|王芳", "3|HY2|李强", "4|HY3|赵德福"));

  // 德 is stored twice and must still give a single column.
  for (const QString& item : QStringList{"德", odd, "德", "姓名"})
    Add(db::kEvaluationItems, {{"考评项目", item}});
  Click(*window, "按钮_清除查询");
  // The two scores of HY1 for the same day and item are added, 20 + 5.5 = 25.50, and 德 totals 30 +
  // 28 = 58.00. The item of HY3 is not in the list, so his row stays but is blank.
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|HY1|王芳|30.00|25.50|", "2|HY1|王芳|||25.00", "3|HY2|李强|28.00||",
                          "4|HY3|赵德福|||", "合计|||58.00|25.50|25.00"));
  SearchDays(*window, "2016-5-1", "2016-6-30");
  // The days are compared with 考评执行日期, which leaves June 1. Items without a score in the range
  // keep their columns and total 0.00.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|HY1|王芳|||25.00", "合计|||0.00|0.00|25.00"));
}

}  // namespace
}  // namespace quorvane::records
