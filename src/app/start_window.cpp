/*
 * Gives the windows before the login a common frame, with the banner beside the content, and
 * common ways out. The cancel button and a close request from the window system lead to a
 * question, while Alt+F4 rejects at once. That key can arrive as a key press or as a close
 * request, so both handlers look for it.
 */
#include "app/start_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#include "app/picture_box.h"

namespace quorvane::app {

StartWindow::StartWindow(Workstation& workstation, QWidget* parent, const QString& name)
    : Window(workstation, parent, name) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QPushButton* StartWindow::CancelButton() {
  return Button("按钮_取消", "取消", [this] { Cancel(); });
}

void StartWindow::Cancel() {
  if (Confirm("确定要取消登录么？")) reject();
}

void StartWindow::SetContentBesideBanner(QLayout* content, int banner_width, QSize size) {
  auto* emblem = new QLabel;
  // The sizes follow the banner: a width of 300 gives an emblem of 120, a motto of 20 pixels and a
  // margin of 50.
  emblem->setPixmap(Picture("members").pixmap(QSize(banner_width, banner_width) * 0.4, devicePixelRatio()));
  emblem->setAlignment(Qt::AlignCenter);
  QLabel* motto = Label("工会会员\n会费与财务管理");
  motto->setAlignment(Qt::AlignCenter);
  motto->setStyleSheet(QString("color: white; font-size: %1px;").arg(std::max(13, banner_width / 15)));

  auto* banner = new PictureBox("banner");
  banner->setFixedWidth(banner_width);
  banner->setLayout(Down({Grow(Stretch(), 2), emblem, motto, Grow(Stretch(), 3)}));

  const int margin = std::max(20, banner_width / 6);
  content->setContentsMargins(margin, 20, margin, 20);
  QHBoxLayout* whole = Across({banner, Grow(content)});
  whole->setContentsMargins({});
  whole->setSpacing(0);
  content->setSpacing(10);
  SetContent(whole, size);
}

void StartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->keyCombination() == (Qt::AltModifier | Qt::Key_F4)) return reject();
  Window::keyPressEvent(event);
}

// Most window managers turn Alt+F4 into a request to close, and some show a close box although asked not to.
void StartWindow::closeEvent(QCloseEvent* event) {
  if (!event->spontaneous() || QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
    return Window::closeEvent(event);
  event->ignore();
  // Asked only after this event is done, since a question opened here would hold up the handler
  // until it was answered.
  QTimer::singleShot(0, this, &StartWindow::Cancel);
}

}  // namespace quorvane::app
