/*
 * Measures what a window, its placement, a printed list or a print preview really shows, and turns
 * each defect into a line of text or a test failure. For a window, the layout is settled first;
 * then an Inspection walks the visible widgets, sends each to the check for its kind and collects
 * the lines, most of them through Fits() and Caption(). The Expect functions for windows and lists
 * report each line as a failure of its own, while the preview is compared with a rendered PDF by
 * its share of dark pixels.
 */
#include "support/look_faults.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QValueAxis>

#include "platform/report/preview_window.h"

namespace quorvane {
namespace {

// Words that the users know as they are: names, keys, file kinds and codes.
const QStringList kKnownWords = {"Quorvane", "Marrowick", "EXCEL", "Excel", "QQ",    "ID",    "IP",
                                 "SQL",      "ENTER",     "sheet", "local", "admin", "Admin", "mdf",
                                 "ldf",      "bak",       "xls",   "xlsx",  "HY",    "GL",    "YH"};

QString NameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// What a button or a label with a buddy shows of its text: the mnemonic's mark is not drawn.
QString Shown(QString text) { return text.remove(QRegularExpression("&(?=[^&])")); }

// The parts of a combo, a date box, a view or an editor are laid out by the style, not by the window.
bool HoldsOwnParts(const QWidget& widget) {
  // The walk begins with the widget itself, so a view or a combo holds its own parts just as the
  // widgets inside it do.
  for (const QWidget* up = &widget; up; up = up->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
        qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QLineEdit*>(up) ||
        qobject_cast<const QTextEdit*>(up) || qobject_cast<const QPlainTextEdit*>(up))
      return true;
  }
  return false;
}

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QProgressBar*>(&widget);
}

// One inspection of one window. The faults pile up in faults_ and are not cleared, so each
// inspection needs a new object; the window is only referred to and must outlive it.
class Inspection {
 public:
  explicit Inspection(QWidget& window) : window_(window) {}

  QStringList Run() {
    FitsTheScreen();
    Caption(window_, window_.windowTitle());
    // findChildren() goes down through all levels, so the parts inside combos and views come by
    // here too; HoldsOwnParts() spares them only the check for overlaps below.
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
      if (Visible(*widget)) Look(*widget);
    }
    // The window is not among its own children, so its direct children are compared here.
    Overlaps(window_);
    for (QWidget* parent : window_.findChildren<QWidget*>()) {
      if (Visible(*parent) && !HoldsOwnParts(*parent)) Overlaps(*parent);
    }
    return faults_;
  }

 private:
  // Both as it opens and as small as the user can make it.
  void FitsTheScreen() {
    // Takes the larger of the two in each direction: a hint of 900 × 500 and a set minimum of 800
    // × 600 give 900 × 600.
    const QSize least = window_.minimumSizeHint().expandedTo(window_.minimumSize());
    for (const auto& [what, size] :
         {std::pair{"first size", window_.size()}, std::pair{"least size", least}}) {
      if (size.width() > kWindowRoom.width() || size.height() > kWindowRoom.height()) {
        faults_ << QString("%1: %2 %3 × %4 does not fit the screen")
                       .arg(NameOf(window_), what)
                       .arg(size.width())
                       .arg(size.height());
      }
    }
  }

  // Shown in this window, not in one of its own.
  bool Visible(const QWidget& widget) const {
    // A dialog owned by the window is among its children, and so are the dialog's widgets;
    // comparing window() keeps both out.
    return !widget.isWindow() && widget.window() == &window_ && widget.isVisibleTo(&window_);
  }

  // The first kind that matches decides, and a widget of none of these kinds is passed over.
  // Captions are searched for English, but what stands in a line edit or a combo is data and is
  // only measured.
  void Look(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Label(*label);
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
      Caption(widget, box->title());
      return Fits(widget, Shown(box->title()), box->width() - 16);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return Button(*button);
    if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
      // Tabs are not widgets of their own, so the bar is asked for the text and the place of each.
      for (int index = 0; index < tabs->count(); ++index) {
        const QString text = Shown(tabs->tabText(index));
        Caption(widget, text);
        Fits(widget, text, tabs->tabRect(index).width());
      }
      return;
    }
    if (auto* header = qobject_cast<QHeaderView*>(&widget)) return Header(*header);
    if (auto* chart = qobject_cast<QChartView*>(&widget)) return Chart(*chart);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
      // What the user cannot change he must at least be able to read, in the box or when pointing at it.
      if ((edit->isReadOnly() || !edit->isEnabled()) && edit->toolTip() != edit->text()) {
        Fits(widget, edit->text(), edit->width() - 8);
      }
      return;
    }
    // An editable combo shows its text in a line edit, which Look() meets as a widget of its own.
    // Of the others only the current choice is measured, not the rest of the list.
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && !combo->isEditable()) {
      Fits(widget, combo->currentText(), combo->width() - 24);
    }
  }

  void Label(QLabel& label) {
    // Only a label with a buddy treats “&” as a mnemonic's mark; in any other it is drawn and
    // takes up room.
    const QString text = label.buddy() ? Shown(label.text()) : label.text();
    // Rich text holds markup that is not drawn, so its plain width would mislead. Under AutoText
    // the label decides by the text, and mightBeRichText() is the same test.
    if (text.isEmpty() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      return;
    Caption(label, text);
    const QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) {
      // Wrapped text runs out of height rather than width, so the height it needs at the label's
      // present width is what counts, with one pixel allowed.
      if (label.heightForWidth(label.width()) > label.height() + 1) Cut(label, text, room.height(), 0);
      return;
    }
    Fits(label, text, room.width());
    // Size() breaks the text at its newlines, so two lines need twice the height of one even where
    // Fits() has found both narrow enough.
    const int needed = label.fontMetrics().size(0, text).height();
    if (room.height() < needed - 1) Cut(label, text, room.height(), needed);
  }

  void Button(QAbstractButton& button) {
    const QString text = Shown(button.text());
    if (text.isEmpty()) return;
    Caption(button, text);
    // An icon that is set costs its width and a gap of 4: a push button 100 wide with an icon of
    // 16 has 100 - 20 - 8 = 72 pixels for its text.
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
      // Two measures apply here, the style's own wish for the whole box and the text beside its
      // mark, so one narrow box can give two lines.
      if (button.width() < button.sizeHint().width() - 2)
        Cut(button, text, button.width(), button.sizeHint().width());
      Fits(button, text, button.width() - button.iconSize().width() - 8);
    } else if (auto* tool = qobject_cast<QToolButton*>(&button)) {
      switch (tool->toolButtonStyle()) {
        case Qt::ToolButtonIconOnly:
          // No text is drawn in this style, so there is nothing to cut off; its wording has been
          // checked above all the same.
          return;
        case Qt::ToolButtonTextBesideIcon:
          return Fits(button, text, button.width() - icon - 8);
        default:
          // Text alone or under the icon has the button's whole width, so the icon takes nothing
          // from it.
          return Fits(button, text, button.width() - 8);
      }
    } else {
      Fits(button, text, button.width() - icon - 8);
    }
  }

  void Header(QHeaderView& header) {
    // Only column heads are judged; the row heads at the side of a table are left alone.
    if (header.orientation() != Qt::Horizontal || !header.model()) return;
    for (int section = 0; section < header.count(); ++section) {
      if (header.isSectionHidden(section)) continue;
      // Sections are counted by logical index, which the model and the header share, so the text
      // and the width belong together even after columns have been moved.
      const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
      Caption(header, text);
      Fits(header, text, header.sectionSize(section) - 4);
    }
  }

  // The grid and the bars laid out for the plot area that the chart has now, so that a bar stands on the
  // grid's 0 line and the grid spans the plot.
  void Chart(QChartView& view) {
    QChart* chart = view.chart();
    const auto axes = chart ? chart->axes(Qt::Vertical) : QList<QAbstractAxis*>();
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    // A span of zero or less would spoil the division that finds the 0 line. Charts whose first
    // vertical axis is not a value axis are skipped as well.
    if (!axis || axis->max() <= axis->min()) return;
    const QRectF plot = chart->plotArea();
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
    const auto wrong = [&](const QString& what, const QRectF& where) {
      faults_ << QString("%1 draws %2 at %3,%4 %5×%6 in a plot area of %7,%8 %9×%10")
                     .arg(NameOf(view), what)
                     .arg(where.x())
                     .arg(where.y())
                     .arg(where.width())
                     .arg(where.height())
                     .arg(plot.x())
                     .arg(plot.y())
                     .arg(plot.width())
                     .arg(plot.height());
    };
    QRectF grid;
    QList<QRectF> bars;
    // The chart offers no access to its lines and bars, so they are picked out of the scene by
    // type and shape.
    for (QGraphicsItem* item : view.scene()->items()) {
      if (!item->isVisible()) continue;
      if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        // A line may run from right to left; normalized() keeps its width from being negative.
        const QRectF across = item->mapRectToScene(QRectF(line->line().p1(), line->line().p2()).normalized());
        // Only level lines at least a third of the plot wide count as grid, which leaves out short
        // ones such as tick marks.
        if (across.height() == 0 && across.width() >= plot.width() / 3)
          grid |= across.adjusted(0, 0, 0, 0.001);
      } else if (auto* bar = dynamic_cast<QGraphicsRectItem*>(item)) {
        const QRectF place = item->mapRectToScene(bar->rect());
        // Bars without height have nothing to compare, and a rectangle half as wide as the plot or
        // wider is taken for a background, so a bar that wide goes unchecked.
        if (place.height() > 0 && place.width() < plot.width() / 2) bars << place;
      }
    }
    // Without level grid lines there is no 0 line to hold the bars against.
    if (grid.isNull()) return;
    if (!near(grid.left(), plot.left()) || !near(grid.right(), plot.right()) ||
        !near(grid.top(), plot.top()) || !near(grid.bottom(), plot.bottom()))
      wrong("its grid", grid);
    // Scene coordinates grow downwards, so the 0 line lies above the bottom by its share of the
    // axis. With an axis from -50 to 150 and a grid 200 high ending at 300, it is 300 - 200 × 50 /
    // 200 = 250.
    const double zero = grid.bottom() - grid.height() * (0 - axis->min()) / (axis->max() - axis->min());
    for (const QRectF& bar : bars) {
      // A positive bar stands on the line with its bottom, a negative one hangs from it by its
      // top; either will do.
      if (!near(bar.bottom(), zero) && !near(bar.top(), zero)) wrong("a bar off the 0 line", bar);
    }
  }

  // Each line of the text is measured by itself and the widest decides. Text exactly as wide as
  // the room still fits.
  void Fits(const QWidget& widget, const QString& text, int room) {
    if (text.isEmpty()) return;
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
      widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    if (widest > room) Cut(widget, text, room, widest);
  }

  void Cut(const QWidget& widget, const QString& text, int room, int needed) {
    faults_ << QString("%1 cuts off 「%2」: %3 of %4 pixels").arg(NameOf(widget), text).arg(room).arg(needed);
  }

  void Caption(const QWidget& widget, const QString& text) {
    // Takes whole runs of two letters or more and compares them with their case: “Excel” passes
    // and “excel” does not, while a single letter is ignored.
    static const QRegularExpression word("[A-Za-z]{2,}");
    for (const auto& match : word.globalMatch(text)) {
      if (!kKnownWords.contains(match.captured())) {
        faults_ << QString("%1 speaks English: 「%2」").arg(NameOf(widget), text);
        // One line for each caption is enough, however many unknown words it has.
        return;
      }
    }
  }

  // Two neighbours that share an edge, or a pixel's width of it, do not overlap.
  void Overlaps(QWidget& parent) {
    QList<QWidget*> controls;
    // Only siblings are compared, since geometry() is relative to the parent.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (Visible(*child) && IsControl(*child)) controls << child;
    }
    for (int i = 0; i < controls.size(); ++i) {
      for (int j = i + 1; j < controls.size(); ++j) {
        const QRect common = controls[i]->geometry().intersected(controls[j]->geometry());
        // The common part must be more than one pixel in both directions: a box 100 wide at 0 and
        // a neighbour at 99 share one column and pass; at 98 they share two and are reported if
        // more than one row is common.
        if (common.width() > 1 && common.height() > 1)
          faults_ << QString("%1 and %2 overlap").arg(NameOf(*controls[i]), NameOf(*controls[j]));
      }
    }
  }

  QWidget& window_;
  QStringList faults_;
};

}  // namespace

// Sizes are read only after waiting events are handled and the layout is applied; otherwise text
// changed just before would be measured against old places.
QStringList LookFaults(QWidget& window) {
  QApplication::processEvents();
  if (window.layout()) window.layout()->activate();
  return Inspection(window).Run();
}

void ExpectNoLookFaults(QWidget& window) {
  for (const QString& fault : LookFaults(window)) ADD_FAILURE() << fault.toStdString();
}

QStringList PlacementFaults(const QWidget& window) {
  const QRect free = window.screen()->availableGeometry();
  const QRect placed = window.frameGeometry();
  // The parent may be a widget deep inside a window, so its top-level window is what the placement
  // is measured against.
  const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  // Starts from the actual size, so only the position is judged.
  QRect expected = placed;
  expected.moveCenter(parent ? parent->frameGeometry().center() : free.center());
  // Right() is the last pixel inside, hence the + 1. On a free area 1366 wide from 0, a window 400
  // wide whose centred left would be 1100 is expected at 966. The maximum comes last, so a window
  // wider than the area is expected at its left edge.
  expected.moveLeft(std::max(free.left(), std::min(expected.left(), free.right() + 1 - expected.width())));
  expected.moveTop(std::max(free.top(), std::min(expected.top(), free.bottom() + 1 - expected.height())));
  const auto text = [](const QRect& place) {
    return QString("%1 × %2 at %3, %4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
  };
  QStringList faults;
  if (!free.contains(placed)) {
    faults << QString("%1: %2 runs past the screen's free area, %3")
                  .arg(NameOf(window), text(placed), text(free));
  }
  // A pixel either way is the rounding of a middle. The frame of a window opened before any other is not
  // known until it is shown.
  const int frame = parent ? 0 : (window.geometry().topLeft() - placed.topLeft()).manhattanLength();
  // The allowance is the sum of both directions, a pixel for each. Without a parent, a frame of 8
  // at the left and 30 at the top raises it from 2 to 40.
  if ((placed.topLeft() - expected.topLeft()).manhattanLength() > 2 + frame) {
    faults << QString("%1: %2 is not over the middle of %3, which is at %4")
                  .arg(NameOf(window), text(placed), parent ? NameOf(*parent) : "the screen", text(expected));
  }
  return faults;
}

void ExpectPlacedOverItsParent(const QWidget& window) {
  for (const QString& fault : PlacementFaults(window)) ADD_FAILURE() << fault.toStdString();
}

QStringList PageFaults(const PrintOut& print, const QStringList& heads) {
  // Returns early because the loop below would find no fault in a print without pages.
  if (print.pages.isEmpty()) return {print.title + " has no page"};
  QStringList faults;
  // The space between "第N页" and "共M页" may be a Chinese one.
  static const QRegularExpression space(R"(\s)", QRegularExpression::UseUnicodePropertiesOption);
  for (int page = 0; page < print.pages.size(); ++page) {
    const QString text = QString(print.pages[page]).remove(space);
    // Number and total are looked for as one text: the first of three pages must hold “第1页共3页”,
    // with any spaces between them removed beforehand.
    for (const QString& part :
         heads + QStringList{QString("第%1页共%2页").arg(page + 1).arg(print.pages.size())}) {
      // The head loses its spaces just as the page did, so one with a space or a line break in it
      // is still found.
      if (!text.contains(QString(part).remove(space)))
        faults << QString("%1, page %2 lacks %3").arg(print.title).arg(page + 1).arg(part);
    }
  }
  return faults;
}

void ExpectNoPageFaults(const PrintOut& print, const QStringList& heads) {
  for (const QString& fault : PageFaults(print, heads)) ADD_FAILURE() << fault.toStdString();
}

namespace {

// The share of the pixels that the type darkens.
double Ink(const QImage& paper) {
  // One byte for each pixel lets a line be read as plain numbers. Lines may be padded at the end,
  // so the count stops at the width.
  const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
  qint64 dark = 0;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    dark += std::count_if(line, line + grey.width(), [](uchar pixel) { return pixel < 128; });
  }
  // The lower bound of 1 makes an empty image give 0 instead of a division by zero.
  return static_cast<double>(dark) / std::max(1.0, static_cast<double>(grey.width()) * grey.height());
}

// Shares make the same part comparable in images of different sizes: {0, 0.5, 1, 0.5} of a page
// 800 × 1000 is its lower half, 800 × 500 at 0, 500.
QRect PartOf(const QImage& page, const QRectF& part) {
  return QRectF(part.x() * page.width(), part.y() * page.height(), part.width() * page.width(),
                part.height() * page.height())
      .toRect();
}

}  // namespace

// Saves the document as a PDF once, then for each zoom grabs the preview's sheet, renders the
// PDF's first page at the same width and compares the two shares of dark pixels. The program
// pdftoppm must be installed.
void ExpectPreviewInkedAsThePdf(const PagedDocument& document, const QRectF& part) {
  const QTemporaryDir folder;
  SavePdf(document, folder.filePath("page.pdf"));
  ScriptedDesktop ui;
  PreviewWindow preview(ui, document, nullptr);
  preview.show();
  for (const char* zoom : {"100%", "整页", "200%"}) {
    // The combo box is found by its object name and used without a check, so renaming it breaks
    // the test here.
    auto& zooms = *preview.findChild<QComboBox*>("组合框_缩放");
    zooms.setCurrentIndex(zooms.findText(zoom));
    QWidget& sheet = *preview.findChild<QScrollArea*>()->widget();
    // Within the grey surround of the sheet.
    const QImage shown = sheet.grab(sheet.rect().adjusted(14, 14, -14, -14)).toImage();
    // The paper's width in millimetres over 25.4 gives inches: a sheet of 210 mm shown 827 pixels
    // wide is rendered at about 100 dpi.
    const double dpi = shown.width() / (document.PaperSize().width() / 25.4);
    // Waits for the program to end. With -singlefile the output gets no page number, so it is
    // named page.pgm.
    QProcess::execute("pdftoppm", {"-gray", "-singlefile", "-f", "1", "-l", "1", "-r", QString::number(dpi),
                                   folder.filePath("page.pdf"), folder.filePath("page")});
    const QImage printed(folder.filePath("page.pgm"));
    // A failed ASSERT leaves the function, so the remaining zooms are not tried.
    ASSERT_FALSE(printed.isNull());
    Snapshot(sheet, QString("preview-%1-%2").arg(document.Title(), zoom));
    const double ink = Ink(printed.copy(PartOf(printed, part)));
    // Guards the division in the next check, and shows that the chosen part has something printed
    // in it.
    ASSERT_GT(ink, 0) << "nothing printed there";
    // The ratio may lie between 0.7 and 1.3: where the print darkens 5 % of the part, the preview
    // may darken 3.5 to 6.5 %.
    EXPECT_NEAR(Ink(shown.copy(PartOf(shown, part))) / ink, 1, 0.3) << zoom;
  }
}

}  // namespace quorvane
