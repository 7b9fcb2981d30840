/*
 * Runs the statistics window, in which one grid serves four tabs. Tabs() pairs each tab with its
 * search fields, its query and its print function, and the rest of the code works through the
 * current index. Almost every change of the controls ends in QueryDuesStatistics, which gathers
 * them into a DuesRequest, keeps it in shown_ and loads the grid. Printing takes shown_ and the
 * grid's rows, so the paper matches the list even after the controls have moved on.
 */
#include "dues/dues_statistics_window.h"

#include <QToolBar>

#include "common/form_field.h"
#include "common/workbook_export.h"
#include "dues/dues_statistics_prints.h"
#include "dues/party_dues_chart_window.h"
#include "dues/presets.h"

namespace quorvane::dues {
namespace {

// One row of the table behind the tabs; its position in Tabs() is its index in the tab bar.
struct Tab {
  QString caption;
  QStringList search_fields;
  std::function<Result(Workstation&, const DuesRequest&)> read;
  void (*print)(Window&, const DuesRequest&, const Result&);
  // A list that no search narrows is not held up by a search, not even by its bad date.
  bool searched = true;
};

const QList<Tab>& Tabs() {
  // Fits the queries that need only a connection to the common signature. The unpaid list also
  // needs today's date, which its own adapter takes anew for each query.
  const auto by = [](Result (*read)(Connection&, const DuesRequest&)) {
    return [read](Workstation& station, const DuesRequest& request) {
      return read(station.MainConnection, request);
    };
  };
  const auto unpaid = [](Workstation& station, const DuesRequest& request) {
    return UnpaidPresets(station.MainConnection, request, station.Time.Today());
  };
  static const QStringList kMemberFields = {"会员编号", "姓名", "身份证号", "现居住地", "所属工会"};
  static const QList<Tab> kTabs = {
      {"会费缴纳汇总", {"人员编号", "姓名", "收款人"}, by(DuesByGroup), PrintDuesByGroup},
      {"个人会费统计", kMemberFields, by(DuesByMember), PrintDuesByMember},
      {"会费未缴明细", kMemberFields, unpaid, PrintUnpaidPresets, false},
      {"其他缴费明细", kMemberFields, by(OtherFeePayments), PrintOtherFeePayments},
  };
  return kTabs;
}

// The position of 个人会费统计 in Tabs(); it has to change if the rows there are reordered.
constexpr int kPersonalTab = 1;

SearchBarOptions StatisticsSearch() {
  return {.fields = Tabs().first().search_fields,
          .initial_field = "姓名",
          .date_fields = {"发生时间"},
          .field_label = "查询字段1",
          .keyword_label = "关键词1",
          .date_combo = {"组合框_日期类型", "日期类型"},
          .end_label = "--截止日期：",
          .keyword_button = {"按钮_查询", "关键词查询"},
          .clear_button = {"按钮_刷新", "刷新"},
          .keyword_missing = "请输入要查询的关键词！",
          .dates_missing = "请选择好起始日期、截止日期！",
          .dates_read_anew = true};
}

// The field stays where the tab has it. The member's number comes first under either of its names.
void OfferFields(ComboBox& combo, const QStringList& fields) {
  // Read before the combo is cleared. From the first tab to a member tab, 人员编号 becomes 会员编号 by its
  // position, 姓名 is kept by its text, and 收款人, which members lack, falls back to 姓名.
  const QString kept = combo.currentIndex() == 0 ? fields.first() : combo.currentText();
  combo.clear();
  combo.addItems(fields);
  combo.SetText(fields.contains(kept) ? kept : "姓名");
}

}  // namespace

DuesStatisticsWindow::DuesStatisticsWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DuesStatisticsWindow", "会费统计"),
      groups_(workstation, "缴费年月"),
      group_(new ComboBox("组合框_统计条件", {"2016年1月"})),
      preset_period_(*this, 2, 2, [this] { QueryDuesStatistics(); }),
      search_(*this, StatisticsSearch(),
              [this] {
                // Taking the pending keyword also empties it. A search started in any other way
                // finds nothing pending and so ends the second keyword's effect.
                second_keyword_in_force_ = std::exchange(pending_second_keyword_, {});
                QueryDuesStatistics();
              }),
      second_field_(new ComboBox("组合框_查询字段2", Tabs().first().search_fields, "收款人")),
      second_keyword_(Named("编辑框_关键词2", new QLineEdit)),
      tabs_(Named("高级选择夹1", new QTabBar)),
      count_(Label({}, "透明标签_汇总显示")) {
  for (const Tab& tab : Tabs()) tabs_->addTab(tab.caption);
  tabs_->setExpanding(false);
  tabs_->setDrawBase(false);
  for (const auto& [column, width] : {std::pair(0, 40), {1, 150}, {2, 150}})
    grid_->FixColumnWidth(column, width);
  QLayout* tabs =
      Across({Grow(tabs_), Button("按钮_执行全选", "执行全选", {}), Button("按钮_清除全选", "清除全选", {})});
  SetContent(Down({BuildToolBar(), BuildConditions(),
                   Grow(Group({}, Down({tabs, Grow(grid_), count_}), "分组框2"))}),
             {1240, 680});

  // Connected after the tabs are added, because QTabBar already reports a change of the current
  // tab when it gets its first one.
  On(tabs_, &QTabBar::currentChanged, [this] { ShowTab(); });
  On(&workstation, &Workstation::DataReplaced, [this] { Reload(); });
  // The year has to be chosen first, since Reload fills the groups from it.
  groups_.OpenOnPaidYear(Db());
  Reload();
}

QWidget* DuesStatisticsWindow::BuildToolBar() {
  auto* bar = Named("工具条1", new QToolBar);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const auto add = [&](const QString& caption, const QString& icon, const Action& run) {
    QAction* action = bar->addAction(QIcon::fromTheme(icon), caption);
    On(action, &QAction::triggered, run);
    return action;
  };
  add("导出数据", "document-export", [this] { ExportRecordsetToExcel(*this, grid_->Rows()); });
  add("打印表单", "document-print",
      [this] { Tabs()[tabs_->currentIndex()].print(*this, shown_, grid_->Rows()); });
  add("图表分析", "office-chart-bar", [this] { Open<PartyDuesChartWindow>(); });
  // The action is kept so that ShowTab can enable it on the member tab alone.
  personal_print_ = add("打印个人缴费统计报表", "view-financial-list",
                        [this] { PrintPersonalDuesStatistics(*this, shown_, grid_->Rows()); });
  return bar;
}

QWidget* DuesStatisticsWindow::BuildConditions() {
  const Action query = [this] { QueryDuesStatistics(); };
  const Action both_keywords = [this] { SearchByTwoKeywords(); };
  // The activated signal comes only from the user's choice, so filling the combo in code starts no
  // query of its own.
  On(group_, &QComboBox::activated, query);
  // The groups of another year would sum nothing.
  for (ComboBox* combo : {groups_.year, groups_.grouping}) {
    On(combo, &QComboBox::activated, [this] {
      // The groups are filled first, because the query reads its group from that combo.
      FillStatisticsConditions();
      QueryDuesStatistics();
    });
  }
  // The window stays open while payments are taken.
  On(groups_.year, &ComboBox::AboutToDropDown, [this] { groups_.FillDuesYears(Db()); });
  // Payments taken since the last filling can have brought new groups, so the list is read again
  // each time it opens.
  On(group_, &ComboBox::AboutToDropDown, [this] {
    group_->SetItems(PaidGroups(Db(), groups_.grouping->currentText(), groups_.year->currentText()));
  });
  On(second_keyword_, &QLineEdit::returnPressed, both_keywords);
  group_->setMinimumWidth(140);

  QWidget* second = Pane(Across({Label("查询字段2"), second_field_, Label("关键词2"), Grow(second_keyword_),
                                 Button("按钮_查询2", "双关键词查询", both_keywords)}),
                         "分组框3");
  QLayout* periods = Across({groups_.Row(), Label("统计条件"), group_, Stretch(),
                             Styled("heading", Label("未缴明细的预置时段")), preset_period_.Row()});
  return Group({}, Down({periods, Across({Grow(search_.KeywordRow()), Grow(second)}), search_.DateRow()}),
               "分组框1");
}

// Also runs when the workstation's data is replaced. ShowTab comes last because it queries with
// the period and the group set before it.
void DuesStatisticsWindow::Reload() {
  preset_period_.Set(PresetPeriod(Db()));
  // On a month long past, or one that only some have paid ahead, every member's sum would be blank, as if
  // nobody had paid.
  FillStatisticsConditions();
  ShowTab();
}

void DuesStatisticsWindow::FillStatisticsConditions() {
  const QString year = groups_.year->currentText();
  const QStringList groups = PaidGroups(Db(), groups_.grouping->currentText(), year);
  group_->clear();
  group_->addItems(groups);
  // The text comes from the same list, so its index is found. Without groups it is -1, which
  // leaves nothing selected.
  group_->setCurrentIndex(
      static_cast<int>(groups.indexOf(LatestGroupOf(groups, year, Station().Time.Today()))));
}

// Also called by Reload with the tab unchanged, to bring fields, button and rows into line with
// the current tab.
void DuesStatisticsWindow::ShowTab() {
  for (ComboBox* combo : {search_.FieldCombo(), second_field_})
    OfferFields(*combo, Tabs()[tabs_->currentIndex()].search_fields);
  personal_print_->setEnabled(tabs_->currentIndex() == kPersonalTab);
  // Should the query be refused, another tab's rows must not stay under this one.
  grid_->Clear();
  count_->clear();
  QueryDuesStatistics();
}

void DuesStatisticsWindow::SearchByTwoKeywords() {
  RefuseIf(IsBlank(search_.KeywordBox()->text()), "请输入第一个要查询的关键词！");
  RefuseIf(IsBlank(second_keyword_->text()), "请输入第二个要查询的关键词！");
  // Set only after both boxes have passed, and before Start, whose callback takes it over.
  pending_second_keyword_ = second_keyword_->text();
  search_.Start(SearchMode::kKeyword);
}

void DuesStatisticsWindow::QueryDuesStatistics() {
  const Tab& tab = Tabs()[tabs_->currentIndex()];
  DuesRequest request = groups_.Request(Station());
  request.group = group_->currentText();
  request.preset_period = preset_period_.Get();
  // An unsearched tab keeps the empty default search, so neither keywords nor dates reach its
  // query.
  if (tab.searched) request.search = search_.Current();
  // The keyword is the one in force, not what is being typed, while its field is read from the
  // combo at each query.
  if (tab.searched && !second_keyword_in_force_.isEmpty()) {
    request.second_search = {SearchMode::kKeyword, second_field_->currentText(), second_keyword_in_force_};
  }
  // Stored before loading, because the read below uses shown_ itself.
  shown_ = request;
  const bool read = grid_->Load([&] { return tab.read(Station(), shown_); },
                                {.totals = {"缴费合计", "缴费总计", "应缴会费", "缴费金额"}});
  count_->setText(read ? QString("当前记录共有%1条").arg(grid_->RowCount()) : QString());
}

}  // namespace quorvane::dues
