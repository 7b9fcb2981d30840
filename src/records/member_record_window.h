// The current member's records of one kind: a list, and an editor for one of them.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"
#include "common/grid.h"
#include "records/record_store.h"

namespace quorvane::records {

class MemberRecordWindow : public Window {
 public:
  MemberRecordWindow(Workstation& workstation, QWidget* parent, RecordKind kind);

 private:
  void ListRecords();
  void ShowChosenRecord();
  void Add();
  void Modify();
  void Save();
  void Remove();
  void SetEditing(bool editing);

  const RecordKind kind_;
  const QString member_;
  const RecordStore store_{Db(), kind_};
  Grid* grid_ = new Grid;
  Form editor_{*this};
  EditorButtons buttons_;
  QString selected_record_number_;
  bool adding_ = false;
};

}  // namespace quorvane::records
