#include "members/custom_roster_window.h"

#include "common/printing.h"

namespace quorvane::members {

CustomRosterWindow::CustomRosterWindow(Workstation& workstation, QWidget* parent, MemberListQuery list,
                                       QStringList list_columns, QString tab_caption)
    : Window(workstation, parent, "CustomRosterWindow", "自定义花名册信息"),
      list_(std::move(list)),
      tab_caption_(std::move(tab_caption)),
      picker_(FieldPicker::ForOutput(*this, "可选字段", "要输出打印的字段")) {
  list_columns.removeOne("照片");
  picker_.SetChosen(list_columns);
  QPushButton* print =
      Styled("primary", Button("按钮_生成花名册", "生成花名册", [this] { PrintCustomRoster(); }));
  SetContent(Down({Grow(picker_.Layout()), Across({Stretch(), print, Stretch()})}), {622, 540});
}

void CustomRosterWindow::PrintCustomRoster() {
  const QStringList columns = WithManagerColumn(picker_.RequireChosen(), Station().Login);
  PrintQueryTable(*this, ReadMemberList(Station(), list_, columns), "工会会员花名册（" + tab_caption_ + ")");
}

}  // namespace quorvane::members
