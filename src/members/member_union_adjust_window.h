// Moves the ticked members to another organisation.
#pragma once

#include <QProgressBar>

#include "common/organisation_tree.h"

namespace quorvane::members {

class MemberUnionAdjustWindow : public Window {
 public:
  MemberUnionAdjustWindow(Workstation& workstation, QWidget* parent);

 private:
  void MoveMembersToUnion();

  Form form_{*this};
  QProgressBar* progress_;
};

}  // namespace quorvane::members
