// The member list, and the work on one member.

#include "bench.h"
#include "floor.h"
#include "measuring.h"
#include "members/member_management_window.h"
#include "members/person_edit_window.h"

namespace quorvane::bench {
namespace {

using members::MemberManagementWindow;

constexpr int kSmallSize = 1'000;
constexpr double kMemoryReference = 300;

// From a button to the painted grid, against reading the rows that it then shows.
Comparison ListAfter(MemberManagementWindow& window, const QString& button) {
  const double measured = MedianSeconds(
      [&] {
        Click(window, button);
        WaitUntilPainted(window);
      },
      9);
  // An empty grid would be painted quickly and leave nothing to compare with, so it counts as a
  // failure.
  if (window.MemberGrid().Rows().IsEmpty()) throw Failure("The list is empty.");
  Select shown = window.ListQuery().Members(window.Db());
  return {measured,
          Floor(window.Station()).ReadSeconds(shown.Columns(window.MemberGrid().Rows().FieldNames()))};
}

Comparison MemberList(Bench& bench) {
  // The temporary window lives until the whole return expression is done, so it stays open
  // throughout ListAfter.
  return ListAfter(*ShowPainted<MemberManagementWindow>(bench.Union()), "按钮_刷新");
}

Comparison MemberSearch(Bench& bench) {
  const auto window = ShowPainted<MemberManagementWindow>(bench.Union());
  // The keyword is typed once, before the clock starts. Each click then repeats the same search.
  Type(*window, "编辑框_关键词", "王");
  return ListAfter(*window, "按钮_查询");
}

Comparison MemberMemory(Bench& bench) {
  Workstation& station = bench.Union();
  // The union is fetched before this, so that preparing it stays out of the peak. Opening the
  // window belongs to the measured work.
  const Memory memory = MemoryOf([&] { Click(*ShowPainted<MemberManagementWindow>(station), "按钮_刷新"); });
  return {memory.peak, kMemoryReference, "MB"};
}

Comparison AgainstASmallUnion(Bench& bench, double (*measure)(Workstation&)) {
  // The same steps on the full union and on a small one: a ratio near 1 means that the time does
  // not grow with the number of members.
  return {measure(bench.Union()), measure(bench.Union(Sized(kSmallSize)))};
}

double ClickSeconds(Workstation& station) {
  const auto window = ShowPainted<MemberManagementWindow>(station);
  int row = 0;
  return MedianSeconds(
      [&] {
        // Goes through rows 1 to 9, then 0, then 1 again, so that no click falls on the row
        // clicked just before. The list needs at least ten rows.
        ClickRow(*window, ++row % 10);
        WaitUntilPainted(*window);
      },
      41);
}

double SaveSeconds(Workstation& station) {
  const auto window = ShowPainted<members::PersonEditWindow>(station, members::PersonEditMode::kAdd);
  return Median(
      [&] {
        Type(*window, "编辑框_姓名", "新会员");
        Choose(*window, "组合框_当前身份", "S02*在职非会员");
        // Only the save is timed. Filling in the form, and making room for the next run, happen
        // outside the clock.
        const double seconds = Seconds([&] { Click(*window, "按钮_保存"); });
        const QString number = TextOf(*window, "编辑框_会员编号");
        Click(*window, "按钮_新增");
        // Each run takes its member out again, so that the table has the same size for the next
        // run and for later cases.
        station.MainConnection.ExecuteOnExisting(Delete(db::kMembers, HasKey(db::kMembers, number)));
        return seconds;
      },
      21);
}

const Case kList("member-list", 2.5, MemberList);
const Case kMemory("member-memory", 1, MemberMemory);
const Case kSearch("member-search", 2.5, MemberSearch);
const Case kClick("member-click", 2, [](Bench& bench) { return AgainstASmallUnion(bench, ClickSeconds); });
const Case kSave("member-save", 2, [](Bench& bench) { return AgainstASmallUnion(bench, SaveSeconds); });

}  // namespace
}  // namespace quorvane::bench
