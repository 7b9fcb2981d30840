/*
 * Shows the unit's name, the user, the menus and the picture buttons, and runs the commands from
 * the table in main_commands. Menu items and buttons both end in RunCommand, which checks the
 * rights and reports failures. The title and the buttons have no Qt layout: LayoutMainWindow
 * places them by hand, after each resize and whenever ShowUnitName changes the text. The status
 * bar follows the login state through a signal when the current user is renamed.
 */
#include "app/main_window.h"

#include <QMenuBar>
#include <QStatusBar>

#include "app/picture_box.h"

namespace quorvane::app {
namespace {

constexpr int kButtonSide = 200;
constexpr int kTitleHeight = 56;
constexpr int kTitleMargin = 16;
constexpr int kTitleLetters = 28;
constexpr int kLeastTitleLetters = 14;
constexpr int kPaneWidth = 200;

constexpr char kPictureStyle[] = R"(
QLabel { color: #a01722; font-size: 28px; font-weight: bold; }
QToolButton { background: white; border: 1px solid #ecd9d3; border-radius: 14px; font-size: 18px; padding: 22px 0 12px; }
QToolButton:hover, QToolButton:focus { border: 2px solid #c01c28; }
QToolButton:pressed { background: #fbe9ea; }
)";

// A long official name wraps onto more lines, and its letters shrink until it fits the room above the
// buttons, so that it is never cut off at both ends.
void FitTitle(QLabel& title, const QRect& room) {
  // Tries 28 pixels, then each smaller size down to 15, and stops at the first that fits. If none
  // does, the loop ends at 14, which is used without being measured.
  QFont font = title.font();
  int letters = kTitleLetters;
  for (; letters > kLeastTitleLetters; --letters) {
    font.setPixelSize(letters);
    // The width is that of the room, so the text wraps as it will in the label; the height is ten
    // times the room's, to leave space for measuring text that is too tall. The width is tested as
    // well because a piece that cannot be wrapped may stick out.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                                         Qt::AlignCenter | Qt::TextWordWrap, title.text());
    if (needed.width() <= room.width() && needed.height() <= room.height()) break;
  }
  // Set by style sheet, since the font size in kPictureStyle would win over one given by setFont.
  title.setStyleSheet(QString("font-size: %1px;").arg(letters));
  title.setGeometry(room);
}

}  // namespace

// The unit's name in the status bar takes the room that is left; where that is too little, it ends in "…"
// and the whole name is its tooltip.
class FittedPane : public QLabel {
 public:
  // The full text is kept apart from the label's own, which may be shortened, so that a wider pane
  // can show more of it again.
  void SetWholeText(const QString& text) {
    whole_ = text;
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Fit();
  }

 private:
  void Fit() {
    const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width());
    setText(shown);
    // The tooltip is cleared when the whole name is visible, so that none is left over from a
    // narrower pane.
    setToolTip(shown == whole_ ? QString() : whole_);
  }

  QString whole_;
};

MainWindow::MainWindow(Workstation& workstation)
    : workstation_(workstation), title_(Label({}, "透明标签1")), unit_pane_(new FittedPane) {
  setObjectName("MainWindow");
  setCentralWidget(Named("图片框1", new PictureBox("backdrop")));
  centralWidget()->setStyleSheet(kPictureStyle);
  title_->setParent(centralWidget());
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  BuildMenus();
  BuildPictureButtons();

  statusBar()->setObjectName("状态条1");
  QLabel* user_pane = Label({}, "标签_当前用户");
  // Reads the login state each time it runs, so the same function serves for the first display and
  // after a renaming. It is kept by the connection beyond this constructor and therefore captures
  // the pane's pointer by value.
  const auto show_user = [this, user_pane] {
    const LoginState& login = workstation_.Login;
    // Both values go into one `arg` call, so a "%2" inside a user's name is not taken for a
    // placeholder.
    user_pane->setText(QString("当前用户：%1【%2】").arg(login.CurrentUserName, login.CurrentUserNumber));
    user_pane->setMinimumWidth(std::max(kPaneWidth, user_pane->sizeHint().width()));
  };
  show_user();
  connect(&workstation, &Workstation::CurrentUserRenamed, user_pane, show_user);
  statusBar()->addWidget(user_pane);
  unit_pane_->setMinimumWidth(kPaneWidth);
  // With its size hint ignored, a long unit name cannot force the window wider; the stretch of 1
  // below gives the pane the room that is left.
  unit_pane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(unit_pane_, 1);
  // Comes after BuildPictureButtons, because it lays out the buttons too.
  ShowUnitName(" Marrowick");
  setMinimumSize(800, 460);
  resize(943, 502);
  move(50, 50);
  picture_buttons_.first()->setFocus();
}

void MainWindow::ShowUnitName(const QString& caption_ending) {
  title_->setText(workstation_.UseUnitName + "Quorvane");
  unit_pane_->SetWholeText(workstation_.UseUnitName);
  LayoutMainWindow();
  setWindowTitle(workstation_.UseUnitName + "Quorvane V" QUORVANE_VERSION + caption_ending);
}

void MainWindow::BuildMenus() {
  for (const MainMenu& entry : MainMenus()) {
    QMenu* menu = menuBar()->addMenu(entry.caption);
    for (const MainCommand& command : entry.commands) {
      // The command is captured by copy, as the table from MainMenus is gone after the loop. The
      // rights are checked on each click and not here, so an item stays visible to a user who may
      // not run it.
      QAction* item = menu->addAction(command.caption, this, [this, command] { RunCommand(command); });
      item->setEnabled(command.enabled);
    }
  }
}

void MainWindow::BuildPictureButtons() {
  for (const PictureCommand& entry : PictureCommands()) {
    // The size before the button is appended gives the number, so the names start at "图形按钮1".
    auto* button =
        Named(QString("图形按钮%1").arg(picture_buttons_.size() + 1), new QToolButton(centralWidget()));
    button->setText(entry.command.caption);
    button->setIcon(Picture(entry.picture));
    button->setIconSize({112, 112});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(kButtonSide, kButtonSide);
    connect(button, &QToolButton::clicked, this, [this, command = entry.command] { RunCommand(command); });
    picture_buttons_ << button;
  }
}

// The buttons' centres lie on one line, at a quarter, a half and three quarters of the width.
void MainWindow::LayoutMainWindow() {
  // At the initial 943 by 502, depth is 482, field 361 and top 482 - 361 - 50 + 120 - 100 = 91.
  // The title then gets 91 - 32 = 59 pixels of height and starts at 16. At the least height of
  // 460, top is 70 and the title keeps its minimum of 56.
  const int depth = height() - 20;
  const int field = depth * 3 / 4;
  const int top = depth - field - 50 + field / 3 - kButtonSide / 2;
  const int title_height = std::max(kTitleHeight, top - 2 * kTitleMargin);
  FitTitle(*title_,
           {kTitleMargin, std::max(0, (top - title_height) / 2), width() - 2 * kTitleMargin, title_height});
  const int places = static_cast<int>(picture_buttons_.size()) + 1;
  // With three buttons there are four places. At a width of 943 the centres lie at 235, 471 and
  // 707, so the left edges are at 135, 371 and 607.
  for (int place = 1; place < places; ++place) {
    picture_buttons_[place - 1]->move(width() * place / places - kButtonSide / 2, top);
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutMainWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Only dialogs that are direct children are closed here; a dialog opened from another one is
  // left to its own parent.
  for (QDialog* window : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) window->close();
  QMainWindow::closeEvent(event);
}

void MainWindow::RunCommand(const MainCommand& command) {
  Guard(workstation_.Ui, this, [&] {
    const auto holds = [this](Right right) { return workstation_.Login.Holds(right); };
    // The test for an empty list is needed because `none_of` is true for one, which would refuse
    // everybody. Refusing inside Guard shows the refusal in the same way as a failure of the
    // command itself.
    RefuseIf(!command.rights.isEmpty() && std::ranges::none_of(command.rights, holds), command.refusal);
    command.run(*this);
  });
}

void MainWindow::BringForward(QWidget& window) {
  // Clears only the minimised state, so a maximised window comes back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.raise();
  window.activateWindow();
}

void MainWindow::ShowModeless(QWidget* window) {
  // The window is destroyed when the user closes it, so a plain pointer to it must not be used
  // after that.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // A window of its own rank, so that the main window can be brought before it.
  window->setWindowFlags(Qt::Window);
  // Comes after setWindowFlags, which hides a widget when it changes its flags.
  window->show();
}

}  // namespace quorvane::app
