// The table of head counts on paper.
#pragma once

#include "common/window.h"

namespace quorvane::finance {

// Columns that do not fit beside each other go on in further tables, each with the organisations' names.
void PrintMemberStatistics(Window& window, const Result& counts);

}  // namespace quorvane::finance
