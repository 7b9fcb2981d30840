/*
 * Does decimal arithmetic on a 64-bit count of millionths. Results are worked out in 128 bits,
 * rounded half away from zero where digits are lost, and brought back by Narrowed, which throws a
 * Failure on overflow instead of wrapping. Text goes in through Parse, which answers bad input
 * with nothing rather than an exception, and comes out through FixedText, on which the other
 * formats build.
 */
#include "platform/decimal.h"

#include <QRegularExpression>

#include <limits>

#include "platform/failure.h"

namespace quorvane {
namespace {

__extension__ using Wide = __int128;

constexpr qint64 kOne = 1'000'000;
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

Decimal Narrowed(Wide millionths) {
  // The lowest qint64 is refused too, which keeps std::abs from overflowing on a result.
  if (millionths > kLargest || millionths < -kLargest) throw Failure("数值超出可计算的范围。");
  return Decimal::FromMillionths(static_cast<qint64>(millionths));
}

Wide RoundedQuotient(Wide dividend, Wide divisor) {
  if (divisor < 0) return RoundedQuotient(-dividend, -divisor);
  // Adds half the divisor, away from zero, before the truncating division: 5/2 is (10 + 2) / 4 =
  // 3, and -5/2 gives -3.
  return (2 * dividend + (dividend < 0 ? -divisor : divisor)) / (2 * divisor);
}

}  // namespace

Decimal Decimal::FromWhole(qint64 whole) { return Narrowed(Wide{whole} * kOne); }

Decimal Decimal::FromMillionths(qint64 millionths) {
  Decimal number;
  number.millionths_ = millionths;
  return number;
}

std::optional<Decimal> Decimal::Parse(QStringView text) {
  text = text.trimmed();
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.mid(1);

  // One place more than is kept decides the rounding.
  Wide digits = 0;
  // Stays -1 until the point is met, then counts the decimal places read.
  int places = -1;
  bool any_digit = false;
  for (const QChar character : text) {
    if (character == u'.' && places < 0) {
      places = 0;
    } else if (character < u'0' || character > u'9' || digits > Wide{kLargest} * 10) {
      return std::nullopt;
    } else if (places <= kPlaces) {
      digits = digits * 10 + (character.unicode() - u'0');
      any_digit = true;
      if (places >= 0) ++places;
    }
  }
  // Pads to seven places, then rounds to six: "1.5" arrives as 15 with one place, becomes 15000000
  // here and 1500000 below.
  for (places = std::max(places, 0); places <= kPlaces; ++places) digits *= 10;
  digits = RoundedQuotient(digits, 10);
  if (!any_digit || digits > kLargest) return std::nullopt;
  return Narrowed(negative ? -digits : digits);
}

qint64 Decimal::WholePart() const { return millionths_ / kOne; }

Decimal Decimal::Rounded(int places) const {
  Wide step = 1;
  for (int place = places; place < kPlaces; ++place) step *= 10;
  // For 1.005 at two places the step is 10000, and 1005000 becomes 101 steps, that is 1.01.
  return Narrowed(RoundedQuotient(millionths_, step) * step);
}

double Decimal::ToDouble() const { return static_cast<double>(millionths_) / kOne; }

QString Decimal::Text(int least_places) const {
  int places = kPlaces;
  for (qint64 rest = millionths_; places > least_places && rest % 10 == 0; rest /= 10) --places;
  return FixedText(places);
}

QString Decimal::FixedText(int places) const {
  const qint64 rounded = Rounded(places).millionths_;
  QString text = QString::number(std::abs(rounded) / kOne);
  // Adding kOne keeps the leading zeros of the fraction: 50000 becomes 1050000, and the two digits
  // after the 1 are 05.
  if (places > 0) text += u'.' + QString::number(kOne + std::abs(rounded) % kOne).mid(1, places);
  // The sign comes from the rounded number, so -0.004 at two places gives 0.00 without a minus.
  return rounded < 0 ? u'-' + text : text;
}

QString Decimal::GroupedText(int places) const {
  QString text = FixedText(places);
  const qsizetype first_digit = text.startsWith(u'-') ? 1 : 0;
  const qsizetype point = places > 0 ? text.indexOf(u'.') : text.size();
  // Goes from right to left, so that an inserted comma does not shift the places still to come.
  for (qsizetype at = point - 3; at > first_digit; at -= 3) text.insert(at, u',');
  return text;
}

Decimal operator+(Decimal left, Decimal right) {
  return Narrowed(Wide{left.millionths_} + right.millionths_);
}

Decimal operator-(Decimal left, Decimal right) {
  return Narrowed(Wide{left.millionths_} - right.millionths_);
}

Decimal operator*(Decimal left, Decimal right) {
  return Narrowed(RoundedQuotient(Wide{left.millionths_} * right.millionths_, kOne));
}

Decimal operator/(Decimal left, Decimal right) {
  if (right.millionths_ == 0) throw Failure("除数不能为零。");
  // Scaled up before dividing, because the millionths of both sides would cancel out: 1 / 3 gives
  // 333333.
  return Narrowed(RoundedQuotient(Wide{left.millionths_} * kOne, right.millionths_));
}

QString CurrencyText(Decimal amount) { return "￥" + amount.GroupedText(2); }

std::optional<Decimal> ParseCurrencyText(const QString& text) {
  // Commas count only where they group thousands: "1,5" is a slip, not fifteen.
  static const QRegularExpression kGrouped(R"(^[+-]?\d{1,3}(,\d{3})+(\.\d*)?$)");
  QString number = text.trimmed();
  if (number.startsWith(u'￥') || number.startsWith(u'¥')) number.remove(0, 1);
  // A comma that stays in makes Parse refuse the text.
  if (number.contains(u',') && kGrouped.match(number).hasMatch()) number.remove(u',');
  return Decimal::Parse(number);
}

}  // namespace quorvane
