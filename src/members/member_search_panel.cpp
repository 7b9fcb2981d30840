/*
 * Builds the search and sort controls and turns their state into parts of a MemberListQuery. A
 * search button checks its input and calls Start, which records the keywords and whether dates
 * count, then runs changed_. AddTo combines that record with what the boxes show. A new sort order
 * runs changed_ without touching the record, so the current search stays in force.
 */
#include "members/member_search_panel.h"

#include "common/form_field.h"

namespace quorvane::members {
namespace {

constexpr char kKeywordMissing[] = "请输入要查询的关键词！";
constexpr char kDatesMissing[] = "请选择好起始日期、截止日期！";
constexpr char kOpenMore[] = "打开多关键词组合查询";

QStringList SearchFields(int condition) {
  QStringList fields = {"会员编号", "姓名",     "性别",     "民族",     "身份证号", "政治面貌", "当前身份",
                        "所属工会", "联系电话", "微信账号", "微博账号", "最后学历", "最后学位", "毕业学校",
                        "教育类别", "工作单位", "工作岗位", "行政职务", "技术职称", "工会职务", "党内职务"};
  // The second box offers the same fields in a slightly different order: 党内职务 moves from index 20
  // to 18, ahead of 技术职称 and 工会职务.
  if (condition == 1) fields.move(fields.indexOf("党内职务"), fields.indexOf("技术职称"));
  return fields;
}

}  // namespace

// The members are initialised in the order of their declaration: BuildCondition uses window_, so
// window_ must stand before conditions_ in the class. The rows built in the body use conditions_
// and more_, so they have to wait until both are set. The handlers capture this, so the panel must
// stay at one address for as long as its controls can fire.
MemberSearchPanel::MemberSearchPanel(Window& window, Action changed, Action refreshed)
    : window_(window),
      changed_(std::move(changed)),
      refreshed_(std::move(refreshed)),
      conditions_{BuildCondition(0, "姓名", {"按钮_查询", "关键词查询"}, [this] { RunKeywordQuery(); }),
                  BuildCondition(1, "政治面貌", {"按钮_双组合查询", "双组合查询"},
                                 [this] { RunTwoConditionQuery(); }),
                  BuildCondition(2, "所属工会", {"按钮_三组合查询", "三组合查询"},
                                 [this] { RunThreeConditionQuery(); })},
      more_(window.Button("按钮_多关键词组合查询开关", {}, [this] { ToggleMoreConditions(); })) {
  widget_ = Group({},
                  Down({Across({Grow(conditions_[0].group), Grow(BuildSortRow())}),
                        Across({Grow(conditions_[1].group), Grow(conditions_[2].group)}), BuildDateRow()}),
                  "分组框1");
  widget_->layout()->setSpacing(5);
  // The button was made with an empty caption, which differs from kOpenMore. This first call
  // therefore takes the closing branch, which names the button and hides the second and third
  // conditions.
  ToggleMoreConditions();
}

// Control names are not numbered alike. The first condition has 组合框_查询字段 and 编辑框_关键词 without a
// number but 组合框_查询语法方式1 with one; the third has 3 on all of them. The frames run from 分组框4 to
// 分组框6.
MemberSearchPanel::ConditionBox MemberSearchPanel::BuildCondition(int index, const QString& initial_field,
                                                                  const Caption& button,
                                                                  const Action& search) {
  const QString number = QString::number(index + 1);
  const QString suffix = index == 0 ? QString() : number;
  ConditionBox box = {.title = Styled("heading", Label(QStringList{{}, "第二条件", "第三条件"}[index])),
                      .field = new ComboBox("组合框_查询字段" + suffix, SearchFields(index), initial_field),
                      .comparison = new ComboBox("组合框_查询语法方式" + number, {"包含", "等于"}),
                      .keyword = Named("编辑框_关键词" + suffix, new QLineEdit)};
  // 关键词查询 is the longest text that these titles take, so the row does not shift when the first
  // title changes to 第一条件.
  box.title->setMinimumWidth(box.title->fontMetrics().horizontalAdvance("关键词查询") + 4);
  box.keyword->setClearButtonEnabled(true);
  // Enter in a keyword box runs the same search as the button beside it.
  window_.On(box.keyword, &QLineEdit::returnPressed, search);
  box.group = Pane(Across({box.title, Label("选择查询字段"), box.field, box.comparison, Label("关键词"),
                           Grow(box.keyword), window_.Button(button.name, button.text, search)}),
                   QString("分组框%1").arg(index + 4));
  return box;
}

QLayout* MemberSearchPanel::BuildSortRow() {
  sort_field_ = new ComboBox("组合框_排序字段",
                             {"会员编号", "姓名", "所属工会", "性别", "出生日期", "政治面貌", "最后学历",
                              "最后学位", "毕业学校", "入学时间", "毕业时间", "教育类别", "参加工作时间",
                              "到当前单位时间", "工会职务", "当前身份", "每月应缴会费"});
  sort_direction_ = new ComboBox("组合框_排序方式", {"正序", "倒序"});
  // QComboBox::activated fires on a choice by the user, not when code changes the index.
  for (ComboBox* combo : {sort_field_, sort_direction_}) window_.On(combo, &QComboBox::activated, changed_);
  return Across({more_, Stretch(), Label("排序字段", "标签1"), sort_field_, Label("排序方式", "标签2"),
                 sort_direction_});
}

QLayout* MemberSearchPanel::BuildDateRow() {
  date_field_ = new ComboBox("组合框_日期类型",
                             {"入会时间", "申请入会时间", "出生日期", "入学时间", "毕业时间", "参加工作时间",
                              "任工会职务时间", "转入时间", "登记时间", "亡故时间"},
                             "出生日期");
  start_ = new DateBox("起始日期", window_.Station().Time);
  end_ = new DateBox("终止日期", window_.Station().Time);
  QLabel* title = Styled("heading", Label("日期类型", "透明标签1"));
  // Lines up the date row with the first condition, which must exist by now.
  title->setMinimumWidth(conditions_[0].title->minimumWidth());
  QPushButton* refresh = window_.Button("按钮_刷新", "刷新", [this] {
    // The callback is optional and empty by default, hence the test. Start then drops the recorded
    // search but leaves the text in the boxes.
    if (refreshed_) refreshed_();
    Start(0, false);
  });
  refresh->setIcon(QIcon::fromTheme("view-refresh"));
  refresh->setToolTip("清除查询条件，重新显示全部会员");
  return Across(
      {title, date_field_, Label("起始日期：", "标签4"), start_, Label("--截止日期：", "标签3"), end_,
       window_.Button("按钮_时段查询", "时段查询", [this] { RunDateRangeQuery(); }),
       window_.Button("按钮_时段和关键词组合查询", "时段和关键词组合查询", [this] { RunKeywordDateQuery(); }),
       Stretch(), refresh});
}

// The button's caption is the only record of whether the extra conditions are open, so it must be
// compared with and set to exactly kOpenMore. Closing them hides the boxes but starts no new
// search: a search by three conditions stays in force, and AddTo goes on reading the hidden boxes.
void MemberSearchPanel::ToggleMoreConditions() {
  const bool open = more_->text() == kOpenMore;
  more_->setText(open ? "关闭多关键词组合查询" : kOpenMore);
  conditions_[0].title->setText(open ? "第一条件" : "关键词查询");
  conditions_[1].group->setVisible(open);
  conditions_[2].group->setVisible(open);
}

void MemberSearchPanel::AddTo(MemberListQuery& query) {
  // Keyword i belongs to condition i, because Start collects them from the first box on.
  for (qsizetype index = 0; index < keywords_.size(); ++index) {
    const ConditionBox& box = conditions_[index];
    query.keywords << KeywordCondition{box.field->currentText(), box.comparison->currentText() == "等于",
                                       keywords_[index]};
  }
  if (by_dates_) {
    // A date spoilt since the search is reported, but the list must still follow its tab and its data.
    window_.Run([this] { TakeDates(); });
    // The handlers that set by_dates_ have all passed TakeDates first, so days_ holds a valid
    // pair. If the call above fails, it is still the earlier pair.
    query.dates = {date_field_->currentText(), days_.first, days_.second};
  }
  query.sort_column = sort_field_->currentText();
  query.direction = sort_direction_->currentText() == "倒序" ? Direction::kDescending : Direction::kAscending;
}

void MemberSearchPanel::RunKeywordQuery() {
  RefuseIf(IsBlank(conditions_[0].keyword->text()), kKeywordMissing);
  Start(1, false);
}

// Only the first keyword is required; the second may stay blank.
void MemberSearchPanel::RunTwoConditionQuery() {
  RequireDifferent(0, 1, "第一条件和条二条件查询字段不能相同！");
  RefuseIf(IsBlank(conditions_[0].keyword->text()), "第一条件关键词必须填写！");
  Start(2, false);
}

// All three pairs of fields are compared, since the first differing from the second and the second
// from the third does not rule out that the first equals the third. The third keyword is optional.
void MemberSearchPanel::RunThreeConditionQuery() {
  RequireDifferent(0, 1, "第一条件和第二条件查询字段不能相同！");
  RequireDifferent(1, 2, "第二条件和第三条件查询字段不能相同！");
  RequireDifferent(0, 2, "第一条件和第三条件查询字段不能相同！");
  RefuseIf(IsBlank(conditions_[0].keyword->text()) || IsBlank(conditions_[1].keyword->text()),
           "第一  和 第二 条件关键词必须填写！");
  Start(3, false);
}

void MemberSearchPanel::RunDateRangeQuery() {
  TakeDates();
  Start(0, true);
}

// Both checks come before Start, so a refusal leaves the earlier search in force.
void MemberSearchPanel::RunKeywordDateQuery() {
  RefuseIf(IsBlank(conditions_[0].keyword->text()), kKeywordMissing);
  TakeDates();
  Start(1, true);
}

void MemberSearchPanel::RequireDifferent(int first, int second, const QString& message) const {
  RefuseIf(conditions_[first].field->currentText() == conditions_[second].field->currentText(), message);
}

void MemberSearchPanel::TakeDates() {
  // The pair is read into a local and stored only after the check, so days_ is never left half
  // changed.
  const std::pair days{start_->Date("起始日期"), end_->Date("截止日期")};
  RefuseIf(!days.first.isValid() || !days.second.isValid(), kDatesMissing);
  days_ = days;
}

// Takes the first keyword_count conditions, at most the three that exist; 0 with by_dates set
// searches by date alone. changed_ must come last, because a listener that calls AddTo reads the
// fields set here.
void MemberSearchPanel::Start(int keyword_count, bool by_dates) {
  keywords_.clear();
  // An optional keyword of blanks is left out, as an empty one is.
  for (int index = 0; index < keyword_count; ++index)
    keywords_ << SearchKeyword(conditions_[index].keyword->text());
  by_dates_ = by_dates;
  changed_();
}

}  // namespace quorvane::members
