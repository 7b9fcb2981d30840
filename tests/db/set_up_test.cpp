/*
 * Checks what setting up an empty database creates, that a second set-up is refused, and that a
 * failed one is undone.
 */
#include "db/set_up.h"

#include "support/workstation_test.h"

namespace quorvane::db {
namespace {

using SetUpTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(SetUpTest);

TEST_P(SetUpTest, ANewDatabaseHasItsTablesAndFirstRows) {
  EXPECT_EQ(AllTables().size(), 32);
  EXPECT_EQ(kMembers.ColumnNames().size(), 85);
  const QStringList identities = Stored(kMemberIdentities, {"身份编号", "身份名称"});
  EXPECT_THAT(identities.first(2) + identities.mid(7),
              testing::ElementsAre("S01|在职会员", "S02|在职非会员", "S08|亡故会员", "S09|转出会员"));
  Add(kMembers, {{"会员编号", "1"}});
  EXPECT_EQ(Stored(kMembers, {"在册状态"}).first(), "在册");
  EXPECT_THROW(db::SetUp(connection, {}), Refusal);
}

TEST_P(SetUpTest, ASetUpThatFailsLeavesNothing) {
  for (const Table* table : AllTables() + QList{&kVersion}) {
    // The one table left standing collides with its own creation, so the set-up fails and must
    // take back any table it had made by then.
    if (table != &kAssistance) connection.Execute("DROP TABLE " + Name(table->Name()));
  }
  EXPECT_THROW(db::SetUp(connection, {}), Failure);
  EXPECT_FALSE(IsSetUp(connection));
  EXPECT_FALSE(connection.HasTable(kMembers.Name()));
}

}  // namespace
}  // namespace quorvane::db
