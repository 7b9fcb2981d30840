/*
 * Checks what the member management window lists and shows: the filters by organisation, tab and
 * state, the searches, the dues panel, the configured columns and the layout. The tests share a
 * small union in which 王芳 (HY1), 陈国强 (HY2) and 阿依古丽 (HY3) are listed at first, while 赵德福 and 孙丽
 * appear only under other states. Filters add up, so an expected list depends on the choices made
 * before it in the same test. Rows written straight to the database show once the list is read
 * again, by 刷新 or by opening another window.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "members/small_union.h"
#include "support/look_faults.h"

namespace quorvane::members {
namespace {

using testing::ElementsAre;

using MemberListTest = RegisterTest;
// The engine is the test parameter, which GetParam() returns where the two can hold different
// values.
QUORVANE_ON_BOTH_ENGINES(MemberListTest);

// The choices are made one on top of another: the tab narrows the organisation already chosen, and
// the sort applies to whatever is left.
TEST_P(MemberListTest, NarrowsByOrganisationTabAndStateAndSorts) {
  const auto window = Show<MemberManagementWindow>();
  EXPECT_THAT(Names(*window), ElementsAre("王芳", "陈国强", "阿依古丽"));
  EXPECT_EQ(TextOf(*window, "透明标签_汇总显示"), "当前显示数据量：3条");
  EXPECT_TRUE(GridHeader(*window).endsWith("所属工会|管理人|选择"));
  // 赵德福 and 孙丽 belong to no organisation.
  EXPECT_THAT(ItemsOf(*window, "树型框1"),
              ElementsAre("所有机构", "医院工会", " 内科分会", "  心内科", " 外科分会", "未归入机构"));

  // 王芳 belongs to 心内科, one level further down, so choosing an organisation takes in those below
  // it.
  ClickItem(*window, "树型框1", "内科分会");
  EXPECT_THAT(Names(*window), ElementsAre("王芳", "阿依古丽"));
  ChooseTab(*window, 3);
  EXPECT_THAT(Names(*window), ElementsAre("阿依古丽"));
  // The classification decides what the tabs stand for: the same tab 3 that held 阿依古丽 now holds
  // 王芳.
  Choose(*window, "组合框_分类方式", "会员类别");
  ChooseTab(*window, 3);
  EXPECT_THAT(Names(*window), ElementsAre("王芳"));

  ChooseTab(*window, 0);
  ClickItem(*window, "树型框1", "所有机构");
  Choose(*window, "组合框_在册状态", "全部");
  Choose(*window, "组合框_排序字段", "姓名");
  Choose(*window, "组合框_排序方式", "倒序");
  // Names sort by pronunciation, here Zhao, Wang, Sun, Chen, A. By character code 陈 would come
  // first and 孙 last.
  EXPECT_THAT(Names(*window), ElementsAre("赵德福", "王芳", "孙丽", "陈国强", "阿依古丽"));
}

// Path texts run together, so 内科分会 begins the path of its sibling 内科分会二组 without being above it,
// and a text that merely holds an organisation's path names no organisation at all.
TEST_P(MemberListTest, AnOrganisationListsItselfAndThoseBelowItAndNoOther) {
  // With 钱进 here, a match on the start of the path would wrongly list him under 内科分会. 吴越 below
  // does the same for a match anywhere in the text, since 市医院工会内科分会 contains 医院工会内科分会.
  AddOrganisation(5, 1, "内科分会二组");
  AddMember("HY7", "钱进", {{"所属工会", "医院工会内科分会二组"}});
  AddMember("HY8", "吴越", {{"所属工会", "市医院工会内科分会"}});
  const auto window = Show<MemberManagementWindow>();
  // 吴越 turns up only under 所有机构, which does not compare paths at all.
  const std::pair<const char*, QStringList> cases[] = {
      {"内科分会", {"王芳", "阿依古丽"}},
      {"心内科", {"王芳"}},
      {"内科分会二组", {"钱进"}},
      {"医院工会", {"王芳", "陈国强", "阿依古丽", "钱进"}},
      {"所有机构", {"王芳", "陈国强", "阿依古丽", "钱进", "吴越"}}};
  for (const auto& [organisation, names] : cases) {
    ClickItem(*window, "树型框1", organisation);
    EXPECT_EQ(Names(*window), names) << organisation;
  }
}

// A 所属工会 that names no organisation, imported with a stray blank or left by a rename that the members did
// not follow, lists under an item of its own, which goes once everyone is in an organisation again.
TEST_P(MemberListTest, MembersOfNoOrganisationAreListedUnderAnItemOfTheirOwn) {
  AddMember("HY7", "钱进", {{"所属工会", "医院工会 内科分会"}});
  const auto window = Show<MemberManagementWindow>();
  ClickItem(*window, "树型框1", "未归入机构");
  EXPECT_THAT(Names(*window), ElementsAre("钱进"));
  Snapshot(*window);
  // The item obeys the state filter too: 赵德福 and 孙丽 have an empty 所属工会 but are not 在册, so they
  // join only now.
  Choose(*window, "组合框_在册状态", "全部");
  EXPECT_THAT(Names(*window), ElementsAre("赵德福", "孙丽", "钱进"));

  connection.Execute(
      Update(db::kMembers, {{"所属工会", "医院工会外科分会"}}, Equals(db::kMembers["所属工会"], "")));
  // Both groups need an organisation before the item can go: the empty ones above and HY7, whose
  // text has a blank in it.
  connection.Execute(
      Update(db::kMembers, {{"所属工会", "医院工会内科分会"}}, Equals(db::kMembers["会员编号"], "HY7")));
  Click(*window, "按钮_刷新");
  EXPECT_THAT(ItemsOf(*window, "树型框1"),
              ElementsAre("所有机构", "医院工会", " 内科分会", "  心内科", " 外科分会"));
  // The chosen item has just vanished, and the list falls back to everyone instead of staying
  // empty: the five members of all states and 钱进.
  EXPECT_EQ(Names(*window).size(), 6);
}

TEST_P(MemberListTest, AUserSeesOnlyHisOwnMembers) {
  LogInAs("李干事", {RightMemberManagement});
  const auto window = Show<MemberManagementWindow>();
  EXPECT_THAT(Names(*window), ElementsAre("阿依古丽"));
  // The column would repeat the user's own name in each row.
  EXPECT_FALSE(GridHeader(*window).contains("管理人"));
}

// The item for members of no organisation stands for members the user can list: another officer's members
// would give him an item that lists nobody.
TEST_P(MemberListTest, AUserSeesTheItemOfNoOrganisationOnlyForHisOwnMembers) {
  LogInAs("李干事", {RightMemberManagement});
  const auto window = Show<MemberManagementWindow>();
  // 赵德福 and 孙丽 are in no organisation, but they are not his members, so the item is missing here.
  EXPECT_THAT(ItemsOf(*window, "树型框1"),
              ElementsAre("所有机构", "医院工会", " 内科分会", "  心内科", " 外科分会"));

  // 刷新 keeps the item as the window found it; the window looks again when it is opened.
  AddMember("HY7", "钱进", {{"所属工会", "医院工会 内科分会"}, {"管理人", "李干事"}});
  Click(*window, "按钮_刷新");
  EXPECT_NE(ItemsOf(*window, "树型框1").last(), "未归入机构");
  // The first window stays open beside this one. Only the new window has looked since HY7 was
  // added.
  const auto again = Show<MemberManagementWindow>();
  EXPECT_EQ(ItemsOf(*again, "树型框1").last(), "未归入机构");
  ClickItem(*again, "树型框1", "未归入机构");
  EXPECT_THAT(Names(*again), ElementsAre("钱进"));
  Snapshot(*again);
}

TEST_P(MemberListTest, SearchesStayInForceUntilRefreshed) {
  const auto window = Show<MemberManagementWindow>();
  Choose(*window, "组合框_查询字段", "工作单位");
  // Both characters are wildcards in a LIKE pattern. Taken as such they would match any text of
  // one character or more, but they have to be searched for literally, which leaves only 陈国强.
  Type(*window, "编辑框_关键词", "%_");
  PressEnter(*window, "编辑框_关键词");
  EXPECT_THAT(Names(*window), ElementsAre("陈国强"));
  Choose(*window, "组合框_查询语法方式1", "等于");
  // The signal makes the window read its list again, as after a change made elsewhere. The search
  // stays in force and picks up the comparison chosen since, and nobody's 工作单位 equals the keyword.
  Q_EMIT station.RefreshMemberList();
  EXPECT_THAT(Names(*window), ElementsAre());

  Click(*window, "按钮_多关键词组合查询开关");
  Choose(*window, "组合框_查询字段", "性别");
  Type(*window, "编辑框_关键词", "女");
  Type(*window, "编辑框_关键词2", "群众");
  Click(*window, "按钮_双组合查询");
  EXPECT_THAT(Names(*window), ElementsAre("阿依古丽"));
  Snapshot(*window);
  // The third condition is joined to the other two by AND, so it empties a list that held 阿依古丽.
  Type(*window, "编辑框_关键词3", "外科");
  Click(*window, "按钮_三组合查询");
  EXPECT_THAT(Names(*window), ElementsAre());

  // The same day at both ends still finds 王芳, so the period includes both of its limits.
  Type(*window, "编辑框_起始日期", "1980-5-19");
  PickDate(*window, "日期框_终止日期", {1980, 5, 19});
  Click(*window, "按钮_时段和关键词组合查询");
  // A keyword typed without pressing a search button does not disturb the result: 王芳 is still
  // listed after the change of tab.
  Type(*window, "编辑框_关键词", "男");
  ChooseTab(*window, 1);
  EXPECT_THAT(Names(*window), ElementsAre("王芳"));
  // Refreshing ends the search but keeps the tab, so both members of tab 1 return.
  Click(*window, "按钮_刷新");
  EXPECT_THAT(Names(*window), ElementsAre("王芳", "陈国强"));
}

// 当前身份 holds the identity's code, but users search it by the name that they see.
TEST_P(MemberListTest, TheIdentityIsFoundByItsNameAndByItsCode) {
  const auto window = Show<MemberManagementWindow>();
  Choose(*window, "组合框_查询字段", "当前身份");
  // 包含 accepts a part of the name, so 离退 finds 离退休会员. 等于 wants the whole name or the code, so 离退
  // finds nobody and S01 finds both who hold it.
  const std::tuple<const char*, const char*, QStringList> cases[] = {{"包含", "在职会员", {"王芳", "陈国强"}},
                                                                     {"包含", "离退", {"阿依古丽"}},
                                                                     {"包含", "非会员", {}},
                                                                     {"等于", "离退休会员", {"阿依古丽"}},
                                                                     {"等于", "离退", {}},
                                                                     {"等于", "S01", {"王芳", "陈国强"}}};
  for (const auto& [comparison, keyword, names] : cases) {
    Choose(*window, "组合框_查询语法方式1", comparison);
    Type(*window, "编辑框_关键词", keyword);
    Click(*window, "按钮_查询");
    EXPECT_EQ(Names(*window), names) << comparison << keyword;
  }
}

TEST_P(MemberListTest, ADateSpoiltAfterTheSearchDoesNotFreezeTheList) {
  const auto window = Show<MemberManagementWindow>();
  Type(*window, "编辑框_起始日期", "1900-1-1");
  Type(*window, "编辑框_终止日期", "2000-1-1");
  Click(*window, "按钮_时段查询");
  EXPECT_THAT(Names(*window), ElementsAre("王芳", "阿依古丽"));
  Type(*window, "编辑框_终止日期", "");
  // Changing the tab checks the dates again, and the emptied one raises this message.
  ui.ExpectMessage("请选择好起始日期、截止日期！");
  ChooseTab(*window, 1);
  // The last good period still applies on the new tab. Had the search been dropped, 陈国强 would be
  // listed here as well.
  EXPECT_THAT(Names(*window), ElementsAre("王芳"));
}

TEST_P(MemberListTest, IncompleteSearchesAreRefused) {
  const auto window = Show<MemberManagementWindow>();
  // The message is announced before the press, and the list is checked once for all refusals
  // further down.
  const auto refused = [&](const char* button, const char* message) {
    ui.ExpectMessage(message);
    Click(*window, button);
  };
  Click(*window, "按钮_多关键词组合查询开关");
  // A keyword of blanks, ASCII or full-width, would empty the list without a word.
  for (const char* nothing : {"", " \u3000"}) {
    Type(*window, "编辑框_关键词", nothing);
    Type(*window, "编辑框_关键词2", nothing);
    refused("按钮_查询", "请输入要查询的关键词！");
    refused("按钮_双组合查询", "第一条件关键词必须填写！");
    refused("按钮_三组合查询", "第一  和 第二 条件关键词必须填写！");
    refused("按钮_时段和关键词组合查询", "请输入要查询的关键词！");
  }
  refused("按钮_时段查询", "请选择好起始日期、截止日期！");
  Type(*window, "编辑框_起始日期", "去年");
  refused("按钮_时段查询", "“起始日期”不是有效的日期，请按“2020年3月5日”或“2020-3-5”的格式填写！");
  Choose(*window, "组合框_查询字段3", "姓名");
  // The keywords are still blank at this point, so this message shows that equal fields are
  // noticed before missing keywords.
  refused("按钮_三组合查询", "第一条件和第三条件查询字段不能相同！");
  Choose(*window, "组合框_查询字段2", "姓名");
  refused("按钮_双组合查询", "第一条件和条二条件查询字段不能相同！");
  // None of the refused searches touched the list.
  EXPECT_EQ(Names(*window).size(), 3);

  // The second keyword may be left out, and one of blanks is left out as well.
  Choose(*window, "组合框_查询字段2", "政治面貌");
  Type(*window, "编辑框_关键词", "王芳");
  Type(*window, "编辑框_关键词2", "\u3000 ");
  Click(*window, "按钮_双组合查询");
  EXPECT_THAT(Names(*window), ElementsAre("王芳"));
}

// The first cell of the lowest row that an officer sees whole in the grid.
QString LastRowInSight(Grid& grid) {
  // A point just above the lower edge of what can be seen: the frame, a visible scroll bar and two
  // pixels are taken off. A height of 200, a frame of 1 and a bar of 15 give 182.
  const int bottom = grid.height() - grid.frameWidth() -
                     (grid.horizontalScrollBar()->isVisible() ? grid.horizontalScrollBar()->height() : 0) - 2;
  // The widget at that point is asked for its table, because the row in sight there may belong to
  // a view laid over the grid rather than to the grid itself.
  QWidget* seen = grid.childAt(grid.width() / 2, bottom);
  auto* view = seen ? qobject_cast<QTableView*>(seen->parentWidget()) : nullptr;
  if (!view) return {};
  const QModelIndex cell = view->indexAt(view->viewport()->mapFrom(&grid, QPoint(grid.width() / 2, bottom)));
  // A row that is cut off counts as not seen. In a viewport 100 high the last line is 99, so a row
  // ending at 99 passes and one ending at 100 gives an empty text.
  if (view->visualRect(cell).bottom() >= view->viewport()->height()) return {};
  return cell.siblingAtColumn(0).data().toString();
}

TEST_P(MemberListTest, ThePanelShowsTheChosenMembersLatestDues) {
  Add(db::kDuesPresets, {{"会员编号", "HY1"},
                         {"起始年月", "2026年1月"},
                         {"截止年月", "2026年12月"},
                         {"缴费月数", 12},
                         {"月缴标准", 12.5_d},
                         {"应缴会费", 150}});
  // Fourteen months from 2025年1月 to 2026年2月, the last two in ledger 100. As text ZZ2026100 sorts
  // before ZZ202699, and 2025年10月 before 2025年2月, so sorting by either text would miss the latest
  // months.
  for (int month = 1; month <= 14; ++month) {
    const QString ledger = month <= 12 ? "ZZ202699" : "ZZ2026100";
    Add(db::kDuesMonths, {{"明细编号", QString("%1MX%2").arg(ledger).arg(month, 2, 10, QChar(u'0'))},
                          {"总账编号", ledger},
                          {"人员编号", "HY1"},
                          {"缴费年月", QDate(2024, 12, 1).addMonths(month).toString("yyyy年M月")},
                          {"应缴金额", 12.5_d},
                          {"实缴金额", 12}});
  }
  const auto window = Show<MemberManagementWindow>();
  const QString payments = "高级表格_历史缴费状态";
  ClickRow(*window, 1);
  // A member without dues still gets the row of totals, with zeros.
  EXPECT_THAT(GridRows(*window, payments), ElementsAre("合计||￥0.00|￥0.00"));
  ClickRow(*window, 0);
  // On the smallest screen a year of dues is more than the panel has room for, and the totals stay in sight.
  window->resize(kWindowRoom);
  // The new size takes effect in the layout only when the pending events are handled.
  QApplication::processEvents();
  EXPECT_EQ(LastRowInSight(Find<Grid>(*window, payments)), "合计");
  // Turning the wheel over the totals must not scroll them out of sight either.
  TurnWheelOverRow(*window, static_cast<int>(GridRows(*window, payments).size()) - 1, 2, payments);
  EXPECT_EQ(LastRowInSight(Find<Grid>(*window, payments)), "合计");
  Snapshot(*window);
  EXPECT_EQ(station.CurrentMemberNumber, "HY1");
  EXPECT_EQ(TextOf(*window, "编辑框_电话"), "13857501234");
  EXPECT_EQ(TextOf(*window, "标签_会费预置"),
            "2026年1月-2026年12月，12个月，每月应缴12.50元，合计应缴150.00元");
  EXPECT_EQ(GridRows(*window, payments).first(), "1|2026年2月|￥12.50|￥12.00");
  // The totals cover the twelve months shown, not all fourteen: 12 x 12.50 = 150.00 and 12 x 12 =
  // 144.00.
  EXPECT_EQ(GridRows(*window, payments).last(), "合计||￥150.00|￥144.00");
  Click(*window, "选择框_显示全部缴费记录");
  // All fourteen months and the row of totals.
  EXPECT_EQ(GridRows(*window, payments).size(), 15);

  // A press on a column heading leaves no member chosen. A Qt item view that gains the focus
  // without a current cell gives itself one, so the focus event below must not bring a member back
  // into the panel.
  QTest::mouseClick(Find<Grid>(*window, kMainGrid).horizontalHeader()->viewport(), Qt::LeftButton, {},
                    {90, 8});
  // As when a message box closes.
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&Find(*window, kMainGrid), &back);
  EXPECT_EQ(station.CurrentMemberNumber, "");
  EXPECT_EQ(TextOf(*window, "编辑框_电话"), "");
}

TEST_P(MemberListTest, ThePanelShowsAPaymentAndAPresetAsSoonAsTheyAreMade) {
  const auto window = Show<MemberManagementWindow>();
  const QString payments = "高级表格_历史缴费状态";
  ClickRow(*window, 0);
  // The payment dialog works on the current member, so the test stops here if the click chose
  // nobody.
  ASSERT_EQ(station.CurrentMemberNumber, "HY1");
  ui.ExpectWindow("PaymentRegistrationWindow", [](QDialog& payment) {
    ChoosePeriod(payment, {2026, 1, 1}, {2026, 3, 1});
    Type(payment, "编辑框_月缴金额", "12.5");
    Click(payment, "按钮_保存缴费记录");
  });
  Click(*window, "超级按钮_会费登记");
  const QStringList rows = GridRows(*window, payments);
  // Three months and the totals. The size is asserted because first() and last() need rows to
  // read, and 3 x 12.5 gives the 37.50 below.
  ASSERT_EQ(rows.size(), 4);
  EXPECT_THAT(rows.first(), HasText("|2026年3月|"));
  EXPECT_TRUE(rows.last().startsWith("合计|") && rows.last().endsWith("|￥37.50")) << rows.last();

  // The preset works on ticked members, while the panel goes on showing the row clicked before.
  TickRows(*window, {0});
  ui.ExpectQuestion("执行此操作前，请确保每一个会员的 每月应缴会费 均大于0！ 现在是否继续进行缴费预置？");
  ui.ExpectWindow("DuesPresetWindow", [this](QDialog& preset) {
    ChoosePeriod(preset, {2026, 4, 1}, {2026, 12, 1});
    ui.ExpectMessage("会费预交表生成完成。");
    Click(preset, "按钮_批量生成会费预交");
  });
  Click(*window, "超级按钮_会费预置");
  // April to December makes nine months. 刷新 is not pressed anywhere in this test, so the panel has
  // to follow by itself.
  EXPECT_THAT(TextOf(*window, "标签_会费预置"), HasText("2026年4月-2026年12月，9个月"));
}

TEST_P(MemberListTest, EachTabShowsItsConfiguredColumns) {
  // The last two entries are not columns of the list. They are left out of the header, and the
  // backquote in the last one must not end a quoted column name in the query.
  station.SystemSettings().Set("表单项目", "所有", "会员编号,性别,学籍号,1` FROM x").Save();
  const auto window = Show<MemberManagementWindow>();
  EXPECT_EQ(GridHeader(*window), "序号|会员编号|性别|管理人|选择");

  ui.ExpectWindow("GridColumnsConfigWindow", [&](QDialog& config) {
    Choose(config, "组合框_选项卡名称", "所有");
    // An item is either waiting or shown, never in both lists.
    EXPECT_FALSE(ItemsOf(config, "列表框_待选择项目").contains("性别"));
    for (const char* item : {"年龄", "姓名"}) {
      ClickItem(config, "列表框_待选择项目", item);
      Click(config, "按钮_右移");
    }
    // This takes 性别 out again, which leaves 年龄 and 姓名.
    Click(config, "按钮_左移");
    ClickItem(config, "列表框_表单显示项目", "姓名");
    Click(config, "按钮_上移");
    // The first press already brought 姓名 to the top, so this one has nothing to pass and must
    // change nothing.
    Click(config, "按钮_上移");
    // 会员编号 is not counted here, yet it is saved in front of the two: the stored setting has three
    // names.
    EXPECT_EQ(TextOf(config, "分组框6"), "表单显示项目(2)");
    ui.ExpectMessage("所有表单显示项目保存完毕！主界面刷新后可显示新配置效果！");
    Click(config, "按钮_保存配置");
  });
  Click(*window, "超级按钮_表项配置");
  EXPECT_EQ(station.SystemSettings().Get("表单项目", "所有"), "会员编号,姓名,年龄");
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|HY1|王芳|45|admin", "2|HY2|陈国强||admin", "3|HY3|阿依古丽|66|李干事"));
}

// Too many columns for the grid, so that the ticks stand pinned at its right edge.
TEST_P(MemberListTest, TheTicksOpenTheMenuOfTheListWhereTheyStand) {
  station.SystemSettings()
      .Set("表单项目", "所有",
           "会员编号,姓名,性别,民族,出生日期,身份证号,联系电话,现居住地,所属工会,籍贯,最后学历")
      .Save();
  const auto window = Show<MemberManagementWindow>();
  // The range of the scroll bar is known only after the layout has run.
  QApplication::processEvents();
  // If the columns fitted, the ticks would not be pinned and the comparison below would prove
  // nothing.
  ASSERT_GT(window->MemberGrid().horizontalScrollBar()->maximum(), 0);
  const QStringList menu = RightClickRow(*window, 1);
  EXPECT_THAT(menu, testing::Contains("查看当前会员详情"));
  // A right click on the pinned tick must give the same menu as one on the row itself.
  EXPECT_EQ(RightClickTick(*window, 1), menu);
}

// As another program or a hand-made import may have stored them, each as its engine can hold it.
TEST_P(MemberListTest, OddStoredDatesAndNumbersShowAsStoredAndGiveNoAge) {
  const bool sqlite = GetParam() == Engine::kSqlite;
  // SQLite keeps the text it is given even in a date column, so a date without padding stays as it
  // is. The other engine gets infinity, a value that its date type can hold.
  const QString birth = sqlite ? "1986-9-1" : "infinity";
  connection.Execute(Sql("UPDATE `会员信息表` SET `出生日期` = ? WHERE `会员编号` = 'HY2'", {birth}));
  // Only SQLite lets words into a column of numbers; on the other engine the value stays 0.
  if (sqlite) connection.Execute("UPDATE `会员信息表` SET `家庭人口数` = '三口' WHERE `会员编号` = 'HY3'");
  station.SystemSettings().Set("表单项目", "所有", "会员编号,出生日期,年龄,家庭人口数").Save();
  const auto window = Show<MemberManagementWindow>();
  // An empty notice means that the odd values did not make the whole list fail.
  EXPECT_EQ(window->MemberGrid().Notice(), "");
  EXPECT_EQ(GridColumn(*window, "出生日期").value(1), birth);
  // The age column names the value that it could not use instead of showing a wrong age or a
  // blank.
  EXPECT_EQ(GridColumn(*window, "年龄").value(1), QString("“%1”不是日期").arg(birth));
  EXPECT_EQ(GridColumn(*window, "家庭人口数").value(2), sqlite ? "三口" : "0");
  Snapshot(*window, "MemberManagementWindow-odd");
}

TEST_P(MemberListTest, AListThatCannotBeReadSaysSoAndALostConnectionIsRetried) {
  const auto window = Show<MemberManagementWindow>();
  BreakTable(connection, db::kMembers);
  Click(*window, "按钮_刷新");
  EXPECT_EQ(window->MemberGrid().Notice(), "数据读取失败！");
  // After a failed read no member may stay chosen, or commands would act on someone no longer in
  // sight.
  EXPECT_EQ(station.CurrentMemberNumber, "");
  MendTable(connection, db::kMembers);
  // The table is whole again but the connection is gone, so this refresh succeeds only by
  // connecting anew.
  station.MainConnection.Close();
  Click(*window, "按钮_刷新");
  EXPECT_EQ(Names(*window).size(), 3);

  // The organisation's members are found by reading the organisations, which is retried as well.
  ClickItem(*window, "树型框1", "内科分会");
  // Now the member table can be read but the organisation cannot be worked out. The list has to
  // report failure rather than show members without that filter.
  BreakTable(connection, db::kOrganisations);
  Click(*window, "按钮_刷新");
  EXPECT_EQ(window->MemberGrid().Notice(), "数据读取失败！");
  MendTable(connection, db::kOrganisations);
  station.MainConnection.Close();
  Click(*window, "按钮_刷新");
  // The chosen organisation survives both the failure and the lost connection.
  EXPECT_THAT(Names(*window), ElementsAre("王芳", "阿依古丽"));
}

TEST_P(MemberListTest, FitsASmallScreenAndFoldsItsPanels) {
  const auto window = Show<MemberManagementWindow>();
  // The extra search rows are opened first, so that the limits are checked with them taking up
  // room.
  Click(*window, "按钮_多关键词组合查询开关");
  QApplication::processEvents();
  EXPECT_LE(window->minimumSizeHint().width(), 1340);
  EXPECT_LE(window->minimumSizeHint().height(), 700);
  for (const QToolButton* button : window->findChildren<QToolButton*>(QRegularExpression("^超级按钮"))) {
    EXPECT_FALSE(button->icon().isNull()) << button->text();
  }
  auto& strip = Find<QTabWidget>(*window, "高级选择夹_会员信息管理导航");
  for (int page = 0; page < strip.count(); ++page) {
    strip.setCurrentIndex(page);
    Snapshot(strip, QString("strip%1").arg(page));
  }

  // The width is taken before folding, as the gain is measured against it.
  const int narrow = window->MemberGrid().width();
  Click(*window, "按钮_左伸缩");
  Click(*window, "按钮_右伸缩");
  QApplication::processEvents();
  // Each folded panel's button points the way it will open again.
  EXPECT_EQ(TextOf(*window, "按钮_左伸缩") + TextOf(*window, "按钮_右伸缩"), ">><<");
  EXPECT_GT(window->MemberGrid().width(), narrow + 400);
}

}  // namespace
}  // namespace quorvane::members
