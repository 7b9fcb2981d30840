/*
 * Shows the sums of the dues as a list and as a chart. The combos, the search bar, the kind of
 * chart and the button all lead to one query method, which builds the request, loads the grid and
 * then draws the chart from the grid's rows, so both show the same figures. It also runs once when
 * the window opens.
 */
#include "dues/party_dues_chart_window.h"

#include "common/workbook_export.h"

namespace quorvane::dues {
namespace {

SearchBarOptions ChartSearch() {
  return {.fields = {"人员编号", "姓名", "收款人"},
          .initial_field = "收款人",
          .date_fields = {"发生时间"},
          .date_combo = {"组合框_日期类型", "日期类别"},
          .dates_button = {"按钮_执行日期段查询", "执行查询"},
          .both_button = {"按钮_日期段和字段条件组合查询", "日期段和字段条件组合查询"},
          .clear_button = {"按钮_清除查询", "清除查询统计模式"},
          .keyword_missing = "请输入要查询的关键词",
          .both_keyword_missing = "选择查询字段后请输入对应的关键词！",
          .dates_read_anew = true};
}

}  // namespace

PartyDuesChartWindow::PartyDuesChartWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "PartyDuesChartWindow", "党费统计图"),
      groups_(workstation, "季度"),
      search_(*this, ChartSearch(), [this] { QueryPartyDuesChart(); }) {
  const Action query = [this] { QueryPartyDuesChart(); };
  // Qt emits `activated` when the user picks an item, so the year set while opening does not start
  // a query by this route.
  for (ComboBox* combo : {groups_.year, groups_.grouping}) On(combo, &QComboBox::activated, query);
  On(chart_kind_, &ChartKindButtons::Clicked, query);
  grid_->setFixedWidth(340);
  for (const auto& [column, width] : {std::pair(1, 180), {2, 50}, {3, 60}})
    grid_->FixColumnWidth(column, width);

  QLayout* choices = Across({groups_.Row(), Grow(search_.KeywordRow()), Label("按查询条件统计"),
                             Button("按钮_执行统计", "执行统计", query)});
  QLayout* list = Down(
      {Grow(grid_), Button("按钮_导出到EXCEL", "导出到EXCEL", [this] { CopyGridToExcel(*this, *grid_); })});
  QLayout* chart =
      Down({Across({chart_kind_, Stretch(), Label("当前统计图货币单位：元（人民币）", "标签_货币单位")}),
            Grow(chart_)});
  SetContent(Down({Group({}, choices, "分组框1"), Group("按日期段条件统计", search_.DateRow(), "分组框6"),
                   Grow(Across({Group("统计列表", list, "分组框2"), Grow(Group({}, chart, "分组框3"))}))}),
             {1160, 680});
  // OpenOnPaidYear compares with the text in the combo, which must still be the current year, so
  // it runs before the items are replaced. The query comes last because it reads the year chosen
  // here.
  groups_.OpenOnPaidYear(Db());
  groups_.FillDuesYears(Db());
  QueryPartyDuesChart();
}

void PartyDuesChartWindow::QueryPartyDuesChart() {
  DuesRequest request = groups_.Request(Station());
  // The search narrows the request that already holds the user's scope, the grouping and the year.
  request.search = search_.Current();
  const bool read = grid_->Load([&] { return DuesByGroup(Db(), request); },
                                {.totals = {"总笔数", "缴费合计"}, .numbered = false});
  // When the load gives false, the chart is filled from an empty result, so it does not keep the
  // sums of an earlier query.
  const Result sums = read ? grid_->Rows() : Result();
  // Serves both the plotted values and the axis maximum, so it must stay the position of the sums
  // if the columns of DuesByGroup change.
  constexpr int kSumField = 2;
  chart_->FillStatisticsChart({.kind = chart_kind_->Kind(),
                               .result = sums,
                               .value_column = kSumField,
                               .unit = "元",
                               .axis_maximum = ChartAxisMaximum(LargestValue(sums, kSumField), 1, 5),
                               .series_name = request.grouping});
}

}  // namespace quorvane::dues
