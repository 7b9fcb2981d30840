/*
 * Measures the texts and positions of a window's widgets against the room they have and gathers
 * each fault as a line of text; a separate check looks for expected words on printed pages.
 * LayoutFaults() first brings the layout up to date, then runs its checks one after another, and
 * they append to one shared list.
 */
#include "support/layout_faults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace quorvane {
namespace {

// The title bar and a task bar take this much of the screen's height, the frame a little of its width.
constexpr QSize kFrame{16, 80};

QString NameOf(const QWidget& widget) {
  return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// Asks whether the widget would be seen once the window is, so a window that is not on the screen
// can be measured too.
bool Shown(const QWidget& widget, const QWidget& window) { return widget.isVisibleTo(&window); }

// Space that the style keeps round the text of a button.
int ButtonPadding(const QAbstractButton& button) {
  if (qobject_cast<const QPushButton*>(&button)) return 8;
  // The icon's width counts even for a button without an icon: at 16 pixels the padding is 24.
  return button.iconSize().width() + 8;
}

void CheckText(const QWidget& widget, const QString& text, int room, QStringList& faults) {
  if (text.isEmpty()) return;
  // The text is measured as a single line, so LayoutFaults() leaves out labels that wrap.
  const int needed = widget.fontMetrics().horizontalAdvance(text);
  if (needed > room)
    faults << QString("%1 cuts off “%2”: %3 of %4 pixels").arg(NameOf(widget), text).arg(room).arg(needed);
  // Names of products and file types may stand in Latin letters; a word of English may not.
  static const QRegularExpression kEnglish(R"([A-Za-z]{3,})");
  QString plain = text;
  // “导出EXCEL” becomes “导出” and passes; a code of two letters such as “ID” is too short for the
  // pattern.
  plain.remove("EXCEL", Qt::CaseInsensitive);
  if (plain.contains(kEnglish)) faults << QString("%1 speaks English: “%2”").arg(NameOf(widget), text);
}

// Geometry is relative to the parent, so both widgets must be children of the same one. With a
// pixel taken off every side they may share up to two: a widget 100 wide at 0 and a neighbour at
// 98 pass, while a neighbour at 97 overlaps if their heights meet too.
bool Overlapping(const QWidget& a, const QWidget& b) {
  // Two neighbours whose edges touch do not overlap.
  return a.geometry().adjusted(1, 1, -1, -1).intersects(b.geometry().adjusted(1, 1, -1, -1));
}

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// The parts of a combo, a date box or a view are the style's business.
bool HoldsOwnParts(const QWidget& widget) {
  // Starts at the widget itself, so a combo counts as well as the parts inside it.
  for (const QWidget* up = &widget; up; up = up->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
        qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QLineEdit*>(up) ||
        qobject_cast<const QTextEdit*>(up))
      return true;
  }
  return false;
}

void CheckOverlaps(QWidget& window, QStringList& faults) {
  QList<QWidget*> parents = window.findChildren<QWidget*>();
  // findChildren() does not return the window itself, whose direct children need the check too.
  parents << &window;
  for (QWidget* parent : parents) {
    if (HoldsOwnParts(*parent) || !Shown(*parent, window)) continue;
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (Shown(*child, window) && !child->isWindow() && IsControl(*child)) controls << child;
    }
    for (int i = 0; i < controls.size(); ++i) {
      // Starting after i takes each pair once and no control with itself.
      for (int j = i + 1; j < controls.size(); ++j) {
        if (Overlapping(*controls[i], *controls[j]))
          faults << QString("%1 and %2 overlap").arg(NameOf(*controls[i]), NameOf(*controls[j]));
      }
    }
  }
}

void CheckColumnHeads(QWidget& window, QStringList& faults) {
  for (auto* view : window.findChildren<QAbstractItemView*>()) {
    auto* table = qobject_cast<QTableView*>(view);
    if (!table || !Shown(*table, window) || !table->model()) continue;
    const QHeaderView& header = *table->horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
      if (header.isSectionHidden(column)) continue;
      const QString head = table->model()->headerData(column, Qt::Horizontal).toString();
      CheckText(*table, head, header.sectionSize(column) - 4, faults);
    }
  }
}

}  // namespace

QStringList LayoutFaults(QWidget& window) {
  // Pending layout requests must be handled before anything is measured, or the sizes would be
  // those of an earlier state.
  QApplication::processEvents();
  if (window.layout()) window.layout()->activate();
  QStringList faults;
  // Of 1366 × 768 this leaves 1350 × 688.
  const QSize room = kSmallestScreen - kFrame;
  for (const auto& [what, size] :
       {std::pair{"first size", window.size()}, std::pair{"least size", window.minimumSizeHint()}}) {
    if (size.width() > room.width() || size.height() > room.height())
      faults << QString("%1 %2 × %3 does not fit the screen").arg(what).arg(size.width()).arg(size.height());
  }
  // INT_MAX switches off the check of the width, so the title is only searched for English.
  CheckText(window, window.windowTitle(), INT_MAX, faults);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // The width of one line says nothing about text that wraps, and rich text holds markup that is
    // not drawn.
    if (!Shown(*label, window) || HoldsOwnParts(*label) || label->wordWrap() ||
        label->textFormat() == Qt::RichText)
      continue;
    CheckText(*label, label->text(), label->contentsRect().width(), faults);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!Shown(*button, window) || HoldsOwnParts(*button)) continue;
    CheckText(*button, button->text().remove(u'&'), button->width() - ButtonPadding(*button), faults);
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    if (Shown(*group, window)) CheckText(*group, group->title(), group->width() - 16, faults);
  }
  CheckColumnHeads(window, faults);
  CheckOverlaps(window, faults);
  return faults;
}

QStringList PageFaults(const PrintOut& print, const QStringList& heads) {
  QStringList faults;
  static const QRegularExpression kSpace(R"(\s)");
  for (int page = 0; page < print.pages.size(); ++page) {
    // Spaces are taken from the page's text but not from the heads, so a head must be given
    // without any to be found.
    const QString text = QString(print.pages[page]).remove(kSpace);
    QStringList wanted = heads;
    wanted << QString("第%1页").arg(page + 1) << QString("共%1页").arg(print.pages.size());
    for (const QString& part : wanted) {
      if (!text.contains(part))
        faults << QString("%1, page %2 lacks %3").arg(print.title).arg(page + 1).arg(part);
    }
  }
  // Without pages the loop above finds nothing to report, so the empty print needs a line of its
  // own.
  if (print.pages.isEmpty()) faults << print.title + " has no page";
  return faults;
}

}  // namespace quorvane
