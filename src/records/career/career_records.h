// The career histories.
#pragma once

#include "records/record_kind.h"

namespace quorvane::records {

RecordKind InvestigationRecords();
RecordKind TrainingRecords();
RecordKind EvaluationRecords();
RecordKind ResumeRecords();
RecordKind FamilyMemberRecords();
RecordKind PoliticalReviewRecords();

// These two have windows of their own.
RecordKind AppointmentRecords();
RecordKind TransferOutRecords();

}  // namespace quorvane::records
