/*
 * Lists the cash book's entries with the balance, and opens the windows that edit, report on and
 * analyse them. The constructor builds the controls first, then opens the finance file and calls
 * Reload(), since nothing can be read earlier. The number of the selected entry is kept in the
 * workstation and not in this window: TakeSelection() writes it, and editing an existing entry,
 * deleting and reloading depend on it. An empty number means that nothing is selected.
 */
#include "finance/finance_window.h"

#include <QAction>

#include "common/editor_buttons.h"
#include "common/option_list_window.h"
#include "common/printing.h"
#include "finance/amount_colours.h"
#include "finance/finance_file.h"
#include "finance/finance_monthly_report_window.h"
#include "finance/finance_statistics_window.h"

namespace quorvane::finance {
namespace {

// This is both an item of the combo box and the value that QueryFinanceList() compares with, so
// the two cannot drift apart.
constexpr char kBothKinds[] = "全部";

SearchBarOptions LedgerSearch() {
  return {.fields = {"经费类别", "收支摘要", "经手人"},
          .initial_date_field = "发生时间",
          .keyword_label = "查询关键词",
          .start_label = "起始发生日期：",
          .end_label = "截止发生日期：",
          .keyword_button = {"按钮_查询", "查询"},
          .dates_button = {"按钮_执行日期段查询", "时段查询"},
          .both_button = {"按钮_日期段和字段条件组合查询", "日期段和字段条件组合查询"},
          .clear_button = {"按钮_清除查询", "清除查询"},
          .keyword_missing = "请输入关键词！",
          .dates_missing = "请选择好起始日期、终止日期！",
          .both_dates_missing = "组合查询要求关键词、起始日期、终止日期等均设置好！"};
}

OptionList FundCategories() {
  return {.window_name = "FundCategoriesWindow",
          .caption = "经费类别设置",
          .table = db::kFundCategories,
          .column = "经费类别",
          .locks = true};
}

}  // namespace

FinanceWindow::FinanceWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "FinanceWindow", "财务管理"),
      search_(*this, LedgerSearch(), [this] { QueryFinanceList(); }),
      shown_kind_(new ComboBox("组合框_载入内容", {kBothKinds, kIncome, kExpense})) {
  On(shown_kind_, &QComboBox::activated, [this] { QueryFinanceList(); });
  // Not the cursor, which the mere focus puts on the first row without showing it.
  On(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { TakeSelection(); });
  // Qt makes the context menu from the grid's own actions, so the action added next is all that
  // the menu needs.
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  On(
      grid_->addAction("删除当前选中的财务记录"), &QAction::triggered, [this] { DeleteFinanceEntry(); },
      "执行数据删除失败！");

  QLayout* list = Down({Across({Label("显示类别"), shown_kind_, Stretch(), balance_}), Grow(grid_)});
  SetContent(Down({Group({}, Commands(), "分组框1"),
                   Group({}, Down({search_.DateRow(), search_.KeywordRow()}), "分组框2"),
                   Grow(Group({}, list, "分组框3"))}),
             {1120, 660});
  // book_ has referred to this connection since before it was open. Reload() is the first to read
  // through it and therefore has to come after the opening.
  Run([this] { OpenFinanceFile(finance_connection_, Station().Folder); }, "财务数据库连接失败！");
  Reload();
}

QHBoxLayout* FinanceWindow::Commands() {
  using enum FinanceEditorOpenMode;
  return Across({
      Styled("primary", Button("按钮_新账登记", "新账登记", [this] { Edit(kNewEntry); })),
      Button("按钮_账目修改", "账目修改", [this] { Edit(kSelectedEntry); }),
      Button("按钮_经费类别设置", "经费类别设置",
             [this] { Open<OptionListWindow>(FundCategories(), &finance_connection_); }),
      Button("按钮_生成月报表", "打印月报表",
             [this] { Open<FinanceMonthlyReportWindow>(finance_connection_); }),
      Button("按钮_打印明细", "打印明细", [this] { PrintFinanceDetail(); }),
      Button("按钮_财务统计", "财务统计", [this] { Open<FinanceStatisticsWindow>(finance_connection_); }),
      Stretch(),
  });
}

// The balance goes first because it swallows a failure of its own and leaves it to the list to
// report.
void FinanceWindow::Reload() {
  ShowFinanceBalance();
  QueryFinanceList();
}

void FinanceWindow::ShowFinanceBalance() {
  try {
    // Always two decimals, so that a balance of 12.5 reads 12.50.
    balance_->setText("当前余额：" + book_.Balance().FixedText(2));
  } catch (const Failure&) {
    // The list, which is read next, tells of the failure.
    balance_->clear();
  }
}

void FinanceWindow::QueryFinanceList() {
  // Copied before the load, because replacing the rows can change the selection, and
  // TakeSelection() would then write over the number that is to be selected again.
  const QString selected = Station().SelectedFinanceNumber;
  grid_->Load(
      [this] {
        const Search search = search_.Current();
        const Sql condition =
            Joined({search.KeywordCondition(db::kFinanceEntries), search.DateCondition(db::kFinanceEntries)},
                   " AND ");
        const QString kind = shown_kind_->currentText();
        // AllEntries() and EntriesOfKind() can give different columns, which PrintFinanceDetail()
        // has to allow for.
        return kind == kBothKinds ? book_.AllEntries(condition) : book_.EntriesOfKind(kind, condition);
      },
      {.totals = {kIncome, kExpense},
       .ticks = true,
       .field_colours = {{kIncome, kIncomeColour}, {kExpense, kExpenseColour}}});
  // An entry that the list no longer shows is no longer selected, so that nobody deletes it unseen.
  if (!selected.isEmpty() && grid_->RowCount() > 0) grid_->SetCurrentKey(selected);
  // Called outright, because Qt clears a selection without sending selectionChanged when a model
  // is reset. The signal alone could leave the number of a vanished entry behind.
  TakeSelection();
}

void FinanceWindow::TakeSelection() {
  // A current row without a selection counts as none, so the key is taken only when something is
  // really selected.
  Station().SelectedFinanceNumber = grid_->selectionModel()->hasSelection() ? grid_->CurrentKey() : QString();
}

void FinanceWindow::RequireSelection() const {
  RefuseIf(Station().SelectedFinanceNumber.isEmpty(), "当前没有数据被选择，不能执行此操作！");
}

void FinanceWindow::Edit(FinanceEditorOpenMode mode) {
  // A new entry needs no selection. The editor is handed the connection and the mode but no
  // number.
  if (mode == FinanceEditorOpenMode::kSelectedEntry) RequireSelection();
  Open<FinanceEntryEditWindow>(finance_connection_, mode);
  Reload();
}

void FinanceWindow::DeleteFinanceEntry() {
  // Checked before the question, so that nobody is asked to confirm the deletion of nothing.
  RequireSelection();
  if (!Confirm("数据删除后不能自动恢复，确定要删除当前选中的数据么？")) return;
  const auto let_go = [this] {
    // The number may be given again, and must not then name that other entry.
    Station().SelectedFinanceNumber.clear();
    // Comes after the clearing, since QueryFinanceList() would otherwise take up the deleted
    // number and try to select it again.
    Reload();
  };
  // Remove() reads the number from the workstation when it runs, so let_go must not come before
  // it. let_go is also handed over, for WriteExisting() to use.
  WriteExisting([this] { book_.Remove(Station().SelectedFinanceNumber); }, let_go);
  let_go();
}

void FinanceWindow::PrintFinanceDetail() {
  // Prints the rows as listed, with the search and the kind applied. Rows() throws after a failed
  // load, so it is called before the template is read.
  const Result& rows = grid_->Rows();
  Report report = LoadReport(Station(), "cwmx.grf");
  // The template has the columns of the full list; a list of one kind has fewer.
  QList<ReportColumn> columns = report.Layout().grid.value_or(DetailGrid()).columns;
  // A template column that names no field takes nothing from the rows and stays. One that names a
  // field the list lacks is dropped.
  columns.removeIf([&](const ReportColumn& column) {
    return !column.field.isEmpty() && !rows.FieldNames().contains(column.field);
  });
  report.SetColumns(columns);
  report.SetRows(rows);
  PreviewReport(*this, std::move(report));
}

}  // namespace quorvane::finance
