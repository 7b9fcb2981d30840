// Sets one column of all ticked members to one value.
#pragma once

#include "common/form.h"

namespace quorvane::members {

class MemberBatchEditWindow : public Window {
 public:
  MemberBatchEditWindow(Workstation& workstation, QWidget* parent);

 private:
  void PrepareValueBox();
  void BatchModifyMembers();

  Form form_{*this};
  DateBox* value_;
};

}  // namespace quorvane::members
