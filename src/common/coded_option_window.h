// The window that keeps a list of options with a code and a name.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"
#include "common/grid.h"
#include "db/numbering.h"

namespace quorvane {

struct CodedOptions {
  QString window_name;
  QString caption;
  db::NumberSeries codes;
  FormField code;
  FormField name;
  // A new option starts with what these showed before.
  QList<FormField> more_fields;
  QString list_caption = "类别明细";
  int row_number_width = 40;
  bool grid_locks = false;
  QString hint;
};

class CodedOptionWindow : public Window {
 public:
  CodedOptionWindow(Workstation& workstation, QWidget* parent, CodedOptions options);

 private:
  void LoadOptions();
  void Add();
  void Modify();
  void Save();
  void Remove();
  QString ChosenCode() const;
  // Updates or deletes the chosen option.
  void ChangeChosen(const Sql& statement);
  void SetEditing(bool editing);

  const CodedOptions options_;
  Form form_{*this};
  Grid* grid_ = new Grid;
  EditorButtons buttons_;
  bool adding_ = false;
};

}  // namespace quorvane
