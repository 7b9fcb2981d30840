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

 protected:
  // What a kind with behaviour of its own can add to.

  // The editor was filled with another record, or emptied for a new one.
  virtual void EditorChanged() {}
  // Writes the editor's record and gives the number under which it stands.
  virtual QString Store(Assignments values);
  // Deletes the member's record of that number.
  virtual void Erase(const QString& number);
  // These two run when the change is committed and the list shows it.
  virtual void Saved() {}
  virtual void Removed() {}

  const QString& Member() const { return member_; }
  const RecordStore& Records() const { return store_; }
  Form& Editor() { return editor_; }
  const EditorButtons& Buttons() const { return buttons_; }
  QString NumberInEditor() const { return editor_.Text("记录编号"); }

  // For controls that are no field of the record.
  void AddEditorRow(const QString& label, QLayout* controls);
  void ChooseFirstRecord();
  // Gives a new record another number if a workstation has taken the one that it shows.
  void KeepNumberFree();

 private:
  QList<LayoutItem> FurtherButtons();
  void ListRecords();
  void ShowChosenRecord();
  void Add();
  void Modify();
  void Save();
  void Remove();
  // Whether the record of that number is gone, as the reloaded list shows.
  bool FollowFailedWrite(const QString& number);
  void LetGoOfRecord();
  void SetEditing(bool editing);
  void RegainConnection();

  const RecordKind kind_;
  const QString member_;
  const RecordStore store_{Db(), kind_};
  Grid* grid_ = new Grid;
  Form editor_{*this};
  QGridLayout* editor_panel_;
  EditorButtons buttons_;
  QString selected_record_number_;
  bool adding_ = false;
};

}  // namespace quorvane::records
