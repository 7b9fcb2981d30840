/*
 * Edits the title, the issuer and the stamp path of the receipts, starting from the workstation's
 * settings; saving writes them to the system settings file and then reloads the workstation's copy
 * from it.
 */
#include "dues/receipt_settings_window.h"

namespace quorvane::dues {

ReceiptSettingsWindow::ReceiptSettingsWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "ReceiptSettingsWindow", "票据基础信息设置") {
  const ReceiptSettings& settings = workstation.Receipts;
  QLayout* fields = form_.Add({TextField("票据标题").Initially(settings.ReceiptTitle).Required(),
                               TextField("票据落款").Initially(settings.ReceiptIssuer).Required(),
                               TextField("图章路径").Initially(settings.ReceiptStampPath).ReadOnly()});
  // The path field is read-only, so a new stamp comes in through this button alone.
  form_.AddBeside("图章路径", Button("按钮_选择图章", "选择图章", [this] { ChooseStamp(); }));
  QPushButton* save = Button(
      "按钮_保存", "保存", [this] { SaveReceiptBasics(); }, kSaveFailed);
  SetContent(Down({Grow(Group({}, fields)), Across({Stretch(), Styled("primary", save), Stretch()})}),
             {560, 180});
}

void ReceiptSettingsWindow::ChooseStamp() {
  const QString path = Station().Ui.ChooseFileToOpen(this, "选择图章", {});
  // An empty path means that no file was chosen, and the present stamp stays.
  if (!path.isEmpty()) form_.SetText("图章路径", path);
}

void ReceiptSettingsWindow::SaveReceiptBasics() {
  form_.RequireFilled("请输入票据标题和票据落款！");
  SettingsFile file = Station().SystemSettings();
  // The names of the fields are also the keys in the file, so renaming a field here would leave
  // its stored value behind.
  for (const QString& key : form_.Columns()) file.Set("票据基础", key, form_.Text(key));
  file.Save();
  Station().Receipts.LoadReceiptSettings(file);
  Inform("票据基础信息设置成功！");
  accept();
}

}  // namespace quorvane::dues
