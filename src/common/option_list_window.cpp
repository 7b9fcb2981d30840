#include "common/option_list_window.h"

#include <QLineEdit>

#include "common/form_field.h"

namespace quorvane {

OptionListWindow::OptionListWindow(Workstation& workstation, QWidget* parent, OptionList options,
                                   Connection* connection)
    : Window(workstation, parent, options.window_name, options.caption),
      options_(std::move(options)),
      connection_(connection ? *connection : Db()),
      list_(Named("列表框1", new QListWidget)),
      edit_(Named("编辑框_" + options_.column, new QLineEdit)),
      buttons_(*this, {.add = [this] { Add(); },
                       .modify = options_.locks ? Action([this] { Modify(); }) : Action(),
                       .save = [this] { Save(); },
                       .remove = [this] { Remove(); },
                       .add_caption = "添加"}) {
  list_->setAlternatingRowColors(true);
  On(list_, &QListWidget::currentRowChanged, [this] { ShowChosen(); });
  SetContent(Down({Group(options_.group, Down({Grow(list_), edit_, buttons_.Row()}))}), {400, 420});
  SetEditing(false);
  LoadOptions();
}

void OptionListWindow::LoadOptions() {
  rows_ = connection_.Read(Select(options_.table).Columns({options_.column, options_.table.Identity().name}));
  list_->clear();
  list_->addItems(rows_.Texts());
  // Nothing is chosen until the officer chooses it, lest 删除 or 修改 act on an option that he never
  // looked at. A list that gets the focus would otherwise choose its first item unasked.
  list_->setCurrentIndex({});
  ShowChosen();
  edit_->setFocus();
}

void OptionListWindow::ShowChosen() {
  edit_->setText(list_->currentItem() ? list_->currentItem()->text() : QString());
}

void OptionListWindow::Add() {
  adding_ = true;
  list_->addItem(QString());
  list_->setCurrentRow(list_->count() - 1);
  SetEditing(true);
}

void OptionListWindow::Modify() {
  RefuseIf(!list_->currentItem(), "请先选中要修改的项目！");
  SetEditing(true);
}

void OptionListWindow::Save() {
  RefuseIf(IsBlank(edit_->text()), "请填写好需要保存的内容！");
  const Assignments values = {{options_.column, TrimmedLine(edit_->text())}};
  if (adding_) {
    connection_.Execute(Insert(options_.table, values));
  } else {
    RefuseIf(!list_->currentItem(), "请先选中要修改的项目！");
    ChangeChosen(Update(options_.table, values, IsChosenRow()));
  }
  adding_ = false;
  SetEditing(false);
  Run([this] { LoadOptions(); });
}

void OptionListWindow::Remove() {
  RefuseIf(!list_->currentItem(), "请先选中要删除的数据！");
  if (!Confirm("确定要删除当前选中的信息么？")) return;
  ChangeChosen(Delete(options_.table, IsChosenRow()));
  Run([this] { LoadOptions(); });
}

void OptionListWindow::ChangeChosen(const Sql& statement) {
  WriteExisting([&] { connection_.ExecuteOnExisting(statement); },
                [this] {
                  // With nothing left to save, the box locks again, and the list shows that the option is
                  // gone.
                  adding_ = false;
                  SetEditing(false);
                  Run([this] { LoadOptions(); });
                });
}

void OptionListWindow::SetEditing(bool editing) {
  buttons_.SetEditing(editing);
  buttons_.save->setEnabled(editing || !options_.locks);
  edit_->setEnabled(editing || !options_.locks);
  edit_->setFocus();
}

// Texts may repeat, so the row is known by its identity.
Sql OptionListWindow::IsChosenRow() const {
  return Equals(options_.table.EntryOrder(), rows_.At(list_->currentRow(), 1));
}

}  // namespace quorvane
