// The table in which every window lists a result.
#pragma once

#include <QTableView>

#include <functional>

#include "common/grid_model.h"

namespace quorvane {

// Rows count the result's rows from 0. Columns count "序号" as 0, so column 1 is the first field, the key.
class Grid : public QTableView {
  Q_OBJECT

 public:
  explicit Grid(const QString& name = "高级表格1");

  void FillGridFromRecordset(Result rows, const GridOptions& options = {});
  // Fills the grid with what `read` gives. When that fails, the grid says so in place of rows.
  bool Load(const std::function<Result()>& read, const GridOptions& options = {});
  void Clear() { FillGridFromRecordset({}); }

  // What the grid says in place of rows, if anything.
  QString Notice() const;
  // Both throw after a failed read, so that nothing is printed, exported or saved from one.
  const GridModel& Model() const;
  const Result& Rows() const { return Model().Rows(); }
  int RowCount() const { return model_->Rows().RowCount(); }

  // -1 and the empty text without a cursor, and on the row of totals.
  int CurrentRow() const;
  QString CurrentKey() const;
  // Moves the cursor as a click would. An unknown key takes it off the rows.
  void SetCurrentRow(int row);
  void SetCurrentKey(const QString& key);

  void CheckAllGridRows() { model_->TickAll(true); }
  void ClearGridChecks() { model_->TickAll(false); }
  QList<int> CheckedRows() const;
  QStringList CheckedKeys() const;

  // How the width is shared out, from now on and at every resize. No column gets less than its content needs,
  // but for a column of names, which is cut short where it would push figures after it out of sight.
  void ApplyStandardColumnWidths();
  void FixColumnWidth(int column, int width);

 Q_SIGNALS:
  // The cursor came to a row of the result, or the user clicked the row that it stood on.
  void RowChosen(int row);
  void RowDoubleClicked(int row);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;

 private:
  void MeasureContent();
  QList<int> FormulaWidths() const;
  bool IsNames(int column) const;
  void SizeColumns();
  void PinTotals();

  GridModel* model_;
  // Keeps the ticks in sight at the right edge while the other columns scroll.
  QTableView* pinned_ticks_;
  // Keeps the row of totals in sight under the rows while they scroll.
  QTableView* pinned_totals_;
  std::optional<QString> failure_;
  bool standard_widths_ = false;
  QList<int> content_widths_;
  // Of the head and the totals, which a column of names keeps however it is cut short.
  QList<int> least_widths_;
  QHash<int, int> fixed_widths_;
};

}  // namespace quorvane
