// Two lists between which the user chooses and orders columns.
#pragma once

#include <QListWidget>

#include "common/window.h"

namespace quorvane::members {

class FieldPicker {
 public:
  // `chosen_caption` names the list of the chosen items and, with their number, heads it.
  FieldPicker(Window& window, const QString& chosen_caption, QStringList all_items);

  QLayout* Layout() const { return layout_; }
  QStringList Chosen() const;
  // The other items become the candidates, in their own order.
  void SetChosen(const QStringList& items);

 private:
  void MoveAcross(QListWidget& from, QListWidget& to);
  void MoveChosenBy(int step);
  void ShowCount();

  const QString chosen_caption_;
  const QStringList all_items_;
  QListWidget* candidates_;
  QListWidget* chosen_;
  QGroupBox* chosen_group_;
  QLayout* layout_;
};

}  // namespace quorvane::members
