/*
 * Moves entries between two list widgets and keeps the counts in their captions current. Choose,
 * Drop and a double click all end in MoveAcross, which moves one entry, selects the next by the
 * rule given at construction and then shows both counts. The widgets themselves hold the entries;
 * no copy is kept beside them.
 */
#include "members/list_pair.h"

namespace quorvane::members {
namespace {

void SelectFirst(QListWidget& list) {
  // The list keeps its scroll position, as the next item wanted is usually near the last.
  list.setAutoScroll(false);
  if (list.count() > 1) list.setCurrentRow(0);
  list.setAutoScroll(true);
}

}  // namespace

// The group encloses the list, so `list` must stay declared before `group` in Side.
ListPair::Side::Side(const List& names)
    : list(Named(names.name, new QListWidget)),
      group(Group(names.caption, Down({list}), names.group_name)),
      counted_caption(names.counted_caption) {}

QStringList ListPair::Side::Items() const {
  QStringList items;
  for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
  return items;
}

void ListPair::Side::ShowCount() const {
  if (!counted_caption.isEmpty()) group->setTitle(QString("%1(%2)").arg(counted_caption).arg(list->count()));
}

ListPair::ListPair(Window& window, const List& available, const List& chosen, Selects selects)
    : available_(available), chosen_(chosen), selects_(selects) {
  window.On(available_.list, &QListWidget::itemDoubleClicked, [this] { Choose(); });
  window.On(chosen_.list, &QListWidget::itemDoubleClicked, [this] { Drop(); });
}

void ListPair::Fill(const QStringList& available, const QStringList& chosen) {
  available_.list->clear();
  available_.list->addItems(available);
  available_.ShowCount();
  chosen_.list->clear();
  chosen_.list->addItems(chosen);
  if (counts_chosen_) chosen_.ShowCount();
}

void ListPair::ShowCounts() {
  counts_chosen_ = true;
  available_.ShowCount();
  chosen_.ShowCount();
}

void ListPair::MoveAcross(QListWidget& from, QListWidget& to) {
  const QListWidgetItem* item = from.selectedItems().value(0);
  // An entry whose text the other list already holds stays where it is.
  if (item && to.findItems(item->text(), Qt::MatchExactly).isEmpty()) {
    const int row = from.row(item);
    to.addItem(from.takeItem(row));
    if (selects_ == Selects::kNeighbour) {
      // Taking row 2, the last of three, leaves two entries, so row 1 is selected. An emptied list
      // gets -1, which selects none.
      from.setCurrentRow(std::min(row, from.count() - 1));
    } else if (selects_ == Selects::kFirstOfBoth) {
      SelectFirst(from);
      SelectFirst(to);
    } else if (&from == available_.list) {
      SelectFirst(from);
    }
  }
  ShowCounts();
}

void ListPair::MoveChosenBy(int step) {
  QListWidget& list = *chosen_.list;
  const int row = list.currentRow();
  if (list.selectedItems().isEmpty() || row + step < 0 || row + step >= list.count()) return;
  // The item is taken out before it goes back in, so row + step is its final place: moving A of A,
  // B, C by 1 gives B, A, C.
  list.insertItem(row + step, list.takeItem(row));
  list.setCurrentRow(row + step);
}

}  // namespace quorvane::members
