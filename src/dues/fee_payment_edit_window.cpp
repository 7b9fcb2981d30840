/*
 * Runs the form in which one fee payment is added or changed. The constructor starts a new payment
 * or loads a stored one; saving writes it, locks the form and frees the receipt button. The flag
 * adding_ decides between insert and update. The form shows only the day of payment, so
 * time_of_day_ carries the time from loading or creation through to saving.
 */
#include "dues/fee_payment_edit_window.h"

#include "dues/fee_payments.h"
#include "dues/fee_receipt.h"

namespace quorvane::dues {
namespace {

constexpr char kLockedStyle[] = "QGroupBox { background: #606060; } QLabel { color: white; }";

QList<FormField> PaymentFields(const Result& items) {
  QStringList choices;
  // Each choice is the item's number, an asterisk and its name, in the order of the items, so an
  // index in the combo is also a row of items_. Saving cuts the text at the first asterisk, so a
  // number must not contain one.
  for (const Row& item : items) choices << item["项目编号"].Text() + u'*' + item["项目名称"].Text();
  return {
      TextField("缴费编号").Named("收款编号").ReadOnly(),
      DateField("缴费时间"),
      ChoiceField("缴费项目", choices).Required(),
      TextField("缴费周期").ReadOnly(),
      TextField("起始周期"),
      TextField("截止周期"),
      // Nothing paid is no payment: the amount, count times standard, must be more than 0.
      WholeNumber("缴费周期数", {1, 9999}).Initially("0"),
      AmountField("周期缴费标准", {kOneFen, kLargestMonthlyAmount}),
      AmountField("缴费金额", {0, kLargestAmount}).ReadOnly(),
      TextField("交款人").Required().OnNewRow(),
      TextField("收费员"),
      TextField("缴费说明").Wide(),
  };
}

}  // namespace

FeePaymentEditWindow::FeePaymentEditWindow(Workstation& workstation, QWidget* parent, QString member,
                                           const QString& payment_number)
    : Window(workstation, parent, "FeePaymentEditWindow", "缴费信息编辑"),
      member_(std::move(member)),
      items_(Db().Read(Select(db::kFeeItems).AllColumns().OrderBy("项目编号"))),
      editor_(Group({}, form_.Add(PaymentFields(items_), 2), "分组框_收款编辑区")),
      buttons_(*this, {.add = [this] { NewPayment(); },
                       .modify = [this] { SetEditing(true); },
                       .save = [this] { SavePaymentRecord(); }}),
      print_(
          Button("按钮_打印收据", "打印收据", [this] { PrintFeeReceipt(*this, form_.Text("缴费编号")); })) {
  SetContent(Down({Grow(editor_), buttons_.Row({print_})}), {640, 310});
  On(form_.Combo("缴费项目"), &QComboBox::activated, [this] { PickFeeItem(); });
  for (const char* factor : {"缴费周期数", "周期缴费标准"})
    form_.OnChange(factor, [this] { ComputeFeeAmount(); });
  if (payment_number.isEmpty()) {
    buttons_.modify->hide();
    form_.Set("缴费时间", workstation.Time.Today());
    NewPayment();
  } else {
    buttons_.add->hide();
    LoadPaymentRecord(payment_number);
    SetEditing(true);
  }
}

// Only the number, the collector and the time are set; the other fields keep what they hold. The
// number is a proposal until the payment is saved.
void FeePaymentEditWindow::NewPayment() {
  form_.SetText("缴费编号", NextPaymentNumber(Db(), Station().Time.Today()));
  form_.SetText("收费员", Station().Login.CurrentUserName);
  time_of_day_ = Station().Time.Now().time();
  adding_ = true;
  SetEditing(true);
}

void FeePaymentEditWindow::LoadPaymentRecord(const QString& number) {
  const Row payment = ReadFeePayment(Db(), number);
  for (const QString& column : form_.Columns()) {
    // These four need their own treatment: the time is split into day and time of day, the item is
    // found by its number, the period comes from the item, and the amount is a product.
    if (!QStringList{"缴费时间", "缴费项目", "缴费周期", "缴费金额"}.contains(column))
      form_.Set(column, payment[column]);
  }
  form_.Set("缴费时间", payment["缴费时间"].Date());
  time_of_day_ = payment["缴费时间"].DateTime().time();
  // An item that no longer exists gives -1: the combo shows no choice, and saving asks for one.
  const auto item = static_cast<int>(items_.Texts().indexOf(payment["缴费项目"].Text()));
  form_.Combo("缴费项目")->setCurrentIndex(item);
  // The stored standard stays, but the period is the item's own and is stored nowhere else.
  if (item >= 0) form_.Set("缴费周期", items_[item]["缴费周期"]);
}

// A picked item replaces the standard with its own, whereas loading keeps the one stored with the
// payment.
void FeePaymentEditWindow::PickFeeItem() {
  const Row item = items_[form_.Combo("缴费项目")->currentIndex()];
  form_.Set("缴费周期", item["缴费周期"]);
  form_.Set("周期缴费标准", item["缴费标准"].Number());
}

void FeePaymentEditWindow::ComputeFeeAmount() {
  // Blank factors count as 0 and only whole periods count: a standard of 30 and a count of 2.5
  // give 60.
  form_.Set("缴费金额", form_.NumberOrZero("周期缴费标准") * form_.NumberOrZero("缴费周期数").WholePart());
}

void FeePaymentEditWindow::SavePaymentRecord() {
  form_.RequireFilled({"缴费项目"}, "请选择缴费项目！");
  form_.RequireFilled({"交款人"}, "请填写交款人！");
  Assignments values = form_.Values(
      {"交款人", "收费员", "起始周期", "截止周期", "缴费周期数", "周期缴费标准", "缴费金额", "缴费说明"});
  const QDate day = form_.Get("缴费时间").Date();
  RefuseIf(!day.isValid(), "请选择缴费时间！");
  // From "A1*Name" only "A1" is stored.
  values << Assignment{"缴费时间", QDateTime(day, time_of_day_)}
         << Assignment{"缴费项目", form_.Text("缴费项目").section(u'*', 0, 0)};

  const QString number = form_.Text("缴费编号");
  if (adding_) {
    // The number returned replaces the proposed one, so that the receipt is looked up under the
    // number in use.
    form_.SetText("缴费编号", AddFeePayment(Db(), member_, number, values, Station().Time.Today()));
  } else {
    ModifyFeePayment(Db(), number, values);
  }
  // Reached only when the write has not thrown; after a failure the next attempt still adds or
  // modifies as before.
  adding_ = false;
  buttons_.modify->show();
  SetEditing(false);
}

void FeePaymentEditWindow::SetEditing(bool editing) {
  // The receipt is printed from what is stored, so there is none for what is still being typed.
  print_->setEnabled(!editing);
  // Qt gives no focus to a disabled button, so this takes effect only when the form is being
  // locked.
  print_->setFocus();
  editor_->setEnabled(editing);
  editor_->setStyleSheet(editing ? "" : kLockedStyle);
  buttons_.SetEditing(editing);
  if (editing) form_.Control("缴费项目")->setFocus();
}

}  // namespace quorvane::dues
