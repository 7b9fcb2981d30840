/*
 * Checks that windows show their texts whole and that printed pages carry their heads and say
 * whose they are. The fixture fills the database with members from units with long names, and
 * EveryKind supplies the entries that the tests type into the windows. A window is then
 * snapshotted and searched for faults, or told to print, with a preview handler registered
 * beforehand that receives the laid-out pages. Page counts are exact in places, so more members,
 * longer texts or another row height can change the expected numbers.
 */
#include "records/batch_record_window.h"
#include "records/career/appointment_records_window.h"
#include "records/career/career_records.h"
#include "records/career/evaluation_summary.h"
#include "records/career/transfer_out_window.h"
#include "records/conduct/conduct_records.h"
#include "records/conduct/conduct_summaries.h"
#include "records/record_summary_window.h"
#include "records/records_fixture.h"
#include "support/look_faults.h"

namespace quorvane::records {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;

// A union of some size, whose members have long names of units, and a year of records of 王芳.
class RecordsLookTest : public RecordsTest {
 protected:
  RecordsLookTest() {
    const QStringList family = {"张", "李", "欧阳", "陈", "刘", "司马", "赵", "黄", "周", "吴"};
    const QStringList given = {"晓梅", "建国", "婉清", "志强", "秀英"};
    const QStringList units = {"江州市第一人民医院心血管内科住院部护理单元", "江州市第一人民医院后勤保障中心",
                               "江州市第一人民医院医学影像科", "江州市第一人民医院党委办公室"};
    // Makes HY10 to HY55. The family name changes with each member and the given name after every
    // ten, so no full name occurs twice: i = 12 gives HY22, 欧阳建国. Five given names reach for at
    // most 50 members.
    for (int i = 0; i < 46; ++i) {
      // The remainders mix the values without chance: i % 3 makes 16 of the 46 men. Days stop at
      // 27, so the date is valid in February too.
      AddMember(QString("HY%1").arg(i + 10), family[i % 10] + given[i / 10],
                {{"性别", i % 3 ? "女" : "男"},
                 {"民族", i % 7 ? "汉族" : "回族"},
                 {"出生日期", QDate(1965 + i % 30, 1 + i % 12, 1 + i % 27)},
                 {"工作单位", units[i % 4]},
                 {"当前身份", i % 5 ? "S01" : "S03"}});
    }
    // The names must match those typed in EveryKind; the first two also head columns in the
    // evaluation summary.
    Add(db::kEvaluationItems, {{"考评项目", "思想政治表现"}});
    Add(db::kEvaluationItems, {{"考评项目", "业务能力与工作实绩"}});
    Add(db::kEvaluationItems, {{"考评项目", "劳动纪律"}});
    station.CheckedMemberNumbers = {"HY1", "HY10", "HY11"};
  }

  // Each record kind with what an officer enters in a year, two records of it.
  struct Entered {
    RecordKind kind;
    // Each inner list is one record, in the "field=text" form that Enter takes. Some kinds have a
    // single record, so just the first may be relied on.
    QList<QStringList> records;
  };

  // The order counts: the last test takes evaluations by index 2 and political reviews by index 5,
  // so new kinds belong at the end.
  static QList<Entered> EveryKind() {
    return {
        {InvestigationRecords(),
         {{"考察日期=2026-3-2", "考察人=周建华", "考察类别=任前考察",
           "考察内容=履职情况、群众评价及廉洁自律情况，走访科室职工十二人", "考察意见=同意任用为护理部副主任",
           "备注=材料已归档"},
          {"考察日期=2026-9-15", "考察人=周建华", "考察类别=年度考察", "考察内容=年度履职",
           "考察意见=称职"}}},
        {TrainingRecords(),
         {{"起始时间=2026-3-2", "截止时间=2026-3-6", "培训地点=江州市职工培训中心三楼报告厅",
           "施训单位=江州市总工会干部学校", "培训学时=32", "培训内容=工会法与劳动合同法实务",
           "其他说明=考核合格，颁发结业证书"},
          {"起始时间=2026-10-12", "截止时间=2026-10-13", "施训单位=江州市总工会干部学校", "培训学时=12",
           "培训内容=职工心理健康辅导"}}},
        {EvaluationRecords(),
         {{"考评起始日期=2026-1-1", "考评截止日期=2026-6-30", "考评项目=思想政治表现", "考评结果=优秀",
           "考评得分=28.5", "备注=由科室考评小组评定"},
          {"考评起始日期=2026-1-1", "考评截止日期=2026-6-30", "考评项目=业务能力与工作实绩", "考评结果=良好",
           "考评得分=26"}}},
        {ResumeRecords(),
         {{"起始日期=2004-9-1", "截止日期=2008-6-30", "所在单位=江州医科大学护理学院", "证明人=钱玉兰",
           "经历内容=护理学专业本科学习"},
          {"起始日期=2008-7-1", "截止日期=2026-5-1", "所在单位=江州市第一人民医院心血管内科",
           "经历内容=历任护士、护师、主管护师、护士长"}}},
        {FamilyMemberRecords(),
         {{"称谓=丈夫", "成员姓名=欧阳志远", "出生时间=1984-2-11", "性别=男", "民族=汉族",
           "政治面貌=中共党员", "文化程度=硕士研究生", "工作单位及职务=江州市规划设计研究院高级工程师"},
          {"称谓=女儿", "成员姓名=欧阳思齐", "出生时间=2013-8-20", "性别=女", "民族=汉族", "政治面貌=群众",
           "文化程度=小学", "工作单位及职务=江州市实验小学学生"}}},
        {PoliticalReviewRecords(),
         {{"政审对象=王建国", "与被考察人关系=父女", "性别=男", "民族=汉族", "出生日期=1958-4-6",
           "文化程度=大专", "政治面貌=中共党员", "现居住地=江州市滨江区春晓路12号3幢502室",
           "政审单位=江州港务集团有限公司工会委员会", "政审结果=合格"}}},
        {DisciplineRecords(),
         {{"违纪时间=2026-3-2", "违纪地点=心血管内科住院部", "违纪内容=夜班期间擅自离岗四十分钟",
           "受罚情况=通报批评", "施罚单位=江州市第一人民医院纪律检查委员会", "其他说明=本人已作书面检查"}}},
        {AttendanceRecords(),
         {{"考勤时间=2026-3-2", "考勤类型=迟到", "考勤次数=2", "考勤备注=交通事故道路封闭"},
          {"考勤时间=2026-8-11", "考勤类型=病假", "考勤次数=3", "考勤备注=附医院证明"}}},
        {InterviewRecords(),
         {{"谈话时间=2026-4-8", "谈话地点=工会主席办公室", "谈话人=周建华", "谈话人职务=工会主席",
           "谈话内容=岗位调整前的谈心谈话，本人表示服从安排", "其他说明=记录人：李干事"}}},
        {RewardPunishmentRecords(),
         {{"奖惩日期=2026-5-12", "奖惩类型=奖励", "实施单位=江州市卫生健康委员会",
           "奖惩原因=在护士节技能竞赛中成绩突出", "奖惩内容=授予“优秀护士长”称号并奖励二千元",
           "备注=文件号江卫〔2026〕18号"},
          {"奖惩日期=2026-11-3", "奖惩类型=惩罚", "实施单位=江州市第一人民医院", "奖惩原因=病历书写不规范",
           "奖惩内容=扣除当月绩效"}}},
        {CondolenceRecords(),
         {{"慰问日期=2026-2-3", "慰问地点=江州市滨江区春晓路12号", "慰问原因=春节走访困难职工家庭",
           "执行慰问人=周建华、李秀英", "慰问礼品=慰问金一千元及米、油", "备注=家属签收"}}},
        {AssistanceRecords(),
         {{"起始时间=2026-9-1", "截止时间=2027-7-1", "帮扶对象姓名=欧阳思齐", "帮扶对象类别=在职会员",
           "当前状态=进行中", "帮扶内容=金秋助学，每学期资助学费二千元", "其他说明=按学期发放"}}},
    };
  }

  // Static, so that the handler of the options dialog can call it without capturing the test.
  static void ExpectLooksRight(QWidget& window) {
    Snapshot(window);
    SCOPED_TRACE(window.objectName().toStdString());
    ExpectNoLookFaults(window);
  }

  // A list print: every page ruled with its heads and numbered.
  void ExpectListPrint(QWidget& window, const QStringList& heads, int pages) {
    // The handler runs during the click below. The number of pages is compared exactly, so a
    // layout that pushes rows onto a further page, or saves one, is noticed even if each page
    // looks right.
    ui.ExpectPreview([=](const PrintOut& print) {
      ExpectNoPageFaults(print, heads);
      EXPECT_EQ(print.pages.size(), pages) << print.title.toStdString();
    });
    Click(window, "按钮_打印当前表单");
  }
};
QUORVANE_ON_BOTH_ENGINES(RecordsLookTest);

TEST_P(RecordsLookTest, EveryRecordWindowItsBatchAndItsOptionsShowTheirTextWhole) {
  for (const auto& [kind, records] : EveryKind()) {
    SCOPED_TRACE(kind.window_name.toStdString());
    const auto window = Show<MemberRecordWindow>(kind);
    // Records go in through the window itself, so the list behind the fields has rows to show as
    // well.
    for (const QStringList& record : records) AddRecord(*window, record);
    // Puts the first record, the one with the longer texts, back into the fields before they are
    // looked at.
    ClickRow(*window, 0);
    ExpectLooksRight(*window);
    if (kind.options) {
      // The dialog exists only while the click is being handled, so it has to be examined from
      // inside the handler.
      ui.ExpectWindow(kind.options->window_name, [](QDialog& options) { ExpectLooksRight(options); });
      Click(*window, "按钮_" + kind.options->caption);
    }
    // Not each kind can be entered for many members at once; one without a name for its batch
    // window has none to open.
    if (kind.batch.window_name.isEmpty()) continue;
    const auto batch = Show<BatchRecordWindow>(kind);
    Enter(*batch, records.first());
    ExpectLooksRight(*batch);
  }
}

TEST_P(RecordsLookTest, TheAppointmentAndTransferWindowsShowTheirTextWhole) {
  const auto appointments = Show<AppointmentRecordsWindow>();
  AddRecord(*appointments,
            {"起始时间=2026-3-2", "截止时间=2029-3-1", "任职单位=江州市第一人民医院心血管内科",
             "所任职务=护士长兼工会小组长", "批复时间=2026-2-26", "批复单位=江州市第一人民医院党委",
             "批文字号=江一医党〔2026〕7号", "其他说明=试用期一年"});
  ClickRow(*appointments, 0);
  ExpectLooksRight(*appointments);

  AddOrganisation(7, 0, "江州市第一人民医院工会委员会");
  AddOrganisation(8, 7, "心血管内科分会");
  const auto transfers = Show<TransferOutWindow>();
  Click(*transfers, "按钮_新增");
  Enter(*transfers,
        {"转出时间=2026-5-3", "接收组织名称=江州市中医院工会委员会", "档案转往单位=江州市人才服务中心",
         "转出经办人=李秀英", "介绍信领取人=王芳", "备注=调动"});
  // Choosing the branch in the tree fills the organisation field with the names of both levels,
  // which makes it one of the longer texts here.
  Click(*transfers, "按钮_选择组织");
  ClickItem(*transfers, "树型框1", "心血管内科分会");
  ExpectLooksRight(*transfers);
}

TEST_P(RecordsLookTest, EverySummaryFitsAndPrintsItsHeadsOnEveryPage) {
  const QDate year{2026, 1, 1};
  int number = 0;
  // The running number is shared by all tables, so no two records get the same one. Seven records
  // for each of 46 members reach R322.
  const auto record = [&](const Table& table, const QString& member, Assignments values) {
    Add(table, Assignments{{"记录编号", QString("R%1").arg(++number)}, {"会员编号", member}} + values);
  };
  for (int i = 0; i < 46; ++i) {
    const QString member = QString("HY%1").arg(i + 10);
    // One week further for each member: the last falls 315 days after New Year, on 12 November, so
    // all records stay within 2026.
    const QDate day = year.addDays(i * 7);
    record(db::kDiscipline, member, {{"违纪时间", day}, {"违纪内容", "擅自离岗"}});
    record(db::kAttendance, member,
           {{"考勤时间", day}, {"考勤类型", i % 2 ? "病假" : "迟到"}, {"次数", 1 + i % 3}});
    record(db::kRewardsAndPunishments, member, {{"时间", day}, {"类型", i % 4 ? "奖励" : "惩罚"}});
    record(db::kAssistance, member, {{"起始时间", day}, {"帮扶对象姓名", "子女"}});
    record(db::kCondolences, member,
           {{"慰问日期", day},
            {"慰问原因", "因病住院手术，家中两名子女在读，生活困难"},
            {"执行慰问人", "周建华、李秀英"},
            {"慰问礼品", "慰问金一千元"}});
    // Two items for each member, so that a single row of the summary has to fill two columns.
    record(db::kEvaluations, member,
           {{"考评执行日期", day}, {"考评项目", "思想政治表现"}, {"考评得分", 20 + i % 10}});
    record(db::kEvaluations, member,
           {{"考评执行日期", day}, {"考评项目", "业务能力与工作实绩"}, {"考评得分", 25}});
  }
  const struct {
    SummaryKind kind;
    // The first text is the title of the print and the others are heads of its columns, all looked
    // for on its pages.
    QStringList heads;
    // 46 members, or their 46 visits of several lines each.
    int pages;
  } summaries[] = {
      {DisciplineSummary(), {"会员违纪汇总管理", "序号", "姓名", "工作单位", "违纪次数"}, 2},
      {AttendanceSummary(), {"考勤汇总明细表", "姓名", "迟到次数", "病假次数"}, 3},
      {RewardPunishmentSummary(), {"奖惩汇总管理", "姓名", "奖励次数", "受罚次数"}, 2},
      {AssistanceSummary(), {"会员帮扶汇总管理", "姓名", "帮扶次数"}, 2},
      {CondolenceSummary(), {"慰问汇总明细表", "姓名", "慰问日期", "慰问原因"}, 5},
      {EvaluationSummary(), {"考评汇总管理", "姓名", "思想政治表现", "业务能力与工作实绩"}, 3},
  };
  for (const auto& [kind, heads, pages] : summaries) {
    SCOPED_TRACE(kind.window_name.toStdString());
    const auto window = Show<RecordSummaryWindow>(kind);
    ExpectLooksRight(*window);
    ExpectListPrint(*window, heads, pages);
  }
}

// The cells of each page, trimmed.
QList<QStringList> PageCells(const PrintOut& print) {
  // Sized before it is filled, so a page without texts still has its empty entry and the indexes
  // agree with those of the pages.
  QList<QStringList> cells(print.pages.size());
  for (const PrintOut::Placed& text : print.placed_texts) cells[text.page] << text.text.trimmed();
  return cells;
}

// A page taken from a pile still says whose it is, however long a row or a member's records run.
TEST_P(RecordsLookTest, EveryPageOfARecordPrintNamesItsRowOrMember) {
  // The closing 完 occurs once, at the very end, so finding it on the last page proves that nothing
  // was cut off.
  const QString long_text = QString(1200, u'困') + "完";
  Add(db::kCondolences, {{"记录编号", "HY10WW001"},
                         {"会员编号", "HY10"},
                         {"慰问日期", QDate(2026, 2, 3)},
                         {"慰问原因", long_text},
                         {"执行慰问人", "周建华"}});
  // Makes the unit's name 4 × 1201 = 4804 characters long, so the attendance row of HY11 cannot
  // fit on one page.
  connection.Execute(
      Update(db::kMembers, {{"工作单位", long_text.repeated(4)}}, HasKey(db::kMembers, "HY11")));
  Add(db::kAttendance, {{"记录编号", "HY11KQ001"}, {"会员编号", "HY11"}, {"考勤类型", "迟到"}, {"次数", 1}});
  const struct {
    SummaryKind kind;
    QStringList keys;
  } summaries[] = {
      {CondolenceSummary(), {"HY10", "张晓梅"}},
      {AttendanceSummary(), {"HY11", "李晓梅"}},
  };
  for (const auto& [kind, keys] : summaries) {
    SCOPED_TRACE(kind.window_name.toStdString());
    const auto window = Show<RecordSummaryWindow>(kind);
    // Narrows the list to one member. Otherwise pages holding other rows would rightly lack these
    // keys.
    Enter(*window, {"关键词=" + keys.last()});
    Click(*window, "按钮_关键词查询");
    ui.ExpectPreview([&](const PrintOut& print) {
      // Each also accepts an empty list, and a single page would prove nothing about repeated
      // keys, so the pages are counted first.
      ASSERT_GE(print.pages.size(), 2);
      EXPECT_THAT(PageCells(print), Each(IsSupersetOf(keys)));
      EXPECT_THAT(print.pages.last(), HasText("完"));
    });
    Click(*window, "按钮_打印当前表单");
  }

  // Sixty evaluations, one of them with a result that runs over two pages by itself.
  for (int i = 0; i < 60; ++i) {
    // The number is padded to four digits, so the long one, i = 30, is KP20160030. Its result is
    // the last 400 characters of the long text, 完 included.
    Add(db::kEvaluations, {{"记录编号", QString("KP2016%1").arg(i, 4, 10, QChar(u'0'))},
                           {"会员编号", "HY1"},
                           {"考评项目", "劳动纪律"},
                           {"考评结果", i == 30 ? long_text.right(400) : QString("合格")},
                           {"考评得分", 10}});
  }
  const auto evaluations = Show<MemberRecordWindow>(EvaluationRecords());
  ui.ExpectPreview([](const PrintOut& print) {
    const QList<QStringList> cells = PageCells(print);
    ASSERT_GE(cells.size(), 4);
    EXPECT_THAT(cells, Each(IsSupersetOf({"会员编号", "HY1", "姓名", "王芳"})));
    // The first page already names the member at its top, so the repeated line must not appear
    // there a second time.
    EXPECT_EQ(cells.first().count("HY1"), 1);
    int showing_the_long_result = 0;
    for (qsizetype page = 0; page < cells.size(); ++page) {
      // The character occurs just in the long result, so it tells which pages that row covers;
      // each of them has to name the row again.
      if (!print.pages[page].contains(u'困')) continue;
      ++showing_the_long_result;
      EXPECT_THAT(cells[page], Contains("KP20160030")) << page;
    }
    // Without a row that really was split over pages, the check in the loop would have shown
    // nothing.
    EXPECT_GE(showing_the_long_result, 2);
  });
  Click(*evaluations, "按钮_打印考评报表");
}

TEST_P(RecordsLookTest, TheSheetAndLettersFillTheirPage) {
  const QList<Entered> kinds = EveryKind();
  const auto evaluations = Show<MemberRecordWindow>(EvaluationRecords());
  for (const QStringList& record : kinds[2].records) AddRecord(*evaluations, record);
  // The total is that of the two records just entered, 28.5 + 26 = 54.5, and the sheet must fit on
  // one page.
  ExpectPreviewWith({"会员个人考评明细表", "思想政治表现优秀28.5", "合计54.5"}, 1);
  Click(*evaluations, "按钮_打印考评报表");
  // Ten years of half-yearly evaluations in three items run over the page.
  for (int i = 0; i < 60; ++i) {
    // Written straight to the database while the window stays open, so the next print has to read
    // the stored records again and not rely on those the window was given.
    Add(db::kEvaluations, {{"记录编号", QString("KP2016%1").arg(i, 4, 10, QChar(u'0'))},
                           {"会员编号", "HY1"},
                           {"考评执行日期", QDate(2016 + i / 6, 6, 30)},
                           {"考评项目", "劳动纪律"},
                           {"考评得分", 10}});
  }
  ui.ExpectPreview([](const PrintOut& print) {
    ExpectNoPageFaults(
        print, {"会员个人考评明细表", "打印日期", "记录编号", "考评执行日期", "考评项目", "考评得分"});
    // Sixty times 10 on top of the earlier 54.5 makes 654.5. The total belongs on the last page
    // and has to cover the records of all pages.
    EXPECT_THAT(print.pages.last(), HasText("654.5"));
  });
  Click(*evaluations, "按钮_打印考评报表");

  const auto reviews = Show<MemberRecordWindow>(PoliticalReviewRecords());
  AddRecord(*reviews, kinds[5].records.first());
  // The address and the name of the unit are long ones, and both must be found whole in the
  // letter.
  ExpectPreviewWith({"江州市滨江区春晓路12号3幢502室", "江州港务集团有限公司工会委员会"});
  Click(*reviews, "按钮_打印政审表");
}

}  // namespace
}  // namespace quorvane::records
