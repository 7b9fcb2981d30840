// The controls of a list of fields: laid out, filled from a row, and read back as typed values.
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

#include <vector>

#include "common/combo_box.h"
#include "common/date_box.h"
#include "common/form_field.h"
#include "common/window.h"

namespace quorvane {

// Fields are addressed by their column. One form can spread over several groups or tabs.
class Form {
 public:
  explicit Form(Window& window) : window_(window) {}

  // Makes the controls and lays them out in rows of `columns` labelled fields.
  QGridLayout* Add(const QList<FormField>& fields, int columns = 1);
  // Puts a widget, such as a "选择" button, after a field's control.
  void AddBeside(const QString& column, QWidget* widget);

  // As it is stored: a one-line text that the officer typed without the blanks at its ends.
  QString Text(const QString& column) const;
  void SetText(const QString& column, const QString& text);
  // Refuses a text that is not of the field's type, and puts the cursor there.
  Value Get(const QString& column) const;
  // For a figure that is worked out while the user types: a text that the field refuses counts as zero.
  Decimal NumberOrZero(const QString& column) const;
  void Set(const QString& column, const Value& value) {
    SetText(column, EditText(value, Find(column).field.type));
  }

  QStringList Columns() const;
  Assignments Values() const { return Values(Columns()); }
  Assignments Values(const QStringList& columns) const;
  // The values of the fields whose text is not what it was at the last MarkUnchanged().
  Assignments Changes() const;
  void MarkUnchanged();
  // Fills the fields for which the row has a value, in the form's order.
  void Load(const Row& row);
  void Clear();
  // Every field as the form first showed it.
  void Reset();

  // Refuses with `message` when a required field is empty.
  void RequireFilled(const QString& message) const;
  void RequireFilled(const QStringList& columns, const QString& message) const;

  void SetEnabled(bool enabled) { SetEnabled(Columns(), enabled); }
  void SetEnabled(const QStringList& columns, bool enabled);
  // Puts the cursor into the first field that takes input.
  void Focus();

  // Runs on every change of the field's text, whoever made it.
  void OnChange(const QString& column, const Action& handler);
  // Runs each time the user moves on from the field's edit box to another control.
  void OnLeave(const QString& column, const Action& handler);

  QWidget* Control(const QString& column) const { return Find(column).control; }
  QLabel* LabelOf(const QString& column) const { return Find(column).label; }
  // Null where the field has no such part.
  QLineEdit* Edit(const QString& column) const { return Find(column).edit; }
  ComboBox* Combo(const QString& column) const { return qobject_cast<ComboBox*>(Control(column)); }

 private:
  struct Entry {
    FormField field;
    QWidget* control = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* cell = nullptr;
    QString unchanged_text;
  };

  Entry MakeEntry(const FormField& field);
  void MakeControl(Entry& entry);
  const Entry& Find(const QString& column) const;
  QString ShownText(const Entry& entry) const;
  static void FocusOn(const Entry& entry);

  Window& window_;
  std::vector<Entry> entries_;
};

}  // namespace quorvane
