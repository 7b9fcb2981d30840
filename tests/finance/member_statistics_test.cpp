/*
 * Opens the statistics chart and the statistics table of the members over a small register and
 * compares the rows of their grids with the expected counts. The fixture fills the register first,
 * and a test then adds the organisations and members that its own case needs. Members are tied to
 * organisations by the text of 所属工会, the names from the top level down run together, so several
 * cases turn on what such a text begins with. A grid row reads as its cells joined by bars.
 */
#include "common/statistics_chart.h"
#include "finance/head_counts.h"
#include "finance/member_statistics_chart_window.h"
#include "finance/member_statistics_table_window.h"
#include "platform/dates.h"
#include "support/workbooks.h"
#include "support/workstation_test.h"

namespace quorvane::finance {
namespace {

using testing::ElementsAre;

class MemberStatisticsTest : public WorkstationTest {
 protected:
  // Both top-level organisations have a branch called 一分会, so a count by that name alone would mix
  // HY2 with HY3. HY4 is deleted and appears in no figure, whereas HY3, who has been transferred
  // out, still counts: hence the total of 3 in the tests below.
  MemberStatisticsTest() {
    AddOrganisation(1, 0, "医院工会");
    AddOrganisation(2, 1, "一分会");
    AddOrganisation(12, 0, "学校工会");
    AddOrganisation(13, 12, "一分会");
    AddMember("HY1", "张敏",
              {{"所属工会", "医院工会"},
               {"性别", "女"},
               {"民族", "汉族"},
               {"出生日期", QDate(1996, 12, 31)},
               {"会员类别", "工会干部,劳动模范"},
               {"工会职务", "主席"},
               {"最后学历", "其他"}});
    AddMember("HY2", "李强",
              {{"所属工会", "医院工会一分会"},
               {"性别", "男"},
               {"民族", "回族"},
               {"出生日期", QDate(1966, 1, 1)},
               {"当前身份", "S03"},
               {"是否职工代表", "是"},
               {"最后学位", "其他"}});
    AddMember("HY3", "陈静",
              {{"所属工会", "学校工会一分会"},
               {"性别", "女"},
               {"民族", "汉族"},
               {"在册状态", "转出"},
               {"去向工会", "市总工会"}});
    AddMember("HY4", "王军", {{"所属工会", "医院工会"}, {"民族", "满族"}, {"删除状态", "已删除"}});
  }
};
QUORVANE_ON_BOTH_ENGINES(MemberStatisticsTest);

TEST_P(MemberStatisticsTest, TheChartCountsByAttributeOrganisationAndKeyword) {
  const auto window = Show<MemberStatisticsChartWindow>();
  Snapshot(*window);
  EXPECT_THAT(GridRows(*window), ElementsAre("1|汉族|2", "2|回族|1", "合计||3"));
  EXPECT_EQ(Find<StatisticsChart>(*window, "外形框2").Content().title, "民族饼状图");
  // An angle only splits the same members in another way, so the total has to stay at 3 through
  // the whole box.
  for (const QString& angle : ItemsOf(*window, "组合框_统计角度")) {
    Choose(*window, "组合框_统计角度", angle);
    EXPECT_EQ(GridRows(*window).last(), "合计||3") << angle;
  }
  // The loop ends on the last angle of the box, the age, and these rows depend on that. HY1, born
  // in 1996, is 30; HY2, born in 1966, is 60; HY3 has no birth date.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|30-40岁|1", "2|50-60岁|1", "3|无出生日期|1", "合计||3"));

  ui.ExpectMessage("请输入条件关键词");
  Click(*window, "按钮_关键词查询");
  // The percent sign stands for a run of text, so 市%会 fits the 市总工会 of HY3. The box calls that
  // field 转到工会, while the register keeps it in 去向工会.
  Type(*window, "编辑框_条件关键词", "市%会");
  for (const QString& field : ItemsOf(*window, "组合框_条件字段")) {
    Choose(*window, "组合框_条件字段", field);
    Click(*window, "按钮_关键词查询");
    EXPECT_EQ(GridRows(*window).last(), field == "转到工会" ? "合计||1" : "合计||0") << field;
  }
  Click(*window, "按钮_清除附加条件");
  // Two items of the tree bear this name. The row below is HY2, so the one under 医院工会 is taken;
  // the other would show HY3 as 无出生日期.
  ClickItem(*window, "树型框1", "一分会");
  EXPECT_THAT(GridRows(*window), ElementsAre("1|50-60岁|1", "合计||1"));
}

// The condition reads its box anew when the angle changes: blanks left there count as an emptied box does,
// for every member, not as a keyword that no member's value holds.
TEST_P(MemberStatisticsTest, AConditionBoxOfBlanksCountsAsAnEmptyOne) {
  const auto window = Show<MemberStatisticsChartWindow>();
  Choose(*window, "组合框_条件字段", "转到工会");
  Type(*window, "编辑框_条件关键词", "市总");
  Click(*window, "按钮_关键词查询");
  // The second text is an ASCII blank followed by a full-width one. Going back to 民族 at the end of
  // a round makes the next choice of 性别 a change again, and it is the change that has the box
  // read.
  for (const char* box : {"", " \u3000"}) {
    Type(*window, "编辑框_条件关键词", box);
    Choose(*window, "组合框_统计角度", "性别");
    EXPECT_THAT(GridRows(*window), ElementsAre("1|男|1", "2|女|2", "合计||3")) << box;
    Choose(*window, "组合框_统计角度", "民族");
  }
}

// 当前身份 holds the identity's code, but users search it by the name that they see.
TEST_P(MemberStatisticsTest, TheConditionOnTheIdentityTakesItsNameOrItsCode) {
  const auto window = Show<MemberStatisticsChartWindow>();
  Choose(*window, "组合框_条件字段", "当前身份");
  // HY2 alone has S03 and is found by part of its name or by the code. HY1 and HY3 were given no
  // identity and count as 在职会员, hence the 2.
  for (const auto& [keyword, total] :
       {std::pair("离退", "合计||1"), {"在职%会员", "合计||2"}, {"S03", "合计||1"}, {"非会员", "合计||0"}}) {
    Type(*window, "编辑框_条件关键词", keyword);
    Click(*window, "按钮_关键词查询");
    EXPECT_EQ(GridRows(*window).last(), total) << keyword;
  }
}

// The age is that which the member reaches in this calendar year; today is 18 May 2026.
TEST_P(MemberStatisticsTest, AgeBandsGoByTheYearOfBirth) {
  // 29, 40 and 50 years; 61 years; the empty date; a birthday that is yet to come.
  const QDate born[] = {{1997, 1, 1},   {1986, 12, 31}, {1976, 1, 1},
                        {1965, 12, 31}, EmptyDate(),    {2026, 12, 31}};
  // Starts at 10 to keep clear of HY1 to HY4.
  int number = 10;
  for (const QDate day : born) {
    AddMember(QString("HY%1").arg(number++), "赵磊", {{"所属工会", "学校工会"}, {"出生日期", day}});
  }
  const auto window = Show<MemberStatisticsChartWindow>();
  Choose(*window, "组合框_统计角度", "年龄段");
  // A band takes in its lower bound: 40 falls in 40-50岁 and 50 in 50-60岁. The latter also takes
  // the 60 of HY2, so 60岁以上 starts at 61. HY3, the empty date and the birthday in December 2026
  // make up the 3 without a birth date.
  EXPECT_THAT(GridRows(*window), ElementsAre("1|30 岁以下|1", "2|30-40岁|1", "3|40-50岁|1", "4|50-60岁|2",
                                             "5|60岁以上|1", "6|无出生日期|3", "合计||9"));
}

// Path texts run together, so 一分会 begins the path of its sibling 一分会二组 without being above it.
TEST_P(MemberStatisticsTest, AnOrganisationCountsItselfAndThoseBelowItAndNoOther) {
  AddOrganisation(3, 1, "一分会二组");
  AddMember("HY5", "刘洋", {{"所属工会", "医院工会一分会二组"}, {"民族", "汉族"}});
  // This path contains that of 一分会 but does not begin with it, so HY6 belongs to no organisation.
  // The 3 of 医院工会 are HY1, HY2 and HY5.
  AddMember("HY6", "吴越", {{"所属工会", "市医院工会一分会"}, {"民族", "汉族"}});
  {
    const auto table = Show<MemberStatisticsTableWindow>();
    EXPECT_THAT(GridRows(*table),
                ElementsAre("1|医院工会|3", "2|>一分会|1", "3|>一分会二组|1", "4|未归入机构|1"));
  }
  const auto chart = Show<MemberStatisticsChartWindow>();
  ClickItem(*chart, "树型框1", "一分会");
  EXPECT_THAT(GridRows(*chart), ElementsAre("1|回族|1", "合计||1"));
  ClickItem(*chart, "树型框1", "医院工会");
  EXPECT_EQ(GridRows(*chart).last(), "合计||3");
  ClickItem(*chart, "树型框1", "所有机构");
  EXPECT_EQ(GridRows(*chart).last(), "合计||5");
}

// So that the figures add up to the register, the members whose 所属工会 names no organisation (a stray
// blank, an empty text) count in a row of their own under the top level, and the chart has an item for them.
TEST_P(MemberStatisticsTest, MembersOfNoOrganisationCountInARowOfTheirOwn) {
  AddMember("HY5", "刘洋", {{"所属工会", "医院工会 一分会"}, {"性别", "女"}});
  AddMember("HY6", "吴越", {{"性别", "男"}});
  // HY7 names no organisation either, but is deleted, which leaves HY5 and HY6 for the extra row:
  // 2 in all, 1 man and 1 woman.
  AddMember("HY7", "郑重", {{"所属工会", "市医院"}, {"删除状态", "已删除"}});
  const auto table = Show<MemberStatisticsTableWindow>();
  Click(*table, "选择框_性别");
  Click(*table, "按钮_刷新统计");
  EXPECT_THAT(GridRows(*table), ElementsAre("1|医院工会|2|1|1", "2|>一分会|1|1|0", "3|未归入机构|2|1|1"));
  Snapshot(*table);
  ui.ExpectPreview([](const PrintOut& print) { EXPECT_THAT(print.Text(), HasText("未归入机构211")); });
  Click(*table, "按钮_生成报表");
  // The extra row does not depend on which top-level organisation is chosen, so it reads 2|1|1
  // here too. With a branch chosen it is gone.
  ClickItem(*table, "树型框1", "学校工会");
  EXPECT_THAT(GridRows(*table), ElementsAre("1|学校工会|1|0|1", "2|>一分会|1|0|1", "3|未归入机构|2|1|1"));
  ClickItem(*table, "树型框1", "一分会");
  EXPECT_THAT(GridRows(*table), ElementsAre("1|>一分会|1|1|0"));

  const auto chart = Show<MemberStatisticsChartWindow>();
  EXPECT_EQ(ItemsOf(*chart, "树型框1").last(), "未归入机构");
  ClickItem(*chart, "树型框1", "未归入机构");
  Choose(*chart, "组合框_统计角度", "性别");
  EXPECT_THAT(GridRows(*chart), ElementsAre("1|男|1", "2|女|1", "合计||2"));
  Snapshot(*chart);
}

// The windows keep the tree of their opening, but count an organisation chosen in it as it is now.
TEST_P(MemberStatisticsTest, AnOrganisationRenumberedElsewhereIsStillCounted) {
  const auto table = Show<MemberStatisticsTableWindow>();
  const auto chart = Show<MemberStatisticsChartWindow>();
  const auto other = SecondWorkstation();
  // Dividing a new id by 10 gives the old one: 10 replaces 1, and 20 replaces 2 with 10 as its
  // parent. The ids from the time when the windows opened now match no row. The members are left
  // alone, since they refer to their organisation by its path text.
  for (const auto& [id, code] : {std::pair(10, "0>10"), {20, "0>10>20"}}) {
    other->MainConnection.Execute(Update(db::kOrganisations,
                                         {{"本ID", id}, {"父ID", id == 10 ? 0 : 10}, {"TreeCode", code}},
                                         Equals(db::kOrganisations["本ID"], id / 10)));
  }
  Click(*table, "按钮_刷新统计");
  EXPECT_THAT(GridRows(*table), ElementsAre("1|医院工会|2", "2|>一分会|1"));
  ClickItem(*table, "树型框1", "一分会");
  EXPECT_THAT(GridRows(*table), ElementsAre("1|>一分会|1"));
  ClickItem(*chart, "树型框1", "一分会");
  EXPECT_EQ(GridRows(*chart).last(), "合计||1");
  ClickItem(*chart, "树型框1", "医院工会");
  EXPECT_EQ(GridRows(*chart).last(), "合计||2");
}

TEST_P(MemberStatisticsTest, TheTableCountsEachOrganisationWithThoseBelowIt) {
  const auto window = Show<MemberStatisticsTableWindow>();
  EXPECT_THAT(GridRows(*window), ElementsAre("1|医院工会|2", "2|>一分会|1"));

  // Both items have a column headed 其他. HY1 has that value as 最后学历 and HY2 as 最后学位, so the 1|0|1
  // of 一分会, where only HY2 is, shows that 最后学历 comes first although it was ticked second.
  for (const char* item : {"最后学位", "最后学历"}) Click(*window, QString("选择框_") + item);
  Click(*window, "按钮_刷新统计");
  ExpectExport(ui, {"", "序号|工会机构|总人数|其他|其他", "1|医院工会|2|1|1", "2|>一分会|1|0|1"});
  Click(*window, "按钮_导出到EXCEL");
  ui.ExpectPreview(
      [](const PrintOut& print) { EXPECT_THAT(print.Text(), HasText("医院工会211>一分会101")); });
  Click(*window, "按钮_生成报表");

  for (const QString& item : CountableItems()) Find<QCheckBox>(*window, "选择框_" + item).setChecked(true);
  Click(*window, "按钮_刷新统计");
  Snapshot(*window);
  // The first figure is for 医院工会 with its branch, the second for 一分会 alone. HY1 has two categories
  // in one text and counts in both 劳动模范 and 工会干部数.
  const std::pair<const char*, QStringList> expected[] = {
      {"男性人数", {"1", "1"}},   {"女性人数", {"1", "0"}},   {"在职会员", {"1", "0"}},
      {"离退休会员", {"1", "1"}}, {"劳动模范", {"1", "0"}},   {"普通会员", {"0", "0"}},
      {"回族", {"1", "1"}},       {"职工代表数", {"1", "1"}}, {"工会干部数", {"1", "0"}}};
  for (const auto& [column, counts] : expected) EXPECT_EQ(GridColumn(*window, column), counts) << column;
  ui.ExpectPreview([](const PrintOut& print) {
    // The table has two rows, so it is the columns that run on to a second page, and that page has
    // to name the organisations again.
    ASSERT_EQ(print.pages.size(), 2);
    EXPECT_THAT(print.pages.last(), HasText("医院工会"));
  });
  Click(*window, "按钮_生成报表");

  // Breaking the table comes last, because no count could be read after it.
  BreakTable(connection, db::kMembers);
  ClickItem(*window, "树型框1", "学校工会");
  ui.ExpectMessage("数据读取失败！");
  Click(*window, "按钮_生成报表");
}

}  // namespace
}  // namespace quorvane::finance
