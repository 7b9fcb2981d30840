// What a user does and sees in a window, with controls found by their names.
#pragma once

#include <QWidget>

#include "common/grid.h"
#include "platform/failure.h"

namespace quorvane {

template <class Control = QWidget>
Control& Find(const QWidget& window, const QString& name) {
  for (QObject* child : window.findChildren<QObject*>(name)) {
    if (auto* control = dynamic_cast<Control*>(child)) return *control;
  }
  throw Failure(QString("%1 has no control %2 of that kind").arg(window.objectName(), name));
}

// Each of these fails the test when a user could not do it.
void Click(QWidget& window, const QString& button);
// Replaces the box's text.
void Type(QWidget& window, const QString& box, const QString& text);
void PressEnter(QWidget& window, const QString& box);
// Moves on from the box, as Tab does.
void Leave(QWidget& window, const QString& box);
void Choose(QWidget& window, const QString& combo, const QString& item);
void PickDate(QWidget& window, const QString& date_box, QDate day);
// From the first to the last month, in the year and month combos of 起始 and 截止.
void ChoosePeriod(QWidget& window, QDate first, QDate last);
// Each entry is "box=text", and is typed, chosen or picked as its box allows.
void Enter(QWidget& window, const QStringList& entries);
// In a list or a tree.
void ClickItem(QWidget& window, const QString& view, const QString& text);
void DoubleClickItem(QWidget& window, const QString& view, const QString& text);
// An item of any of the window's menus.
void Trigger(QWidget& window, const QString& caption);

// Of an edit box, combo, label, button or group.
QString TextOf(const QWidget& window, const QString& name);
bool IsEnabled(const QWidget& window, const QString& name);
// Of a combo, as it drops down; of a list; or of a tree, with a space for each level.
QStringList ItemsOf(QWidget& window, const QString& name);

inline constexpr char kMainGrid[] = "高级表格1";

// Rows count from 0. A row reads "1|HY0001|张三", without its check boxes.
void ClickRow(QWidget& window, int row, const QString& grid = kMainGrid);
void DoubleClickRow(QWidget& window, int row, const QString& grid = kMainGrid);
// Towards the first row for a positive number of notches, over the row where it is seen.
void TurnWheelOverRow(QWidget& window, int row, int notches, const QString& grid = kMainGrid);
// The captions of the pop-up menu that a right click on the row opens, which is then closed unused; none
// when no menu opens.
QStringList RightClickRow(QWidget& window, int row, const QString& grid = kMainGrid);
// The same over the row's tick box, where it stands.
QStringList RightClickTick(QWidget& window, int row, const QString& grid = kMainGrid);
void TickRows(QWidget& window, const QList<int>& rows, const QString& grid = kMainGrid);
QString GridHeader(const QWidget& window, const QString& grid = kMainGrid);
QStringList GridRows(const QWidget& window, const QString& grid = kMainGrid);
QStringList GridColumn(const QWidget& window, const QString& header, const QString& grid = kMainGrid);
// Each figure that the officer cannot read whole without scrolling the grid sideways, as "支出 of row 2:
// ￥20,100.00".
QStringList FiguresOutOfSight(QWidget& window, const QString& grid = kMainGrid);

}  // namespace quorvane
