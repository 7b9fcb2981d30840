/*
 * Turns what a spreadsheet cell holds into text and into a value for a database column. MomentOf
 * is where a count of days becomes a date and a time: Text uses it for numbers formatted as dates,
 * ValueAs for bare numbers too when the column is temporal. What ValueAs does not settle itself
 * goes through Text to ParseValue, so a number and the same characters typed as text are parsed
 * alike.
 */
#include "platform/workbook/cell.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

#include "platform/dates.h"

namespace quorvane {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr double kLastSerial = 401'000;  // Late in the 2990s.
// A bare number counts as days only from 1927 to 2099: 1980, 1980.03 and 198003 are years and months.
constexpr double kFirstBareSerial = 10'000;
constexpr double kLastBareSerial = 73'050;

QString NumberText(double number) {
  constexpr double kLargestExactWhole = 9e15;
  // Whole numbers of this size are exact in a double and fit a qint64.
  if (std::abs(number) < kLargestExactWhole && number == std::trunc(number)) {
    return QString::number(static_cast<qint64>(number));
  }
  // Spreadsheets keep 15 digits; the others are binary noise, as in 0.30000000000000004.
  return QString::number(QString::number(number, 'e', 14).toDouble(), 'f', QLocale::FloatingPointShortest);
}

// A time without a day falls on the empty date.
std::optional<Timestamp> MomentOf(const Cell::Number& number) {
  const double first = number.shown_as_date ? 0 : kFirstBareSerial;
  const double last = number.shown_as_date ? kLastSerial : kLastBareSerial;
  // Put as a negation so that NaN, which fails each comparison, is refused as well.
  if (!(number.value >= first && number.value <= last)) return std::nullopt;
  // Rounding before the split carries over midnight: 43895.999999 becomes day 43896 at 00:00:00,
  // not a time of 24 hours.
  const qint64 seconds = std::llround(number.value * kSecondsPerDay);
  const qint64 days = seconds / kSecondsPerDay;
  const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds % kSecondsPerDay));
  if (days == 0) return Timestamp{EmptyDate(), time};
  if (number.epoch == Epoch::k1904) return Timestamp{QDate(1904, 1, 1).addDays(days), time};
  // Day 60 is a 29 February 1900 that never was.
  return Timestamp{QDate(1899, 12, days < 60 ? 31 : 30).addDays(days), time};
}

// 0.5 is noon without a day. 0 is midnight on the empty date and counts as the empty date itself.
bool IsTimeOnly(const Timestamp& moment) { return IsEmptyDate(moment.date) && moment.time != QTime(0, 0); }

}  // namespace

bool Cell::IsEmpty() const {
  const auto* text = std::get_if<QString>(&data_);
  return text && QStringView(*text).trimmed().isEmpty();
}

QString Cell::Text() const {
  if (const auto* text = std::get_if<QString>(&data_)) return *text;
  if (const auto* truth = std::get_if<bool>(&data_)) return Value(*truth).Text();
  if (const auto* error = std::get_if<Error>(&data_)) return error->text;
  const Number& number = std::get<Number>(data_);
  const std::optional<Timestamp> moment = number.shown_as_date ? MomentOf(number) : std::nullopt;
  if (!moment) return NumberText(number.value);
  if (IsTimeOnly(*moment)) return moment->time.toString(Qt::ISODate);
  return (moment->time == QTime(0, 0) ? Value(moment->date) : Value(*moment)).Text();
}

std::optional<double> Cell::PlainNumber() const {
  const auto* number = std::get_if<Number>(&data_);
  return number ? std::optional(number->value) : std::nullopt;
}

std::optional<Value> Cell::ValueAs(FieldType type) const {
  if (std::holds_alternative<Error>(data_)) return std::nullopt;
  if (const auto* number = std::get_if<Number>(&data_)) {
    if (type == FieldType::kBoolean && (number->value == 0 || number->value == 1)) {
      return Value(number->value == 1);
    }
    // A bare 198003 lies beyond the last bare serial, gives no moment and is parsed below as the
    // text "198003".
    if (const auto moment = IsTemporal(type) ? MomentOf(*number) : std::nullopt) {
      if (IsTimeOnly(*moment)) return std::nullopt;
      return type == FieldType::kDate ? Value(moment->date) : Value(*moment);
    }
  }
  return ParseValue(Text(), type);
}

bool IsDateFormat(int id, const QString& code) {
  if (code.isEmpty()) {
    // 27 to 36 and 50 to 58 are the Chinese ones, such as 2020年3月5日.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
  }
  // Literal parts go first, as their letters mean nothing: "[Red]0.00" has a d but becomes "0.00",
  // which is no date, while "[h]:mm" keeps its mm.
  static const QRegularExpression kLiterals(R"("[^"]*+"|\[[^\]\[]*+\]|[\\_*!].)");
  static const QRegularExpression kDateLetter("[ymdhs]", QRegularExpression::CaseInsensitiveOption);
  return QString(code).remove(kLiterals).contains(kDateLetter);
}

}  // namespace quorvane
