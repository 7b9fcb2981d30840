/*
 * Converts values between their stored, plain, displayed and typed forms. A Value holds one
 * alternative of a variant, and the typed accessors convert only between closely related ones,
 * giving zero or an empty result for the rest instead of failing. Typed text enters through
 * ParseValue, StoredAs fits a value to its column before it is bound, and DisplayText gives the
 * text that the user sees.
 */
#include "platform/database/value.h"

#include "platform/dates.h"

namespace quorvane {
namespace {

template <class Parsed>
std::optional<Value> AsValue(const std::optional<Parsed>& parsed) {
  return parsed ? std::optional(Value(*parsed)) : std::nullopt;
}

// Chinese input methods type digits and signs in their full-width forms.
QString HalfWidth(const QString& text) { return text.normalized(QString::NormalizationForm_KC).trimmed(); }

}  // namespace

Value::Value(QDate date) : data_(date.isValid() ? date : EmptyDate()) {}

Value::Value(const QDateTime& moment) : data_(Timestamp{EmptyDate(), QTime(0, 0)}) {
  // Drops the milliseconds: 09:05:00.750 is kept as 09:05:00, and moments within one second
  // compare equal.
  if (moment.isValid()) data_ = Timestamp{moment.date(), moment.time().addMSecs(-moment.time().msec())};
}

QString Value::Text() const {
  if (const auto* text = std::get_if<QString>(&data_)) return *text;
  if (const auto* whole = std::get_if<qint64>(&data_)) return QString::number(*whole);
  if (const auto* number = std::get_if<Decimal>(&data_)) return number->Text();
  if (const auto* truth = std::get_if<bool>(&data_)) return *truth ? "是" : "否";
  // Date() is also invalid for NULL and for bytes, so those give an empty text just as the empty
  // date does.
  if (!Date().isValid()) return {};
  const auto* moment = std::get_if<Timestamp>(&data_);
  return Date().toString(Qt::ISODate) + (moment ? u' ' + moment->time.toString(Qt::ISODate) : QString());
}

qint64 Value::Integer() const {
  const auto* whole = std::get_if<qint64>(&data_);
  // A decimal loses its fraction towards zero: 2.7 gives 2 and -2.7 gives -2. A text is not parsed
  // and gives 0.
  return whole ? *whole : Number().WholePart();
}

Decimal Value::Number() const {
  if (const auto* number = std::get_if<Decimal>(&data_)) return *number;
  const auto* whole = std::get_if<qint64>(&data_);
  return whole ? Decimal(*whole) : Decimal();
}

bool Value::Boolean() const {
  const auto* truth = std::get_if<bool>(&data_);
  return truth && *truth;
}

QDate Value::Date() const {
  QDate date;
  if (const auto* day = std::get_if<QDate>(&data_)) date = *day;
  if (const auto* moment = std::get_if<Timestamp>(&data_)) date = moment->date;
  // Dates up to 1899-12-31 read as none, so callers need only test isValid().
  return IsEmptyDate(date) ? QDate() : date;
}

QDateTime Value::DateTime() const {
  if (!Date().isValid()) return {};
  const auto* moment = std::get_if<Timestamp>(&data_);
  return {Date(), moment ? moment->time : QTime(0, 0)};
}

QByteArray Value::Bytes() const {
  const auto* bytes = std::get_if<QByteArray>(&data_);
  return bytes ? *bytes : QByteArray();
}

Value StoredAs(const Value& value, FieldType type) {
  const bool decimal = type == FieldType::kNumber || type == FieldType::kMoney;
  if (decimal && std::holds_alternative<qint64>(value.Data())) return value.Number();
  const auto* day = std::get_if<QDate>(&value.Data());
  if (day && type == FieldType::kDateTime) return Timestamp{*day, QTime(0, 0)};
  // Everything else passes unchanged, including NULL and a text that stands in a date's place.
  return value;
}

std::optional<QString> NotADate(const Value& value) {
  const auto* text = std::get_if<QString>(&value.Data());
  if (!text || text->isEmpty()) return std::nullopt;
  return QString("“%1”不是日期").arg(*text);
}

QString DisplayText(const Value& value, FieldType type) {
  // A text among numbers is deliberate: a caption, or a blank where there is no figure.
  if (!IsNumeric(type) || std::holds_alternative<QString>(value.Data())) return value.Text();
  // Where there is no figure, such as a kind of record that a member does not have, a zero would claim one.
  if (value.IsNull()) return {};
  // Money is rounded to two places, 1234.5 giving ￥1,234.50. A plain number shows at least two but
  // keeps further ones, so 0.125 stays 0.125.
  if (type == FieldType::kMoney) return CurrencyText(value.Number());
  return type == FieldType::kNumber ? value.Number().Text(2) : value.Text();
}

std::optional<Value> ParseValue(const QString& text, FieldType type) {
  // Text is kept exactly as typed, so it returns before the width change and the trimming.
  if (type == FieldType::kText) return Value(text);
  const QString plain = HalfWidth(text);
  switch (type) {
    case FieldType::kInteger: {
      const std::optional<Decimal> number = plain.isEmpty() ? Decimal() : Decimal::Parse(plain);
      // 3.0 is taken as 3, while 3.5 is refused rather than rounded.
      if (!number || *number != number->WholePart()) return std::nullopt;
      return Value(number->WholePart());
    }
    case FieldType::kNumber:
    case FieldType::kMoney:
      return plain.isEmpty() ? Value(Decimal()) : AsValue(ParseCurrencyText(plain));
    case FieldType::kDate:
      return plain.isEmpty() ? Value(QDate()) : AsValue(ParseDate(plain));
    case FieldType::kDateTime:
      return plain.isEmpty() ? Value(QDateTime()) : AsValue(ParseDateTime(plain));
    case FieldType::kBoolean:
      if (plain == "是" || plain == "否" || plain.isEmpty()) return Value(plain == "是");
      return std::nullopt;
    // Bytes cannot be typed: only an empty text is taken, as NULL.
    default:
      return plain.isEmpty() ? std::optional(Value()) : std::nullopt;
  }
}

}  // namespace quorvane
