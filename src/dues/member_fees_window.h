// The current member's payments of other fees.
#pragma once

#include "common/grid.h"
#include "common/window.h"

namespace quorvane::dues {

class MemberFeesWindow : public Window {
 public:
  MemberFeesWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadMemberFees();
  void EditPayment(const QString& number);
  void DeletePayment();
  // Refuses when there is none.
  QString SelectedPaymentNumber() const;

  const QString member_;
  Grid* grid_ = new Grid;
};

}  // namespace quorvane::dues
