/*
 * Adds up the cash book's entries of one kind under a chosen angle and shows the sums as a list
 * and as a chart. A change of either choice, of the chart kind or of the search ends in
 * RunFinanceStatistics(), which asks Condition() for the filter, loads the grid and hands the
 * grid's rows on to ShowFinanceChart(). The chart is thus drawn from what the list holds, not from
 * a second query. The chart's context menu prints or saves it, and a click in the list spells out
 * an amount.
 */
#include "finance/finance_statistics_window.h"

#include <QAction>
#include <QToolTip>

#include "common/form_field.h"
#include "finance/chart_output.h"
#include "platform/capital_figures.h"

namespace quorvane::finance {
namespace {

constexpr int kTenThousand = 10'000;
constexpr QColor kOlive(128, 128, 0);
// Both are counted in the grid. The sums are column 1 of the Result that the chart reads but
// column 2 of the grid, so the two indexes cannot be exchanged.
constexpr int kKeyColumn = 1;
constexpr int kAmountColumn = 2;

// Each item reads `caption` with one of the values in it, and carries that value.
ComboBox* ComboOf(const QString& name, const QString& caption, const QStringList& values,
                  const QString& initial) {
  // The item 按经费类别统计 carries the data 经费类别, and the query needs that data, not the caption.
  // `initial` goes through the same caption, so it has to be one of `values` to match an item.
  auto* combo = new ComboBox(name);
  for (const QString& value : values) combo->addItem(caption.arg(value), value);
  combo->SetText(caption.arg(initial));
  return combo;
}

SearchBarOptions StatisticsSearch() {
  return {.fields = {"经费类别", "经手人"},
          .date_fields = {"发生时间"},
          .both_button = {"按钮_日期段和字段条件组合查询", "日期段和字段条件组合查询"},
          .clear_button = {"按钮_清除查询", "清除查询统计状态"},
          .both_keyword_missing = "选择查询字段后请输入对应的关键词！"};
}

}  // namespace

// The search bar's callback uses the combo boxes and the grid, which are initialised after
// search_, so it must not run before the constructor's body is reached.
FinanceStatisticsWindow::FinanceStatisticsWindow(Workstation& workstation, QWidget* parent,
                                                 Connection& finance_connection)
    : Window(workstation, parent, "FinanceStatisticsWindow", "党建财务统计分析"),
      book_(finance_connection),
      search_(*this, StatisticsSearch(), [this] { RunFinanceStatistics(); }),
      kind_(ComboOf("组合框_统计类别", "%1统计", {kIncome, kExpense}, kExpense)),
      angle_(ComboOf("组合框_统计角度", "按%1统计", {kYearAndMonth, "经费类别", "经手人"}, "经费类别")) {
  // QComboBox::activated comes from the user's choice and not from a change made in code, so
  // setting the initial texts starts no query.
  const Action run = [this] { RunFinanceStatistics(); };
  On(kind_, &QComboBox::activated, run);
  On(angle_, &QComboBox::activated, run);
  On(chart_kind_, &ChartKindButtons::Clicked, run);
  On(grid_, &Grid::clicked, [this] { ShowCapitalAmountTip(); });
  // With this policy Qt builds the menu from the widget's own actions, so AddChartCommand() need
  // only add an action to the chart.
  chart_->setContextMenuPolicy(Qt::ActionsContextMenu);
  AddChartCommand("打印当前统计图", PrintChart, "统计图打印失败！");
  AddChartCommand("导出当前统计图", SaveChartImage, "统计图导出失败！");
  grid_->FixColumnWidth(kKeyColumn, 140);
  grid_->FixColumnWidth(kAmountColumn, 120);
  grid_->setFixedWidth(282);

  QLayout* choices = Across({kind_, Label("统计角度"), angle_, Grow(search_.KeywordRow()),
                             Label("按查询条件统计"), Button("按钮_执行统计", "执行统计", run)});
  QLayout* chart = Down({Across({chart_kind_, Stretch(), money_unit_}), Grow(chart_)});
  SetContent(
      Down({Group({}, choices, "分组框1"), Group("按日期段条件统计", search_.DateRow(), "分组框6"),
            Grow(Across({Group("统计列表", Down({grid_}), "分组框2"), Grow(Group({}, chart, "分组框3"))}))}),
      {1160, 680});
  RunFinanceStatistics();
}

void FinanceStatisticsWindow::AddChartCommand(const QString& caption,
                                              void (*command)(Window&, const StatisticsChart&),
                                              const QString& failure_text) {
  // After a failed load the grid has a notice and the chart was filled with no sums, so the
  // command is refused before it can print or save an empty picture.
  const Action run = [this, command] {
    RefuseIf(!grid_->Notice().isEmpty(), kReadFailed);
    command(*this, *chart_);
  };
  On(chart_->addAction(caption), &QAction::triggered, run, failure_text);
}

void FinanceStatisticsWindow::RunFinanceStatistics() {
  const QString kind = kind_->currentData().toString();
  // The condition is built inside the loader, so a failure in building it is met in the same place
  // as a failed query.
  grid_->Load([&] { return book_.Sums(kind, angle_->currentData().toString(), Condition()); },
              {.totals = {kind}, .numbered = false, .totals_colour = kOlive});
  grid_->SetCurrentRow(0);
  Result sums;
  try {
    // Rows() throws when the load has failed. `sums` then stays empty and the chart is still
    // filled, so that the picture of an earlier query does not remain beside a failed list.
    sums = grid_->Rows();
  } catch (const Failure& failure) {
    Inform(angle_->currentText() + "查询失败！", failure.Cause());
  }
  ShowFinanceChart(sums, kind);
}

// Unlike the days, the keyword is what its box holds now, and may have wildcards.
Sql FinanceStatisticsWindow::Condition() const {
  // The search decides whether a keyword applies and to which field, and gives the dates. Only the
  // keyword's text is read afresh, so text edited since the search takes effect at the next run.
  const Search search = search_.Current();
  const Sql days = search.DateCondition(db::kFinanceEntries);
  if (!search.HasKeyword()) return days;
  const Sql column = db::kFinanceEntries[search.field];
  const QString keyword = SearchKeyword(search_.KeywordBox()->text());
  // A pattern made of wildcards alone also matches an empty text, and the first term keeps such
  // entries out.
  return Joined({column + " <> ''", Like(column, u'%' + keyword + u'%'), days}, " AND ");
}

void FinanceStatisticsWindow::ShowFinanceChart(const Result& sums, const QString& kind) {
  const qint64 axis_maximum = ChartAxisMaximum(LargestValue(sums, 1), 1, 0);
  // The unit follows the end of the axis, not the largest sum. An axis up to 80000 stays in 元 with
  // divisor 1; one up to 250000 is given as 25 in 万元 with divisor 10000. Axis and divisor must
  // change together, or the values would not fit the scale.
  const bool in_ten_thousands = axis_maximum >= 10 * kTenThousand;
  const int divisor = in_ten_thousands ? kTenThousand : 1;
  const QString unit = in_ten_thousands ? "万元" : "元";
  money_unit_->setText(QString("当前统计图货币单位：%1（人民币）").arg(unit));
  chart_->FillStatisticsChart({.kind = chart_kind_->Kind(),
                               .result = sums,
                               .unit = unit,
                               .axis_maximum = axis_maximum / divisor,
                               .series_name = kind,
                               .pie_word = kind,
                               .divisor = divisor});
}

void FinanceStatisticsWindow::ShowCapitalAmountTip() {
  // Without a current cell there is no row to read an amount from. The amount comes from the row's
  // sum column, whichever column was clicked.
  if (!grid_->currentIndex().isValid()) return;
  const Decimal amount = grid_->Model().ValueAt(grid_->currentIndex().row(), kAmountColumn).Number();
  QToolTip::showText(QCursor::pos() + QPoint(20, -10), CapitalFigures(amount), grid_);
}

}  // namespace quorvane::finance
