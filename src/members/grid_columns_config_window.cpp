#include "members/grid_columns_config_window.h"

#include "members/member_list.h"

namespace quorvane::members {

GridColumnsConfigWindow::GridColumnsConfigWindow(Workstation& workstation, QWidget* parent,
                                                 const QStringList& tabs)
    : Window(workstation, parent, "GridColumnsConfigWindow", "表单显示项目配置"),
      tab_(new ComboBox("组合框_选项卡名称", tabs, "在职会员")),
      picker_(*this, "表单显示项目", ListableItems()) {
  On(tab_, &QComboBox::activated, [this] { LoadDisplayItems(); });
  QPushButton* save =
      Styled("primary", Button(
                            "按钮_保存配置", "保存配置", [this] { SaveDisplayItems(); }, kSaveFailed));
  SetContent(Down({Group("配置选项", Across({Label("选择拟配置的选项卡", "标签3"), Grow(tab_)}), "分组框10"),
                   Grow(picker_.Layout()), Pane(Across({Stretch(), save, Stretch()}), "分组框9")}),
             {622, 567});
  LoadDisplayItems();
}

void GridColumnsConfigWindow::LoadDisplayItems() {
  picker_.SetChosen(ConfiguredItems(Station().SystemSettings(), tab_->currentText()).value_or(QStringList()));
}

void GridColumnsConfigWindow::SaveDisplayItems() {
  StoreConfiguredItems(Station().SystemSettings(), tab_->currentText(), picker_.Chosen());
  Inform(tab_->currentText() + "表单显示项目保存完毕！主界面刷新后可显示新配置效果！");
  Q_EMIT Station().RefreshMemberList();
}

}  // namespace quorvane::members
