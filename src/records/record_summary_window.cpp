/*
 * Runs a SummaryKind in a window: its load function fills the grid from the search, the chosen
 * identity and today's date. A search, a choice of identity and, for some kinds, a resize all lead
 * to LoadSummary, which reads everything again. Printing takes the rows that the grid holds.
 */
#include "records/record_summary_window.h"

#include <QResizeEvent>

#include "common/printing.h"
#include "common/workbook_export.h"
#include "db/members.h"

namespace quorvane::records {
namespace {

constexpr char kEveryIdentity[] = "全部显示";
constexpr int kRestMilliseconds = 500;

}  // namespace

// The base class reads `kind` before it is moved; the members after kind_ must use kind_ instead.
RecordSummaryWindow::RecordSummaryWindow(Workstation& workstation, QWidget* parent, SummaryKind kind)
    : Window(workstation, parent, kind.window_name, kind.caption),
      kind_(std::move(kind)),
      search_(*this, {.fields = kind_.search_fields, .date_fields = {kind_.date_field}},
              [this] { LoadSummary(); }),
      identity_(new ComboBox("组合框_显示条件",
                             {kEveryIdentity, "在职会员", "在职非会员", "离退休会员", "离退休非会员"})) {
  On(identity_, &QComboBox::activated, [this] { LoadSummary(); });
  // Without this the timer would go on reloading every 500 ms after one resize.
  resized_.setSingleShot(true);
  On(&resized_, &QTimer::timeout, [this] { LoadSummary(); });

  QLayout* top =
      Across({Label("显示身份类别", "标签1"), identity_, Grow(search_.KeywordRow()),
              Button("按钮_导出到EXCEL", "导出到EXCEL", [this] { CopyGridToExcel(*this, *grid_); }),
              Button("按钮_打印当前表单", "打印当前表单", [this] { Print(); })});
  SetContent(Down({Group({}, Down({top, search_.DateRow()}), "分组框1"),
                   Grow(Group({}, Down({Grow(grid_), count_}), "分组框2"))}),
             {1120, 660});
  LoadSummary();
}

void RecordSummaryWindow::resizeEvent(QResizeEvent* event) {
  Window::resizeEvent(event);
  // The first resize event has no valid old size and is skipped, as the constructor has already
  // loaded the summary.
  if (kind_.reloads_after_resize && event->oldSize().isValid() && event->oldSize() != event->size()) {
    // Starting a running timer begins its wait anew, so dragging the edge ends in one reload.
    resized_.start(kRestMilliseconds);
  }
}

Sql RecordSummaryWindow::IdentityFilter() const {
  const QString name = identity_->currentText();
  return name == kEveryIdentity ? Sql() : db::MemberHasIdentityNamed(name);
}

void RecordSummaryWindow::LoadSummary() {
  // Which fields have totals is known only once they are read.
  GridOptions options;
  const bool loaded = grid_->Load(
      [&] {
        const Summary summary =
            kind_.load(Db(), {search_.Current(), IdentityFilter(), Station().Time.Today()});
        options.totals = summary.totals;
        return summary.rows;
      },
      options);
  // After a failed load the count is cleared, so that no earlier number stays on show.
  count_->setText(loaded ? QString("当前显示记录数：%1").arg(grid_->RowCount()) : QString());
}

void RecordSummaryWindow::Print() {
  const Result rows = grid_->Rows();
  // A kind without a print function gets the plain table under its caption.
  if (kind_.print) return kind_.print(*this, rows);
  PrintQueryTable(*this, rows, kind_.caption);
}

}  // namespace quorvane::records
