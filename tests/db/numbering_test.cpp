/*
 * Checks, on both database engines, that a new number continues the highest sequence under its
 * stem, and that a number other tables still refer to is neither proposed nor claimed.
 */
#include "db/numbering.h"

#include "support/workstation_test.h"

namespace quorvane::db {
namespace {

using NumberingTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(NumberingTest);

TEST_P(NumberingTest, TheRuleContinuesItsStemAndNeverGivesATakenNumber) {
  struct Case {
    NumberingRule rule;
    QStringList members;
    QString next;
  };
  // Under 年月 the month belongs to the stem, so in May 2026 HY2026040099 does not count and the
  // sequence restarts at 0001. Suffixes compare as numbers: HY101 leads to HY102 past a width of
  // 2, and HY8x is ignored.
  const Case cases[] = {
      {LoadNumberingRule(connection, "会员编号"), {}, "HY2026050001"},
      {{"HY", "年月", 4}, {"HY2026040099", "HY2026050012"}, "HY2026050013"},
      {{"HY", "年月", 4}, {"HY2026040099"}, "HY2026050001"},
      {{"会员", "年月日", 2}, {"会员2026051801"}, "会员2026051802"},
      {{"HY", "年度", 3}, {"HY2026007"}, "HY2026008"},
      {{"HY", "别的", 3}, {"007"}, "008"},
      {{"HY", "无", 2}, {"HY01", "HY07", "HY8x", "ZZ01"}, "HY08"},
      {{"HY", "无", 2}, {"HY99", "HY100", "HY101"}, "HY102"},
      {{"HY", "无", 0}, {"HY1", "HY9", "HY10"}, "HY11"},
  };
  for (const Case& each : cases) {
    connection.Execute(DeleteAll(kMembers));
    for (const QString& number : each.members) AddMember(number, "某人");
    EXPECT_EQ(NextMemberNumber(connection, each.rule, clock.Today()), each.next);
  }
  EXPECT_THROW(LoadNumberingRule(connection, "没有"), Failure);
}

TEST_P(NumberingTest, ARemovedMembersNumberStaysTakenWhileAnythingRefersToIt) {
  AddMember("HY01", "张三");
  for (int gone = 1; gone < 12; ++gone) {
    const QString number = PadSequenceNumber("HY", 2, gone);
    gone % 2 ? Add(kTraining, {{"记录编号", number}, {"会员编号", number}})
             : Add(kFeePayments, {{"缴费编号", number}, {"缴费会员", number}});
  }
  Add(kDuesPresets, {{"会员编号", "HY14"}});
  const NumberSeries series = {kMembers, "HY", 2};
  EXPECT_EQ(ProposeNumber(connection, series), "HY13");

  Transaction transaction(connection);
  // HY05 is still referred to, so the next free number comes back instead; HY40 is free and is
  // granted as asked.
  EXPECT_EQ(ClaimNumber(transaction, series, "HY05"), "HY13");
  EXPECT_EQ(ClaimNumber(transaction, series, "HY40"), "HY40");
  // A claim without a stored row reserves nothing, so this run starts at HY13 again. It steps over
  // the preset's HY14, and the other 89 numbers are HY15 to HY103.
  const QStringList claimed = ClaimNumbers(transaction, series, 90);
  EXPECT_THAT(claimed.first(2), testing::ElementsAre("HY13", "HY15"));
  EXPECT_EQ(claimed.last(), "HY103");
}

}  // namespace
}  // namespace quorvane::db
