// Where a window opens: over the middle of the window that opened it, and never beyond the screen.
#pragma once

class QWidget;

namespace quorvane {

// To be called as the window is first shown. It keeps its size where its screen's free area holds it, and is
// made as small as that area (or its least size) where not; it is put over the middle of its parent, or of
// the free area without one, unless it was given a place of its own, and moved as little as needed to lie
// wholly within the free area. Qt's own placement
// guesses the frame and leaves a window larger than the screen as it is, so that the title bar or the
// buttons at the foot are out of reach on a small screen or below a window moved aside.
void PlaceOverParent(QWidget& window);

}  // namespace quorvane
