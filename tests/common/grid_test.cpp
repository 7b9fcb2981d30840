/*
 * Fills a Grid from small results built in memory and checks what the user then sees and can do:
 * texts, totals, ticks, choice, column widths and scrolling. The fixture puts the grid into a
 * shown window, and helpers such as ClickRow and TickRows work on that window by row number,
 * counted from 0. The totals row comes after the last record, so with 30 records it is row 30; it
 * can be clicked but is neither ticked nor reported as chosen.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "support/printers.h"
#include "support/user.h"

namespace quorvane {
namespace {

using enum FieldType;
using testing::ElementsAre;

class GridTest : public testing::Test {
 protected:
  GridTest() {
    grid->setParent(&window);
    grid->setGeometry(0, 0, 880, 300);
    window.show();
  }

  static Result Payments() {
    Result rows({{"会员编号"}, {"日期", kDate}, {"次数", kInteger}, {"金额", kMoney}});
    rows.AddRow({"A", QDate(1900, 1, 1), 2, 1234.5_d});
    // B has nothing besides its key, once as a null date and otherwise as empty values; they show
    // as blanks and add nothing to a total.
    rows.AddRow({"B", QDate(), Value(), Value()});
    rows.AddRow({"C", Value(), 3, -2000});
    return rows;
  }

  QWidget window;
  Grid* grid = new Grid;
};

TEST_F(GridTest, ShowsTypedCellsAndTotals) {
  // 次数 adds up to 2 + 3 = 5 and 金额 to 1234.5 - 2000 = -765.5; 没有 names no column and is passed
  // over.
  grid->FillGridFromRecordset(Payments(), {.totals = {"次数", "金额", "没有"}, .ticks = true});
  EXPECT_EQ(GridHeader(window), "序号|会员编号|日期|次数|金额|选择");
  EXPECT_THAT(GridRows(window), ElementsAre("1|A|1900-01-01|2|￥1,234.50", "2|B|||", "3|C||3|￥-2,000.00",
                                            "合计|||5|￥-765.50"));

  // With no records the totals row is still there, at zero, and filled only under the column asked
  // for.
  grid->FillGridFromRecordset(Result(Payments().Fields()), {.totals = {"金额"}});
  EXPECT_THAT(GridRows(window), ElementsAre("合计||||￥0.00"));
}

TEST_F(GridTest, TheTotalsRowIsNeitherTickedNorChosen) {
  grid->FillGridFromRecordset(Payments(), {.totals = {"金额"}, .ticks = true});
  // Row 0 is ticked and unticked again, and row 3 is the totals row and takes no tick, which
  // leaves row 2 with the key C.
  TickRows(window, {0, 2, 3, 0});
  EXPECT_THAT(grid->CheckedKeys(), ElementsAre("C"));
  grid->CheckAllGridRows();
  EXPECT_THAT(grid->CheckedKeys(), ElementsAre("A", "B", "C"));
  grid->ClearGridChecks();
  EXPECT_TRUE(grid->CheckedKeys().isEmpty());

  QList<int> chosen;
  QObject::connect(grid, &Grid::RowChosen, [&](int row) { chosen << row; });
  // A second click on row 1 reports it again; the click on the totals row reports nothing and
  // leaves the current key empty.
  for (const int row : {1, 1, 3}) ClickRow(window, row);
  EXPECT_THAT(chosen, ElementsAre(1, 1));
  EXPECT_EQ(grid->CurrentKey(), "");
}

// Too long for the grid, so that the totals are pinned under the rows.
TEST_F(GridTest, PinnedTotalsAreStillTheLastRow) {
  Result rows({{"会员编号"}, {"金额", kMoney}});
  for (int row = 0; row < 30; ++row) rows.AddRow({QString::number(row), 1});
  grid->FillGridFromRecordset(rows, {.totals = {"金额"}, .ticks = true});
  QList<int> clicked;
  QObject::connect(grid, &Grid::clicked, [&](const QModelIndex& cell) { clicked << cell.row(); });

  ClickRow(window, 4);
  ClickRow(window, 30);
  EXPECT_THAT(clicked, ElementsAre(4, 30));
  EXPECT_EQ(grid->currentIndex().row(), 30);
  EXPECT_EQ(grid->CurrentKey(), "");
  EXPECT_THAT(grid->selectionModel()->selectedRows(), ElementsAre(grid->model()->index(30, 0)));

  // The pinned totals are a table view of their own at the grid's lower edge. The widget found at
  // a point there is its viewport, so the view is the parent.
  const auto* shown = grid->childAt(grid->width() / 2, grid->height() - 2 * grid->frameWidth() - 18);
  const auto* totals = qobject_cast<const QTableView*>(shown ? shown->parentWidget() : nullptr);
  ASSERT_TRUE(totals);
  const auto in_sight = [&] { return totals->indexAt(totals->viewport()->rect().center()).row(); };
  // The wheel over the totals scrolls the rows above them.
  const QScrollBar& rows_scroll = *grid->verticalScrollBar();
  TurnWheelOverRow(window, 30, -20);
  EXPECT_EQ(in_sight(), 30);
  EXPECT_EQ(rows_scroll.value(), rows_scroll.maximum());
  TurnWheelOverRow(window, 30, 2);
  EXPECT_EQ(in_sight(), 30);
  EXPECT_LT(rows_scroll.value(), rows_scroll.maximum());

  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(grid, key, modifiers);
    return grid->currentIndex().row();
  };
  EXPECT_EQ(press(Qt::Key_Up), 29);
  EXPECT_EQ(press(Qt::Key_Down), 30);
  EXPECT_EQ(press(Qt::Key_Down), 30);
  EXPECT_EQ(press(Qt::Key_Home, Qt::ControlModifier), 0);
  EXPECT_EQ(press(Qt::Key_End, Qt::ControlModifier), 30);
  // From row 30 a page up passes more than ten rows; paging down then takes more than one step and
  // stops at the totals.
  EXPECT_LT(press(Qt::Key_PageUp), 20);
  EXPECT_LT(press(Qt::Key_PageDown), 30);
  for (int page = 0; page < 3; ++page) press(Qt::Key_PageDown);
  EXPECT_EQ(press(Qt::Key_PageDown), 30);
  EXPECT_EQ(in_sight(), 30);

  // A right click asks for the grid's menu where it was made, over the totals as over any other row.
  QList<QPoint> asked;
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested,
                   [&](QPoint place) { asked << grid->viewport()->mapToGlobal(place); });
  RightClickRow(window, 30);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(totals->indexAt(totals->viewport()->mapFromGlobal(asked[0])).row(), 30);
  EXPECT_EQ(grid->currentIndex().row(), 30);

  // While a window takes the choosing from the rows, the totals are not chosen either.
  press(Qt::Key_Up);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  ClickRow(window, 30);
  EXPECT_THAT(grid->selectionModel()->selectedRows(), ElementsAre(grid->model()->index(29, 0)));
}

TEST_F(GridTest, WidthsFollowTheFormulasButCutNothingOff) {
  Result rows({{"会员编号"}, {"姓名"}, {"金额", kMoney}});
  rows.AddRow({"A", "张三", 1});
  grid->FillGridFromRecordset(rows);
  // Three columns share what is left of 880 after 80: 800 / 3 gives 266. With the standard widths
  // the last column takes the rest instead, 650.
  EXPECT_EQ(grid->columnWidth(1), (880 - 80) / 3);
  grid->ApplyStandardColumnWidths();
  EXPECT_EQ(grid->columnWidth(1), 110);
  EXPECT_EQ(grid->columnWidth(3), 880 - 30 - (30 + 110 + 60));

  // The widest figure sits far below the rows in sight, so a width measured on the visible rows
  // alone would cut it off.
  for (int row = 0; row < 500; ++row) rows.AddRow({"A", "李四", row == 400 ? -123456789 : row});
  grid->resize(150, 300);
  grid->FillGridFromRecordset(rows, {.ticks = true});
  QApplication::processEvents();
  EXPECT_GT(grid->columnWidth(3), grid->fontMetrics().horizontalAdvance("￥-123,456,789.00"));
  EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
  TickRows(window, {1});
  // Every row has the key A, so the row numbers are asked for instead.
  EXPECT_THAT(grid->CheckedRows(), ElementsAre(1));
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
}

// Names give way to the figures after them, down to their heads; codes and what follows the figures never.
TEST_F(GridTest, ANameIsCutShortBeforeItPushesFiguresOutOfSight) {
  const QString unit = "江州市第一人民医院工会委员会";
  Result rows({{"会员编号"}, {"所属工会"}, {"金额", kMoney}, {"备注"}});
  // The same long text stands before the figures and after them, so a difference in width comes
  // from its place.
  rows.AddRow({"HY2026120005", unit, 1234567.8_d, unit});
  grid->FillGridFromRecordset(rows, {.totals = {"金额"}, .ticks = true});
  const auto head = [&](int column) {
    return grid->fontMetrics().horizontalAdvance(
        grid->model()->headerData(column, Qt::Horizontal).toString());
  };
  const auto whole = [&](int column) {
    return grid->columnWidth(column) >
           grid->fontMetrics().horizontalAdvance(GridRows(window)[0].split(u'|')[column]);
  };
  QApplication::processEvents();
  EXPECT_TRUE(whole(2));

  for (const int width : {480, 400}) {
    grid->resize(width, 300);
    QApplication::processEvents();
    SCOPED_TRACE(width);
    EXPECT_FALSE(whole(2));
    EXPECT_EQ(grid->model()->index(0, 2).data(Qt::ToolTipRole), unit);
    EXPECT_GT(grid->columnWidth(2), head(2));
    EXPECT_TRUE(whole(1));
    EXPECT_GT(grid->columnWidth(4), grid->columnWidth(2));
    EXPECT_THAT(FiguresOutOfSight(window), testing::IsEmpty());
  }
  // Too narrow for the figures even with the name cut to its head, the grid scrolls, and the name keeps
  // enough of itself to be told from the next.
  grid->resize(200, 300);
  QApplication::processEvents();
  EXPECT_THAT(FiguresOutOfSight(window), testing::Not(testing::IsEmpty()));
  EXPECT_GE(grid->columnWidth(2), grid->fontMetrics().horizontalAdvance(unit.left(8)));
}

TEST_F(GridTest, AFailedReadIsNotAnEmptyList) {
  // Rows are shown first, so that the failed read has something to clear away.
  grid->FillGridFromRecordset(Payments());
  EXPECT_FALSE(grid->Load([]() -> Result { throw Failure("断线"); }));
  EXPECT_EQ(grid->Notice(), "数据读取失败！");
  EXPECT_EQ(grid->RowCount(), 0);
  // Asking for the rows after a failed read throws, so that a caller cannot take the failure for
  // an empty list.
  EXPECT_THROW(grid->Rows(), Failure);
  EXPECT_TRUE(grid->Load(Payments));
  EXPECT_EQ(grid->Notice(), "");
}

}  // namespace
}  // namespace quorvane
