/*
 * Lists coded options in a grid and edits one at a time in the form above it. The code standing in
 * the form identifies the chosen option, for changing as well as for deleting. Add and Modify
 * unlock the form, and adding_ tells Save whether to insert or to update. A completed save or
 * removal reloads the list and leaves the form reset.
 */
#include "common/coded_option_window.h"

#include <QHeaderView>

namespace quorvane {

CodedOptionWindow::CodedOptionWindow(Workstation& workstation, QWidget* parent, CodedOptions options)
    : Window(workstation, parent, options.window_name, options.caption),
      options_(std::move(options)),
      buttons_(*this, {.add = [this] { Add(); },
                       .modify = [this] { Modify(); },
                       .save = [this] { Save(); },
                       .remove = [this] { Remove(); }}) {
  grid_->FixColumnWidth(0, options_.row_number_width);
  grid_->FixColumnWidth(1, 100);
  grid_->horizontalHeader()->setStretchLastSection(true);
  On(grid_, &Grid::RowChosen, [this] {
    // While an option is being added, a loaded row would overwrite its proposed code and turn the
    // entry into a copy.
    if (!adding_) form_.Load(grid_->Rows()[grid_->CurrentRow()]);
  });
  SetContent(
      Down({Group({}, form_.Add(QList{options_.code.ReadOnly(), options_.name} + options_.more_fields, 2),
                  "分组框_编辑区"),
            buttons_.Row(),
            Grow(Group(options_.list_caption,
                       Down({grid_, options_.hint.isEmpty() ? nullptr : Hint(options_.hint)})))}),
      {520, 500});
  SetEditing(false);
  LoadOptions();
}

void CodedOptionWindow::LoadOptions() {
  // The whole editor, lest a figure left in it read as the standard of an option that is no longer shown.
  form_.Reset();
  grid_->Load([this] {
    return Db().Read(Select(options_.codes.table).Columns(form_.Columns()).OrderBy(options_.code.column));
  });
  // Nothing is chosen until the officer chooses it: 删除 takes the option away without a question.
}

void CodedOptionWindow::Add() {
  form_.SetText(options_.code.column, db::ProposeNumber(Db(), options_.codes));
  form_.SetText(options_.name.column, {});
  adding_ = true;
  SetEditing(true);
}

void CodedOptionWindow::Modify() {
  // Called only for its check that an option is chosen.
  ChosenCode();
  SetEditing(true);
}

void CodedOptionWindow::Save() {
  form_.RequireFilled({options_.name.column}, "请输入类别名！");
  const Table& table = options_.codes.table;
  // The code is the form's first column. Leaving it out keeps an update from writing the key, and
  // an insert adds the claimed code instead.
  Assignments values = form_.Values(form_.Columns().mid(1));
  Transaction transaction(Db());
  if (adding_) {
    // The code shown since Add is only a proposal; the one stored is claimed in the same
    // transaction as the insert.
    values << Assignment{options_.code.column, db::ClaimNumber(transaction, options_.codes, ChosenCode())};
    Db().Execute(Insert(table, values));
  } else {
    ChangeChosen(Update(table, values, HasKey(table, ChosenCode())));
  }
  transaction.Commit();
  // Cleared only after the commit, so until then the entry still counts as new.
  adding_ = false;
  SetEditing(false);
  LoadOptions();
}

void CodedOptionWindow::Remove() {
  ChangeChosen(Delete(options_.codes.table, HasKey(options_.codes.table, ChosenCode())));
  LoadOptions();
}

void CodedOptionWindow::ChangeChosen(const Sql& statement) {
  WriteExisting([&] { Db().ExecuteOnExisting(statement); },
                [this] {
                  // With nothing left to save, the editor locks again, and the list shows that the option is
                  // gone.
                  adding_ = false;
                  SetEditing(false);
                  Run([this] { LoadOptions(); });
                });
}

QString CodedOptionWindow::ChosenCode() const {
  form_.RequireFilled({options_.code.column}, "当前没有数据被选择，不能执行此操作！");
  return form_.Text(options_.code.column);
}

void CodedOptionWindow::SetEditing(bool editing) {
  form_.SetEnabled(editing);
  buttons_.SetEditing(editing);
  // Where the grid stays open, choosing another row during a change loads that row, and Save then
  // applies to it.
  grid_->setEnabled(!(editing && options_.grid_locks));
  form_.Focus();
}

}  // namespace quorvane
