/*
 * Describes the histories of conduct, interviews, rewards and support as data, in the same form as
 * the career histories. The kinds differ mainly in their fields and numbering. Those that number
 * their records within the member give the batch a numbering of its own; those that number by year
 * leave it out. The export of interviews is the one command defined here.
 */
#include "records/conduct/conduct_records.h"

#include "common/workbook_export.h"

namespace quorvane::records {
namespace {

using enum RecordNumbering::Scope;

// The member and the record number that a command receives stay unnamed because the export covers
// the interviews of all members. That is also why the members are joined: each row needs the name
// of the person interviewed, shown as 被谈话人.
void ExportEveryInterview(Window& window, const QString&, const QString&) {
  ExportRecordsetToExcel(
      window, Select(db::kInterviews)
                  .Join(db::kMembers, db::kMembers["会员编号"] + " = " + db::kInterviews["会员编号"])
                  .ColumnAs(db::kMembers, "姓名", "被谈话人")
                  .Columns({"谈话人", "谈话人职务", "谈话时间", "谈话地点", "谈话内容", "其他说明"}));
}

}  // namespace

// The window numbers within the member, the batch by year, both with the prefix WJ. Numbers of
// both forms therefore stand in one table, and code that reads them must not conclude from the
// prefix how the rest is built.
RecordKind DisciplineRecords() {
  return {
      .table = db::kDiscipline,
      .window_name = "DisciplineRecordsWindow",
      .caption = "违纪记录管理",
      .list_caption = "违纪记录",
      .numbering = MemberRecordNumber("WJ", 3, kMember),
      .fields =
          {
              DateField("违纪时间").Required().PickOnly(),
              TextField("违纪地点"),
              MemoField("违纪内容").Required(),
              TextField("受罚情况"),
              HistoryCombo(db::kDiscipline, "施罚单位"),
              TextField("其他说明"),
          },
      .batch = {.window_name = "DisciplineBatchWindow",
                .caption = "批量违纪记录",
                .numbering = YearlyRecordNumber("WJ")},
  };
}

// 次数 starts at 1, so a saved record stands for at least one occurrence. The columns are 次数 and 备注;
// Named and Labelled give the fields other names in the window, but queries must use the column
// names.
RecordKind AttendanceRecords() {
  return {
      .table = db::kAttendance,
      .window_name = "AttendanceRecordsWindow",
      .caption = "个人考勤记录管理",
      .list_caption = "历史考勤记录",
      .numbering = YearlyRecordNumber("KQ"),
      .fields =
          {
              DateField("考勤时间").Required().PickOnly(),
              EditCombo("考勤类型", {"迟到", "早退", "缺旷", "病假", "公假", "事假"}).Required().PickOnly(),
              WholeNumber("次数", {1, 9999}).Named("考勤次数").Labelled("发生次数").Required(),
              TextField("备注").Named("考勤备注").Labelled("考勤备注").Wide(),
          },
      .fields_across = 4,
      .list_columns = WithoutMemberNumber(db::kAttendance),
      .delete_while_editing = true,
      .batch = {"AttendanceBatchWindow", "批量考勤记录"},
  };
}

// The combos name the interviews' own table, so earlier entries can serve as choices for place,
// interviewer and position. The export command has no text for a missing selection, unlike the
// commands that print letters, because it does not depend on a selected record.
RecordKind InterviewRecords() {
  return {
      .table = db::kInterviews,
      .window_name = "InterviewRecordsWindow",
      .caption = "被谈话记录管理",
      .list_caption = "谈话记录",
      .numbering = YearlyRecordNumber("TH"),
      .fields =
          {
              DateField("谈话时间").Required().PickOnly(),
              HistoryCombo(db::kInterviews, "谈话地点"),
              HistoryCombo(db::kInterviews, "谈话人").Required(),
              HistoryCombo(db::kInterviews, "谈话人职务"),
              MemoField("谈话内容").Required(),
              TextField("其他说明").Wide(),
          },
      .commands = {{"按钮_导出谈话记录", "导出谈话记录到EXCEL", ExportEveryInterview}},
      .batch = {"InterviewBatchWindow", "批量被谈话记录"},
  };
}

// never_locked goes by the column 类型 and not by 奖惩类型, the name that Named gives the field. An
// entry under the second name would match no column.
RecordKind RewardPunishmentRecords() {
  return {
      .table = db::kRewardsAndPunishments,
      .window_name = "RewardPunishmentWindow",
      .caption = "奖惩管理",
      .list_caption = "奖惩明细",
      .numbering = YearlyRecordNumber("JC"),
      .fields =
          {
              DateField("时间").Named("奖惩日期").Labelled("奖惩日期").Required().PickOnly(),
              EditCombo("类型", {"奖励", "惩罚"})
                  .Named("奖惩类型")
                  .Labelled("奖惩类型")
                  .Required()
                  .PickOnly(),
              TextField("实施单位").Required(),
              MemoField("原因").Named("奖惩原因").Labelled("奖惩原因").Span(2).Required(),
              MemoField("内容").Named("奖惩内容").Labelled("奖惩内容").Span(2).Required(),
              TextField("备注").Wide(),
          },
      .fields_across = 4,
      .never_locked = {"类型"},
      .list_columns = WithoutMemberNumber(db::kRewardsAndPunishments),
      .delete_while_editing = true,
      .batch = {"RewardPunishmentBatchWindow", "批量奖惩记录"},
  };
}

// The window counts within the member and the batch over the whole table, as the scopes kMember
// and kTable say. The batch is filled by position, so its closing text has to stand before the
// numbering; the discipline and assistance batches name their members because they leave that text
// out.
RecordKind CondolenceRecords() {
  return {
      .table = db::kCondolences,
      .window_name = "CondolenceRecordsWindow",
      .caption = "慰问记录管理",
      .header = {.caption = "慰问对象基本信息"},
      .list_caption = "慰问记录",
      .numbering = MemberRecordNumber("WW", 3, kMember),
      .fields =
          {
              DateField("慰问日期").Required(),
              TextField("慰问地点"),
              TextField("慰问原因").Wide().Required(),
              TextField("执行慰问人").Required(),
              TextField("慰问礼品").Span(2),
              TextField("备注").Wide(),
          },
      .list_columns = WithoutMemberNumber(db::kCondolences),
      .delete_while_editing = true,
      .batch = {"CondolenceBatchWindow", "批量慰问记录",
                "批量保存完成！如要修改已录入的信息，请选择一条数据进入慰问记录管理。",
                MemberRecordNumber("WW", 4, kTable)},
  };
}

// The end date is required even while 当前状态 is 进行中, so assistance that is still running needs an
// expected end. The category and the state are neither required nor PickOnly: they may be blank or
// hold a text outside the lists, and code that compares them must allow for that. As with
// discipline, the batch numbers by year and the window within the member.
RecordKind AssistanceRecords() {
  return {
      .table = db::kAssistance,
      .window_name = "AssistanceRecordsWindow",
      .caption = "帮扶记录管理",
      .header = {.number_box = "党员编号"},
      .list_caption = "帮扶记录",
      .numbering = MemberRecordNumber("BF", 3, kMember),
      .fields =
          {
              DateField("起始时间").Required().PickOnly(),
              DateField("截止时间").Required().PickOnly(),
              TextField("帮扶对象姓名").Required(),
              EditCombo("帮扶对象类别", {"在职会员", "在职非会员", "离退休会员", "离退休非会员"}),
              EditCombo("当前状态", {"进行中", "已结束"}),
              MemoField("帮扶内容").Required(),
              TextField("其他说明").Wide(),
          },
      .batch = {.window_name = "AssistanceBatchWindow",
                .caption = "批量帮扶记录",
                .numbering = YearlyRecordNumber("BF")},
  };
}

}  // namespace quorvane::records
