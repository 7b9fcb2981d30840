// The conduct and welfare histories.
#pragma once

#include "records/record_kind.h"

namespace quorvane::records {

RecordKind DisciplineRecords();
RecordKind AttendanceRecords();
RecordKind InterviewRecords();
RecordKind RewardPunishmentRecords();
RecordKind CondolenceRecords();
RecordKind AssistanceRecords();

}  // namespace quorvane::records
