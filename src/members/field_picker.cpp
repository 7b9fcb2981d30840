#include "members/field_picker.h"

namespace quorvane::members {

FieldPicker::FieldPicker(Window& window, const QString& chosen_caption, QStringList all_items)
    : chosen_caption_(chosen_caption),
      all_items_(std::move(all_items)),
      candidates_(Named("列表框_待选择项目", new QListWidget)),
      chosen_(Named("列表框_" + chosen_caption, new QListWidget)),
      chosen_group_(Group(chosen_caption, Down({chosen_}), "分组框6")) {
  const Action choose = [this] { MoveAcross(*candidates_, *chosen_); };
  const Action drop = [this] { MoveAcross(*chosen_, *candidates_); };
  window.On(candidates_, &QListWidget::itemDoubleClicked, choose);
  window.On(chosen_, &QListWidget::itemDoubleClicked, drop);
  QLayout* buttons = Down({Stretch(), window.Button("按钮_全选", "全选", [this] { SetChosen(all_items_); }),
                           window.Button("按钮_清空", "清空", [this] { SetChosen({}); }), Stretch(),
                           window.Button("按钮_右移", ">>>", choose), window.Button("按钮_左移", "<<<", drop),
                           Stretch(), window.Button("按钮_上移", "上移", [this] { MoveChosenBy(-1); }),
                           window.Button("按钮_下移", "下移", [this] { MoveChosenBy(1); }), Stretch()});
  layout_ = Across({Grow(Group("待选择项目", Down({candidates_}), "分组框5")), buttons, Grow(chosen_group_)});
  SetChosen({});
}

QStringList FieldPicker::Chosen() const {
  QStringList items;
  for (int row = 0; row < chosen_->count(); ++row) items << chosen_->item(row)->text();
  return items;
}

void FieldPicker::SetChosen(const QStringList& items) {
  chosen_->clear();
  chosen_->addItems(items);
  candidates_->clear();
  for (const QString& item : all_items_) {
    if (!items.contains(item)) candidates_->addItem(item);
  }
  ShowCount();
}

void FieldPicker::MoveAcross(QListWidget& from, QListWidget& to) {
  if (from.selectedItems().isEmpty()) return;
  to.addItem(from.takeItem(from.currentRow()));
  for (QListWidget* list : {&from, &to}) {
    // The list keeps its scroll position, as the next item wanted is usually near the last.
    list->setAutoScroll(false);
    if (list->count() > 1) list->setCurrentRow(0);
    list->setAutoScroll(true);
  }
  ShowCount();
}

void FieldPicker::MoveChosenBy(int step) {
  const int row = chosen_->currentRow();
  if (row < 0 || row + step < 0 || row + step >= chosen_->count()) return;
  chosen_->insertItem(row + step, chosen_->takeItem(row));
  chosen_->setCurrentRow(row + step);
}

void FieldPicker::ShowCount() {
  chosen_group_->setTitle(QString("%1(%2)").arg(chosen_caption_).arg(chosen_->count()));
}

}  // namespace quorvane::members
