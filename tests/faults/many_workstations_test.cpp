/*
 * Lets several workstation processes save into one database at the same moment, and compares what
 * is stored with what each was told. Every round prepares all desks before the first save begins,
 * and collects the outcomes only after the last has begun. The expected rows are gathered from the
 * numbers in those outcomes and compared once, after the last round.
 */
#include <deque>

#include "processes.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::UnorderedElementsAreArray;

constexpr int kWorkstations = 8;
// The contested dues take two months a round, so six rounds use up exactly the twelve months of
// the year.
constexpr int kRounds = 6;

class ManyWorkstationsTest : public WorkstationTest {
 protected:
  ManyWorkstationsTest() {
    for (int desk = 0; desk < kWorkstations; ++desk) desks.emplace_back(station);
  }

  // All fill their windows in first, so that they are shown the same new number, and then save together.
  QList<Outcome> AtOnce(const std::function<QStringList(int desk)>& job) {
    for (int desk = 0; desk < kWorkstations; ++desk) desks[desk].Prepare(job(desk));
    // No answer is awaited in this loop, otherwise the saves would run one after the other.
    for (WorkstationProcess& desk : desks) desk.BeginSave();
    QList<Outcome> outcomes;
    for (WorkstationProcess& desk : desks) outcomes << desk.EndSave();
    return outcomes;
  }

  QList<Outcome> AllDoneAtOnce(const std::function<QStringList(int desk)>& job) {
    const QList<Outcome> outcomes = AtOnce(job);
    for (const Outcome& outcome : outcomes) {
      EXPECT_TRUE(outcome.done);
      EXPECT_EQ(outcome.message + outcome.detail, "");
    }
    return outcomes;
  }

  // A deque, because it adds elements at its end without moving those it holds.
  std::deque<WorkstationProcess> desks;
};
QUORVANE_ON_BOTH_ENGINES(ManyWorkstationsTest);

TEST_P(ManyWorkstationsTest, EverySaveIsThereOnceUnderANumberOfItsOwn) {
  AddMember("HY1", "王芳");
  QStringList members = {"HY1|王芳"};
  QStringList records;
  QStringList ledgers;
  QStringList months;
  for (int round = 0; round < kRounds; ++round) {
    // Differs for each round and desk, so a stored row can be traced to the one save that made it.
    const auto mark = [&](int desk) { return QString("第%1轮%2号").arg(round).arg(desk); };
    const auto paid = [&](const QString& member, int desk, int first, int last) {
      ledgers << member + u'|' + mark(desk);
      for (int month = first; month <= last; ++month)
        months << QString("%1|2026年%2月").arg(member).arg(month);
    };
    const auto dues = [&](const QString& member, int desk, int first, int last) {
      return QStringList{"dues", member, QString::number(first), QString::number(last), mark(desk)};
    };

    const auto added = AllDoneAtOnce([&](int desk) { return QStringList{"member", mark(desk)}; });
    const auto recorded = AllDoneAtOnce([&](int desk) { return QStringList{"record", "HY1", mark(desk)}; });
    AllDoneAtOnce([&](int desk) { return dues(added[desk].number, desk, 1, 3); });
    // The periods differ, and share their last month.
    const int last = 2 * round + 2;
    const auto contested = AtOnce([&](int desk) { return dues("HY1", desk, last - desk % 2, last); });

    EXPECT_EQ(std::ranges::count(contested, true, &Outcome::done), 1);
    for (int desk = 0; desk < kWorkstations; ++desk) {
      members << added[desk].number + u'|' + mark(desk);
      records << recorded[desk].number + u'|' + mark(desk);
      paid(added[desk].number, desk, 1, 3);
      if (contested[desk].done) {
        paid("HY1", desk, last - desk % 2, last);
      } else {
        // A refused desk adds nothing to the expected rows, so anything it left behind shows in
        // the comparisons below.
        EXPECT_THAT(contested[desk].message, HasText("请勿重复收费"));
      }
    }
  }

  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "姓名"}), UnorderedElementsAreArray(members));
  EXPECT_THAT(Stored(db::kTraining, {"记录编号", "培训内容"}), UnorderedElementsAreArray(records));
  EXPECT_THAT(Stored(db::kDuesLedgers, {"人员编号", "备注"}), UnorderedElementsAreArray(ledgers));
  EXPECT_THAT(Stored(db::kDuesMonths, {"人员编号", "缴费年月"}), UnorderedElementsAreArray(months));
  // removeDuplicates gives the number of entries it took out, so 0 means that no key was given
  // twice.
  for (const Table* table : {&db::kMembers, &db::kTraining, &db::kDuesLedgers, &db::kDuesMonths})
    EXPECT_EQ(Stored(*table, {table->Key().name}).removeDuplicates(), 0);
}

}  // namespace
}  // namespace quorvane
