/*
 * Works a window as a user does: it finds controls by object name, sends them clicks, keys and
 * wheel turns, and reads back what they hold. Most actions go through Usable(), which throws a
 * Failure for a control that is disabled or hidden, so a test cannot do what a user could not. A
 * grid may show some rows or its ticks in a pinned child view, and the grid functions first pick
 * the view in which the target can be seen. Rows count from 0 in the model, and the fields begin
 * at its column 1.
 */
#include "support/user.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "common/date_box.h"
#include "platform/dates.h"
#include "support/printers.h"

namespace quorvane {
namespace {

// isHidden() is true just for a control hidden itself, not for one whose page or window is hidden
// at present. isEnabled() is also false when a parent is disabled.
template <class Control = QWidget>
Control& Usable(QWidget& window, const QString& name) {
  Control& control = Find<Control>(window, name);
  if (!control.isEnabled() || control.isHidden()) throw Failure(name + " cannot be used");
  return control;
}

void ClickCell(QAbstractItemView& view, const QModelIndex& cell, bool twice = false) {
  if (!cell.isValid()) throw Failure(view.objectName() + " has no such item");
  view.scrollTo(cell);
  // The centre of the visible part, since that of the whole cell may lie outside: in a view 400
  // wide, a cell of 900 from the left edge is clicked near 200, not 450.
  const QPoint place = view.visualRect(cell).intersected(view.viewport()->rect()).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place);
  if (twice) QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, place);
}

// Searches the first column at all depths and takes the first exact match. Without one, value(0)
// gives an invalid index, which ClickCell() turns into a Failure.
void ClickText(QWidget& window, const QString& name, const QString& text, bool twice) {
  auto& view = Usable<QAbstractItemView>(window, name);
  const QAbstractItemModel& model = *view.model();
  ClickCell(view,
            model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive)
                .value(0),
            twice);
}

// Depth first, with one more space of indent for each level, so that a flat list of texts still
// shows the tree.
QStringList Items(const QAbstractItemModel& model, const QModelIndex& parent = {},
                  const QString& indent = {}) {
  QStringList items;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex item = model.index(row, 0, parent);
    items << indent + item.data().toString() << Items(model, item, indent + u' ');
  }
  return items;
}

// A row of totals pinned under the rows is clicked where the officer sees it.
QAbstractItemView& ViewShowing(Grid& grid, int row) {
  QApplication::processEvents();
  // A row hidden in the grid itself is looked for in its child views. One that hides column 1 is
  // passed over, because that is the column to be clicked.
  if (!grid.isRowHidden(row)) return grid;
  for (auto* view : grid.findChildren<QTableView*>()) {
    if (view->isVisible() && !view->isColumnHidden(1)) return *view;
  }
  throw Failure(grid.objectName() + " does not show that row");
}

// Ticks pinned at the right edge are clicked where the officer sees them.
QAbstractItemView& TicksShowing(Grid& grid) {
  // The grid settles its columns when it next gets its turn.
  QApplication::processEvents();
  // Takes the first table view found under the grid, so the view with the ticks has to be that
  // one, and has to exist even when it is not shown.
  auto* pinned = grid.findChild<QTableView*>();
  return pinned->isVisible() ? static_cast<QAbstractItemView&>(*pinned) : grid;
}

// Returns the captions of the visible actions, or an empty list if no menu came up. A separator
// without text gives an empty caption.
QStringList RightClickCell(QAbstractItemView& view, const QModelIndex& cell) {
  if (!cell.isValid()) throw Failure(view.objectName() + " has no such item");
  view.scrollTo(cell);
  const QPoint place = view.visualRect(cell).intersected(view.viewport()->rect()).center();
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, place);
  QStringList captions;
  // A menu may hold the event loop until it closes, so it is read and closed from within that loop. The timer
  // goes with this call, so that it cannot fire later.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&captions] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction* action : menu->actions()) {
      if (action->isVisible()) captions << action->text();
    }
    menu->close();
  });
  // Started before the menu is asked for, because sending the event may not return until the menu
  // closes.
  closer.start(0);
  // QTest's click on a widget does not bring a context menu event with it, so one is sent
  // separately.
  QContextMenuEvent asked(QContextMenuEvent::Mouse, place, view.viewport()->mapToGlobal(place));
  QApplication::sendEvent(view.viewport(), &asked);
  // For a menu that opened without blocking: the timer has not fired yet and does so here.
  QApplication::processEvents();
  return captions;
}

}  // namespace

void Click(QWidget& window, const QString& button) { Usable<QAbstractButton>(window, button).click(); }

// "readOnly" is read as a property, so that one test serves line edits and memos; a control
// without it counts as writable. A memo gets its text at once, a line edit one character at a
// time, so that its validator and whatever follows its changes run for each.
void Type(QWidget& window, const QString& box, const QString& text) {
  QWidget& control = Usable(window, box);
  if (control.property("readOnly").toBool()) throw Failure(box + " takes no typing");
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) return memo->setPlainText(text);
  auto& edit = Find<QLineEdit>(window, box);
  edit.clear();
  for (const QChar key : text) edit.insert(key);
}

void PressEnter(QWidget& window, const QString& box) {
  QTest::keyClick(&Usable(window, box), Qt::Key_Return);
}

// Delivers the event without moving the focus, then lets the work it queued run.
void Leave(QWidget& window, const QString& box) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&Usable(window, box), &out);
  QApplication::processEvents();
}

// The list is opened first, so that a box that fills itself on opening has its items before they
// are searched. Return in the list then makes the choice as a user's would, with the signals that
// setting the index from code does not send.
void Choose(QWidget& window, const QString& combo, const QString& item) {
  auto& box = Usable<QComboBox>(window, combo);
  box.showPopup();
  const int row = box.findText(item);
  if (row < 0) throw Failure(combo + " does not offer " + item);
  box.view()->setCurrentIndex(box.model()->index(row, 0));
  QTest::keyClick(box.view(), Qt::Key_Return);
}

void PickDate(QWidget& window, const QString& date_box, QDate day) {
  Usable<DateBox>(window, date_box).Pick(day);
}

// The days do not matter: 2024-03-05 picks "2024年" and "3月", without a leading zero. The start is
// set before the end, and the year before the month.
void ChoosePeriod(QWidget& window, QDate first, QDate last) {
  for (const auto& [end, month] : {std::pair(QString("起始"), first), {"截止", last}}) {
    Choose(window, "组合框_" + end + "年", month.toString("yyyy年"));
    Choose(window, "组合框_" + end + "月份", month.toString("M月"));
  }
}

// An entry is split at its first "=", so "备注=a=b" puts "a=b" into 备注. The name alone decides the
// control: a writable edit box first, then a date box, else a combo box. A read-only edit box thus
// gives way to another control of the same name.
void Enter(QWidget& window, const QStringList& entries) {
  for (const QString& entry : entries) {
    const QString name = entry.section(u'=', 0, 0);
    const QString text = entry.section(u'=', 1);
    const auto* edit = window.findChild<QWidget*>("编辑框_" + name);
    if (edit && !edit->property("readOnly").toBool()) {
      Type(window, "编辑框_" + name, text);
    } else if (window.findChild<QWidget*>("日期框_" + name)) {
      PickDate(window, "日期框_" + name, ParseDate(text).value());
    } else {
      Choose(window, "组合框_" + name, text);
    }
  }
}

void ClickItem(QWidget& window, const QString& view, const QString& text) {
  ClickText(window, view, text, false);
}

void DoubleClickItem(QWidget& window, const QString& view, const QString& text) {
  ClickText(window, view, text, true);
}

void Trigger(QWidget& window, const QString& caption) {
  for (QAction* action : window.findChildren<QAction*>()) {
    // The caption has to equal the action's text, any "&" included. An action that opens a submenu
    // is passed over, as triggering it does nothing useful.
    if (action->text() == caption && action->isEnabled() && action->isVisible() && !action->menu())
      return action->trigger();
  }
  throw Failure("No menu offers " + caption);
}

// The first property that exists wins, even if it is empty, so an empty box gives an empty text
// and not a Failure.
QString TextOf(const QWidget& window, const QString& name) {
  const QWidget& control = Find(window, name);
  for (const char* property : {"currentText", "plainText", "text", "title"}) {
    if (control.property(property).isValid()) return control.property(property).toString();
  }
  throw Failure(name + " has no text");
}

bool IsEnabled(const QWidget& window, const QString& name) { return Find(window, name).isEnabled(); }

QStringList ItemsOf(QWidget& window, const QString& name) {
  auto* combo = qobject_cast<QComboBox*>(&Find(window, name));
  if (!combo) return Items(*Find<QAbstractItemView>(window, name).model());
  // Opened and closed again for a box that fills its list on opening.
  combo->showPopup();
  combo->hidePopup();
  return Items(*combo->model());
}

void ClickRow(QWidget& window, int row, const QString& grid) {
  auto& view = Usable<Grid>(window, grid);
  // The index comes from the grid's own model, so a pinned view has to share that model to find
  // the cell.
  ClickCell(ViewShowing(view, row), view.model()->index(row, 1));
}

void DoubleClickRow(QWidget& window, int row, const QString& grid) {
  auto& view = Usable<Grid>(window, grid);
  ClickCell(ViewShowing(view, row), view.model()->index(row, 1), true);
}

// Positive notches turn the wheel up, negative ones down; -3 sends three events of -120, the size
// of one usual notch. The place is worked out once, so the pointer stays still while the rows move
// under it.
void TurnWheelOverRow(QWidget& window, int row, int notches, const QString& grid) {
  QAbstractItemView& view = ViewShowing(Usable<Grid>(window, grid), row);
  const QPointF place =
      view.visualRect(view.model()->index(row, 1)).intersected(view.viewport()->rect()).center();
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWheelEvent wheel(place, view.viewport()->mapToGlobal(place), {}, {0, notches > 0 ? 120 : -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QApplication::processEvents();
  }
}

QStringList RightClickRow(QWidget& window, int row, const QString& grid) {
  QAbstractItemView& view = ViewShowing(Usable<Grid>(window, grid), row);
  return RightClickCell(view, view.model()->index(row, 1));
}

QStringList RightClickTick(QWidget& window, int row, const QString& grid) {
  auto& view = Usable<Grid>(window, grid);
  return RightClickCell(TicksShowing(view), view.Model().index(row, view.Model().TickColumn()));
}

void TickRows(QWidget& window, const QList<int>& rows, const QString& grid) {
  auto& view = Usable<Grid>(window, grid);
  // The view is asked for anew for each row, which also lets the grid settle after the tick
  // before.
  for (const int row : rows)
    ClickCell(TicksShowing(view), view.Model().index(row, view.Model().TickColumn()));
}

// Takes in hidden columns, and also the Boolean ones that GridRows() leaves out, so the two need
// not line up.
QString GridHeader(const QWidget& window, const QString& grid) {
  const QAbstractItemModel& model = *Find<Grid>(window, grid).model();
  QStringList headers;
  for (int column = 0; column < model.columnCount(); ++column)
    headers << model.headerData(column, Qt::Horizontal).toString();
  return headers.join(u'|');
}

QStringList GridRows(const QWidget& window, const QString& grid) {
  const GridModel& model = Find<Grid>(window, grid).Model();
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      if (model.TypeOf(column) != FieldType::kBoolean) cells << model.index(row, column).data().toString();
    }
    rows << cells.join(u'|');
  }
  return rows;
}

QStringList GridColumn(const QWidget& window, const QString& header, const QString& grid) {
  const GridModel& model = Find<Grid>(window, grid).Model();
  // One more than the field's index, as the fields begin at model column 1.
  const int column = model.Rows().FieldIndex(header) + 1;
  QStringList cells;
  for (int row = 0; row < model.rowCount(); ++row) cells << model.index(row, column).data().toString();
  return cells;
}

// Lists the numbers that cannot be read in full without scrolling sideways; how far down a row
// lies does not matter. With a room of 400, a column at 300 that is 120 wide ends at 420 and is a
// fault. One that is 80 wide ends at 380, but is still a fault if its number needs 90.
QStringList FiguresOutOfSight(QWidget& window, const QString& grid) {
  auto& view = Find<Grid>(window, grid);
  QApplication::processEvents();
  const GridModel& model = view.Model();
  const auto* ticks = view.findChild<QTableView*>();
  // Pinned ticks lie over the right edge of the grid and take their width from it.
  const int room = view.viewport()->width() - (ticks->isVisible() ? ticks->width() : 0);
  QStringList faults;
  for (int column = 1; column < model.columnCount(); ++column) {
    if (view.isColumnHidden(column) || !IsNumeric(model.TypeOf(column))) continue;
    const int left = view.columnViewportPosition(column);
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex cell = model.index(row, column);
      QFont font = view.font();
      // Bold figures are wider, so the cell's own weight is measured, on the grid's font.
      font.setBold(cell.data(Qt::FontRole).value<QFont>().bold());
      const int needed = QFontMetrics(font).horizontalAdvance(cell.data().toString()) + 6;
      // A negative left means that the column begins before the visible part.
      if (left >= 0 && left + std::max(needed, view.columnWidth(column)) <= room &&
          view.columnWidth(column) >= needed)
        continue;
      faults << QString("%1 of row %2: %3")
                    .arg(model.headerData(column, Qt::Horizontal).toString())
                    .arg(row)
                    .arg(cell.data().toString());
    }
  }
  return faults;
}

}  // namespace quorvane
