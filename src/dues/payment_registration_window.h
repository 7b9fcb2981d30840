// Takes the current member's dues for a period of months.
#pragma once

#include "common/form.h"
#include "dues/period_picker.h"

namespace quorvane::dues {

class PaymentRegistrationWindow : public Window {
 public:
  PaymentRegistrationWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadRegistrationMember();
  void CountPaymentMonths();
  void ComputePaymentTotal();
  void SavePaymentRegistration();

  const QString member_;
  QString member_name_;
  // The dues from the member's record, unaffected by changes to 月缴金额 in the form.
  Decimal monthly_dues_;
  // Constructed before `form_`, which its callback writes to, so the callback must not run during
  // construction.
  PeriodPicker period_;
  Form form_{*this};
  QGroupBox* inputs_;
  QPushButton* save_;
  QPushButton* print_;
  // Empty until a payment is stored.
  QString registered_ledger_number_;
};

}  // namespace quorvane::dues
