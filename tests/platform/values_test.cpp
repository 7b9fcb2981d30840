/*
 * Pins down exact decimal arithmetic, the reading of typed text into field values, and the texts
 * and ages made from dates, by comparing literal inputs with literal results. The tests share no
 * fixture or state, so they can run in whatever order. Spellings that must yield a value stand in
 * one table and texts that must yield nullopt in another, so a change to the input rules belongs
 * in one of the two.
 */
#include "platform/dates.h"
#include "support/printers.h"

namespace quorvane {
namespace {

// A double already carries binary rounding error, so neither type may be built from one; the tests
// write fractions with the _d suffix instead.
static_assert(!std::is_constructible_v<Decimal, double> && !std::is_constructible_v<Value, double>);

TEST(DecimalTest, ArithmeticIsExactAndRoundsHalfAwayFromZero) {
  EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
  EXPECT_EQ(3456.78_d * 0.55_d / 100, 19.01229_d);
  // Six decimals are kept: 0.6666666… rounds up in the last of them.
  EXPECT_EQ((Decimal(2) / 3).Text(), "0.666667");
  EXPECT_EQ((2.675_d).FixedText(2), "2.68");
  EXPECT_EQ((-2.675_d).FixedText(2), "-2.68");
  // The sign has to vanish together with the digits, or an amount of zero would print as "-0.00".
  EXPECT_EQ((-0.004_d).FixedText(2), "0.00");
  EXPECT_EQ(Decimal(1200).Text(), "1200");
  // The factor itself is still in range; its double, 18 trillion, must throw and not wrap around.
  EXPECT_THROW(Decimal(9'000'000'000'000) * 2, Failure);
  EXPECT_THROW(Decimal(1) / 0, Failure);
}

TEST(DecimalTest, CurrencyTextsReadBack) {
  const std::pair<Decimal, const char*> cases[] = {{0, "￥0.00"},
                                                   {-1234.5_d, "￥-1,234.50"},
                                                   {-123, "￥-123.00"},
                                                   {123456789012.05_d, "￥123,456,789,012.05"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(CurrencyText(amount), text);
    EXPECT_EQ(ParseCurrencyText(text), amount);
  }
}

TEST(ValueTest, TypedTextIsReadOrRefusedButNeverGuessed) {
  using enum FieldType;
  for (const char* text : {"2020-3-5", "2020/03/05", "2020.3.5", "20200305", "2020年3月5日",
                           " 2020-03-05 08:15:00", "２０２０年３月５日"}) {
    EXPECT_EQ(ParseValue(text, kDate), Value(QDate(2020, 3, 5))) << text;
  }
  EXPECT_EQ(ParseValue("2020年3月5日 08:15:30", kDateTime), Value(QDateTime({2020, 3, 5}, {8, 15, 30})));
  // Empty input is not refused: it gives the empty value of its type, an empty date or zero.
  EXPECT_EQ(ParseValue("", kDate), Value(EmptyDate()));
  EXPECT_EQ(ParseValue("", kMoney), Value(Decimal()));
  EXPECT_EQ(ParseValue("１２．５", kNumber), Value(12.5_d));
  EXPECT_EQ(ParseValue("12.0", kInteger), Value(12));

  // Near misses are refused and not repaired. In "2020-3-512:00", for instance, the missing space
  // leaves open whether the day is 5 or 51.
  const std::pair<const char*, FieldType> refused[] = {
      {"2021-2-29", kDate},     {"0100-1-1", kDate}, {"2020-3", kDate},
      {"2020-3-512:00", kDate}, {"明天", kDate},     {"12元", kMoney},
      {"1,5", kMoney},          {"1.2.3", kNumber},  {"1e3", kNumber},
      {"-", kNumber},           {"1.5", kInteger},   {"99999999999999999999999999999999999999999", kNumber}};
  for (const auto& [text, type] : refused) EXPECT_EQ(ParseValue(text, type), std::nullopt) << text;
}

TEST(DatesTest, TextsAndAges) {
  const QDateTime moment({2016, 5, 3}, {9, 5, 0});
  EXPECT_EQ(FormatDateText(moment), "2016-5-3 9:5:0");
  EXPECT_EQ(FormatDateText(moment, true), "2016-5-3");
  EXPECT_EQ(DateText(moment.date()), "2016年5月3日");
  EXPECT_EQ(DateText(EmptyDate()), "");
  // Born on 4 May 1990, one is a day short of 26 on 3 May 2016; the birthday itself counts as
  // completed.
  EXPECT_EQ(CompletedYears({1990, 5, 4}, moment.date()), 25);
  EXPECT_EQ(CompletedYears({1990, 5, 3}, moment.date()), 26);
  EXPECT_EQ(CompletedYears(EmptyDate(), moment.date()), std::nullopt);
}

}  // namespace
}  // namespace quorvane
