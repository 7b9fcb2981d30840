/*
 * Builds a panel whose button hides its heading and content and narrows it to the button's width.
 */
#include "members/side_panel.h"

namespace quorvane::members {

QWidget* SidePanel(Window& window, Qt::Edge edge, const QString& title, QWidget* content, int width) {
  constexpr int kButtonWidth = 30;
  const bool left = edge == Qt::LeftEdge;
  const QString side = left ? "左" : "右";
  auto* panel = Named("分组框_" + side + "侧面板", new QWidget);
  QLabel* heading = Styled("heading", Label(title, "标签_" + side + "栏标题"));
  auto* toggle = Named("按钮_" + side + "伸缩", new QPushButton);
  // Otherwise Enter in a dialog could press this button.
  toggle->setAutoDefault(false);
  toggle->setFlat(true);
  toggle->setFixedWidth(kButtonWidth);

  QHBoxLayout* top = left ? Across({Grow(heading), toggle}) : Across({toggle, Grow(heading)});
  panel->setLayout(Down({top, Grow(content, 1000), Stretch()}));
  panel->layout()->setContentsMargins({});

  // Captures by value, since clicks come after SidePanel has returned.
  const auto show = [=](bool open) {
    heading->setVisible(open);
    content->setVisible(open);
    // The arrows point the way the panel will move: an open left one and a closed right one both
    // show "<<".
    toggle->setText(open == left ? "<<" : ">>");
    toggle->setToolTip((open ? "收起" : "展开") + title);
    panel->setFixedWidth(open ? width : kButtonWidth);
  };
  window.On(toggle, &QPushButton::clicked, [=] { show(content->isHidden()); });
  show(true);
  return panel;
}

}  // namespace quorvane::members
