/*
 * Shows a text in a drop-down list and keeps it shown while the list is replaced. Opening the list
 * emits AboutToDropDown first, so a connected handler can call SetItems before the popup is
 * measured and shown. SetItems relies on SetText to bring the old text back.
 */
#include "common/combo_box.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

namespace quorvane {

ComboBox::ComboBox(const QString& name, const QStringList& items, const QString& initial) {
  setObjectName(name);
  setMaxVisibleItems(16);
  setFocusPolicy(Qt::StrongFocus);
  addItems(items);
  if (!initial.isEmpty()) SetText(initial);
}

QLineEdit* ComboBox::AddEditBox(const QString& name, bool typable) {
  setEditable(true);
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);
  setCurrentIndex(-1);
  lineEdit()->setObjectName(name);
  lineEdit()->setReadOnly(!typable);
  lineEdit()->installEventFilter(this);
  return lineEdit();
}

void ComboBox::SetItems(const QStringList& items) {
  // clear() and addItems() move the selection, and without the blocker handlers of the combo's
  // text signal would run on those passing states.
  const QSignalBlocker quiet(this);
  const QString text = currentText();
  clear();
  addItems(items);
  SetText(text);
}

void ComboBox::SetText(const QString& text) {
  if (!isEditable() && !text.isEmpty() && findText(text) < 0) addItem(text);
  // A text that is no item gives -1, which empties an edit box, so setEditText must come after.
  setCurrentIndex(findText(text));
  if (isEditable()) setEditText(text);
}

void ComboBox::showPopup() {
  Q_EMIT AboutToDropDown();
  // A hint of 200 gives 224 pixels, one of 600 stops at 480.
  view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + 24, 480));
  QComboBox::showPopup();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && isEnabled() &&
      lineEdit()->isReadOnly()) {
    showPopup();
  }
  return QComboBox::eventFilter(watched, event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  // A wheel that merely passes over a form must not change a member's data.
  if (hasFocus()) return QComboBox::wheelEvent(event);
  // Ignored, the event goes on to the parent, which may scroll.
  event->ignore();
}

}  // namespace quorvane
