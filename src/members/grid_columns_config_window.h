// Choosing the columns that each tab of the member list shows.
#pragma once

#include "common/combo_box.h"
#include "members/field_picker.h"

namespace quorvane::members {

class GridColumnsConfigWindow : public Window {
 public:
  GridColumnsConfigWindow(Workstation& workstation, QWidget* parent, const QStringList& tabs);

 private:
  void LoadDisplayItems();
  void SaveDisplayItems();

  ComboBox* tab_;
  FieldPicker picker_;
};

}  // namespace quorvane::members
