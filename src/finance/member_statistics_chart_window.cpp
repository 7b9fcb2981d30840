/*
 * Counts members by one attribute, optionally within one organisation and with one keyword, and
 * shows the counts as a list and as a chart. The choices of angle, chart kind and organisation run
 * RunMemberStatistics() directly, while the keyword goes through SetKeywordSwitch(), which turns
 * the extra condition on or off before running it. Each run builds the condition anew from what
 * the controls then hold.
 */
#include "finance/member_statistics_chart_window.h"

#include "common/form_field.h"
#include "db/members.h"
#include "finance/head_counts.h"

namespace quorvane::finance {
namespace {

// Apart from kAgeBracket, these go to CountMembersBy() as names of member columns, so a new angle
// must be spelt like its column.
const QStringList kAngles = {"民族",     "性别",     "最后学历", "最后学位", "教育类别",
                             "技术职称", "会员类别", "经济状况", "毕业专业", "政治面貌",
                             "籍贯",     "健康状况", kAgeBracket};

const QStringList kConditionFields = {"现居住地", "出生地",   "政治面貌", "教育类别", "工作单位", "工作部门",
                                      "技术职称", "行政职务", "党内职务", "工会职务", "来源工会", "转到工会",
                                      "当前身份", "亡故原因", "经济状况", "致困原因", "档案所在"};

// The other captions are themselves the names of their columns. A caption that differs from its
// column needs a case here.
QString ColumnOf(const QString& field) { return field == "转到工会" ? "去向工会" : field; }

}  // namespace

MemberStatisticsChartWindow::MemberStatisticsChartWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberStatisticsChartWindow", "会员信息统计图"),
      angle_(new ComboBox("组合框_统计角度", kAngles)),
      condition_field_(new ComboBox("组合框_条件字段", kConditionFields)),
      chart_kind_(new ComboBox("组合框_统计图模式", {"饼形图", "柱状图", "曲线图"})) {
  const Action run = [this] { RunMemberStatistics(); };
  const Action search = [this] { SetKeywordSwitch(true); };
  // The condition field has no such connection: another field takes effect with the next run.
  On(angle_, &QComboBox::activated, run);
  On(chart_kind_, &QComboBox::activated, run);
  On(tree_, &OrganisationTree::Chosen, run);
  On(keyword_, &QLineEdit::returnPressed, search);
  auto* output = new ComboBox("组合框_统计输出", {"计数", "求和"});
  output->setEnabled(false);
  tree_->setFixedWidth(210);
  grid_->setFixedWidth(260);

  QLayout* what = Across({Label("统计角度"), angle_, Label("统计输出"), output});
  QLayout* condition =
      Across({Label("条件字段"), condition_field_, Label("条件关键词"), Grow(keyword_),
              Button("按钮_关键词查询", "查询", search),
              Button("按钮_清除附加条件", "清除附加条件", [this] { SetKeywordSwitch(false); })});
  QLayout* chart = Down({Across({Label("统计图模式"), chart_kind_, Stretch()}), Grow(chart_)});
  SetContent(Down({Across({Group("统计内容", what), Grow(Group("统计附加条件", condition))}),
                   Grow(Across({Group("机构列表", Down({tree_}), "分组框_机构列表区"),
                                Group("统计结果", Down({grid_}), "分组框_结果列表区"),
                                Grow(Group({}, chart, "分组框_统计图表区"))}))}),
             {1260, 660});
  // Comes after the signals are connected, so that an organisation chosen during the loading would
  // not go unnoticed.
  tree_->LoadOrganisationTree(Db(), kAllOrganisations, "1 = 1");
}

void MemberStatisticsChartWindow::SetKeywordSwitch(bool on) {
  // Refused before the switch is touched, so a blank keyword leaves the earlier condition and its
  // results as they were. Turning the condition off needs no keyword.
  RefuseIf(on && IsBlank(keyword_->text()), "请输入条件关键词");
  by_keyword_ = on;
  RunMemberStatistics();
}

Sql MemberStatisticsChartWindow::Condition() const {
  QList<Sql> conditions;
  // The entry with id 0 stands for all organisations and adds no condition. The member condition
  // takes row_id, a different number from the id tested here.
  if (const auto chosen = tree_->Current(); chosen && chosen->id != 0) {
    conditions << db::MemberBelongsTo(Db(), chosen->row_id);
  }
  // The keyword is what its box holds now, and may have wildcards.
  if (by_keyword_) {
    const QString keyword = SearchKeyword(keyword_->text());
    conditions << db::MemberColumnMeets(ColumnOf(condition_field_->currentText()),
                                        [&](const Sql& value) { return Like(value, u'%' + keyword + u'%'); });
  }
  return Joined(conditions, " AND ");
}

void MemberStatisticsChartWindow::RunMemberStatistics() {
  // Read once, so that the query, the title and the series agree.
  const QString angle = angle_->currentText();
  const bool read =
      grid_->Load([&] { return CountMembersBy(Db(), angle, Condition(), Station().Time.Today()); },
                  {.totals = {kHeadCount}});
  // After a failed load the chart gets an empty Result, and the counts of an earlier query do not
  // stay on show.
  const Result counts = read ? grid_->Rows() : Result();
  // The kind is the position of the combo box's text in ChartKindChoices(). The texts given in the
  // constructor must therefore occur there, since indexOf() gives -1 for an unknown one.
  chart_->FillStatisticsChart(
      {.kind = static_cast<ChartKind>(ChartKindChoices().indexOf(chart_kind_->currentText())),
       .result = counts,
       .title_prefix = angle,
       .unit = "人",
       .axis_maximum = ChartAxisMaximum(LargestValue(counts, 1), Decimal(11) / 10, 5),
       .series_name = angle});
}

}  // namespace quorvane::finance
