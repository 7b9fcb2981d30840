/*
 * Checks how amounts are written out in Chinese capital figures, above all where zeros are spoken
 * or left out.
 */
#include "platform/capital_figures.h"

#include "support/printers.h"

namespace quorvane {
namespace {

TEST(CapitalFiguresTest, ZerosAndEndingsFollowTheBanksRules) {
  const std::pair<Decimal, const char*> cases[] = {
      {0, "零元整"},
      {0.05_d, "伍分"},
      {0.5_d, "伍角"},
      {10, "壹拾元整"},
      {325.04_d, "叁佰贰拾伍元零肆分"},
      {1409.5_d, "壹仟肆佰零玖元伍角"},
      {1680.32_d, "壹仟陆佰捌拾元叁角贰分"},
      {6007.14_d, "陆仟零柒元壹角肆分"},
      {107000.53_d, "壹拾万柒仟元伍角叁分"},
      {100100, "壹拾万零壹佰元整"},
      {100000000, "壹亿元整"},
      {100001000, "壹亿零壹仟元整"},
      {2030040005, "贰拾亿叁仟零肆万零伍元整"},
      {1000100000000, "壹万零壹亿元整"},
      {9999.995_d, "壹万元整"},
      {-12.3_d, "负壹拾贰元叁角"},
      {-0.004_d, "零元整"},
  };
  // Rounding to the fen comes first: 9999.995 becomes 10000.00, and -0.004 becomes zero and loses
  // its 负.
  for (const auto& [amount, text] : cases) EXPECT_EQ(CapitalFigures(amount), text);
}

}  // namespace
}  // namespace quorvane
