// The current member's household and its means.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"

namespace quorvane::members {

class FamilyStatusWindow : public Window {
 public:
  FamilyStatusWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadFamilyStatus();
  void ComputeIncomePerHead();
  void SaveFamilyStatus();
  void SetEditing(bool editing);

  const QString member_;
  Form form_{*this};
  EditorButtons buttons_;
};

}  // namespace quorvane::members
