// The windows that keep the members' categories and identities.
#pragma once

#include "common/coded_option_window.h"

namespace quorvane::members {

struct MemberCategoriesWindow : CodedOptionWindow {
  MemberCategoriesWindow(Workstation& workstation, QWidget* parent);
};

struct MemberIdentityOptionsWindow : CodedOptionWindow {
  MemberIdentityOptionsWindow(Workstation& workstation, QWidget* parent);
};

}  // namespace quorvane::members
