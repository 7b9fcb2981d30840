// The window that keeps a one-column table of options.
#pragma once

#include <QListWidget>

#include "common/editor_buttons.h"

namespace quorvane {

struct OptionList {
  QString window_name;
  QString caption;
  const Table& table;
  QString column;
  QString group = column;
  // The box is locked until "添加" or the additional button "修改" opens it.
  bool locks = false;
};

class OptionListWindow : public Window {
 public:
  // On the shared database, unless another connection is given.
  OptionListWindow(Workstation& workstation, QWidget* parent, OptionList options,
                   Connection* connection = nullptr);

 private:
  void LoadOptions();
  void ShowChosen();
  void Add();
  void Modify();
  void Save();
  void Remove();
  void SetEditing(bool editing);
  // Updates or deletes the chosen row.
  void ChangeChosen(const Sql& statement);
  Sql IsChosenRow() const;

  OptionList options_;
  Connection& connection_;
  QListWidget* list_;
  QLineEdit* edit_;
  EditorButtons buttons_;
  Result rows_;
  bool adding_ = false;
};

}  // namespace quorvane
