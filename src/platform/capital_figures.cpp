/*
 * Writes an amount in words by splitting it into yuan and fen, with the yuan spelled out
 * recursively.
 */
#include "platform/capital_figures.h"

namespace quorvane {
namespace {

constexpr QStringView kFigures = u"零壹贰叁肆伍陆柒捌玖";
constexpr std::pair<qint64, char16_t> kUnits[] = {
    {100'000'000, u'亿'}, {10'000, u'万'}, {1000, u'仟'}, {100, u'佰'}, {10, u'拾'}};

// Splits at the largest unit that fits, so `kUnits` must run downwards. 1409 gives 壹仟 and rest
// 409, then 肆佰 and rest 9; 9 is below 100 / 10, hence 零玖.
QString WholeFigures(qint64 number) {
  for (const auto& [size, unit] : kUnits) {
    if (number < size) continue;
    const QString head = WholeFigures(number / size) + unit;
    const qint64 rest = number % size;
    return rest == 0 ? head : head + (rest < size / 10 ? "零" : "") + WholeFigures(rest);
  }
  return kFigures[number];
}

}  // namespace

QString CapitalFigures(Decimal amount) {
  amount = amount.Rounded(2);
  // Tested after rounding, so -0.001 does not become a negative zero.
  if (amount < 0) return "负" + CapitalFigures(-amount);
  const qint64 yuan = amount.WholePart();
  const qint64 fen = ((amount - yuan) * 100).WholePart();
  if (fen == 0) return WholeFigures(yuan) + "元整";

  // Below one yuan the 元 part is left out: 0.05 is 伍分.
  QString text = yuan > 0 ? WholeFigures(yuan) + (fen < 10 ? "元零" : "元") : QString();
  if (fen >= 10) text += WholeFigures(fen / 10) + "角";
  if (fen % 10 > 0) text += WholeFigures(fen % 10) + "分";
  return text;
}

}  // namespace quorvane
