// Entering payments of other fees, or changing one.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"

namespace quorvane::dues {

class FeePaymentEditWindow : public Window {
 public:
  // With an empty `payment_number` it opens for a new payment.
  FeePaymentEditWindow(Workstation& workstation, QWidget* parent, QString member,
                       const QString& payment_number);

 private:
  void NewPayment();
  void LoadPaymentRecord(const QString& number);
  void PickFeeItem();
  void ComputeFeeAmount();
  void SavePaymentRecord();
  void SetEditing(bool editing);

  const QString member_;
  // One row for each item of the combo.
  const Result items_;
  Form form_{*this};
  QGroupBox* editor_;
  EditorButtons buttons_;
  QPushButton* print_;
  // The date box shows only the day.
  QTime time_of_day_;
  bool adding_ = false;
};

}  // namespace quorvane::dues
