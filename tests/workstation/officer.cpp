/*
 * Plays an officer who fills in one real window per job and then presses its last button on
 * demand. Prepare looks the job up by name, and the job's method opens the window, enters the
 * input and returns an Ending that tells Save which button to click and how success shows. The
 * officer is also the workstation's desktop: he confirms every question, picks the file set
 * beforehand and collects the messages that Save reports.
 */
#include "officer.h"

#include <QComboBox>

#include "app/database_backup_window.h"
#include "app/database_restore_window.h"
#include "db/set_up.h"
#include "dues/payment_registration_window.h"
#include "dues/receipt_print_mode_window.h"
#include "finance/finance_entry_edit_window.h"
#include "finance/finance_file.h"
#include "members/person_edit_window.h"
#include "records/batch_record_window.h"
#include "records/career/appointment_records_window.h"
#include "records/career/career_records.h"

namespace quorvane {
namespace {

constexpr char kSave[] = "按钮_保存";

void FillTraining(QWidget& window, const QString& content) {
  PickDate(window, "日期框_起始时间", {2026, 3, 2});
  PickDate(window, "日期框_截止时间", {2026, 3, 6});
  Type(window, "编辑框_施训单位", "市总工会");
  Type(window, "编辑框_培训内容", content);
  Type(window, "编辑框_培训学时", "12");
}

// Picks the month by its place in the list, whatever its caption: "3" chooses the item at index 2.
void ChooseMonth(QWidget& window, const QString& combo, const QString& month) {
  Choose(window, combo, Find<QComboBox>(window, combo).itemText(month.toInt() - 1));
}

}  // namespace

// The workstation gets this object as its desktop, so its messages, questions and file dialogs
// come to the overrides of this class.
Officer::Officer(const QString& home, const ConnectionSettings& settings)
    : station_(ProgramFolder(home), *this, clock_) {
  station_.Settings = settings;
  station_.ConnectDatabase();
  station_.Login = {db::kAdministratorName, "GL0001"};
}

void Officer::Prepare(const QString& job, const QStringList& input) {
  const std::map<QString, Ending (Officer::*)(const QStringList&)> jobs = {
      {"member", &Officer::AddMember},     {"dues", &Officer::RegisterDues},
      {"record", &Officer::AddRecord},     {"batch", &Officer::AddBatch},
      {"income", &Officer::BookIncome},    {"attachment", &Officer::Attach},
      {"backup", &Officer::BackUp},        {"restore", &Officer::Restore},
      {"preview", &Officer::TogglePreview}};
  // The last job's window goes before the next job changes the state of the workstation that it
  // was opened on. An unknown job name makes at() throw.
  window_.reset();
  ending_ = (this->*jobs.at(job))(input);
}

QStringList Officer::Save() {
  // Inform appends, so both texts must start empty for each click. The window itself stays as it
  // is, which lets the same input be saved again after a failure.
  message_ = detail_ = {};
  Click(*window_, ending_.button);
  // The message has to match in full. If a click brings a second message, the joined text no
  // longer equals the expected one and the answer is "undone".
  const bool done =
      ending_.success.isEmpty() ? !IsEnabled(*window_, ending_.button) : message_ == ending_.success;
  return {done ? "done" : "undone", ending_.number_box.isEmpty() ? "" : TextOf(*window_, ending_.number_box),
          message_, detail_};
}

void Officer::Inform(QWidget*, const QString& message, const QString& detail) {
  message_ += message;
  // The answer travels as one line with tabs between its fields, so line breaks and tabs in the
  // detail are turned into single spaces.
  detail_ += detail.simplified();
}

template <class Opened, class... Arguments>
QWidget& Officer::Open(Arguments&&... arguments) {
  // The window is held by window_, so the reference that is returned holds until the next Prepare.
  window_ = std::make_unique<Opened>(station_, nullptr, std::forward<Arguments>(arguments)...);
  window_->show();
  return *window_;
}

Officer::Ending Officer::AddMember(const QStringList& input) {
  QWidget& window = Open<members::PersonEditWindow>(members::PersonEditMode::kAdd);
  Type(window, "编辑框_姓名", input[0]);
  Choose(window, "组合框_当前身份", "S01*在职会员");
  Type(window, "编辑框_入会时间", "2020-3-5");
  return {.button = kSave, .number_box = "编辑框_会员编号"};
}

Officer::Ending Officer::RegisterDues(const QStringList& input) {
  // Open passes no member to the window, so the number has to be on the workstation before the
  // window is made.
  station_.CurrentMemberNumber = input[0];
  QWidget& window = Open<dues::PaymentRegistrationWindow>();
  ChooseMonth(window, "组合框_起始月份", input[1]);
  ChooseMonth(window, "组合框_截止月份", input[2]);
  Type(window, "编辑框_月缴金额", "25");
  Type(window, "编辑框_备注", input[3]);
  // With no success text here, Save takes the locked button as the sign that the payment was
  // stored.
  return {"按钮_保存缴费记录"};
}

Officer::Ending Officer::AddRecord(const QStringList& input) {
  station_.CurrentMemberNumber = input[0];
  QWidget& window = Open<records::MemberRecordWindow>(records::TrainingRecords());
  Click(window, "按钮_新增");
  FillTraining(window, input[1]);
  return {.button = kSave, .number_box = "编辑框_记录编号"};
}

Officer::Ending Officer::AddBatch(const QStringList& input) {
  // Checks every member in the database, so one save has to write a record for each of them.
  station_.CheckedMemberNumbers =
      station_.MainConnection.Read(Select(db::kMembers).Columns({"会员编号"})).Texts();
  FillTraining(Open<records::BatchRecordWindow>(records::TrainingRecords()), input[0]);
  return {kSave, "批量保存完成！如要修改已录入的信息，请选择一条数据进入培训记录管理。"};
}

Officer::Ending Officer::BookIncome(const QStringList& input) {
  finance::OpenFinanceFile(cash_book_, station_.Folder);
  QWidget& window =
      Open<finance::FinanceEntryEditWindow>(cash_book_, finance::FinanceEditorOpenMode::kNewEntry);
  Type(window, "编辑框_发生日期", "2026-5-18");
  Choose(window, "组合框_收支类别", "收入");
  Choose(window, "组合框_经费类别", "会费收入");
  Type(window, "编辑框_发生金额", input[0]);
  return {kSave, "数据保存成功！"};
}

Officer::Ending Officer::Attach(const QStringList& input) {
  station_.CurrentMemberNumber = input[0];
  // ChooseFileToOpen returns this path when the click on the choose button below asks for a file,
  // so it is set first.
  chosen_file_ = input[1];
  QWidget& window = Open<records::AppointmentRecordsWindow>();
  // The first row is edited, so the member must already have an appointment.
  ClickRow(window, 0);
  Click(window, "按钮_修改");
  Click(window, "按钮_选择");
  return {"按钮_上传", "上传成功！"};
}

Officer::Ending Officer::BackUp(const QStringList& input) {
  Type(Open<app::DatabaseBackupWindow>(), "编辑框_备份目录", input[0]);
  return {"按钮_执行备份", "数据备份成功！"};
}

Officer::Ending Officer::Restore(const QStringList& input) {
  Type(Open<app::DatabaseRestoreWindow>(), "编辑框_备份数据", input[0]);
  return {"按钮_确定恢复", "恢复成功！"};
}

Officer::Ending Officer::TogglePreview(const QStringList&) {
  // The stored print settings are loaded before the window opens. The click then flips the tick
  // box from whatever state it shows.
  station_.Receipts.LoadPrintSettings(station_.SystemSettings());
  Click(Open<dues::ReceiptPrintModeWindow>(), "选择框_是否预览");
  return {"按钮_确定", "票据打印模式设置完成！"};
}

}  // namespace quorvane
