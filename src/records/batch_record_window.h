// Enters one record with the same values for every ticked member.
#pragma once

#include "common/form.h"
#include "records/record_kind.h"

namespace quorvane::records {

class BatchRecordWindow : public Window {
 public:
  BatchRecordWindow(Workstation& workstation, QWidget* parent, RecordKind kind);

 private:
  void Save();

  const RecordKind kind_;
  Form editor_{*this};
};

}  // namespace quorvane::records
