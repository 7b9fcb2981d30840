#include "records/member_record_window.h"

#include "common/member_header.h"

namespace quorvane::records {

MemberRecordWindow::MemberRecordWindow(Workstation& workstation, QWidget* parent, RecordKind kind)
    : Window(workstation, parent, kind.window_name, kind.caption),
      kind_(std::move(kind)),
      member_(workstation.CurrentMemberNumber),
      buttons_(*this, {.add = [this] { Add(); },
                       .modify = [this] { Modify(); },
                       .save = [this] { Save(); },
                       .remove = [this] { Remove(); },
                       .delete_while_editing = kind_.delete_while_editing}) {
  On(grid_, &Grid::RowChosen, [this] { ShowChosenRecord(); });
  QLayout* fields = editor_.Add(QList{TextField("记录编号").ReadOnly()} + kind_.fields, 3);
  SetContent(Down({MemberHeader(*this, member_), Grow(Group(kind_.list_caption, Down({grid_}))),
                   Group({}, fields), buttons_.Row()}),
             {980, 640});
  SetEditing(false);
  ListRecords();
}

void MemberRecordWindow::ListRecords() {
  grid_->Load([this] { return Station().ReadWithRetries(store_.List(member_)); });
  const QSignalBlocker only_highlight(grid_);
  grid_->SetCurrentKey(selected_record_number_);
}

void MemberRecordWindow::ShowChosenRecord() {
  if (adding_) return;
  editor_.Load(store_.Read(member_, grid_->CurrentKey()));
  selected_record_number_ = grid_->CurrentKey();
}

void MemberRecordWindow::Add() {
  const QString number = kind_.numbering.Propose(Db(), kind_.table, member_, Station().Time.Today());
  editor_.Clear();
  editor_.SetText("记录编号", number);
  adding_ = true;
  SetEditing(true);
}

void MemberRecordWindow::Modify() {
  RefuseIf(editor_.Text("记录编号").isEmpty(), "当前没有数据可修改，请点【新增】按钮添加新数据！");
  SetEditing(true);
}

void MemberRecordWindow::Save() {
  editor_.RequireFilled(kRequiredFieldsMissing);
  const Assignments values = editor_.Values(editor_.Columns().mid(1));
  QString number = editor_.Text("记录编号");
  if (adding_) {
    number = store_.Add(member_, number, values, Station().Time.Today());
  } else {
    store_.Change(member_, number, values);
  }
  editor_.SetText("记录编号", number);
  selected_record_number_ = number;
  adding_ = false;
  SetEditing(false);
  ListRecords();
}

void MemberRecordWindow::Remove() {
  if (!Confirm("确定要删除当前选中的数据么？") || selected_record_number_.isEmpty()) return;
  store_.Remove(member_, selected_record_number_);
  // The number may be given again, and must not then name that other record.
  selected_record_number_.clear();
  if (!adding_) editor_.SetText("记录编号", {});
  ListRecords();
}

void MemberRecordWindow::SetEditing(bool editing) {
  editor_.SetEnabled(editing);
  buttons_.SetEditing(editing);
  if (editing) {
    editor_.Focus();
  } else {
    buttons_.add->setFocus();
  }
}

}  // namespace quorvane::records
