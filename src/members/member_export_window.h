// Exports members in columns of the user's choice, all of them or those that hold a keyword.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "common/combo_box.h"
#include "members/field_picker.h"

namespace quorvane::members {

class MemberExportWindow : public Window {
 public:
  MemberExportWindow(Workstation& workstation, QWidget* parent);

 private:
  void ExportCustomFields();

  QCheckBox* with_keyword_;
  ComboBox* field_;
  QLineEdit* keyword_;
  FieldPicker picker_;
};

}  // namespace quorvane::members
