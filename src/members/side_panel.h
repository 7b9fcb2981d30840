// A titled panel at the side of a window that folds away to its button.
#pragma once

#include "common/window.h"

namespace quorvane::members {

// `edge` is Qt::LeftEdge or Qt::RightEdge.
QWidget* SidePanel(Window& window, Qt::Edge edge, const QString& title, QWidget* content, int width);

}  // namespace quorvane::members
