#include "common/window.h"

#include <QKeyEvent>

#include "platform/window_placement.h"

namespace quorvane {
namespace {

// Enter presses the button that has the focus, and not the window's default button in its place.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
      return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat()) click();
  }
};

}  // namespace

Window::Window(Workstation& workstation, QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent), workstation_(workstation) {
  setObjectName(name);
  setWindowTitle(caption.isEmpty() ? "Quorvane" : caption);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
}

QPushButton* Window::Button(const QString& name, const QString& caption, Action handler,
                            const QString& failure_text) {
  QPushButton* button = Named(name, new PushButton(caption));
  // Enter in a box must not press whichever button happens to come first.
  button->setAutoDefault(false);
  if (handler) {
    On(button, &QPushButton::clicked, std::move(handler), failure_text);
  } else {
    button->setEnabled(false);
  }
  return button;
}

void Window::SetContent(QLayout* content, QSize first_size) {
  setLayout(content);
  if (first_size.isValid()) resize(first_size);
}

void Window::setVisible(bool visible) {
  if (visible && !std::exchange(shown_before_, true)) {
    SetTabOrderByLayout(*this);
    PlaceOverParent(*this);
  }
  QDialog::setVisible(visible);
}

void Window::keyPressEvent(QKeyEvent* event) {
  // Escape also dismisses an input method's candidates; once too often, it would throw a filled form away.
  if (!event->matches(QKeySequence::Cancel)) QDialog::keyPressEvent(event);
}

}  // namespace quorvane
