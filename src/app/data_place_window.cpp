/*
 * Asks one question with two radio buttons and leaves the answer in the buttons themselves:
 * accepting stores nothing, and the caller reads KeepsDataHere afterwards. Only the button for
 * this computer is kept as a member, because the other is its opposite.
 */
#include "app/data_place_window.h"

namespace quorvane::app {
namespace {

QLayout* Choice(QRadioButton* button, const QString& explanation) {
  QLabel* hint = Hint(explanation);
  // Under the button's text, not under its circle.
  hint->setContentsMargins(button->sizeHint().height(), 0, 0, 0);
  QVBoxLayout* choice = Down({button, hint});
  choice->setSpacing(2);
  return choice;
}

}  // namespace

DataPlaceWindow::DataPlaceWindow(Workstation& workstation, QWidget* parent)
    : StartWindow(workstation, parent, "DataPlaceWindow"),
      here_(Named("单选框_本机", new QRadioButton("保存在这台电脑上"))) {
  auto* server = Named("单选框_服务器", new QRadioButton("连接工会的数据库服务器"));
  // Something is chosen from the start, so "下一步" needs no check for a missing answer.
  here_->setChecked(true);
  QPushButton* next = Styled("primary", Button("按钮_下一步", "下一步", [this] { accept(); }));
  next->setDefault(true);
  SetContentBesideBanner(
      Down({Styled("title", Label("Quorvane\n工会的数据保存在哪里？", "透明标签1")), Stretch(),
            Choice(here_, "只有这台电脑使用本程序。数据库建在这台电脑上，其他电脑看不到这些数据。"),
            Choice(server, "几台电脑共用工会的一个数据库。需要服务器地址、数据库登录名和密码。"), Stretch(),
            Hint("以后可在登录窗口的“数据库连接设置”中更改。"), Across({next, CancelButton()})}),
      130, {540, 360});
}

}  // namespace quorvane::app
