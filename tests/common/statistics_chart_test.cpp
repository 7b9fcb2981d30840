/*
 * Checks the figures, captions and colours behind a statistics chart, and then the chart as
 * painted. Groups turns pairs of label and value into rows, ChartContent::Of derives the axis, the
 * title and the coloured items from them, and StatisticsChart draws the result. The last test
 * changes the kind of chart by clicking its buttons and searches the pixels for the colour of each
 * item.
 */
#include "common/statistics_chart.h"

#include "common/choices.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

Result Groups(const QList<std::pair<Value, Decimal>>& groups) {
  Result rows({{"组"}, {"合计", FieldType::kMoney}});
  for (const auto& [label, value] : groups) rows.AddRow({label, value});
  return rows;
}

// The first `count` ethnic groups, with uneven numbers of members.
Result EthnicCounts(int count) {
  // A workstation in a temporary folder, without a database connection, serves just to read the
  // ethnic groups from the assets.
  const QTemporaryDir home;
  Desktop desktop;
  const Clock clock;
  Workstation station(ProgramFolder(home.path()), desktop, clock);
  station.Folder.Prepare(":/assets");
  QList<std::pair<Value, Decimal>> groups;
  // The first group gets 1234 and the later ones 90 plus a remainder below 600: the second 90 +
  // 137 = 227, the sixth 90 + 685 % 600 = 175. So no value is zero, and the first is by far the
  // largest.
  for (const QString& name : EthnicGroups(station).mid(0, count))
    groups.append({name, groups.isEmpty() ? 1234 : 90 + groups.size() * 137 % 600});
  return Groups(groups);
}

QSet<QRgb> ColoursOf(const QImage& picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) colours << picture.pixel(x, y);
  }
  return colours;
}

TEST(ChartTest, TheAxisMaximumIsRoundedAtTheLeadingDigit) {
  // The value times the factor is rounded to the nearest at its first digit, halves upwards, and
  // the floor applies last: 1234 gives 1000, 1500 gives 2000, 87 × 1.1 = 95.7 gives 100, and 3
  // gives the floor of 5. The result may thus lie below the largest value.
  const std::tuple<Decimal, Decimal, int, int> cases[] = {
      {1234, 1, 5, 1000}, {1500, 1, 5, 2000}, {87, 1.1_d, 5, 100},       {9, 1.1_d, 5, 10},    {3, 1, 5, 5},
      {0, 1, 0, 0},       {0.5_d, 1, 0, 1},   {94999.99_d, 1, 0, 90000}, {95000, 1, 0, 100000}};
  for (const auto& [largest, factor, floor, top] : cases)
    EXPECT_EQ(ChartAxisMaximum(largest, factor, floor), top) << largest.Text();
}

TEST(ChartTest, TheAxisLengthensOnlyWhereAValueWouldBeCutOff) {
  // 1234 does not fit under 1000, so the top moves to 1500, while 1000 fits exactly and moves
  // nothing. A maximum of 0 still gets a top of 1, so the axis has a length, and -72 lengthens the
  // axis downwards to -75.
  const std::tuple<Decimal, int, Decimal, Decimal> cases[] = {
      {1234, 1000, 0, 1500}, {1000, 1000, 0, 1000}, {3, 5, 0, 5}, {0, 0, 0, 1}, {-72, 5, -75, 5}};
  for (const auto& [value, maximum, bottom, top] : cases) {
    const auto content = ChartContent::Of({.result = Groups({{"甲", value}}), .axis_maximum = maximum});
    EXPECT_EQ(std::pair(content.axis_bottom, content.axis_top), std::pair(bottom, top));
  }
}

TEST(ChartTest, ThePieCaptionsEverySliceInTheChosenUnit) {
  const auto content = ChartContent::Of({.kind = ChartKind::kPie,
                                         .result = Groups({{"<b>会费", 123456}, {{}, -500}}),
                                         .title_prefix = "类别",
                                         .unit = "万元",
                                         .pie_word = "收入",
                                         .divisor = 10000});
  EXPECT_EQ(content.title, "类别饼状图");
  ASSERT_EQ(content.items.size(), 2);
  // 123456 / 10000 = 12.3456 is given unrounded, and the angle brackets of the label stay as they
  // are. The null label below leaves nothing before the colon.
  EXPECT_EQ(content.items[0].caption, "<b>会费:收入合计为：12.3456万元");
  EXPECT_EQ(content.items[1].caption, ":收入合计为：-0.05万元");
}

TEST(ChartTest, ColoursAreDrawnAnewAndRepeatOnlyWhenThePaletteIsUsedUp) {
  // The rows are made once and kept in the lambda, so two calls differ only in the colours drawn.
  const auto draw = [rows = EthnicCounts(56)] {
    QList<QRgb> colours;
    for (const ChartItem& item : ChartContent::Of({.result = rows}).items)
      colours << (item.colour.rgb() & RGB_MASK);
    return colours;
  };
  const QList<QRgb> colours = draw();
  // With 56 items the palette of 28 is used exactly twice: each colour must come once in the first
  // half and once in the second, in whatever order.
  EXPECT_THAT(colours.first(28), testing::UnorderedElementsAreArray(ChartPalette));
  EXPECT_THAT(colours.mid(28), testing::UnorderedElementsAreArray(ChartPalette));
  EXPECT_NE(colours, draw());
}

TEST(ChartTest, TheChosenControlAloneShowsAndItsPictureHoldsEveryItem) {
  StatisticsChart chart;
  ChartKindButtons buttons;
  Result rows;
  // The rows are captured by reference, so the loop below can exchange them and the next click
  // fills the chart with the new ones.
  QObject::connect(&buttons, &ChartKindButtons::Clicked, [&] {
    chart.FillStatisticsChart({.kind = buttons.Kind(),
                               .result = rows,
                               .title_prefix = "民族",
                               .unit = "人",
                               .axis_maximum = ChartAxisMaximum(LargestValue(rows, 1), 1, 5),
                               .series_name = "民族"});
  });
  chart.resize(700, 420);
  chart.show();
  buttons.show();
  // The counts fall, so that anything left over from a larger chart would show behind a smaller
  // one; 0 also checks a chart without items.
  for (const int count : {56, 12, 4, 1, 0}) {
    rows = EthnicCounts(count);
    for (const ChartKindNames& chosen : kChartKinds) {
      Click(buttons, QString("单选框_") + chosen.choice);
      Snapshot(chart, QString("%1-%2").arg(count).arg(chosen.choice));
      for (const ChartKindNames& kind : kChartKinds)
        EXPECT_EQ(Find(chart, kind.control).isVisible(), kind.kind == chosen.kind);
      ASSERT_EQ(chart.Content().items.size(), count);
      // What the window shows must equal a picture drawn for the same size, pixel by pixel.
      EXPECT_TRUE(chart.grab().toImage() == chart.ChartPicture(chart.size())) << "An earlier chart shows.";
      const QImage picture = chart.ChartPicture();
      EXPECT_EQ(picture.size(), QSize(1024, 768));
      const QSet<QRgb> painted = ColoursOf(picture);
      // One pixel of exactly the item's colour is enough; blended pixels at the edges do not
      // matter.
      for (const ChartItem& item : chart.Content().items)
        EXPECT_TRUE(painted.contains(item.colour.rgb())) << chosen.choice << item.label;
    }
  }
}

}  // namespace
}  // namespace quorvane
