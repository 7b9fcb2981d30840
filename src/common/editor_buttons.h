// The row 新增, 修改, 保存, 删除 under an editor, and which of them each state allows.
#pragma once

#include "common/window.h"

namespace quorvane {

class EditorButtons {
 public:
  // A button without an action is left out.
  struct Actions {
    Action add;
    Action modify;
    Action save;
    Action remove;
    QString add_caption = "新增";
    QString save_failure = kSaveFailed;
    bool delete_while_editing = false;
  };

  EditorButtons(Window& window, Actions actions);

  // The buttons, centred, followed by `more`.
  QHBoxLayout* Row(const QList<LayoutItem>& more = {}) const;
  void SetEditing(bool editing);

  QPushButton* const add;
  QPushButton* const modify;
  QPushButton* const save;
  QPushButton* const remove;

 private:
  bool delete_while_editing_;
};

// Runs `write`, the update or delete of the row that 保存 or 删除 acts on. Should another workstation have
// deleted that row, `when_gone` shows that it is gone before the failure is told.
void WriteExisting(const Action& write, const Action& when_gone);

}  // namespace quorvane
