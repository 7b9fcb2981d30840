// The career histories.
#pragma once

#include "records/record_kind.h"

namespace quorvane::records {

RecordKind TrainingRecords();

}  // namespace quorvane::records
