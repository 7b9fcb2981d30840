#include "records/member_record_window.h"

namespace quorvane::records {

MemberRecordWindow::MemberRecordWindow(Workstation& workstation, QWidget* parent, RecordKind kind)
    : Window(workstation, parent, kind.window_name, kind.caption),
      kind_(std::move(kind)),
      member_(workstation.CurrentMemberNumber),
      editor_panel_(
          editor_.Add(QList{TextField("记录编号").Labelled(kind_.number_label).ReadOnly()} + kind_.fields,
                      kind_.fields_across)),
      buttons_(*this, {.add = [this] { Add(); },
                       .modify = [this] { Modify(); },
                       .save = [this] { Save(); },
                       .remove = [this] { Remove(); },
                       .delete_while_editing = kind_.delete_while_editing}) {
  On(grid_, &Grid::RowChosen, [this] { ShowChosenRecord(); });
  QVBoxLayout* content = Down({Grow(Group(kind_.list_caption, Down({grid_}))),
                               Group(kind_.editor_caption, editor_panel_), buttons_.Row(FurtherButtons())});
  SetContent(content, {1040, 660});
  SetEditing(false);
  // Before the header, which then finds the connection that the list may have had to open again.
  ListRecords();
  content->insertWidget(0, MemberHeader(*this, member_, kind_.header));
}

QList<LayoutItem> MemberRecordWindow::FurtherButtons() {
  QList<LayoutItem> buttons = {OptionsButton(*this, kind_)};
  for (const RecordCommand& command : kind_.commands) {
    buttons << Button(command.name, command.caption, [this, command] {
      RefuseIf(!command.nothing_selected.isEmpty() && selected_record_number_.isEmpty(),
               command.nothing_selected);
      command.run(*this, member_, selected_record_number_);
    });
  }
  return buttons;
}

void MemberRecordWindow::AddEditorRow(const QString& label, QLayout* controls) {
  const int row = editor_panel_->rowCount();
  editor_panel_->addWidget(Label(label), row, 0, Qt::AlignRight);
  controls->setSpacing(4);
  editor_panel_->addLayout(controls, row, 1, 1, -1);
}

void MemberRecordWindow::ListRecords() {
  const Query list = store_.List(member_);
  grid_->Load([&] { return kind_.retried_open ? Station().ReadWithRetries(list) : Db().Read(list); },
              {.totals = kind_.totals});
  const QSignalBlocker only_highlight(grid_);
  grid_->SetCurrentKey(selected_record_number_);
}

void MemberRecordWindow::ChooseFirstRecord() {
  if (!adding_ && grid_->RowCount() > 0) grid_->SetCurrentRow(0);
}

void MemberRecordWindow::ShowChosenRecord() {
  if (adding_) return;
  const QString number = grid_->CurrentKey();
  // If the record cannot be read, 删除 must not hit the one that was highlighted before.
  selected_record_number_.clear();
  editor_.Load(ReadRecord(Db(), kind_.table, member_, number));
  selected_record_number_ = number;
  EditorChanged();
}

void MemberRecordWindow::Add() {
  RegainConnection();
  const QDate today = Station().Time.Today();
  const QString number = kind_.numbering.Propose(Db(), kind_.table, member_, today);
  editor_.Clear();
  editor_.SetText("记录编号", number);
  if (!kind_.dated_today.isEmpty()) editor_.Set(kind_.dated_today, today);
  adding_ = true;
  EditorChanged();
  SetEditing(true);
}

void MemberRecordWindow::KeepNumberFree() {
  if (!adding_) return;
  const db::NumberSeries series = kind_.numbering.Series(kind_.table, member_, Station().Time.Today());
  editor_.SetText("记录编号", db::FreeNumber(Db(), series, NumberInEditor()));
}

void MemberRecordWindow::Modify() {
  RefuseIf(NumberInEditor().isEmpty(), kind_.nothing_to_modify);
  SetEditing(true);
}

void MemberRecordWindow::Save() {
  editor_.RequireFilled(kRequiredFieldsMissing);
  const Assignments values = editor_.Values(editor_.Columns().mid(1));
  RegainConnection();
  try {
    selected_record_number_ = Store(values);
  } catch (const Failure&) {
    if (!adding_) FollowFailedWrite(NumberInEditor());
    throw;
  }
  editor_.SetText("记录编号", selected_record_number_);
  adding_ = false;
  SetEditing(false);
  ListRecords();
  Saved();
}

QString MemberRecordWindow::Store(Assignments values) {
  if (adding_) return store_.Add(member_, NumberInEditor(), std::move(values), Station().Time.Today());
  store_.Change(member_, NumberInEditor(), values);
  return NumberInEditor();
}

void MemberRecordWindow::Remove() {
  if (!Confirm("确定要删除当前选中的数据么？") || selected_record_number_.isEmpty()) return;
  try {
    Erase(selected_record_number_);
  } catch (const Failure&) {
    // Gone, it ends as if deleted here, so that no window goes on showing it.
    if (FollowFailedWrite(selected_record_number_)) Removed();
    throw;
  }
  // A new record in the editor is not the deleted one and stays.
  if (adding_) {
    // The number may be given again, and must not then name that other record.
    selected_record_number_.clear();
  } else {
    LetGoOfRecord();
  }
  ListRecords();
  Removed();
}

void MemberRecordWindow::Erase(const QString& number) { store_.Remove(member_, number); }

bool MemberRecordWindow::FollowFailedWrite(const QString& number) {
  // Another workstation may have deleted the record. The list then shows that it is gone, and with nothing
  // left to save or delete the editor lets go of it, as after 删除 here.
  ListRecords();
  if (!grid_->Notice().isEmpty() || grid_->Rows().Texts().contains(number)) return false;
  if (adding_) {
    // A new record in the editor is not the deleted one and stays.
    selected_record_number_.clear();
  } else {
    LetGoOfRecord();
  }
  return true;
}

void MemberRecordWindow::LetGoOfRecord() {
  // The number may be given again, and must not then name that other record.
  selected_record_number_.clear();
  // The record that was being changed is gone, so there is nothing left to save: the editor locks, and 新增
  // is open again.
  editor_.SetText("记录编号", {});
  SetEditing(false);
}

void MemberRecordWindow::SetEditing(bool editing) {
  editor_.SetEnabled(editing);
  editor_.SetEnabled(kind_.never_locked, true);
  buttons_.SetEditing(editing);
  // The highlight stays on the record that 删除 would remove.
  grid_->setSelectionMode(adding_ ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  if (editing) {
    editor_.Focus();
  } else {
    buttons_.add->setFocus();
  }
}

void MemberRecordWindow::RegainConnection() {
  if (kind_.retried_open) Station().ReadWithRetries(store_.List(member_));
}

}  // namespace quorvane::records
