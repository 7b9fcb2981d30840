// Prints the members of the member list as a roster, in columns of the user's choice.
#pragma once

#include "members/field_picker.h"
#include "members/member_list.h"

namespace quorvane::members {

class CustomRosterWindow : public Window {
 public:
  CustomRosterWindow(Workstation& workstation, QWidget* parent, MemberListQuery list,
                     QStringList list_columns, QString tab_caption);

 private:
  void PrintCustomRoster();

  const MemberListQuery list_;
  const QString tab_caption_;
  FieldPicker picker_;
};

}  // namespace quorvane::members
