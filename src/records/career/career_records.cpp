/*
 * Describes each career history as data: its table, the window's texts, the numbering, the fields
 * and the settings in which one kind differs from another. The functions build a new RecordKind on
 * each call and read no records themselves; an item source made by ItemsOf runs its query only
 * when it is called with a workstation. Field names are column names, and the appointment window,
 * the transfer window, the letters and the evaluation sheet look values up by the same strings, so
 * a column renamed here has to be renamed there too.
 */
#include "records/career/career_records.h"

#include "common/choices.h"
#include "records/career/evaluation_sheet.h"
#include "records/career/letters.h"

namespace quorvane::records {
namespace {

using enum RecordNumbering::Scope;

// Far beyond any scale of marks, and small enough that the sums of all members' scores stay computable. An
// item that deducts marks scores below zero.
const Decimal kHighestScore = Decimal::FromMillionths(99'999'990'000);

// The returned function holds its own copy of the query, because callers pass a temporary that is
// gone by the time the function runs. It reads again on each call, so items added in the meantime
// are found.
ItemSource ItemsOf(const Query& query) {
  return [query](Workstation& workstation) { return workstation.MainConnection.Read(query).Texts(); };
}

}  // namespace

// The categories table serves twice: the 考察类别 combo takes its items from it, in sorted order, and
// the options entry names it as the list to be maintained. Both must go on naming the same table
// and column, or edited categories would not turn up in the combo.
RecordKind InvestigationRecords() {
  const Table& categories = db::kInvestigationCategories;
  return {
      .table = db::kInvestigations,
      .window_name = "InvestigationRecordsWindow",
      .caption = "考察记录",
      .list_caption = "考察记录",
      .numbering = YearlyRecordNumber("KC"),
      .fields =
          {
              DateField("考察日期").Required(),
              HistoryCombo(db::kInvestigations, "考察人").Required(),
              EditCombo("考察类别")
                  .From(ItemsOf(Select(categories).Columns({"考察类别"}).OrderBy("考察类别")))
                  .Required(),
              MemoField("考察内容").Span(2).Required(),
              MemoField("考察意见").Span(2).Required(),
              TextField("备注").Wide(),
          },
      .fields_across = 4,
      .list_columns = WithoutMemberNumber(db::kInvestigations),
      .delete_while_editing = true,
      .options = OptionList{"InvestigationCategoriesWindow", "考察类别设置", categories, "考察类别"},
      .batch = {"InvestigationBatchWindow", "批量考察记录"},
  };
}

// 培训学时 is required but its range starts at 0, so a training without counted hours is entered as 0
// and not left blank. The batch has a closing text of its own, which sends the user to this kind's
// window for corrections.
RecordKind TrainingRecords() {
  return {
      .table = db::kTraining,
      .window_name = "TrainingRecordsWindow",
      .caption = "培训记录管理",
      .list_caption = "培训记录",
      .numbering = YearlyRecordNumber("PX"),
      .fields = {DateField("起始时间").Required().PickOnly(),
                 DateField("截止时间").Labelled("载止时间").Required().PickOnly(), TextField("培训地点"),
                 HistoryCombo(db::kTraining, "施训单位"), WholeNumber("培训学时", {0, 9999}).Required(),
                 MemoField("培训内容").Labelled("增训内容").Required(), TextField("其他说明").Wide()},
      .batch = {"TrainingBatchWindow", "批量培训登记",
                "批量保存完成！如要修改已录入的信息，请选择一条数据进入培训记录管理。"},
  };
}

// 批文附件 is read-only because its text has to come from AppointmentRecordsWindow, which sets it when
// a file is chosen, uploaded or saved. The field must stay in this list: the window's Store
// expects its column among the values. The record number, with its prefix ZW, also becomes the
// name of the attached file.
RecordKind AppointmentRecords() {
  return {
      .table = db::kAppointments,
      .window_name = "AppointmentRecordsWindow",
      .caption = "任职记录管理",
      .header = {.number_box = "党员编号"},
      .list_caption = "任职记录",
      .numbering = YearlyRecordNumber("ZW"),
      .fields =
          {
              DateField("起始时间").Required().PickOnly(),
              DateField("截止时间").Required().PickOnly(),
              TextField("任职单位"),
              HistoryCombo(db::kAppointments, "所任职务").Required(),
              DateField("批复时间").Labelled("任职批复时间").PickOnly(),
              HistoryCombo(db::kAppointments, "批复单位").Labelled("任职批复单位"),
              TextField("批文字号"),
              TextField("其他说明"),
              TextField("批文附件").ReadOnly().Wide(),
          },
  };
}

// kHighestScore is 99,999,990,000 millionths, that is 99999.99, so a score may lie between
// -99999.99 and 99999.99. The item has to stay PickOnly and drawn from kEvaluationItems, since the
// evaluation summary leaves out a score whose item is not in that table. The summary also groups
// by 考评执行日期, the field that dated_today names.
RecordKind EvaluationRecords() {
  const Table& items = db::kEvaluationItems;
  return {
      .table = db::kEvaluations,
      .window_name = "EvaluationRecordsWindow",
      .caption = "会员考评记录",
      .header = {.number_box = "党员编号"},
      .list_caption = "历史考评记录",
      .numbering = YearlyRecordNumber("KP"),
      .fields =
          {
              DateField("考评执行日期").PickOnly(),
              DateField("考评起始日期").Labelled("起始日期").Required().PickOnly(),
              DateField("考评截止日期").Labelled("截止日期").Required().PickOnly(),
              EditCombo("考评项目").From(ItemsOf(Select(items).Columns({"考评项目"}))).Required().PickOnly(),
              TextField("考评结果"),
              DecimalNumber("考评得分", {-kHighestScore, kHighestScore}, 2).Accepting(kDecimalKeys),
              TextField("备注").Labelled("备注说明").Wide(),
          },
      .fields_across = 4,
      .dated_today = "考评执行日期",
      .totals = {"考评得分"},
      .delete_while_editing = true,
      .options = OptionList{"EvaluationItemsWindow", "考评项目设置", items, "考评项目"},
      .commands = {{"按钮_打印考评报表", "打印考评报表",
                    [](Window& window, const QString& member, const QString&) {
                      // The sheet covers all of the member's evaluations, so the number of the
                      // selected record is not used.
                      PrintEvaluationSheet(window, member);
                    }}},
      .batch = {"EvaluationBatchWindow", "批量会员考评记录"},
  };
}

// The list leaves out the member's number, which would be the same in each row, as the window
// shows the records of one member.
RecordKind ResumeRecords() {
  return {
      .table = db::kResumes,
      .window_name = "ResumeWindow",
      .caption = "简历管理",
      .list_caption = "简历明细",
      .numbering = MemberRecordNumber("JL", 2, kMember),
      .fields =
          {
              DateField("起始日期").Required(),
              DateField("截止日期").Required(),
              TextField("所在单位").Span(2).Required(),
              TextField("证明人"),
              MemoField("经历内容").Required(),
          },
      .list_columns = WithoutMemberNumber(db::kResumes),
      .delete_while_editing = true,
      .retried_open = true,
  };
}

RecordKind FamilyMemberRecords() {
  // These are suggestions: the combo is not PickOnly, so a relation that is not listed, such as a
  // sister, can still be typed.
  const QStringList relations = {"父亲", "母亲", "丈夫", "妻子", "儿子", "女儿", "爷爷", "奶奶",
                                 "孙子", "孙女", "伯伯", "叔叔", "姑妈", "舅舅", "阿姨"};
  // 性别 and 政治面貌 start out filled in, so a new record that is saved without touching them holds 男
  // and 中共党员.
  return {
      .table = db::kFamilyMembers,
      .window_name = "FamilyMembersWindow",
      .caption = "家庭成员管理",
      .list_caption = "已有成员列表",
      .numbering = MemberRecordNumber("CY", 2, kMember),
      .fields =
          {
              EditCombo("称谓", relations).Required(),
              TextField("姓名").Named("成员姓名").Required(),
              DateField("出生时间"),
              ChoiceField("性别", Sexes()).Initially("男"),
              ChoiceField("民族").From(EthnicGroups),
              ChoiceField("政治面貌", PoliticalStatuses()).Initially("中共党员"),
              TextField("文化程度"),
              TextField("工作单位及职务"),
          },
      .list_columns = WithoutMemberNumber(db::kFamilyMembers),
      .retried_open = true,
  };
}

RecordKind PoliticalReviewRecords() {
  // Each entry names a pair, such as 父子, and not one person as in the family list. The letter
  // prints the chosen text unchanged, so the wording here is the wording on paper.
  const QStringList relations = {"父子", "母子", "父女", "母女", "兄弟", "姐妹", "兄妹", "姐弟"};
  const QStringList schooling = {"博士研究生",   "硕士研究生", "本科", "大专",
                                 "高中（中专）", "初中",       "小学", "无"};
  // Separate from PoliticalStatuses(), which the family records use; a change to one list does not
  // reach the other.
  const QStringList statuses = {"中共党员", "民主党派党员", "无党派人士", "群众", "共青团员"};
  // The names in never_locked must match columns in the field list. The last text of the command
  // is for the case that no record is selected, as the letter is printed for one particular
  // review.
  return {
      .table = db::kPoliticalReviews,
      .window_name = "PoliticalReviewWindow",
      .caption = "政审管理",
      .header = {.caption = "被考察人信息"},
      .list_caption = "政审记录",
      .editor_caption = "录入政审对象信息",
      .numbering = YearlyRecordNumber("ZS"),
      .fields =
          {
              TextField("政审对象").Required(),
              EditCombo("与被考察人关系", relations).Required().PickOnly(),
              EditCombo("性别", Sexes()).Required().PickOnly(),
              EditCombo("民族").From(EthnicGroups).Required().PickOnly(),
              DateField("出生日期").Required(),
              EditCombo("文化程度", schooling).Required().PickOnly(),
              EditCombo("政治面貌", statuses).PickOnly(),
              TextField("现居住地").Span(2).Required(),
              TextField("政审单位").Span(2).Required(),
              EditCombo("政审结果", {"合格", "不合格"}).PickOnly(),
          },
      .fields_across = 4,
      .never_locked = {"文化程度", "政治面貌", "政审结果"},
      .delete_while_editing = true,
      .commands = {{"按钮_打印政审表", "打印政审表", PrintPoliticalReviewLetter,
                    "当前没有政审对象被选中，不能打印政审表！"}},
  };
}

// 转出组织名称 is read-only because the picker in TransferOutWindow fills it. The matching 转出组织ID is no
// field here: the window's Store adds it to the values, and only after a pick. The introduction
// letter finds the organisation's address and telephone by that ID, so a name typed by hand would
// not be enough.
RecordKind TransferOutRecords() {
  return {
      .table = db::kTransfersOut,
      .window_name = "TransferOutWindow",
      .caption = "转出管理",
      .header = {.caption = "转出会员基本信息"},
      .list_caption = "转出记录",
      .editor_caption = "录入转出信息",
      .numbering = YearlyRecordNumber("ZC"),
      .number_label = "转出记录编号",
      .fields =
          {
              DateField("转出时间").Required(),
              HistoryCombo(db::kTransfersOut, "接收组织名称").Required(),
              TextField("转出组织名称").ReadOnly().Span(2).Required(),
              HistoryCombo(db::kTransfersOut, "档案转往单位"),
              HistoryCombo(db::kTransfersOut, "转出经办人"),
              HistoryCombo(db::kTransfersOut, "介绍信领取人"),
              TextField("备注"),
          },
      .delete_while_editing = true,
      .nothing_to_modify = "当前没有数据可修改，请点新增添加新数据！",
      .commands = {{"按钮_打印介绍信", "打印介绍信", PrintIntroductionLetter,
                    "当前表单中没有被选中的数据，不能执行此操作！"}},
  };
}

}  // namespace quorvane::records
