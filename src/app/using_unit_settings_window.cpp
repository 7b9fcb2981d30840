/*
 * Edits the unit's name and the letterhead of its letters, and stores both in one call. Loading
 * keeps copies of what it showed; saving compares the form with them to refuse a save without
 * changes. Typing a name can carry the letterhead's signer along.
 */
#include "app/using_unit_settings_window.h"

#include "app/using_unit.h"

namespace quorvane::app {
namespace {

constexpr char kUnit[] = "使用单位";
constexpr char kSigner[] = "单位名称";

}  // namespace

UsingUnitSettingsWindow::UsingUnitSettingsWindow(Workstation& workstation, QWidget* parent, Action renamed)
    : Window(workstation, parent, "UsingUnitSettingsWindow", "使用单位设置"), renamed_(std::move(renamed)) {
  QPushButton* save = OkButton([this] { SaveUsingUnit(); });
  save->setDefault(true);
  QLayout* letterhead = letterhead_.Add({TextField(kSigner).Wide(), TextField("所在地址").Wide(),
                                         TextField("联系电话"), TextField("传真号码"), TextField("联系人")},
                                        2);
  SetContent(Down({Group({}, form_.Add({TextField(kUnit)})),
                   Grow(Group("函件落款（用于政审函）", letterhead)), Across({Stretch(), save, Stretch()})}),
             {520, 148});
  // A letter signed in the unit's own name goes on doing so when the unit is renamed; one signed in another
  // name keeps it.
  connect(form_.Edit(kUnit), &QLineEdit::textEdited, this, [this](const QString& name) {
    // With unit and signer both "A", typing "AB" finds the signer equal to the shown "A" and makes
    // it "AB". The next letter is compared with "AB", so shown_name_ must follow every edit.
    if (letterhead_.Text(kSigner) == shown_name_) letterhead_.SetText(kSigner, name);
    shown_name_ = name;
  });
  LoadUsingUnit();
}

void UsingUnitSettingsWindow::LoadUsingUnit() {
  stored_name_ = shown_name_ = ReadUnitName(Db());
  form_.SetText(kUnit, stored_name_);
  if (const std::optional<Row> letterhead = ReadLetterhead(Db())) letterhead_.Load(*letterhead);
  // Read back from the form, so an untouched form compares equal even when no letterhead was
  // found.
  stored_letterhead_ = letterhead_.Values();
}

void UsingUnitSettingsWindow::SaveUsingUnit() {
  form_.RequireFilled({kUnit}, "请填写单位名称！");
  const QString name = form_.Text(kUnit);
  const Assignments letterhead = letterhead_.Values();
  RefuseIf(name == stored_name_ && letterhead == stored_letterhead_, "当前内容未曾修改过，不必保存！");
  StoreUnit(Db(), name, letterhead);
  stored_letterhead_ = letterhead;
  // A change to the letterhead alone ends here, without running renamed_.
  if (name == stored_name_) return;
  Station().UseUnitName = stored_name_ = name;
  renamed_();
}

}  // namespace quorvane::app
