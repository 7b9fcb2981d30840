/*
 * Checks how fields become the columns of a printed list, how columns that are too wide together
 * are split over several tables, and what a printed query says. ListColumns sets the widths and
 * marks the columns to repeat, and TablesAcross divides such columns among tables. Both are tested
 * on plain values; only the last test needs a database, and runs on both engines.
 */
#include "common/printing.h"

#include "support/workstation_test.h"

namespace quorvane {
namespace {

// Six fields give seven widths, as the column 序号 is put in front; the first 10 is its width.
TEST(ListColumnsTest, NamesDecideTheWidthsAndTheRestIsShared) {
  QList<double> widths;
  for (const ReportColumn& column :
       ListColumns({{"会员编号"}, {"姓名"}, {"性别"}, {"出生日期"}, {"现居住地"}, {"备注"}})) {
    widths << column.width;
  }
  EXPECT_THAT(widths, testing::ElementsAre(10, 28, 15, 9, 24, 50, 180));
}

// In the second case 姓名 repeats although it comes last. The third has neither a number nor a name,
// so its first two fields repeat, and in the fourth 记录编号 is enough.
TEST(ListColumnsTest, ARowGoesOnUnderItsNumberAndNameOrElseItsFirstColumns) {
  const std::pair<QList<Field>, QStringList> cases[] = {
      {{{"会员编号"}, {"姓名"}, {"性别"}, {"备注"}}, {"序号", "会员编号", "姓名"}},
      {{{"所属工会"}, {"性别"}, {"姓名"}}, {"序号", "姓名"}},
      {{{"慰问日期"}, {"金额"}, {"慰问地点"}}, {"序号", "慰问日期", "金额"}},
      {{{"记录编号"}, {"备注"}, {"金额"}}, {"序号", "记录编号"}},
  };
  for (const auto& [fields, repeated] : cases) {
    QStringList titles;
    for (const ReportColumn& column : ListColumns(fields)) {
      if (column.repeated) titles << column.title;
    }
    EXPECT_EQ(titles, repeated) << fields.first().name.toStdString();
  }
}

// Widths of the columns that each table takes; the key columns are marked with a star and keep their place.
TEST(ListColumnsTest, ColumnsThatDoNotFitGoOnInEvenTablesThatRepeatTheKeys) {
  // The page is 100 wide. In the second case 130 shrinks to 97.5 at the least scale of 0.75 and
  // stays one table, its widths given unscaled. In the third each table spends 10 on the key and
  // has room for three columns of 30, so seven columns go 2, 3, 2 rather than 3, 3, 1.
  const struct {
    QList<double> widths;
    QList<int> keys;
    double least_scale;
    QStringList tables;
  } cases[] = {
      {{10, 40, 40}, {0}, 1, {"10* 40 40"}},
      {{10, 60, 60}, {0}, 0.75, {"10* 60 60"}},
      {{10, 30, 30, 30, 30, 30, 30, 30}, {0}, 1, {"10* 30 30", "10* 30 30 30", "10* 30 30"}},
      {{30, 10, 30, 30, 30, 30}, {1}, 1, {"30 10* 30 30", "10* 30 30"}},
      {{10, 95, 20}, {0}, 1, {"10* 95", "10* 20"}},
      {{60, 60}, {}, 1, {"60", "60"}},
  };
  for (const auto& [widths, keys, least_scale, expected] : cases) {
    QList<ReportColumn> columns;
    for (int index = 0; index < widths.size(); ++index) {
      columns << ReportColumn{
          .field = QString::number(index), .width = widths[index], .repeated = keys.contains(index)};
    }
    QStringList tables;
    // A column that is too wide even beside the key alone, as 10 + 95 = 105, still gets a table
    // and is not dropped.
    for (const QList<ReportColumn>& table : TablesAcross(columns, 100, least_scale)) {
      QStringList texts;
      for (const ReportColumn& column : table)
        texts << QString::number(column.width) + (column.repeated ? "*" : "");
      tables << texts.join(u' ');
    }
    EXPECT_EQ(tables, expected) << widths.size();
  }
}

using PrintingTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(PrintingTest);

TEST_P(PrintingTest, AListPrintsUnderItsTitleAndTheIssuer) {
  AddMember("HY2026050001", "欧阳春兰",
            {{"出生日期", QDate(1980, 3, 5)}, {"现居住地", "江州市滨江区长河街道春晓路188号"}});
  station.Receipts.ReceiptIssuer = "工会委员会";
  Window window(station, nullptr, "Window");
  ui.ExpectPreview([](const PrintOut& print) {
    // The expected texts join the cells without spaces: the row number 1, then the member number,
    // the name, the date and the start of the address.
    EXPECT_THAT(print.Text(),
                testing::AllOf(HasText("花名册工会委员会"), HasText("1HY2026050001欧阳春兰1980/03/05江州市"),
                               HasText("第1页共1页")));
  });
  PrintQueryTable(window,
                  connection.Read(Select(db::kMembers).Columns({"会员编号", "姓名", "出生日期", "现居住地"})),
                  "花名册");
}

}  // namespace
}  // namespace quorvane
