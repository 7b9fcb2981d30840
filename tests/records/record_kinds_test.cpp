/*
 * Drives the single-member window and the batch window over the record kinds and compares what
 * they list and store with literal rows. A table-driven test enters the required fields of twelve
 * kinds; the other tests take up single rules, such as number ranges, numbering, totals, lost
 * connections, printing and export. They start from the fixture's members HY1 and HY2, with HY1
 * current. An expected message, question, preview or nested window is announced on `ui` before the
 * click that brings it up, so these pairs of lines must keep their order.
 */
#include "records/batch_record_window.h"
#include "records/career/career_records.h"
#include "records/career/evaluation_summary.h"
#include "records/conduct/conduct_records.h"
#include "records/member_record_window.h"
#include "records/record_summary_window.h"
#include "records/records_fixture.h"
#include "support/workbooks.h"

namespace quorvane::records {
namespace {

using testing::ElementsAre;

using RecordKindsTest = RecordsTest;
// The TEST_P bodies below run once for each database engine, so the expected rows and numbers must
// hold on both.
QUORVANE_ON_BOTH_ENGINES(RecordKindsTest);

// Saves one record of each kind for HY1, then, where the case has batch numbers, one for both
// checked members. The expected numbers show how the rules differ: investigations run on from
// KC20260001 to KC20260002 and KC20260003, while disciplines take HY1WJ001 in the member window
// but WJ20260001 and WJ20260002 in a batch.
TEST_P(RecordKindsTest, EachKindStoresWhatItRequiresUnderItsOwnNumbers) {
  // `required` holds entries as field=value. `listed` is a whole grid row joined by bars,
  // beginning with the row number, so an optional column left blank shows as nothing between two
  // bars. An empty `batch_numbers` means that the kind is not tried in the batch window.
  struct Case {
    RecordKind kind;
    QStringList required;
    QString listed;
    // For HY1 and HY2, after that first record.
    QStringList batch_numbers;
  };
  // Dates are typed without leading zeros and must be listed with them, 2026-3-2 as 2026-03-02.
  // Columns that were not entered can still be filled: the evaluation row shows 2026-05-18 as its
  // own date and 0.00 for the missing score.
  const Case cases[] = {
      {InvestigationRecords(),
       {"考察日期=2026-3-2", "考察人=周主席", "考察类别=任前考察", "考察内容=履职情况", "考察意见=同意任用"},
       "1|KC20260001|2026-03-02|周主席|任前考察|履职情况|同意任用|",
       {"KC20260002", "KC20260003"}},
      {AppointmentRecords(),
       {"起始时间=2026-3-2", "截止时间=2029-3-1", "所任职务=女工委员"},
       "1|ZW20260001|HY1|2026-03-02|2029-03-01||女工委员|||||"},
      {EvaluationRecords(),
       {"考评起始日期=2025-1-1", "考评截止日期=2025-12-31", "考评项目=德"},
       "1|KP20260001|2026-05-18|HY1|2025-01-01|2025-12-31|德||0.00|",
       {"KP20260002", "KP20260003"}},
      {ResumeRecords(),
       {"起始日期=2008-7-1", "截止日期=2015-6-30", "所在单位=江州卫校", "经历内容=任教"},
       "1|HY1JL01|2008-07-01|2015-06-30|江州卫校|任教|"},
      {FamilyMemberRecords(), {"称谓=表姐", "成员姓名=王丽"}, "1|HY1CY01|表姐|王丽||||||"},
      {PoliticalReviewRecords(),
       {"政审对象=王建国", "与被考察人关系=父女", "性别=男", "民族=汉族", "出生日期=1958-4-6",
        "文化程度=大专", "现居住地=江州市", "政审单位=港务局"},
       "1|ZS20260001|HY1|王建国|父女|男|汉族|1958-04-06|大专||江州市|港务局|"},
      {DisciplineRecords(),
       {"违纪时间=2026-3-2", "违纪内容=擅自离岗"},
       "1|HY1WJ001|HY1|2026-03-02||擅自离岗|||",
       {"WJ20260001", "WJ20260002"}},
      {AttendanceRecords(),
       {"考勤时间=2026-3-2", "考勤类型=迟到", "考勤次数=2"},
       "1|KQ20260001|2026-03-02|迟到|2|",
       {"KQ20260002", "KQ20260003"}},
      {InterviewRecords(),
       {"谈话时间=2026-3-2", "谈话人=周主席", "谈话内容=岗位调整"},
       "1|TH20260001|HY1|2026-03-02||周主席||岗位调整|",
       {"TH20260002", "TH20260003"}},
      {RewardPunishmentRecords(),
       {"奖惩日期=2026-3-2", "奖惩类型=奖励", "实施单位=市总工会", "奖惩原因=技能竞赛", "奖惩内容=一等奖"},
       "1|JC20260001|2026-03-02|奖励|市总工会|技能竞赛|一等奖|",
       {"JC20260002", "JC20260003"}},
      {CondolenceRecords(),
       {"慰问日期=2026-3-2", "慰问原因=住院", "执行慰问人=周主席"},
       "1|HY1WW001|2026-03-02||住院|周主席||",
       {"HY1WW0001", "HY2WW0001"}},
      {AssistanceRecords(),
       {"起始时间=2026-3-2", "截止时间=2027-3-1", "帮扶对象姓名=王小雨", "帮扶内容=金秋助学"},
       "1|HY1BF001|HY1|2026-03-02|2027-03-01|王小雨||金秋助学||",
       {"BF20260001", "BF20260002"}},
  };
  // The choices of 考评项目 come from this table, so 德 must be stored before an evaluation window is
  // shown.
  Add(db::kEvaluationItems, {{"考评项目", "德"}});
  // A batch stores one record for each of these members, in this order, so the first batch number
  // goes to HY1 and the second to HY2.
  station.CheckedMemberNumbers = {"HY1", "HY2"};
  for (const auto& [kind, required, listed, batch_numbers] : cases) {
    SCOPED_TRACE(kind.window_name);
    const auto window = Show<MemberRecordWindow>(kind);
    // Ties the case to the form: the labels marked as required must be as many as the entries,
    // five for investigations and two for family members. A field that becomes required without a
    // new entry here fails at this line.
    EXPECT_EQ(std::ranges::count_if(window->findChildren<QLabel*>(),
                                    [](QLabel* label) { return label->property("role") == "required"; }),
              required.size());
    AddRecord(*window, required);
    // Only the first row is compared, since the evaluation list ends with a row of totals. An
    // empty list yields an empty string here, so a save that failed shows up as a mismatch.
    EXPECT_EQ(GridRows(*window).value(0), listed);
    Click(*window, "按钮_修改");
    Snapshot(*window);
    if (batch_numbers.isEmpty()) continue;

    const auto batch = Show<BatchRecordWindow>(kind);
    Enter(*batch, required);
    Snapshot(*batch);
    ui.ExpectMessage(kind.batch.done_message);
    Click(*batch, "按钮_保存");
    // The record saved through the member window comes first in the table; mid(1) drops it and
    // leaves the numbers given by the batch.
    EXPECT_EQ(Stored(kind.table, {"记录编号"}).mid(1), batch_numbers);
  }
}

TEST_P(RecordKindsTest, AnAttendanceCountsAtLeastOnce) {
  station.CheckedMemberNumbers = {"HY1", "HY2"};
  const auto window = Show<MemberRecordWindow>(AttendanceRecords());
  const auto batch = Show<BatchRecordWindow>(AttendanceRecords());
  // The member window takes input only after 新增, while the batch window can be filled as soon as
  // it is shown.
  Click(*window, "按钮_新增");
  for (const char* times : {"0", "-3"}) {
    // A refused save keeps the window open, so the same two windows serve both values. The casts
    // give the braced list a single element type.
    for (QWidget* form : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(batch.get())}) {
      Enter(*form, {"考勤时间=2026-3-2", "考勤类型=迟到", QString("考勤次数=") + times});
      ui.ExpectMessage("“发生次数”应在1至9,999之间，请重新填写！");
      Click(*form, "按钮_保存");
    }
  }
  EXPECT_THAT(Stored(db::kAttendance, {"次数"}), testing::IsEmpty());
  // Only the count is typed again: the date and the type are still there from the refused
  // attempts. 1 is the lowest count the rule lets through.
  Type(*window, "编辑框_考勤次数", "1");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kAttendance, {"次数"}), ElementsAre("1"));
}

TEST_P(RecordKindsTest, AScoreTypedInFullWidthFiguresIsKept) {
  Add(db::kEvaluationItems, {{"考评项目", "德"}});
  const auto window = Show<MemberRecordWindow>(EvaluationRecords());
  Click(*window, "按钮_新增");
  // The minus sign, the figures and the point are all full-width; the editor turns them into plain
  // ones as they are entered, before any save.
  Enter(*window, {"考评起始日期=2025-1-1", "考评截止日期=2025-12-31", "考评项目=德", "考评得分=－８５．５"});
  EXPECT_EQ(TextOf(*window, "编辑框_考评得分"), "-85.5");
  Type(*window, "编辑框_考评得分", "８５．５");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kEvaluations, {"考评得分"}), ElementsAre("85.5"));
  // The second value is the row of totals, which equals the only score. The grid shows two
  // decimals, though 85.5 is what is stored.
  EXPECT_THAT(GridColumn(*window, "考评得分"), ElementsAre("85.50", "85.50"));
}

TEST_P(RecordKindsTest, RulesThatProposeATakenNumberMoveOn) {
  station.CheckedMemberNumbers = {"HY1", "HY2"};
  // A batch window closes once it has saved, so each round shows a new one.
  const auto visit_both = [&] {
    const auto batch = Show<BatchRecordWindow>(CondolenceRecords());
    Enter(*batch, {"慰问日期=2026-1-20", "慰问原因=春节", "执行慰问人=周主席"});
    ui.ExpectMessage("批量保存完成！如要修改已录入的信息，请选择一条数据进入慰问记录管理。");
    Click(*batch, "按钮_保存");
  };
  visit_both();
  Add(db::kCondolences, {{"记录编号", "HY9WW0007"}, {"会员编号", "HY9"}});
  visit_both();
  visit_both();
  // The numbers fit counting on from the one that sorts last as text. HY2WW0002 follows HY1WW0001;
  // after HY9WW0007 is stored, both members get 0008, because HY9 still sorts last. The third
  // round would arrive at 0008 again, finds it taken for both and moves on to 0009.
  EXPECT_THAT(
      Stored(db::kCondolences, {"记录编号"}),
      ElementsAre("HY1WW0001", "HY2WW0002", "HY9WW0007", "HY1WW0008", "HY2WW0008", "HY1WW0009", "HY2WW0009"));

  // The older number has another form, yet its final 007 is counted on from: the first new record
  // becomes HY1WJ008. The second must become HY1WJ009, since 008 is then taken.
  Add(db::kDiscipline, {{"记录编号", "WJ20240007"}, {"会员编号", "HY1"}});
  const auto window = Show<MemberRecordWindow>(DisciplineRecords());
  for (int round = 0; round < 2; ++round) AddRecord(*window, {"违纪时间=2026-3-2", "违纪内容=擅自离岗"});
  EXPECT_THAT(GridColumn(*window, "记录编号"), ElementsAre("WJ20240007", "HY1WJ008", "HY1WJ009"));
}

TEST_P(RecordKindsTest, EvaluationsTakeTheirItemsFromTheListAndAreTotalledAndPrinted) {
  const auto window = Show<MemberRecordWindow>(EvaluationRecords());
  // The handler works in the nested window while the click on 考评项目设置 is still being carried out,
  // so it has to be in place before that click.
  ui.ExpectWindow("EvaluationItemsWindow", [](QDialog& items) {
    for (const char* item : {"能", "德"}) {
      Click(items, "按钮_添加");
      Type(items, "编辑框_考评项目", item);
      Click(items, "按钮_保存");
    }
  });
  Click(*window, "按钮_考评项目设置");
  for (const QString score : {"30", "25.5", ""}) {
    AddRecord(*window,
              {"考评起始日期=2025-1-1", "考评截止日期=2025-12-31", "考评项目=德", "考评得分=" + score});
  }
  // The blank score counts as zero: 30 + 25.5 + 0 gives the 55.50 in the row of totals.
  EXPECT_THAT(GridColumn(*window, "考评得分"), ElementsAre("30.00", "25.50", "0.00", "55.50"));
  ExpectPreviewWith({"王芳", "330102198609011228", "1986年9月1日", "护士长", "KP20260003", "25.5"}, 1);
  Click(*window, "按钮_打印考评报表");

  // While a record is entered, a click neither loads a row nor moves the highlight off the one to be deleted.
  Click(*window, "按钮_新增");
  EXPECT_THAT(ItemsOf(*window, "组合框_考评项目"), ElementsAre("能", "德"));
  ClickRow(*window, 0);
  // The third record, saved last, stays highlighted as row 2, although row 0 was clicked. The
  // deletion below therefore removes the one with the blank score and leaves 30 and 25.5.
  EXPECT_EQ(Find<Grid>(*window, kMainGrid).selectionModel()->selectedRows().value(0).row(), 2);
  ui.ExpectQuestion(kDeleteQuestion);
  Click(*window, "按钮_删除");
  EXPECT_THAT(Stored(db::kEvaluations, {"考评得分"}), ElementsAre("30", "25.5"));
}

// Scores that an earlier version or another program stored beyond what a sum can hold: each shows as it is
// stored, and only the totals they enter say which row they cannot take.
TEST_P(RecordKindsTest, AScoreBeyondAnySumLeavesTheListsReadable) {
  Add(db::kEvaluationItems, {{"考评项目", "德"}});
  for (const char* number : {"KP1", "KP2", "KP3", "KP4"}) {
    // Either large score can be summed alone; two of them make 18,000,000,000,000, which is out of
    // range. The 10 of KP3 is there to show that an ordinary score still counts once the others
    // are gone.
    Add(db::kEvaluations,
        {{"记录编号", number},
         {"会员编号", "HY1"},
         {"考评执行日期", QDate(2025, 12, 1)},
         {"考评项目", "德"},
         {"考评得分", number == QString("KP3") ? Decimal(10) : Decimal(9'000'000'000'000)}});
  }
  // Beyond even what a decimal of the program holds, as another program could store it.
  connection.Execute(Sql(QString("UPDATE `%1` SET `考评得分` = 9999999999999.5 WHERE `记录编号` = 'KP4'")
                             .arg(db::kEvaluations.Name())));
  const auto window = Show<MemberRecordWindow>(EvaluationRecords());
  EXPECT_EQ(Find<Grid>(*window, kMainGrid).Notice(), "");
  // The totals cell names the first row that no longer fits: row 1 is taken, and adding row 2 goes
  // beyond the range.
  EXPECT_THAT(GridColumn(*window, "考评得分"),
              ElementsAre("9000000000000.00", "9000000000000.00", "10.00", HasText("9999999999999.5"),
                          "第2行起超出可计算的范围"));
  // The total wraps in its narrow cell, beside the label 合计.
  ExpectPreviewWith({"KP1", "KP4", "9000000000000", "9999999999999", "第2行起超出可"}, 1);
  Click(*window, "按钮_打印考评报表");

  const auto summary = Show<RecordSummaryWindow>(EvaluationSummary());
  EXPECT_EQ(Find<Grid>(*summary, kMainGrid).Notice(), "");
  Snapshot(*window, "EvaluationRecordsWindow-beyond");
  Snapshot(*summary, "EvaluationSummaryWindow-beyond");
  // The four scores share member, day and item, so they fall into one cell, which is already out
  // of range. The totals therefore fail from row 1 on.
  EXPECT_THAT(GridRows(*summary),
              ElementsAre("1|HY1|王芳|超出可计算的范围", "合计|||第1行起超出可计算的范围"));

  ClickRow(*window, 3);
  EXPECT_THAT(TextOf(*window, "编辑框_考评得分"), HasText("9999999999999.5"));
  ClickRow(*window, 1);
  EXPECT_EQ(TextOf(*window, "编辑框_考评得分"), "9000000000000.00");
  ui.ExpectQuestion(kDeleteQuestion);
  Click(*window, "按钮_删除");
  EXPECT_THAT(Stored(db::kEvaluations, {"记录编号"}), ElementsAre("KP1", "KP3", "KP4"));
  // Without KP2 the sum is 9,000,000,000,000 + 10, which fits, so the first row that cannot be
  // taken is now KP4 in row 3.
  EXPECT_EQ(GridColumn(*window, "考评得分").last(), "第3行起超出可计算的范围");
  ClickRow(*window, 2);
  ui.ExpectQuestion(kDeleteQuestion);
  Click(*window, "按钮_删除");
  EXPECT_THAT(GridColumn(*window, "考评得分"), ElementsAre("9000000000000.00", "10.00", "9000000000010.00"));
}

// The connection is closed before the window is shown, before 新增 and before 保存. Each of these
// steps must connect again by itself, and the save must not lose what was typed.
TEST_P(RecordKindsTest, TheFamilyWindowRegainsALostConnection) {
  station.MainConnection.Close();
  const auto window = Show<MemberRecordWindow>(FamilyMemberRecords());
  EXPECT_EQ(TextOf(*window, "编辑框_姓名"), "王芳");
  station.MainConnection.Close();
  Click(*window, "按钮_新增");
  Enter(*window, {"称谓=父亲", "成员姓名=王建国", "民族=回族"});
  station.MainConnection.Close();
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kFamilyMembers, {"记录编号", "民族"}), ElementsAre("HY1CY01|回族"));
}

TEST_P(RecordKindsTest, TheScratchPhotoStaysInItsFolder) {
  // Used unchanged as a file name under tmp, this member number would lead out of that folder to
  // ini/照片.jpg.
  station.CurrentMemberNumber = "../ini/照片";
  AddMember(station.CurrentMemberNumber, "赵敏");
  ExpectPreviewWith({"赵敏"});
  Click(*Show<MemberRecordWindow>(EvaluationRecords()), "按钮_打印考评报表");
  EXPECT_FALSE(QFile::exists(station.Folder.Path("ini/照片.jpg")));
  // QDir::Hidden is needed because a file name that begins with a dot, as this number does, counts
  // as hidden on Unix.
  EXPECT_EQ(QDir(station.Folder.Path("tmp")).entryList({"*.jpg"}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_P(RecordKindsTest, TheInterviewsOfAllMembersAreExported) {
  Add(db::kInterviews, {{"记录编号", "TH1"},
                        {"会员编号", "HY2"},
                        {"谈话人", "周主席"},
                        {"谈话时间", QDate(2026, 3, 2)},
                        {"其他说明", "无"}});
  // HY9 is not in the register, so this interview must not appear in the export, whereas the one
  // of HY2 must, although HY1 is the current member.
  Add(db::kInterviews, {{"记录编号", "TH2"}, {"会员编号", "HY9"}});
  ExpectExport(
      ui, {"被谈话人|谈话人|谈话人职务|谈话时间|谈话地点|谈话内容|其他说明", "李强|周主席||2026-03-02|||无"});
  Click(*Show<MemberRecordWindow>(InterviewRecords()), "按钮_导出谈话记录");
}

}  // namespace
}  // namespace quorvane::records
