/*
 * Lays out the emblem beside the name and version, centred by stretches on both sides;
 * QUORVANE_VERSION is joined to the label's text at compile time and so must be a string literal.
 */
#include "app/about_window.h"

namespace quorvane::app {

AboutWindow::AboutWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "AboutWindow", "关于程序") {
  auto* emblem = new QLabel;
  emblem->setPixmap(Picture("quorvane").pixmap({72, 72}, devicePixelRatio()));
  QLayout* facts = Down({Stretch(), Styled("title", Label("软件名称：Quorvane", "标签1")),
                         Label("版本号：V" QUORVANE_VERSION, "标签2"), Stretch()});
  QLayout* heading = Across({Stretch(), emblem, facts, Stretch()});
  heading->setSpacing(14);
  SetContent(Down({Group({}, Down({Grow(heading, 3), Stretch()}))}), {380, 216});
}

}  // namespace quorvane::app
