// The members' histories: one member's window, a batch, and the two heaviest summaries.

#include "bench.h"
#include "generated_union.h"
#include "records/batch_record_window.h"
#include "records/career/evaluation_summary.h"
#include "records/conduct/conduct_records.h"
#include "records/conduct/conduct_summaries.h"
#include "records/member_record_window.h"
#include "records/record_summary_window.h"

namespace quorvane::bench {
namespace {

Comparison RecordOpen(Bench& bench) {
  const auto open = [](Workstation& station) {
    // The same member is opened in both unions, so the smaller one must reach index 500 too.
    station.CurrentMemberNumber = MemberNumber(500);
    return MedianSeconds(
        [&] {
          // The window is a temporary that is destroyed at the end of this statement, so each
          // figure covers opening, painting, the click and closing.
          Click(*ShowPainted<records::MemberRecordWindow>(station, records::AttendanceRecords()),
                "按钮_新增");
        },
        9);
  };
  return {open(bench.Union()), open(bench.Union(Sized(1'000)))};
}

// The visits, because their numbers are made for each member apart.
Comparison RecordBatch(Bench& bench) {
  Workstation& station = bench.Union();
  const auto enter = [&](int count) {
    // Without this, the second call would add its 1,000 numbers to the 10,000 of the first.
    station.CheckedMemberNumbers.clear();
    for (int index = 0; index < count; ++index) station.CheckedMemberNumbers << MemberNumber(index);
    return Median([&] {
      const auto window = ShowPainted<records::BatchRecordWindow>(station, records::CondolenceRecords());
      Type(*window, "编辑框_慰问日期", "2026-1-20");
      Type(*window, "编辑框_慰问原因", "春节慰问");
      Type(*window, "编辑框_执行慰问人", "李干事");
      // Opening the window and typing the values are preparation. The clock runs only for the
      // save, which has to store one visit for each checked member.
      const double seconds = Seconds([&] { Click(*window, "按钮_保存"); });
      // Deleting does two things: its row count proves that the save stored exactly one visit for
      // each member, and it empties the table for the next run. The table must hold no other
      // visits beforehand, or the count would be too high.
      if (station.MainConnection.Execute(DeleteAll(db::kCondolences)) != count)
        throw Failure("The batch was not stored.");
      return seconds;
    });
  };
  return {enter(Sized(10'000)), enter(Sized(1'000))};
}

Comparison RecordSummary(Bench& bench) {
  Workstation& station = bench.Union();
  const auto compare = [&](const records::SummaryKind& kind, const Sql& grouped_pass) {
    return Comparison{MedianSeconds([&] { ShowPainted<records::RecordSummaryWindow>(station, kind); }),
                      Floor(station).ReadSeconds(grouped_pass)};
  };
  // One summed column for each type of attendance. The CASE has no ELSE, so a member without any
  // 迟到 gets NULL in that column, not 0.
  Sql sums;
  for (const char* type : {"缺旷", "早退", "迟到", "事假", "病假", "公假"}) {
    sums += ", SUM(CASE WHEN r.`考勤类型` = " + Bound(type) + " THEN r.`次数` END)";
  }
  const Comparison attendance =
      compare(records::AttendanceSummary(),
              "SELECT m.`会员编号`, m.`姓名`, m.`性别`, m.`工作单位`, m.`当前身份`" + sums +
                  " FROM `会员信息表` m JOIN `考勤记录表` r ON r.`会员编号` = m.`会员编号`"
                  " WHERE m.`在册状态` = '在册' GROUP BY m.`会员ID`");
  const Comparison evaluation = compare(
      records::EvaluationSummary(),
      "SELECT r.`会员编号`, m.`姓名`, r.`考评执行日期`, r.`考评项目`, SUM(r.`考评得分`)"
      " FROM `会员考评记录表` r JOIN `会员信息表` m ON r.`会员编号` = m.`会员编号` GROUP BY 1, 2, 3, 4");
  // The worse of the two speaks for the case, so its limit holds for both: of the ratios 1.8 and
  // 2.7, the 2.7 is reported and misses 2.5.
  return attendance.Ratio() > evaluation.Ratio() ? attendance : evaluation;
}

const Case kRecordOpen("record-open", 2, RecordOpen);
const Case kRecordBatch("record-batch", 12, RecordBatch);
const Case kRecordSummary("record-summary", 2.5, RecordSummary);

}  // namespace
}  // namespace quorvane::bench
