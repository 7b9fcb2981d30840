/*
 * Lists what looks unfinished in a window as it stands on the screen. Run() checks the size and
 * the title, then hands each visible widget to Look(), which picks the check for its kind. Those
 * checks come down to three questions: whether the text fits its room, whether it holds unknown
 * Latin words, and whether controls overlap. All faults gather in one list, which UntidyParts()
 * returns and ExpectTidy() turns into test failures.
 */
#include "support/tidy.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

namespace quorvane {
namespace {

// The smallest screen that a union's office has, less the task bar and the window's title.
constexpr QSize kSmallScreen(1366, 768 - 40 - 28);

// Words that the users know as they are: names, keys, file kinds and codes.
const QStringList kKnownWords = {"Quorvane", "Marrowick", "EXCEL", "Excel", "QQ",    "ID",    "IP",
                                 "SQL",      "ENTER",     "sheet", "local", "admin", "Admin", "mdf",
                                 "ldf",      "bak",       "xls",   "xlsx",  "HY",    "GL",    "YH"};

// Drops the mark of a shortcut key, which is not drawn: "保存(&S)" becomes "保存(S)". Of a doubled
// "&&" one stays, as on the screen.
QString Plain(QString text) { return text.remove(QRegularExpression("&(?=[^&])")); }

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// For one window and one run, since faults_ is never emptied.
class Inspection {
 public:
  explicit Inspection(QWidget& window) : window_(window) {}

  QStringList Run() {
    // width() and height() leave out the window's frame, which is why the title's height is
    // already off kSmallScreen: 1366 × 700 remain.
    if (window_.width() > kSmallScreen.width() || window_.height() > kSmallScreen.height()) {
      faults_ << QString("%1: %2 × %3 does not fit the screen")
                     .arg(window_.objectName())
                     .arg(window_.width())
                     .arg(window_.height());
    }
    Caption(window_, window_.windowTitle());
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
      // A dialog or popup owned by this window is also among its children, but it and its contents
      // belong to another window and are passed over.
      if (widget->isVisible() && !widget->isWindow() && widget->window() == &window_) Look(*widget);
    }
    return faults_;
  }

 private:
  void Look(QWidget& widget) {
    // Comes first, because the branches below return as soon as the kind is known.
    if (IsControl(widget)) Overlaps(widget);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return Label(*label);
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
      Caption(widget, box->title());
      return Fits(widget, box->title(), box->width() - 16);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return Button(*button);
    if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
      for (int index = 0; index < tabs->count(); ++index) {
        Caption(widget, tabs->tabText(index));
        Fits(widget, tabs->tabText(index), tabs->tabRect(index).width());
      }
      return;
    }
    if (auto* header = qobject_cast<QHeaderView*>(&widget)) return Header(*header);
    // A box that takes typing is not measured, as its text scrolls with the cursor.
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
      // What the user cannot change he must at least be able to read, in the box or when pointing at it.
      if ((edit->isReadOnly() || !edit->isEnabled()) && edit->toolTip() != edit->text()) {
        Fits(widget, edit->text(), edit->width() - 8);
      }
      return;
    }
    // An editable combo box is left out here; the line edit inside it is a child widget and
    // reaches Look() by itself.
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && !combo->isEditable()) {
      Fits(widget, combo->currentText(), combo->width() - 24);
    }
  }

  void Label(QLabel& label) {
    const QString text = label.text();
    // Rich text is skipped, because its tags would be measured as text and read as English words.
    if (text.isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(text)) return;
    Caption(label, text);
    const QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) {
      // Wrapped text cannot be judged by its width, so the label is asked how high it would have
      // to be at its present width. One pixel of rounding is let pass.
      if (label.heightForWidth(label.width()) > label.height() + 1) Cut(label, text);
    } else {
      Fits(label, text, room.width());
      // Width and height are judged separately, so one label may be listed twice.
      if (room.height() < label.fontMetrics().height() - 1) Cut(label, text);
    }
  }

  void Button(QAbstractButton& button) {
    const QString text = Plain(button.text());
    if (text.isEmpty()) return;
    Caption(button, text);
    if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
      // The size hint of a check box or radio button counts the indicator as well as the text.
      if (button.width() < button.sizeHint().width() - 2) Cut(button, text);
    } else if (auto* tool = qobject_cast<QToolButton*>(&button)) {
      // A button that shows just its icon cannot cut its text, though the text was still checked
      // for English above.
      if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) Fits(button, text, button.width() - 2);
    } else {
      Fits(button, text, button.width() - 8);
    }
  }

  void Header(QHeaderView& header) {
    if (header.orientation() != Qt::Horizontal || !header.model()) return;
    for (int section = 0; section < header.count(); ++section) {
      if (header.isSectionHidden(section)) continue;
      const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
      Caption(header, text);
      Fits(header, text, header.sectionSize(section) - 4);
    }
  }

  // Text exactly as wide as its room still fits.
  void Fits(const QWidget& widget, const QString& text, int room) {
    if (!text.isEmpty() && WidestLine(widget.fontMetrics(), text) > room) Cut(widget, text);
  }

  void Cut(const QWidget& widget, const QString& text) {
    faults_ << QString("%1: 「%2」 is cut off").arg(widget.objectName(), text);
  }

  // Looks at runs of two or more Latin letters, so the "S" of a shortcut passes. "打开Excel" passes
  // as a known word, "打开File" does not. Known words are matched with their case: "sheet" is one,
  // "Sheet" is not. The first unknown word ends the search, so a caption gives at most one fault.
  void Caption(const QWidget& widget, const QString& text) {
    static const QRegularExpression word("[A-Za-z]{2,}");
    for (const auto& match : word.globalMatch(text)) {
      if (!kKnownWords.contains(match.captured())) {
        faults_ << QString("%1: 「%2」 is in English").arg(widget.objectName(), text);
        return;
      }
    }
  }

  // Against the controls that share its parent and come later, so that each pair is looked at once.
  void Overlaps(QWidget& widget) {
    QWidget* parent = widget.parentWidget();
    if (!parent) return;
    // With children A, B and C, A is held against B and C, B against C, and C against none.
    bool later = false;
    for (QObject* object : parent->children()) {
      auto* other = qobject_cast<QWidget*>(object);
      if (other == &widget) later = true;
      if (!later || !other || other == &widget || !other->isVisible() || other->isWindow() ||
          !IsControl(*other))
        continue;
      // geometry() is relative to the parent, so only siblings can be compared. A pixel is taken
      // off each side, so that controls whose borders just meet do not count.
      if (widget.geometry().adjusted(1, 1, -1, -1).intersects(other->geometry())) {
        faults_ << QString("%1 and %2 overlap").arg(widget.objectName(), other->objectName());
      }
    }
  }

  // Plain containers are not controls here, since they are meant to lie behind or around others.
  static bool IsControl(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QProgressBar*>(&widget);
  }

  QWidget& window_;
  QStringList faults_;
};

}  // namespace

QStringList UntidyParts(QWidget& window) {
  // Lets pending layout work finish, as the sizes would otherwise be those from before it.
  QApplication::processEvents();
  return Inspection(window).Run();
}

void ExpectTidy(QWidget& window) {
  for (const QString& fault : UntidyParts(window)) ADD_FAILURE() << fault.toStdString();
}

}  // namespace quorvane
