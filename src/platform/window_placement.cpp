#include "platform/window_placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace quorvane {
namespace {

QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// A window not yet shown has no frame to measure; the window manager gives it the same as its parent's, or as
// any other window's. Before the first, nothing tells.
QMargins ExpectedFrame(const QWidget* parent) {
  if (parent != nullptr && parent->isVisible()) return FrameOf(*parent);
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->isWindow()) return FrameOf(*window);
  }
  return {};
}

int Within(int start, int length, int free_start, int free_length) {
  return std::max(free_start, std::min(start, free_start + free_length - length));
}

}  // namespace

void PlaceOverParent(QWidget& window) {
  const QWidget* parent = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  const QRect free = (parent != nullptr ? parent->screen() : window.screen())->availableGeometry();
  const QMargins frame = ExpectedFrame(parent);

  // The size that showing would give it: the one it was given, or else the one it asks for, grown to what its
  // layout needs.
  window.ensurePolished();
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  if (window.layout() != nullptr) window.layout()->activate();
  window.resize(window.size().boundedTo(free.size().shrunkBy(frame)));

  QRect outer({}, window.size().grownBy(frame));
  // A window that was given a place, such as beside its parent, keeps it as far as the screen allows.
  if (window.testAttribute(Qt::WA_Moved)) {
    outer.moveTopLeft(window.pos());
  } else {
    outer.moveCenter(parent != nullptr ? parent->frameGeometry().center() : free.center());
  }
  // Where it cannot lie wholly within, its top left corner does, so that its title bar stays in reach.
  window.move(Within(outer.left(), outer.width(), free.left(), free.width()),
              Within(outer.top(), outer.height(), free.top(), free.height()));
}

}  // namespace quorvane
