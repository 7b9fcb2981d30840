// What the member window shows of the current member beside the list.
#pragma once

#include "common/form.h"
#include "common/grid.h"
#include "members/photo_box.h"

namespace quorvane::members {

class MemberDetailPanel {
 public:
  explicit MemberDetailPanel(Window& window);

  QWidget* Widget() const { return widget_; }
  // An empty number empties the panel.
  void Show(const QString& member_number);

 private:
  void ShowMemberDetails();
  void ShowDuesPresetLine();
  void LoadPaymentHistory();

  Window& window_;
  QString member_;
  Form details_{window_};
  PhotoBox* photo_;
  QLabel* preset_;
  QCheckBox* all_payments_;
  Grid* payments_;
  QWidget* widget_;
};

}  // namespace quorvane::members
