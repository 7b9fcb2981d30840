// The members marked deleted, to be restored or removed for good.
#pragma once

#include "common/combo_box.h"
#include "common/grid.h"
#include "common/window.h"

namespace quorvane::members {

class DeletedMembersWindow : public Window {
 public:
  DeletedMembersWindow(Workstation& workstation, QWidget* parent);

 private:
  void ListDeletedMembers();
  void Search();
  void Restore();
  void Purge();

  ComboBox* field_;
  QLineEdit* keyword_box_;
  Grid* grid_ = new Grid;
  // Of the search in force; empty for none.
  QString keyword_;
};

}  // namespace quorvane::members
