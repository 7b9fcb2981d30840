// The form in which dues receipts are printed, with a sample of it.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>

#include "common/window.h"

namespace quorvane::dues {

class ReceiptPrintModeWindow : public Window {
 public:
  ReceiptPrintModeWindow(Workstation& workstation, QWidget* parent);

 private:
  void ShowChosenMode();
  void SaveReceiptPrintMode();

  QButtonGroup modes_;
  QCheckBox* preview_;
  // For the stub, the accounting copy and the payer's copy.
  QList<QCheckBox*> stamps_;
  QGroupBox* stamp_group_;
  QLabel* sample_;
};

}  // namespace quorvane::dues
