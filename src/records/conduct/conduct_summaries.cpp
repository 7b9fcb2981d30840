/*
 * Declares the five conduct and welfare summaries as data, each with a function that loads its
 * rows. Discipline, assistance, and rewards and punishments have the database count records in one
 * group per member; attendance reads single records and adds them up here; condolences are listed
 * one by one. Every loader applies the request's member condition, but the date condition falls on
 * the member table for the counted kinds and on the records for the other two. The print functions
 * work on the rows handed to them.
 */
#include "records/conduct/conduct_summaries.h"

#include "common/printing.h"
#include "db/members.h"

namespace quorvane::records {
namespace {

using db::kMembers;

// One group for each member in the register who has such records, in the order of entry.
Select RegisteredMembersWith(const Table& records, const SummaryRequest& request) {
  // Callers add columns to this select. One group spans several records, so what they add must
  // belong to the member or be an aggregate.
  return Select(kMembers)
      .Join(records, records["会员编号"] + " = " + kMembers["会员编号"])
      .ColumnAs(kMembers, "会员编号", "编号")
      .Columns({"姓名", "性别"})
      .Where("在册状态", db::kRegistered)
      .Where(request.MemberCondition())
      .GroupBy("会员ID");
}

// One counted column: its heading, and the SQL condition that a record must meet to count in it.
// The condition is set into a CASE as text, so it must be a complete boolean expression.
struct Tally {
  QString name;
  // By default every record counts.
  Sql condition = "1 = 1";
};

// The search chooses members, also by its dates; all of their records are counted.
Result CountRecords(Connection& connection, const Table& records, const QList<Tally>& tallies,
                    const SummaryRequest& request) {
  // The 0 only holds the place of 年龄 beside the birth date; the real value is set below, once the
  // rows are read.
  Select select = RegisteredMembersWith(records, request)
                      .Columns({"出生日期"})
                      .Computed("0", {"年龄", FieldType::kInteger})
                      .Columns({"民族", "工作单位", "当前身份"})
                      .Where(request.search.DateCondition(kMembers));
  for (const auto& [name, condition] : tallies) {
    // A CASE without ELSE gives NULL, which COUNT skips. A member with three 奖励 and one 惩罚 so gets
    // 3 and 1 from the same group.
    select.Computed("COUNT(CASE WHEN " + condition + " THEN 1 END)", {name, FieldType::kInteger});
  }
  Result rows = connection.Read(select);
  const int birth = rows.FieldIndex("出生日期");
  const int age = rows.FieldIndex("年龄");
  for (int row = 0; row < rows.RowCount(); ++row) {
    // The age is the difference of the calendar years: a member born in 1990 is shown as 36
    // throughout 2026. A text from NotADate takes precedence over the age, and without a valid
    // date the cell stays empty.
    const QDate born = rows.At(row, birth).Date();
    const std::optional<QString> unreadable = NotADate(rows.At(row, birth));
    rows.Set(row, age,
             unreadable       ? Value(*unreadable)
             : born.isValid() ? Value(request.today.year() - born.year())
                              : Value(""));
  }
  return rows;
}

// The members with the number of their records, and the total of that.
auto CountedAs(const Table& records, const QString& name) {
  // The function returned outlives this call and holds the table by reference, so pass only tables
  // that live as long as the program. The name is copied, and serves both as the column and as the
  // field to total.
  return [&records, name](Connection& connection, const SummaryRequest& request) {
    return Summary{CountRecords(connection, records, {{name}}, request), {name}};
  };
}

Summary LoadRewardPunishmentSummary(Connection& connection, const SummaryRequest& request) {
  const Sql type = db::kRewardsAndPunishments["类型"];
  // The heading depends on the search mode, so code that looks for this column by name must expect
  // both.
  const QString rewards = request.search.mode == SearchMode::kAll ? "奖励次数" : "获奖次数";
  return {CountRecords(connection, db::kRewardsAndPunishments,
                       {{rewards, Equals(type, "奖励")}, {"受罚次数", Equals(type, "惩罚")}}, request)};
}

// Added up here rather than by the engine, which would stop the whole summary at a sum beyond 64 bits, or
// count a count in words as none: such a cell says why it has no sum, and the others still show.
Summary LoadAttendanceSummary(Connection& connection, const SummaryRequest& request) {
  const Table& records = db::kAttendance;
  const QStringList types = {"缺旷", "早退", "迟到", "事假", "病假", "公假"};
  // The order by 会员ID is needed for the adding up: the loop compares a record only with the last
  // row, and a member whose records lay apart would get several rows.
  const Query absences = Select(kMembers)
                             .Join(records, records["会员编号"] + " = " + kMembers["会员编号"])
                             .ColumnAs(kMembers, "会员编号", "编号")
                             .Columns({"姓名", "性别", "工作单位", "当前身份"})
                             .Columns(records, {"考勤类型", "次数"})
                             .Where("在册状态", db::kRegistered)
                             .Where(request.MemberCondition())
                             .Where(request.search.DateCondition(records))
                             .OrderBy("会员ID");
  // The last two fields, 考勤类型 and 次数, are only read for the sums and must stay last. The five
  // before them are the member's, and with the six types the result has eleven columns.
  const qsizetype member_fields = absences.fields.size() - 2;
  QList<Field> fields = absences.fields.first(member_fields);
  for (const QString& type : types) fields << Field{type + "次数", FieldType::kInteger};
  Result rows(fields);
  connection.ForEachRow(absences, [&](std::span<Value> cells) {
    // A new 编号 opens a new row. The test for an empty result comes first, as there is no last row
    // to look at yet.
    if (rows.IsEmpty() || rows.At(rows.RowCount() - 1, 0) != cells[0]) {
      QList<Value> fresh(cells.begin(), cells.begin() + member_fields);
      // Adds a default value for each type, from which its sum starts.
      fresh.resize(fields.size());
      rows.AddRow(std::move(fresh));
    }
    const qsizetype type = types.indexOf(cells[member_fields].Text());
    // A type outside the list adds to no column, but its member already has a row and is still
    // shown.
    if (type < 0) return;
    const int row = rows.RowCount() - 1;
    // The counts follow the member's fields in the order of `types`: 迟到 has index 2 and goes to
    // field 5 + 2 = 7.
    const int field = static_cast<int>(member_fields + type);
    rows.Set(row, field, Added(rows.At(row, field), cells[member_fields + 1]));
  });
  return {rows};
}

// Gives a row for each record, so a member with three condolences appears three times, and names
// no field to total.
Summary LoadCondolenceSummary(Connection& connection, const SummaryRequest& request) {
  const Table& records = db::kCondolences;
  return {connection.Read(Select(records)
                              .Join(kMembers, kMembers["会员编号"] + " = " + records["会员编号"])
                              .ColumnAs(records, "会员编号", "编号")
                              .Columns(kMembers, {"姓名", "性别", "工作单位", "当前身份"})
                              .Columns({"慰问日期", "慰问原因", "执行慰问人", "慰问礼品", "备注"})
                              .Where(request.MemberCondition())
                              .Where(request.search.DateCondition(records)))};
}

void PrintAttendanceSummary(Window& window, const Result& rows) {
  Report report = LoadReport(window.Station(), "kqhzb.grf");
  report.SetText("表单表题", "考勤汇总明细表");
  report.SetRows(rows);
  PreviewReport(window, std::move(report));
}

// The columns follow the fields of the rows, so a field added to the loader is printed too. The
// three long texts are wider and wrap; the ten fields now come to 7 × 4.0 + 3 × 5.2 = 43.6.
void PrintCondolenceSummary(Window& window, const Result& rows) {
  QList<ReportColumn> columns;
  for (const QString& field : rows.FieldNames()) {
    const bool prose = QStringList{"慰问礼品", "慰问原因", "备注"}.contains(field);
    columns << ReportColumn{
        .field = field, .width = prose ? 5.2 : 4.0, .align = Qt::AlignHCenter, .wrap = prose};
  }
  Report report = LoadReport(window.Station(), "hzmxb.grf");
  report.SetText("报表标题", "慰问汇总明细表");
  report.SetColumns(columns);
  report.SetRows(rows);
  PreviewReport(window, std::move(report));
}

}  // namespace

// The date field must be a column of the member table here, because CountRecords puts the date
// condition on that table.
SummaryKind DisciplineSummary() {
  return {
      .window_name = "DisciplineSummaryWindow",
      .caption = "会员违纪汇总管理",
      .date_field = "出生日期",
      .load = CountedAs(db::kDiscipline, "违纪次数"),
  };
}

// Unlike in the counted kinds, the date is one of the record: it limits which absences are added
// up.
SummaryKind AttendanceSummary() {
  return {
      .window_name = "AttendanceSummaryWindow",
      .caption = "考勤汇总管理",
      .date_field = "考勤时间",
      .load = LoadAttendanceSummary,
      .print = PrintAttendanceSummary,
      .reloads_after_resize = true,
  };
}

SummaryKind RewardPunishmentSummary() {
  return {
      .window_name = "RewardPunishmentSummaryWindow",
      .caption = "奖惩汇总管理",
      .date_field = "出生日期",
      .load = LoadRewardPunishmentSummary,
      .reloads_after_resize = true,
  };
}

SummaryKind CondolenceSummary() {
  return {
      .window_name = "CondolenceSummaryWindow",
      .caption = "慰问情况汇总管理",
      .date_field = "慰问日期",
      .load = LoadCondolenceSummary,
      .print = PrintCondolenceSummary,
  };
}

SummaryKind AssistanceSummary() {
  return {
      .window_name = "AssistanceSummaryWindow",
      .caption = "会员帮扶汇总管理",
      .date_field = "出生日期",
      .load = CountedAs(db::kAssistance, "帮扶次数"),
  };
}

}  // namespace quorvane::records
