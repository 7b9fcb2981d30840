// The pattern of the two imports that read a range of a named sheet and log every row.
#pragma once

#include <QPlainTextEdit>

#include "common/combo_box.h"
#include "members/import/import_target.h"
#include "members/import/import_window.h"
#include "members/import/sheet_range.h"

namespace quorvane::members {

class RangeImportWindow : public ImportWindow {
 protected:
  struct Texts {
    QString name;
    QString caption;
    QString available_fields;
    QString chosen_fields;
    QString warning;
    QString options_group_name;
    QString numbering_note_name;
    QString rules;
  };

  RangeImportWindow(Workstation& workstation, QWidget* parent, ImportTarget target, const Texts& texts);

  // Puts a band of the window's own beside the lists, above the log.
  void AddBand(QLayout* band);
  // Refuses a heading that the range does not have.
  static int RequireColumn(const QList<Heading>& headings, const QString& text);

  virtual void HeadingsRead(const QStringList&) {}
  virtual void FieldsLoaded(const QStringList&) {}
  // The window's own tests, once the lists are known to be paired.
  virtual void CheckChoices() const = 0;
  virtual std::optional<ImportPlan::Lookup> Lookup(const QList<Heading>&) const { return std::nullopt; }

  const ImportTarget target_;

 private:
  QLayout* RangeRow(const QString& warning);
  SheetRange CheckedRange() const;
  void ReadExcelHeader();
  void LoadTargetFields();
  ImportPlan Plan(const QList<Heading>& headings) const;
  void RunImport();

  QLineEdit* sheet_name_;
  QLineEdit* first_column_;
  QLineEdit* last_column_;
  QLineEdit* first_row_;
  QLineEdit* last_row_;
  ComboBox* sort_column_;
  ComboBox* numbering_;
  QLabel* tally_;
  QPlainTextEdit* log_;
  QVBoxLayout* lists_;
  QVBoxLayout* log_column_;
};

}  // namespace quorvane::members
