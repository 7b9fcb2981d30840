/*
 * Filters the whole application's events during long work, and lets the caller repaint at
 * intervals.
 */
#include "common/busy.h"

#include <QEvent>

namespace quorvane {

Busy::Busy() {
  qApp->installEventFilter(this);
  painted_.start();
}

// The filter is still installed here, so input that piled up during the work is discarded before
// the windows respond again.
Busy::~Busy() { Repaint(); }

bool Busy::IsRepaintDue() const {
  constexpr int kMilliseconds = 100;
  return painted_.hasExpired(kMilliseconds);
}

void Busy::Repaint() {
  QCoreApplication::processEvents();
  painted_.start();
}

bool Busy::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool input = (event->isInputEvent() && type != QEvent::Enter) || type == QEvent::Shortcut ||
                     type == QEvent::InputMethod || type == QEvent::Drop || type == QEvent::Close;
  if (input) event->ignore();
  return input;
}

}  // namespace quorvane
