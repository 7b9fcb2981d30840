// The title, the issuer and the stamp of the dues receipts.
#pragma once

#include "common/form.h"

namespace quorvane::dues {

class ReceiptSettingsWindow : public Window {
 public:
  ReceiptSettingsWindow(Workstation& workstation, QWidget* parent);

 private:
  void ChooseStamp();
  void SaveReceiptBasics();

  Form form_{*this};
};

}  // namespace quorvane::dues
