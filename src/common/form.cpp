#include "common/form.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

#include "common/number_keys.h"

namespace quorvane {
namespace {

using enum FormField::Control;

// Three lines high unless the window has room to spare.
class Memo : public QPlainTextEdit {
 public:
  Memo() { setTabChangesFocus(true); }
  QSize sizeHint() const override { return {200, fontMetrics().lineSpacing() * 3 + 8}; }
  QSize minimumSizeHint() const override { return {100, fontMetrics().lineSpacing() * 2 + 12}; }
};

class LeaveWatcher : public QObject {
 public:
  LeaveWatcher(QWidget* box, Action left) : QObject(box), box_(box), left_(std::move(left)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // Later, because a message box in the middle of a change of focus would leave a button stuck.
    QTimer::singleShot(0, this, [this] {
      if (box_->isVisible() && box_->isEnabled()) left_();
    });
    return false;
  }

 private:
  QWidget* box_;
  Action left_;
};

void ShowAsReadOnly(QWidget& box) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
  box.setPalette(palette);
  box.setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

QGridLayout* Form::Add(const QList<FormField>& fields, int columns) {
  // Refused before anything is made, so that a refusal leaves no box without an owner.
  for (const FormField& field : fields) {
    // A number box without bounds would take and store whatever figure it is given.
    if (IsNumeric(field.type) && !(field.least && field.most))
      throw Failure(QString("数字字段“%1”没有声明取值范围。").arg(field.column));
  }
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  int row = 0;
  int column = 0;
  for (const FormField& field : fields) {
    const int span = std::min(field.span, columns);
    if (column > 0 && (field.starts_row || column + span > columns)) {
      ++row;
      column = 0;
    }
    const Entry& entry = entries_.emplace_back(MakeEntry(field));
    if (column > 0) entry.label->setContentsMargins(8, 0, 0, 0);
    grid->addWidget(entry.label, row, 2 * column);
    grid->addLayout(entry.cell, row, 2 * column + 1, 1, 2 * span - 1);
    column += span;
  }
  for (column = 0; column < columns; ++column) grid->setColumnStretch(2 * column + 1, 1);
  return grid;
}

Form::Entry Form::MakeEntry(const FormField& field) {
  Entry entry{.field = field, .label = Label(field.control == kCheck ? QString() : field.label)};
  MakeControl(entry);
  entry.label->setAlignment(Qt::AlignRight | (field.control == kMemo ? Qt::AlignTop : Qt::AlignVCenter));
  if (field.required) Styled("required", entry.label);
  entry.control->setAccessibleName(field.label);
  entry.cell = Across({Grow(entry.control), field.suffix.isEmpty() ? nullptr : Label(field.suffix)});
  entry.cell->setSpacing(4);
  if (entry.edit) {
    entry.edit->setReadOnly(field.read_only);
    entry.edit->setText(field.initial);
    // A date box takes care of its own figures.
    const bool figures = field.digits || IsNumeric(field.type);
    if (field.control != kDate && (figures || !field.pattern.isEmpty()))
      entry.edit->setValidator(new NumberKeys(field.pattern, field.digits, entry.edit));
  }
  return entry;
}

void Form::MakeControl(Entry& entry) {
  const FormField& field = entry.field;
  switch (field.control) {
    case kEdit:
    case kPassword:
      entry.control = entry.edit = Named("编辑框_" + field.name, new QLineEdit);
      if (field.control == kPassword) entry.edit->setEchoMode(QLineEdit::Password);
      if (field.read_only) ShowAsReadOnly(*entry.edit);
      break;
    case kMemo: {
      auto* memo = Named("编辑框_" + field.name, new Memo);
      memo->setPlainText(field.initial);
      memo->setReadOnly(field.read_only);
      if (field.read_only) ShowAsReadOnly(*memo);
      entry.control = memo;
      break;
    }
    case kDate: {
      auto* date = new DateBox(field.name, window_.Station().Time);
      entry.control = date;
      entry.edit = date->Edit();
      break;
    }
    case kEditCombo:
    case kCombo: {
      auto* combo = new ComboBox("组合框_" + field.name, field.items);
      if (field.control == kEditCombo)
        entry.edit = combo->AddEditBox("编辑框_" + field.name, !field.read_only);
      combo->SetText(field.initial);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      combo->setMinimumContentsLength(6);
      if (field.source) {
        window_.On(combo, &ComboBox::AboutToDropDown,
                   [combo, source = field.source, &station = window_.Station()] {
                     combo->SetItems(source(station));
                   });
      }
      entry.control = combo;
      break;
    }
    case kCheck:
      entry.control = Named("选择框_" + field.name, new QCheckBox(field.label));
      break;
  }
}

void Form::AddBeside(const QString& column, QWidget* widget) { Find(column).cell->addWidget(widget); }

QString Form::Text(const QString& column) const {
  const Entry& entry = Find(column);
  // What the program put into a box that takes no typing, such as the key of a stored row, is read back
  // as it is, or the row would no longer be found by it.
  const bool typed = entry.edit && !entry.edit->isReadOnly();
  return entry.field.trimmed && typed ? TrimmedLine(ShownText(entry)) : ShownText(entry);
}

QString Form::ShownText(const Entry& entry) const {
  if (entry.edit) return entry.edit->text();
  if (const auto* memo = qobject_cast<QPlainTextEdit*>(entry.control)) return memo->toPlainText();
  if (const auto* check = qobject_cast<QCheckBox*>(entry.control)) return check->isChecked() ? "是" : "否";
  return qobject_cast<ComboBox*>(entry.control)->currentText();
}

void Form::SetText(const QString& column, const QString& text) {
  const Entry& entry = Find(column);
  if (auto* combo = qobject_cast<ComboBox*>(entry.control)) {
    combo->SetText(text);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(entry.control)) {
    memo->setPlainText(text);
  } else if (auto* check = qobject_cast<QCheckBox*>(entry.control)) {
    check->setChecked(text == "是");
  } else {
    entry.edit->setText(text);
  }
  if (!entry.edit) return;
  entry.edit->setCursorPosition(0);
  // A long organisation path or address runs past a box that cannot be scrolled by typing.
  if (entry.edit->isReadOnly()) entry.edit->setToolTip(text);
}

Value Form::Get(const QString& column) const {
  const Entry& entry = Find(column);
  auto point_at_it = qScopeGuard([&] { FocusOn(entry); });
  Value value = TypedValue(Text(column), entry.field);
  point_at_it.dismiss();
  return value;
}

Decimal Form::NumberOrZero(const QString& column) const {
  const Entry& entry = Find(column);
  try {
    return TypedValue(Text(column), entry.field).Number();
  } catch (const Refusal&) {
    // It is refused when it is saved; while it is typed, a message at each key would be in the way.
    return {};
  }
}

QStringList Form::Columns() const {
  QStringList columns;
  for (const Entry& entry : entries_) columns << entry.field.column;
  return columns;
}

Assignments Form::Values(const QStringList& columns) const {
  Assignments values;
  for (const QString& column : columns) values << Assignment{column, Get(column)};
  return values;
}

Assignments Form::Changes() const {
  QStringList changed;
  for (const Entry& entry : entries_) {
    // By what the box shows: blanks that the officer took away from a stored name are a change.
    if (ShownText(entry) != entry.unchanged_text) changed << entry.field.column;
  }
  return Values(changed);
}

void Form::MarkUnchanged() {
  for (Entry& entry : entries_) entry.unchanged_text = ShownText(entry);
}

void Form::Load(const Row& row) {
  for (const Entry& entry : entries_) {
    const QString& column = entry.field.column;
    const auto found = std::ranges::find(row.Fields(), column, &Field::name);
    if (found == row.Fields().end()) continue;
    // A box that only shows a stored amount shows it as the column holds it: with two decimals.
    SetText(column,
            EditText(row[column], entry.field.type == FieldType::kText ? found->type : entry.field.type));
  }
}

void Form::Clear() {
  for (const Entry& entry : entries_) SetText(entry.field.column, {});
}

void Form::Reset() {
  for (const Entry& entry : entries_) SetText(entry.field.column, entry.field.initial);
}

void Form::RequireFilled(const QString& message) const {
  for (const Entry& entry : entries_) {
    if (entry.field.required) RequireFilled({entry.field.column}, message);
  }
}

void Form::RequireFilled(const QStringList& columns, const QString& message) const {
  for (const QString& column : columns) {
    const Entry& entry = Find(column);
    // A title, a name or a password of blanks prints or stores as nothing; a date or a figure of blanks
    // would pass as the empty date or as zero.
    if (!IsBlank(Text(column))) continue;
    FocusOn(entry);
    throw Refusal(message);
  }
}

void Form::SetEnabled(const QStringList& columns, bool enabled) {
  for (const QString& column : columns) Control(column)->setEnabled(enabled);
}

void Form::Focus() {
  const auto first = std::ranges::find_if(entries_, [](const Entry& entry) {
    return entry.control->isEnabled() && !(entry.field.read_only && entry.field.control == kEdit);
  });
  if (first != entries_.end()) FocusOn(*first);
}

void Form::OnChange(const QString& column, const Action& handler) {
  const Entry& entry = Find(column);
  if (auto* combo = qobject_cast<ComboBox*>(entry.control)) {
    window_.On(combo, &QComboBox::currentTextChanged, handler);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(entry.control)) {
    window_.On(memo, &QPlainTextEdit::textChanged, handler);
  } else if (auto* check = qobject_cast<QCheckBox*>(entry.control)) {
    window_.On(check, &QCheckBox::toggled, handler);
  } else {
    window_.On(entry.edit, &QLineEdit::textChanged, handler);
  }
}

void Form::OnLeave(const QString& column, const Action& handler) {
  QLineEdit* edit = Edit(column);
  edit->installEventFilter(new LeaveWatcher(edit, [&window = window_, handler] { window.Run(handler); }));
}

const Form::Entry& Form::Find(const QString& column) const {
  const auto found =
      std::ranges::find(entries_, column, [](const Entry& entry) { return entry.field.column; });
  if (found == entries_.end()) throw Failure(QString("表单中没有字段“%1”。").arg(column));
  return *found;
}

void Form::FocusOn(const Entry& entry) {
  for (QWidget* page = entry.control; page->parentWidget(); page = page->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    if (tabs && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
  }
  (entry.edit ? entry.edit : entry.control)->setFocus();
}

}  // namespace quorvane
