#include "members/category_picker.h"

#include "common/organisation_tree.h"

namespace quorvane::members {
namespace {

constexpr char kColumn[] = "会员类别";
constexpr QChar kSeparator = u'\\';

}  // namespace

CategoryPicker::CategoryPicker(Window& window, Form& form)
    : QFrame(&window),
      form_(form),
      categories_(
          window.Db().Read(Select(db::kMemberCategories).Columns({"类别名称"}).OrderBy("类别编号")).Texts()),
      list_(Named("选择列表框_会员类别", new QListWidget)),
      button_(window.Button("按钮_选择会员类别", "选择", [this] { Toggle(); })) {
  setObjectName("外形框_会员类别");
  setFrameShape(StyledPanel);
  setAutoFillBackground(true);
  setLayout(Down(
      {list_, Across({Stretch(), window.Button("按钮_确定选择", "确定选择", [this] { TakeTicked(); })})}));
  setFocusProxy(list_);
  hide();
  button_->setFixedWidth(52);
  form.AddBeside(kColumn, button_);
  form.OnChange(kColumn, [this] { TickThoseInTheBox(); });
  TickThoseInTheBox();
}

void CategoryPicker::Toggle() {
  if (isHidden()) {
    DropUnder(*form_.Control(kColumn), *this);
  } else {
    button_->setFocus();
    hide();
  }
  button_->setText(isHidden() ? "选择" : "关闭");
}

void CategoryPicker::TickThoseInTheBox() {
  // A member keeps a category that has since been renamed or deleted, until the user unticks it.
  const QStringList held = form_.Text(kColumn).split(kSeparator, Qt::SkipEmptyParts);
  QStringList offered = categories_ + held;
  offered.removeDuplicates();
  list_->clear();
  for (const QString& category : std::as_const(offered)) {
    (new QListWidgetItem(category, list_))
        ->setCheckState(held.contains(category) ? Qt::Checked : Qt::Unchecked);
  }
}

void CategoryPicker::TakeTicked() {
  QStringList ticked;
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->checkState() == Qt::Checked) ticked << list_->item(row)->text();
  }
  form_.SetText(kColumn, ticked.join(kSeparator));
  Toggle();
}

}  // namespace quorvane::members
