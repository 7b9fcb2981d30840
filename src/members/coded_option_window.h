// The windows that keep the two lists of options with a code and a name: categories and identities.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"
#include "common/grid.h"
#include "db/numbering.h"

namespace quorvane::members {

struct CodedOptions {
  QString window_name;
  QString caption;
  db::NumberSeries codes;
  FormField code;
  FormField name;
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
  void SetEditing(bool editing);

  const CodedOptions options_;
  Form form_{*this};
  Grid* grid_ = new Grid;
  EditorButtons buttons_;
  bool adding_ = false;
};

struct MemberCategoriesWindow : CodedOptionWindow {
  MemberCategoriesWindow(Workstation& workstation, QWidget* parent);
};

struct MemberIdentityOptionsWindow : CodedOptionWindow {
  MemberIdentityOptionsWindow(Workstation& workstation, QWidget* parent);
};

}  // namespace quorvane::members
