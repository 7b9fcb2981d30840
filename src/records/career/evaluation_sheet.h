// The printed sheet of a member's evaluations.
#pragma once

#include "common/window.h"

namespace quorvane::records {

void PrintEvaluationSheet(Window& window, const QString& member_number);

}  // namespace quorvane::records
