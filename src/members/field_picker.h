// Two lists between which the user chooses and orders columns.
#pragma once

#include "members/list_pair.h"

namespace quorvane::members {

class FieldPicker {
 public:
  // For the member list. `chosen_caption` names the list of the chosen items and, with their number, heads
  // it.
  FieldPicker(Window& window, const QString& chosen_caption, QStringList all_items);
  // For an export or a print: the columns of 会员信息表 but for the photo, with both lists counted.
  static FieldPicker ForOutput(Window& window, const QString& available_caption,
                               const QString& chosen_caption);

  QLayout* Layout() const { return layout_; }
  QStringList Chosen() const { return lists_.Chosen(); }
  // Refuses when there are none.
  QStringList RequireChosen() const;
  // The other items become the candidates, in their own order.
  void SetChosen(const QStringList& items);

 private:
  // Where "全选" leaves the items that were chosen before.
  enum class EarlierChoices { kInOwnOrder, kFirst };

  FieldPicker(Window& window, const ListPair::List& available, const ListPair::List& chosen,
              QStringList all_items, EarlierChoices earlier);

  const QStringList all_items_;
  ListPair lists_;
  QLayout* layout_;
};

}  // namespace quorvane::members
