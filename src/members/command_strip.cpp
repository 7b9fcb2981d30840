#include "members/command_strip.h"

#include <QFile>
#include <QPainter>

namespace quorvane::members {
namespace {

constexpr int kIconSide = 22;

constexpr char kStyle[] = R"(
QTabBar::tab { padding: 3px 16px; }
QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 3px 0 0; }
QToolButton:hover, QToolButton:focus { background: #fbe9ea; border-color: #f0c4c8; }
QToolButton:pressed { background: #f6d3d6; }
QLabel { color: #868c94; font-size: 11px; }
#group { border-right: 1px solid #e8eaed; }
)";

// The theme draws its toolbar pictures as lines only up to 32 pixels, and in full colour above, which
// the red would fill solid on a dense screen. So the line drawing is taken and scaled instead.
QIcon LineDrawing(const QString& name) {
  for (const QString& folder : QIcon::themeSearchPaths()) {
    const QString path = QString("%1/%2/actions/22/%3.svg").arg(folder, QIcon::themeName(), name);
    if (QFile::exists(path)) return QIcon(path);
  }
  return QIcon::fromTheme(name);
}

// The theme's line drawing in the union's red, for plain and for dense screens.
QIcon RedIcon(const QString& name) {
  QIcon icon;
  const QIcon drawing = LineDrawing(name);
  for (const int density : {1, 2}) {
    QPixmap picture = drawing.pixmap(QSize(kIconSide, kIconSide), density);
    if (picture.isNull()) break;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), kUnionRed);
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

CommandStrip::CommandStrip(const QString& name) {
  setObjectName(name);
  setStyleSheet(kStyle);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CommandStrip::AddPage(const QString& caption) {
  page_ = Across({Stretch()});
  page_->setSpacing(0);
  addTab(Pane(page_), caption);
  page_->setContentsMargins(0, 3, 0, 2);
}

void CommandStrip::AddGroup(const QString& caption) {
  group_ = Across({});
  QLabel* label = Label(caption);
  label->setAlignment(Qt::AlignCenter);
  QWidget* group = Pane(Down({group_, label}), "group");
  group->layout()->setSpacing(0);
  group->layout()->setContentsMargins(4, 0, 5, 0);
  page_->insertWidget(page_->count() - 1, group);
}

QToolButton* CommandStrip::AddButton(const QString& name, const QString& caption, const QString& icon) {
  auto* button = Named(name, new QToolButton);
  button->setText(caption);
  button->setIcon(RedIcon(icon));
  button->setIconSize({kIconSide, kIconSide});
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  group_->addWidget(button);
  return button;
}

}  // namespace quorvane::members
