// The "选择" button after a member's categories, and the check list that it drops.
#pragma once

#include <QFrame>
#include <QListWidget>

#include "common/form.h"

namespace quorvane::members {

class CategoryPicker : public QFrame {
 public:
  CategoryPicker(Window& window, Form& form);

 private:
  void Toggle();
  void TickThoseInTheBox();
  void TakeTicked();

  Form& form_;
  QStringList categories_;
  QListWidget* list_;
  QPushButton* button_;
};

}  // namespace quorvane::members
