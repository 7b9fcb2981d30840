/*
 * Registers the current member's dues. The chosen period sets the count of months, the count and
 * the monthly amount set the total, and saving gathers the form into a DuesPayment for
 * RegisterPayment. The ledger number that comes back is kept for the receipt, and the inputs are
 * then locked, so one window registers one payment.
 */
#include "dues/payment_registration_window.h"

#include "common/member_header.h"
#include "db/members.h"
#include "dues/dues_receipt.h"
#include "dues/ledger_store.h"
#include "dues/presets.h"

namespace quorvane::dues {

PaymentRegistrationWindow::PaymentRegistrationWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "PaymentRegistrationWindow", "缴费登记"),
      member_(workstation.CurrentMemberNumber),
      period_(*this, 2, 2, [this] { CountPaymentMonths(); }),
      save_(Styled("primary",
                   Button(
                       "按钮_保存缴费记录", "保存", [this] { SavePaymentRegistration(); }, kSaveFailed))),
      print_(Button("按钮_打印收据", "打印收据",
                    [this] { PrintDuesReceipt(*this, registered_ledger_number_, member_name_); })) {
  QLayout* fields = form_.Add(
      {PaymentMonthsField(),
       AmountField("月缴金额", {kOneFen, kLargestMonthlyAmount}).Accepting(kAmountKeys).Suffix("元"),
       AmountField("缴费合计", {kOneFen, kLargestAmount}).Suffix("元"), TextField("发生时间").ReadOnly(),
       MemoField("备注").Labelled("备注说明：")},
      2);
  inputs_ = Group("缴费信息", Down({period_.Row(), Grow(fields)}), "分组框2");
  SetContent(Down({Named("分组框1", MemberHeader(*this, member_)), Grow(inputs_),
                   Across({Stretch(), save_, print_, Stretch()})}),
             {640, 360});
  // Watched before the count and the amount are first set below, so that the total follows them
  // from the start. A total typed by the collector lasts until either factor changes again.
  for (const char* factor : {"缴费月数", "月缴金额"})
    form_.OnChange(factor, [this] { ComputePaymentTotal(); });
  print_->setEnabled(false);
  form_.Set("发生时间", workstation.Time.Now());
  CountPaymentMonths();
  LoadRegistrationMember();
}

void PaymentRegistrationWindow::LoadRegistrationMember() {
  // Without a member the name stays empty, and the form still receives the initial value of
  // `monthly_dues_`.
  if (const auto member = db::FindMember(Db(), member_, {"姓名", "每月应缴会费"})) {
    member_name_ = (*member)["姓名"].Text();
    monthly_dues_ = MonthlyDuesOf(member_, (*member)["每月应缴会费"]);
  }
  form_.Set("月缴金额", monthly_dues_);
}

void PaymentRegistrationWindow::CountPaymentMonths() { form_.Set("缴费月数", period_.Get().MonthCount()); }

void PaymentRegistrationWindow::ComputePaymentTotal() {
  // Three months at 20 give 60. A blank factor counts as zero, and RegisterPayment refuses the
  // zero total that follows.
  form_.Set("缴费合计", form_.NumberOrZero("缴费月数") * form_.NumberOrZero("月缴金额"));
}

void PaymentRegistrationWindow::SavePaymentRegistration() {
  // `monthly_dues` is what the member owes and `monthly_amount` what the collector entered; each
  // month's row stores them as 应缴金额 and 实缴金额.
  const DuesPayment payment = {
      .member = member_,
      .member_name = member_name_,
      .period = period_.Get(),
      // The period's own refusal says more than the count's of an inverted period.
      .month_count = form_.NumberOrZero("缴费月数").WholePart(),
      .monthly_dues = monthly_dues_,
      .monthly_amount = form_.Get("月缴金额").Number(),
      .total = form_.Get("缴费合计").Number(),
      .time = TypedValue(form_.Text("发生时间"), FieldType::kDateTime, "发生时间").DateTime(),
      .collector = Station().Login.CurrentUserName,
      .remark = form_.Text("备注")};
  // A refusal throws out of here, so the inputs stay open for a correction and the receipt stays
  // disabled.
  registered_ledger_number_ = RegisterPayment(Db(), payment, Station().Time.Today());
  Q_EMIT Station().DuesChanged();
  print_->setEnabled(true);
  print_->setFocus();
  // Locked together with the save button, so the same payment is not submitted twice.
  inputs_->setEnabled(false);
  save_->setEnabled(false);
}

}  // namespace quorvane::dues
