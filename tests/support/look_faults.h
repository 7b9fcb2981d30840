// What an officer would see wrong at a glance in a window or on the pages of a list, found by measuring it.
#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

#include "support/scripted_desktop.h"

namespace quorvane {

// The smallest screen that a union's office has.
inline constexpr QSize kSmallestScreen{1366, 768};

// What of it a window may take: the frame takes a little of the width, the title bar and a task bar some of
// the height.
inline constexpr QSize kWindowRoom = kSmallestScreen - QSize{16, 80};

// One line for each fault of the window as it is now shown, such as "标签1 cuts off 「所属工会」: 60 of 72
// pixels": the window by its first size or its least size does not fit kWindowRoom; a caption, button, check
// box, radio button, tab, group title, column head or choice is cut off, or a read-only text whose tooltip
// does not show it; two controls overlap, the parts of combos, date boxes, views and editors aside; a chart's
// bars and grid are laid out for another plot area than it has; or a caption has a word of English that is
// not a known name. Only what can be seen counts: the pages of a tab
// are looked at when shown.
QStringList LookFaults(QWidget& window);

// Fails the test for each of them.
void ExpectNoLookFaults(QWidget& window);

// One line for each way in which a window as it has just opened lies wrong: beyond its screen's free area,
// or elsewhere than over the middle of its parent (of the free area, without one) as near as that area lets.
QStringList PlacementFaults(const QWidget& window);

// Fails the test for each of them.
void ExpectPlacedOverItsParent(const QWidget& window);

// One line for each page of a list that lacks one of these column heads or its "第N页共M页".
QStringList PageFaults(const PrintOut& print, const QStringList& heads);

// Fails the test for each of them.
void ExpectNoPageFaults(const PrintOut& print, const QStringList& heads);

// Fails the test where the print preview, at 100 %, 整页 or 200 %, darkens `part` of the first page (as
// shares of its width and height) by more or less than the PDF drawn at the same resolution: type drawn as a
// blot, or too faint to read.
void ExpectPreviewInkedAsThePdf(const PagedDocument& document, const QRectF& part = {0, 0, 1, 1});

}  // namespace quorvane
