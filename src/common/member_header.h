// The group at the top of a window that says which member it is about.
#pragma once

#include "common/window.h"

namespace quorvane {

struct MemberHeaderOptions {
  QString caption = "基本信息";
  // The number's box is named 编辑框_ and this.
  QString number_box = "会员编号";
};

// The member's number, name and identity code, read-only; only the number when he is gone.
QGroupBox* MemberHeader(Window& window, const QString& member_number,
                        const MemberHeaderOptions& options = {});

}  // namespace quorvane
