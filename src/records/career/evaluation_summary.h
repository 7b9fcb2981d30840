// All members' scores side by side: a row for each member and day, a column for each evaluation item.
#pragma once

#include "records/summary_kind.h"

namespace quorvane::records {

SummaryKind EvaluationSummary();

}  // namespace quorvane::records
