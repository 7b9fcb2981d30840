#include "members/field_picker.h"

namespace quorvane::members {

FieldPicker::FieldPicker(Window& window, const QString& chosen_caption, QStringList all_items)
    : FieldPicker(window, {"列表框_待选择项目", "分组框5", "待选择项目"},
                  {"列表框_" + chosen_caption, "分组框6", chosen_caption, chosen_caption},
                  std::move(all_items), EarlierChoices::kInOwnOrder) {}

FieldPicker FieldPicker::ForOutput(Window& window, const QString& available_caption,
                                   const QString& chosen_caption) {
  QStringList columns = db::kMembers.ColumnNames();
  columns.removeOne("照片");
  return {window,
          {"列表框_数据表字段", "分组框5", available_caption, available_caption},
          {"列表框_自定义导出字段", "分组框6", chosen_caption, chosen_caption},
          columns,
          EarlierChoices::kFirst};
}

FieldPicker::FieldPicker(Window& window, const ListPair::List& available, const ListPair::List& chosen,
                         QStringList all_items, EarlierChoices earlier)
    : all_items_(std::move(all_items)), lists_(window, available, chosen, ListPair::Selects::kFirstOfBoth) {
  const Action choose_all = [this, earlier] {
    SetChosen(earlier == EarlierChoices::kFirst ? Chosen() + lists_.Available() : all_items_);
  };
  QLayout* buttons =
      Down({Stretch(), window.Button("按钮_全选", "全选", choose_all),
            window.Button("按钮_清空", "清空", [this] { SetChosen({}); }), Stretch(),
            window.Button("按钮_右移", ">>>", [this] { lists_.Choose(); }),
            window.Button("按钮_左移", "<<<", [this] { lists_.Drop(); }), Stretch(),
            window.Button("按钮_上移", "上移", [this] { lists_.MoveChosenBy(-1); }),
            window.Button("按钮_下移", "下移", [this] { lists_.MoveChosenBy(1); }), Stretch()});
  layout_ = Across({Grow(lists_.AvailableGroup()), buttons, Grow(lists_.ChosenGroup())});
  lists_.Fill(all_items_, {});
}

QStringList FieldPicker::RequireChosen() const {
  RefuseIf(Chosen().isEmpty(), "请加入要导出的字段！");
  return Chosen();
}

void FieldPicker::SetChosen(const QStringList& items) {
  QStringList others = all_items_;
  others.removeIf([&](const QString& item) { return items.contains(item); });
  lists_.Fill(others, items);
  lists_.ShowCounts();
}

}  // namespace quorvane::members
