/*
 * Builds the tables of commands that the member window offers, as pages of groups and as a menu.
 * Small makers such as Plain, ForCurrentMember and LaunchRecordWindow fill in a MemberCommand, and
 * Renamed and Refreshing adjust one that is already made. Building a table opens nothing: each
 * entry only carries handlers and conditions, which MemberCommand::Run goes through when the
 * command is used. Work that depends on the state of the window therefore sits inside a handler or
 * an `admits` function, not in the table.
 */
#include "members/member_commands.h"

#include "db/members.h"
#include "dues/dues_preset_window.h"
#include "dues/member_dues_history_window.h"
#include "dues/member_fees_window.h"
#include "dues/payment_registration_window.h"
#include "finance/member_statistics_chart_window.h"
#include "finance/member_statistics_table_window.h"
#include "members/assign_manager_window.h"
#include "members/custom_roster_window.h"
#include "members/death_registration_window.h"
#include "members/family_status_window.h"
#include "members/grid_columns_config_window.h"
#include "members/import/excel_new_data_import_window.h"
#include "members/import/excel_update_import_window.h"
#include "members/member_batch_edit_window.h"
#include "members/member_export_window.h"
#include "members/member_exports.h"
#include "members/member_management_window.h"
#include "members/member_prints.h"
#include "members/member_status.h"
#include "members/member_union_adjust_window.h"
#include "members/person_details_window.h"
#include "members/person_edit_window.h"
#include "records/batch_record_window.h"
#include "records/career/appointment_records_window.h"
#include "records/career/career_records.h"
#include "records/career/evaluation_summary.h"
#include "records/career/transfer_out_window.h"
#include "records/conduct/conduct_records.h"
#include "records/conduct/conduct_summaries.h"
#include "records/member_record_window.h"
#include "records/record_summary_window.h"

namespace quorvane::members {
namespace {

using Access = MemberCommand::Access;
using Handler = MemberCommand::Handler;
using enum MemberCommand::Needs::Kind;

constexpr char kTickMembers[] = "请在右侧的选择列对应选择要操作的会员！";
constexpr char kNoMemberRow[] = "当前可能没有数据被选择或没有数据可操作!";

// The sentence supplies the word for the right itself, so the subject goes without it: 缴费登记 gives
// 你不具备缴费登记的权限，请联系管理员授权！
Access Lacks(Right right, const QString& subject) {
  return {right, QString("你不具备%1的权限，请联系管理员授权！").arg(subject)};
}

// Unlike in Lacks, the subject must name the right in full: 添加会员权 gives 对不起，你没有添加会员权，请联系管理员授予。
Access Sorry(Right right, const QString& subject) {
  return {right, QString("对不起，你没有%1，请联系管理员授予。").arg(subject)};
}

// Only the window class is named by the caller; the argument types are deduced. The arguments are
// copied into the handler when the table is built and used again at each run, so a value that must
// be read at the time of the click needs a handler of its own, as in OpenRoster.
template <class Opened, class... Arguments>
Handler Opens(Arguments... arguments) {
  return [=](MemberManagementWindow& window) { window.Open<Opened>(arguments...); };
}

// `needs` keeps its default of kNothing, so Run neither gathers ticks nor asks for a current
// member.
MemberCommand Plain(const QString& caption, const QString& icon, const std::optional<Access>& access,
                    Handler run) {
  return {.caption = caption, .icon = icon, .access = access, .run = std::move(run)};
}

// Run refuses with `missing` when there is no current member. Ticks play no part here, even when
// several members are ticked.
MemberCommand ForCurrentMember(const QString& caption, const QString& icon,
                               const std::optional<Access>& access, Handler run,
                               const QString& missing = kNothingSelected) {
  return {.caption = caption,
          .icon = icon,
          .access = access,
          .needs = {kCurrentMember, missing},
          .run = std::move(run)};
}

// One command with two windows: several ticked members open the batch window, while one ticked
// member, or else the current one, opens the window for a single member. Run asks the question
// only in the batch case. The caption goes into that question, so it has to read well there too.
MemberCommand LaunchRecordWindow(const QString& caption, const QString& icon, const Access& access,
                                 const records::RecordKind& kind) {
  return {
      .caption = caption,
      .icon = icon,
      .access = access,
      .needs = {kOneOrMany},
      .question =
          QString(
              "即将进入批量登记%1界面，请确保要对所选全部人员作相同的操作！现在请确认是否要进行批量操作？")
              .arg(caption),
      .run = Opens<records::MemberRecordWindow>(kind),
      .run_batch = Opens<records::BatchRecordWindow>(kind)};
}

// For kinds of records that are offered for the current member only, without a batch window.
Handler OpensRecords(const records::RecordKind& kind) { return Opens<records::MemberRecordWindow>(kind); }

// A summary needs no selected member. Callers pass it the same Access as the command for its
// records, so that one right governs both.
MemberCommand Summary(const QString& caption, const Access& access, const records::SummaryKind& kind) {
  return Plain(caption, "view-list-details", access, Opens<records::RecordSummaryWindow>(kind));
}

// `name` takes the caption by default when a command is made. This replaces the name alone, and
// the caption stays as shown.
MemberCommand Renamed(const QString& name, MemberCommand command) {
  command.name = name;
  return command;
}

// Run emits RefreshMemberList after the handler has returned. Handlers that emit it themselves,
// such as DeleteTicked, go without this.
MemberCommand Refreshing(MemberCommand command) {
  command.refreshes = true;
  return command;
}

// Comes on top of the right in `access`, which Run tests first. It either refuses with a text or
// admits, and never stops silently.
bool OnlyTheAdministrator(MemberManagementWindow& window) {
  RefuseIf(!window.Station().Login.IsAdministrator(), "此操作须高度谨慎！只有admin用户可以执行批量修改！");
  return true;
}

// Refuses when the list shows the tab of the deceased or when the stored status of the current
// member says so. Run calls this before it checks that there is a current member, so a member that
// is not found has to pass here; an empty number is then refused by `needs`.
bool NotForTheDeceased(MemberManagementWindow& window) {
  const auto member = db::FindMember(window.Db(), window.Station().CurrentMemberNumber, {"在册状态"});
  RefuseIf(window.ShowsTabOfTheDeceased() || (member && (*member)[0] == db::kDeceased),
           "转出管理不能针对亡故会员！");
  return true;
}

// Only the first tab, number 0, is admitted. A "no" to the question returns false, which ends the
// command without a message. Since this is an `admits` function, the question comes before Run
// gathers and checks the ticks.
bool ReadyForDuesPreset(MemberManagementWindow& window) {
  RefuseIf(window.MemberListTab() != 0, "只能对在册的在职在册会员进行缴费预置，请在下方选择相应的选项卡！");
  return window.Confirm("执行此操作前，请确保每一个会员的 每月应缴会费 均大于0！ 现在是否继续进行缴费预置？");
}

// Run has already gathered the ticks, found at least one and asked the question. The list is
// refreshed only when window.Run gives true, which is why the command does not set `refreshes`.
void DeleteTicked(MemberManagementWindow& window) {
  Workstation& station = window.Station();
  if (window.Run([&] { SoftDeleteMembers(window.Db(), station.CheckedMemberNumbers); }, kDeleteFailed)) {
    Q_EMIT station.RefreshMemberList();
  }
}

void ReturnTickedToRegister(MemberManagementWindow& window) {
  Workstation& station = window.Station();
  // The rights are checked before the question, so nobody confirms a step that is then refused.
  // The question stands here and not in the command's `question`, because Run would ask that one
  // before this handler starts.
  RequireRightsToRestore(window.Db(), station.Login, station.CheckedMemberNumbers);
  if (!window.Confirm("确定要恢复当前选中的全部会员为在册状态么？")) return;
  if (window.Run([&] { RestoreToRegister(window.Db(), station.Login, station.CheckedMemberNumbers); },
                 kSaveFailed)) {
    Q_EMIT station.RefreshMemberList();
  }
}

void PrintSheet(MemberManagementWindow& window) {
  PrintMemberSheet(window, window.Station().CurrentMemberNumber);
}

// Works on the query behind the list, not on the ticked members, so the command needs no
// selection.
void PrintCards(MemberManagementWindow& window) { PrintMemberCards(window, window.ListQuery()); }

// Query, columns and caption are read when the command runs, so the roster follows the tab shown
// at that moment. Opens would need them while the table is built, when there is no window to ask.
void OpenRoster(MemberManagementWindow& window) {
  window.Open<CustomRosterWindow>(window.ListQuery(), window.ListColumns(),
                                  window.TabCaptions()[window.MemberListTab()]);
}

// Adding and modifying are wrapped in Refreshing, whereas DeleteTicked and MemberBatchEditWindow
// refresh the list on their own. 批量修改 has the most conditions: the right to modify, then the
// administrator's login, then at least one tick, then the question.
CommandGroup MemberCommands() {
  const Access modify = Sorry(RightMemberModify, "修改会员权");
  return {"会员",
          {
              Refreshing(Plain("添加会员", "list-add-user", Sorry(RightMemberAdd, "添加会员权"),
                               Opens<PersonEditWindow>(PersonEditMode::kAdd))),
              Refreshing(ForCurrentMember("修改会员", "user-properties", modify,
                                          Opens<PersonEditWindow>(PersonEditMode::kModify), kNoMemberRow)),
              {.caption = "删除会员",
               .icon = "list-remove-user",
               .access = Sorry(RightMemberDelete, "删除会员权"),
               .needs = {kTickedMembers, "请在右侧选择要删除的会员！"},
               .question = "确定要删除当前选中的全部会员信息么？",
               .run = DeleteTicked},
              {.caption = "批量修改",
               .icon = "document-edit",
               .access = modify,
               .admits = OnlyTheAdministrator,
               .needs = {kTickedMembers, "请在右侧的选择列对应选择要操作的学生！"},
               .question = "确定要对当前所选全部学生进行批量修改么？",
               .run = Opens<MemberBatchEditWindow>()},
          }};
}

// Three of these act on the ticked members and refresh the list afterwards. 转出管理 takes the current
// member instead, and NotForTheDeceased is tested before that member is required.
CommandGroup MembershipCommands() {
  return {"会籍",
          {
              {.caption = "所属工会调整",
               .icon = "view-list-tree",
               .access = Sorry(RightOrganisationAdjust, "会所所属工会部门调整权"),
               .needs = {kTickedMembers, "请在表单最右侧选择列至少选择一名会员!"},
               .run = Opens<MemberUnionAdjustWindow>(),
               .refreshes = true},
              {.caption = "指派管理人",
               .icon = "im-user",
               .access = Sorry(RightAssignManager, "指派管理人的权限"),
               .needs = {kTickedMembers, kTickMembers},
               .run = Opens<AssignManagerWindow>(),
               .refreshes = true},
              {.caption = "转出管理",
               .icon = "system-log-out",
               .access = Sorry(RightTransferOut, "转出登记权"),
               .admits = NotForTheDeceased,
               .needs = {kCurrentMember},
               .run = Opens<records::TransferOutWindow>()},
              {.caption = "亡故登记",
               .icon = "im-user-offline",
               .access = Sorry(RightDeathRegistration, "会员亡故管理权"),
               .needs = {kTickedMembers, kTickMembers},
               .question = "确定要将当前选择的全部会员标注为亡故状态么？",
               .run = Opens<DeathRegistrationWindow>(),
               .refreshes = true},
          }};
}

// Offered on two pages, and so under two names.
CommandGroup DuesCommands(const QString& name_suffix = {}) {
  CommandGroup group = {
      "会费",
      {
          ForCurrentMember("会费登记", "wallet-open", Lacks(RightPaymentRegistration, "缴费登记"),
                           Opens<dues::PaymentRegistrationWindow>()),
          {.caption = "会费预置",
           .icon = "view-calendar-month",
           .access = Lacks(RightDuesPreset, "缴费预置管理"),
           .admits = ReadyForDuesPreset,
           .needs = {kTickedMembers, "请在表单最右侧列 至少选择一项！"},
           .run = Opens<dues::DuesPresetWindow>()},
          ForCurrentMember("会费历史", "view-history", Lacks(RightPaymentRecords, "会员缴费记录管理"),
                           Opens<dues::MemberDuesHistoryWindow>()),
      }};
  // Only the name gets the suffix: with "1", 会费登记 is named 会费登记1 but keeps its caption. Without a
  // suffix the names stay equal to the captions.
  for (MemberCommand& command : group.commands) command.name += name_suffix;
  return group;
}

// The empty braces leave `access` unset, so Run tests no right and begins with the selection.
CommandGroup OtherFeeCommands() {
  return {"其他缴费",
          {ForCurrentMember("其他费管理", "view-financial-list", {}, Opens<dues::MemberFeesWindow>(),
                            "请先选择表单中的会员！")}};
}

// Both windows open without a right or a selected member.
CommandGroup StatisticsCommands() {
  return {"统计",
          {
              Plain("会员统计表", "table", {}, Opens<finance::MemberStatisticsTableWindow>()),
              Plain("会员统计图", "office-chart-pie", {}, Opens<finance::MemberStatisticsChartWindow>()),
          }};
}

CommandGroup ListCommands() {
  return {"表单",
          {
              Renamed("人个信息表", ForCurrentMember("个人信息表", "document-print", {}, PrintSheet,
                                                     "请先在表单中选中相应的会员！")),
              Plain("表项配置", "configure", {},
                    [](MemberManagementWindow& window) {
                      // The captions are asked of the window at each run, which Opens could not
                      // do, as it fixes its arguments while the table is built.
                      window.Open<GridColumnsConfigWindow>(window.TabCaptions());
                    }),
          }};
}

// All three work on the current member alone; ticks do not lead to a batch here.
CommandGroup PersonalRecordCommands() {
  return {"个人与家庭",
          {
              ForCurrentMember("简历管理", "view-pim-journal", Lacks(RightResume, "简历管理"),
                               OpensRecords(records::ResumeRecords())),
              ForCurrentMember("家庭成员", "group", Lacks(RightFamilyMembers, "家庭成员管理"),
                               OpensRecords(records::FamilyMemberRecords())),
              ForCurrentMember("当前家庭状况", "go-home", Lacks(RightEconomicStatus, "会员经济状况管理"),
                               Opens<FamilyStatusWindow>()),
          }};
}

// Training, investigation and interview records can be entered for several ticked members at once,
// while appointments and political reviews go by the current member. The refusal for training is
// written out because its wording fits neither Lacks nor Sorry.
CommandGroup CareerCommands() {
  return {"任用与培养",
          {
              ForCurrentMember("任职记录", "user-identity", Lacks(RightAppointment, "任职管理"),
                               Opens<records::AppointmentRecordsWindow>()),
              LaunchRecordWindow("培训记录", "view-presentation",
                                 {RightTraining, "你不具备培训管理权，请联系管理员授予！"},
                                 records::TrainingRecords()),
              LaunchRecordWindow("考察记录", "edit-find-user", Lacks(RightInvestigation, "考察管理"),
                                 records::InvestigationRecords()),
              ForCurrentMember("政审管理", "view-certificate", Lacks(RightPoliticalReview, "政审管理"),
                               OpensRecords(records::PoliticalReviewRecords())),
              LaunchRecordWindow("被谈话记录", "dialog-messages", Lacks(RightInterview, "谈话管理"),
                                 records::InterviewRecords()),
          }};
}

// Each right is made once and shared by a pair, the records and their summary, so a change of its
// text reaches both commands. The records follow the selection and may open the batch window; the
// summaries ignore it.
CommandGroup ConductCommands() {
  const Access evaluation = Lacks(RightEvaluation, "考评管理");
  const Access rewards = Lacks(RightRewardPunishment, "奖惩管理");
  const Access attendance = Lacks(RightAttendance, "考勤管理");
  const Access discipline = Lacks(RightDiscipline, "违纪管理");
  return {"考核与奖惩",
          {
              LaunchRecordWindow("考评记录", "view-task", evaluation, records::EvaluationRecords()),
              Summary("考评汇总", evaluation, records::EvaluationSummary()),
              LaunchRecordWindow("奖惩记录", "games-highscores", rewards, records::RewardPunishmentRecords()),
              Summary("奖惩汇总", rewards, records::RewardPunishmentSummary()),
              LaunchRecordWindow("考勤记录", "chronometer", attendance, records::AttendanceRecords()),
              Summary("考勤汇总", attendance, records::AttendanceSummary()),
              LaunchRecordWindow("违纪记录", "flag", discipline, records::DisciplineRecords()),
              Summary("违纪汇总", discipline, records::DisciplineSummary()),
          }};
}

// Renamed acts on a finished command, so the batch question still speaks of 受慰问记录, the caption,
// although the name is 慰问记录.
CommandGroup WelfareCommands() {
  const Access condolence = Lacks(RightCondolence, "慰问管理");
  const Access assistance = Lacks(RightAssistance, "帮扶管理");
  return {"慰问与帮扶",
          {
              Renamed("慰问记录",
                      LaunchRecordWindow("受慰问记录", "love", condolence, records::CondolenceRecords())),
              Summary("慰问汇总", condolence, records::CondolenceSummary()),
              LaunchRecordWindow("帮扶记录", "help-donate", assistance, records::AssistanceRecords()),
              Summary("帮扶汇总", assistance, records::AssistanceSummary()),
          }};
}

// Both commands share one right and need no selection. MemberImportTarget() is called while the
// table is built, and each handler keeps its own copy of the result.
CommandGroup ImportCommands() {
  const Access access = Sorry(RightMemberImport, "导入会员权");
  return {"导入",
          {
              Renamed("导入会员", Plain("追加导入会员", "document-import", access,
                                        Opens<ExcelNewDataImportWindow>(MemberImportTarget()))),
              Renamed("导入更新数据", Plain("导入EXCEL数据", "document-replace", access,
                                            Opens<ExcelUpdateImportWindow>(MemberImportTarget()))),
          }};
}

// The first three pass a function as the handler directly, and the last opens a window. All are
// made by Plain, so Run gathers no ticks even for 表单选择导出 and leaves the choice of members to
// ExportCheckedMembers.
CommandGroup ExportCommands() {
  const Access access = Sorry(RightMemberExport, "导出会员权");
  return {"导出",
          {
              Renamed("导出学生", Plain("导出表单", "document-export", access, ExportMemberGrid)),
              Plain("表单选择导出", "checkbox", access, ExportCheckedMembers),
              Plain("从数据库导出", "server-database", access, ExportAllMembers),
              Plain("自定义导出", "view-filter", access, Opens<MemberExportWindow>()),
          }};
}

}  // namespace

// Builds the whole table anew at each call. The dues group stands on two pages, and the "1" keeps
// the names of its second set apart from the first.
QList<CommandPage> CommandPages() {
  return {
      {"主页",
       {MemberCommands(), MembershipCommands(), DuesCommands(), StatisticsCommands(), ListCommands()}},
      {"档案记录", {PersonalRecordCommands(), CareerCommands(), WelfareCommands()}},
      {"考核奖惩", {ConductCommands()}},
      {"缴费管理", {DuesCommands("1"), OtherFeeCommands()}},
      {"导入导出", {ImportCommands(), ExportCommands()}},
  };
}

// 恢复为在册会员 sets neither `access` nor `question`, because ReturnTickedToRegister checks the rights
// for the ticked members and then asks. Run still makes sure beforehand that something is ticked.
QList<MemberCommand> MenuCommands() {
  return {
      Plain("打印会员名册", "document-print", {}, OpenRoster),
      ShowPersonDetailsCommand(),
      Plain("打印会员证牌", "view-pim-contacts", {}, PrintCards),
      {.caption = "恢复为在册会员",
       .icon = "edit-undo",
       .needs = {kTickedMembers, "请在右侧选择要恢复为在册状态的会员！"},
       .run = ReturnTickedToRegister},
  };
}

// Stands outside the unnamed namespace, so this one command can be had without the rest of the
// menu. It tests no right, only that there is a current member.
MemberCommand ShowPersonDetailsCommand() {
  return ForCurrentMember("查看当前会员详情", "user-identity", {}, Opens<PersonDetailsWindow>(),
                          kNoMemberRow);
}

}  // namespace quorvane::members
