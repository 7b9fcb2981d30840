#include "app/using_unit_settings_window.h"

#include "app/using_unit.h"

namespace quorvane::app {
namespace {

constexpr char kUnit[] = "使用单位";

}  // namespace

UsingUnitSettingsWindow::UsingUnitSettingsWindow(Workstation& workstation, QWidget* parent, Action renamed)
    : Window(workstation, parent, "UsingUnitSettingsWindow", "使用单位设置"), renamed_(std::move(renamed)) {
  QPushButton* save = OkButton([this] { SaveUsingUnit(); });
  save->setDefault(true);
  SetContent(Down({Grow(Group({}, form_.Add({TextField(kUnit)}))), Across({Stretch(), save, Stretch()})}),
             {367, 148});
  LoadUsingUnit();
}

void UsingUnitSettingsWindow::LoadUsingUnit() {
  stored_name_ = ReadUnitName(Db());
  form_.SetText(kUnit, stored_name_);
}

void UsingUnitSettingsWindow::SaveUsingUnit() {
  form_.RequireFilled({kUnit}, "请填写单位名称！");
  const QString name = form_.Text(kUnit);
  RefuseIf(name == stored_name_, "当前内容未曾修改过，不必保存！");
  StoreUnitName(Db(), name);
  Station().UseUnitName = stored_name_ = name;
  renamed_();
}

}  // namespace quorvane::app
