#include "common/printing.h"

#include "support/workstation_test.h"

namespace quorvane {
namespace {

TEST(ListColumnsTest, NamesDecideTheWidthsAndTheRestIsShared) {
  QList<double> widths;
  for (const ReportColumn& column :
       ListColumns({{"会员编号"}, {"姓名"}, {"性别"}, {"出生日期"}, {"现居住地"}, {"备注"}})) {
    widths << column.width;
  }
  EXPECT_THAT(widths, testing::ElementsAre(10, 28, 15, 9, 24, 50, 180));
}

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

using PrintingTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(PrintingTest);

TEST_P(PrintingTest, AListPrintsUnderItsTitleAndTheIssuer) {
  AddMember("HY2026050001", "欧阳春兰",
            {{"出生日期", QDate(1980, 3, 5)}, {"现居住地", "江州市滨江区长河街道春晓路188号"}});
  station.Receipts.ReceiptIssuer = "工会委员会";
  Window window(station, nullptr, "Window");
  ui.ExpectPreview([](const PrintOut& print) {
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
