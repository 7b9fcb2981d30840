// What an officer would see wrong in a window at a glance, found by measuring it.
#pragma once

#include <QStringList>
#include <QWidget>

#include "support/scripted_desktop.h"

namespace quorvane {

// The smallest screen that the program is made for.
inline constexpr QSize kSmallestScreen{1366, 768};

// One line for each fault: the window or its least size does not fit the smallest screen with its frame and
// a task bar, a caption, button or column head is cut off, two controls overlap, or a caption is in English.
QStringList LayoutFaults(QWidget& window);

// One line for each page of a list that lacks one of these column heads, its page number or the number of
// pages.
QStringList PageFaults(const PrintOut& print, const QStringList& heads);

}  // namespace quorvane
