/*
 * Makes the editor's buttons and switches them between viewing and editing. A button whose action
 * is empty stays a null pointer, which Enable passes over, so owners must test the public pointers
 * before using them.
 */
#include "common/editor_buttons.h"

namespace quorvane {
namespace {

QPushButton* Make(Window& window, const QString& caption, const Action& action, const QString& failure_text) {
  return action ? window.Button("按钮_" + caption, caption, action, failure_text) : nullptr;
}

void Enable(QPushButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

}  // namespace

EditorButtons::EditorButtons(Window& window, Actions actions)
    : add(Make(window, actions.add_caption, actions.add, kReadFailed)),
      modify(Make(window, "修改", actions.modify, kReadFailed)),
      save(Make(window, "保存", actions.save, actions.save_failure)),
      remove(Make(window, "删除", actions.remove, kDeleteFailed)),
      delete_while_editing_(actions.delete_while_editing) {
  if (save) Styled("primary", save);
}

QHBoxLayout* EditorButtons::Row(const QList<LayoutItem>& more) const {
  return Across(QList<LayoutItem>{Stretch(), add, modify, save, remove} + more + QList{Stretch()});
}

// Viewing enables all but save; editing enables save alone, plus remove if delete_while_editing_
// is set. The constructor does not call this, so the owner sets the first state.
void EditorButtons::SetEditing(bool editing) {
  Enable(add, !editing);
  Enable(modify, !editing);
  Enable(save, editing);
  Enable(remove, !editing || delete_while_editing_);
}

void WriteExisting(const Action& write, const Action& when_gone) {
  try {
    write();
  } catch (const RecordGone&) {
    // Runs before the rethrow, so the caller still receives RecordGone; other exceptions pass by
    // without it.
    when_gone();
    throw;
  }
}

}  // namespace quorvane
