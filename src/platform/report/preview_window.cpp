/*
 * Sets up a dialog around a scrolled sheet that paints one page of a document at a time. The page
 * box and the zoom list hold what is chosen; a change to either, or to the window's size, leads to
 * ShowPage, which works out a scale and has the sheet repaint itself from the document. Printing
 * and saving draw on the same document, which must outlive the window, as only a reference to it
 * is kept.
 */
#include "platform/report/preview_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "platform/guard.h"
#include "platform/window_placement.h"

namespace quorvane {
namespace {

// Below zero, so that they can share the zoom list's data with the percentages and ShowPage can
// tell a fit from a fixed zoom by the sign.
constexpr int kWholePage = -1;
constexpr int kPageWidth = -2;
constexpr int kSurround = 14;

}  // namespace

class PreviewWindow::Sheet : public QWidget {
 public:
  explicit Sheet(const PagedDocument& document) : document_(document) {}

  void Show(int page, double pixels_per_millimetre) {
    page_ = page;
    scale_ = pixels_per_millimetre;
    setFixedSize((document_.PaperSize() * scale_).toSize() + QSize(2 * kSurround, 2 * kSurround));
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect paper = rect().adjusted(kSurround, kSurround, -kSurround, -kSurround);
    painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Moved before it is scaled, so that the surround stays 14 pixels at every zoom. At 3.78
    // pixels to the millimetre one drawing unit then covers 0.378 pixels.
    painter.translate(paper.topLeft());
    painter.scale(scale_ / kUnitsPerMillimetre, scale_ / kUnitsPerMillimetre);
    document_.PaintPage(painter, page_);
  }

  const PagedDocument& document_;
  int page_ = 0;
  double scale_ = 1;
};

PreviewWindow::PreviewWindow(Desktop& desktop, const PagedDocument& document, QWidget* parent)
    : QDialog(parent),
      desktop_(desktop),
      document_(document),
      sheet_(new Sheet(document)),
      scroll_(new QScrollArea),
      page_(new QSpinBox),
      zoom_(new QComboBox) {
  setObjectName("PreviewWindow");
  setWindowTitle(document.Title().isEmpty() ? "打印预览" : "打印预览 - " + document.Title());
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  scroll_->setWidget(sheet_);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Mid);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(BuildToolBar());
  layout->addWidget(scroll_);
  resize(1080, 700);
  scroll_->setFocus();
}

QLayout* PreviewWindow::BuildToolBar() {
  auto* bar = new QHBoxLayout;
  const auto add = [&](const QString& caption, const QString& icon, const std::function<void()>& action) {
    auto* button = new QPushButton(QIcon::fromTheme(icon), caption);
    button->setObjectName("按钮_" + caption);
    // Otherwise Enter in the page box could press one of these buttons, as a dialog's buttons are
    // candidates for its default.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            [this, action] { Guard(desktop_, this, action, "打印失败！"); });
    bar->addWidget(button);
    return button;
  };

  page_->setObjectName("页码");
  page_->setRange(1, document_.PageCount());
  page_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  page_->setAlignment(Qt::AlignCenter);
  page_->setMinimumWidth(48);
  zoom_->setObjectName("组合框_缩放");
  zoom_->addItem("整页", kWholePage);
  zoom_->addItem("适合页宽", kPageWidth);
  for (const int percent : {50, 75, 100, 125, 150, 200}) zoom_->addItem(QString("%1%").arg(percent), percent);
  // Connected only after the range and the list are filled, so that filling them does not call
  // ShowPage before the window is laid out.
  connect(page_, &QSpinBox::valueChanged, this, &PreviewWindow::ShowPage);
  connect(zoom_, &QComboBox::currentIndexChanged, this, &PreviewWindow::ShowPage);

  add("打印", "document-print", [this] { desktop_.Print(this, document_); });
  add("保存为PDF", "document-save", [this] { Save(); });
  bar->addStretch();
  add("首页", "go-first", [this] { page_->setValue(1); });
  add("上一页", "go-previous", [this] { page_->stepDown(); });
  bar->addWidget(page_);
  bar->addWidget(new QLabel(QString("/ %1 页").arg(document_.PageCount())));
  add("下一页", "go-next", [this] { page_->stepUp(); });
  add("末页", "go-last", [this] { page_->setValue(page_->maximum()); });
  bar->addStretch();
  bar->addWidget(new QLabel("缩放"));
  bar->addWidget(zoom_);
  add("关闭", "dialog-close", [this] { reject(); });
  return bar;
}

void PreviewWindow::setVisible(bool visible) {
  // Placed on the first showing only, so that a later one leaves the window where the user moved
  // it. A call that hides it does not use up the flag.
  if (visible && !std::exchange(shown_before_, true)) PlaceOverParent(*this);
  QDialog::setVisible(visible);
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShowPage();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowPage();
}

void PreviewWindow::ShowPage() {
  const QSizeF paper = document_.PaperSize();
  const QSize room = scroll_->maximumViewportSize() - QSize(2 * kSurround + 2, 2 * kSurround + 2);
  const int zoom = zoom_->currentData().toInt();
  // At 100 percent and 96 dots to the inch this is 96 / 25.4, or 3.78 pixels to the millimetre, so
  // paper 210 mm wide takes 794 pixels.
  double scale = zoom / 100.0 * logicalDpiX() / 25.4;
  if (zoom < 0) scale = room.width() / paper.width();
  // A whole page must fit both ways, so the smaller scale wins: room of 840 by 594 pixels for 210
  // by 297 mm gives 4 and 2, and 2 is taken.
  if (zoom == kWholePage) scale = std::min(scale, room.height() / paper.height());
  // The page box counts from 1, the document from 0. The floor keeps the scale above zero when the
  // window leaves no room.
  sheet_->Show(page_->value() - 1, std::max(scale, 0.2));
  scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::Save() {
  const QString title = document_.Title().isEmpty() ? "打印" : document_.Title();
  const QString path = desktop_.ChooseFileToSave(this, "保存为PDF", "PDF文件 (*.pdf)", "pdf", title + ".pdf");
  if (path.isEmpty()) return;
  Guard(
      desktop_, this, [&] { SavePdf(document_, path); }, "PDF文件保存失败！");
}

}  // namespace quorvane
