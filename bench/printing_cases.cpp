// Printing a list.

#include "bench.h"
#include "common/printing.h"
#include "db/members.h"

namespace quorvane::bench {
namespace {

Select MemberList() {
  return Select(db::kMembers)
      .Columns({"会员编号", "姓名", "性别", "民族", "籍贯", "政治面貌", "健康状况", "最后学历", "教育类别",
                "参加工作时间", "工会职务", "行政职务", "党内职务", "所属工会", "当前身份"})
      .Where(db::MemberIsPresent());
}

Comparison Roster(Bench& bench) {
  Window window(bench.Union(Sized(10'000)), nullptr, "Window");
  // The rows are read before the clock starts, so only the printing counts.
  const auto print = [&](int count) {
    const Result rows = window.Db().Read(MemberList().Limit(count));
    return MedianSeconds([&] { PrintQueryTable(window, rows, "会员花名册"); }, 3);
  };
  return {print(Sized(10'000)), print(Sized(1'000))};
}

// Ten times the rows take about ten times as long when the time grows evenly, so 12 allows little
// more than that.
const Case kRoster("roster", 12, Roster);

}  // namespace
}  // namespace quorvane::bench
