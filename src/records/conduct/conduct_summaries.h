// The summaries of the conduct and welfare records.
#pragma once

#include "records/summary_kind.h"

namespace quorvane::records {

SummaryKind DisciplineSummary();
SummaryKind AttendanceSummary();
SummaryKind RewardPunishmentSummary();
SummaryKind CondolenceSummary();
SummaryKind AssistanceSummary();

}  // namespace quorvane::records
