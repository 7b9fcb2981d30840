// The cash book and the table of head counts.

#include <QRandomGenerator>

#include "bench.h"
#include "db/members.h"
#include "db/numbering.h"
#include "finance/finance_file.h"
#include "finance/finance_window.h"
#include "finance/head_counts.h"

namespace quorvane::bench {
namespace {

constexpr int kEntriesADay = 5;
const QDate kFirstDay(2015, 1, 1);

Result Entries(int count) {
  Result rows(Query(Select(db::kFinanceEntries)
                        .Columns({"财务编号", "发生时间", "收支类别", "经费类别", "收支摘要", "经手人",
                                  "收入", "支出"}))
                  .fields);
  // The fixed seed gives every run the same book.
  QRandomGenerator random(1);
  for (int index = 0; index < count; ++index) {
    // Five entries share a day: index 12 falls two days after the first, on 3 January 2015.
    const QDate day = kFirstDay.addDays(index / kEntriesADay);
    const bool income = random.bounded(2) == 0;
    // From 0.01 to 4,999.99, since the upper bound is excluded.
    const Decimal amount = Decimal(random.bounded(1, 500'000)) / 100;
    // The number starts with the year, and a year holds at most 1,830 entries, so the remainder by
    // 9,999 does not repeat within one.
    rows.AddRow({db::PadSequenceNumber(day.toString("'CW'yyyy"), 4, index % 9999), day,
                 income ? finance::kIncome : finance::kExpense, income ? "会费收入" : "职工活动支出",
                 day.toString("M月d日经办事项"), "张敏", income ? amount : 0, income ? 0 : amount});
  }
  return rows;
}

double CashBookSeconds(Bench& bench, int entries) {
  const std::unique_ptr<Site> site = bench.OwnSite(0);
  Workstation& station = site->station;
  finance::CreateFinanceFile(station.Folder);
  EncryptedConnection file;
  finance::OpenFinanceFile(file, station.Folder);
  file.InsertRows(db::kFinanceEntries, Entries(entries));

  // Opened beforehand: deriving the key takes the same time for any book, and would flatter the ratio.
  const auto window = ShowPainted<finance::FinanceWindow>(station);
  // Each run lists the whole book and then reports on it. For 20,000 entries the report ends 4,000
  // days after the first day, one day past the last entry, so it covers them all.
  return MedianSeconds([&] {
    Click(*window, "按钮_清除查询");
    WaitUntilPainted(*window);
    if (Find<Grid>(*window, kMainGrid).Rows().RowCount() != entries) throw Failure("Entries are missing.");
    finance::CashBook(file).MonthlyReport(kFirstDay, kFirstDay.addDays(entries / kEntriesADay));
  });
}

Comparison CashBook(Bench& bench) {
  // Ten times the entries, so time in proportion gives a ratio near 10. In the short pass both
  // sizes rise to the minimum of 1,000.
  return {CashBookSeconds(bench, Sized(20'000)), CashBookSeconds(bench, Sized(2'000))};
}

Comparison OrganisationTable(Bench& bench) {
  Workstation& station = bench.Union();
  QList<Sql> columns;
  for (const char* column : {"所属工会", "性别", "当前身份", "会员类别", "政治面貌", "最后学历", "最后学位",
                             "毕业专业", "教育类别", "民族", "是否职工代表", "工会职务"}) {
    columns << db::kMembers[column];
  }
  // One pass that groups by all the columns at once is the reference, over the members that count
  // as present.
  const Sql grouped_pass = "SELECT " + Joined(columns, ", ") + ", COUNT(*) FROM " +
                           Name(db::kMembers.Name()) + " WHERE " + db::MemberIsPresent() + " GROUP BY " +
                           Joined(columns, ", ");
  // Shown before the timing, because a hidden widget gets no paint events to wait for.
  Grid grid;
  grid.resize(1000, 600);
  grid.show();
  return {MedianSeconds([&] {
            grid.FillGridFromRecordset(
                finance::CountMembersByOrganisation(station.MainConnection, finance::CountableItems(), 0));
            WaitUntilPainted(grid);
          }),
          Floor(station).ReadSeconds(grouped_pass)};
}

const Case kCashBook("cash-book", 12, CashBook);
const Case kOrganisationTable("organisation-table", 3, OrganisationTable);

}  // namespace
}  // namespace quorvane::bench
