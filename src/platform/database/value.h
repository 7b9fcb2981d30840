// One typed value, as it is bound to a statement or read from a result.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>

#include "platform/decimal.h"

namespace quorvane {

// kNumber and kMoney are both exact decimals; they differ in how they are shown.
enum class FieldType { kText, kInteger, kNumber, kMoney, kDate, kDateTime, kBoolean, kBytes };

inline bool IsNumeric(FieldType type) {
  return type == FieldType::kInteger || type == FieldType::kNumber || type == FieldType::kMoney;
}
inline bool IsTemporal(FieldType type) { return type == FieldType::kDate || type == FieldType::kDateTime; }

// What a wall clock showed. It has no zone, so it reads the same on every workstation.
struct Timestamp {
  QDate date;
  QTime time;
  bool operator==(const Timestamp&) const = default;
};

// NULL reads as the zero of whatever type is asked for.
class Value {
 public:
  using Variant = std::variant<std::monostate, QString, qint64, Decimal, bool, QDate, Timestamp, QByteArray>;

  Value() = default;
  Value(QString text) : data_(std::move(text)) {}
  Value(const char* text) : data_(QString(text)) {}
  Value(int number) : data_(qint64{number}) {}
  Value(qint64 number) : data_(number) {}
  Value(Decimal number) : data_(number) {}
  Value(double) = delete;
  Value(bool truth) : data_(truth) {}
  // An invalid date becomes the empty date.
  Value(QDate date);
  Value(const QDateTime& moment);
  Value(Timestamp moment) : data_(moment) {}
  Value(QByteArray bytes) : data_(std::move(bytes)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  const Variant& Data() const { return data_; }

  // Any value as plain text: 1234.5, 2016-05-03, 2016-05-03 09:05:00. The empty date gives no text.
  QString Text() const;
  qint64 Integer() const;
  Decimal Number() const;
  bool Boolean() const;
  // Invalid for the empty date.
  QDate Date() const;
  QDateTime DateTime() const;
  QByteArray Bytes() const;

  bool operator==(const Value&) const = default;

 private:
  Variant data_;
};

// The value as a column of that type must get it: a whole number becomes a decimal where the column holds
// decimals, and a day its midnight where it holds times.
Value StoredAs(const Value& value, FieldType type);

// What a computation that needs a date gives for a value that holds the stored text in its place, because no
// date could be read from it; nothing for a date or the empty date.
std::optional<QString> NotADate(const Value& value);

// The value as a grid or a printed list shows it in a column of that type.
QString DisplayText(const Value& value, FieldType type);

// The value that a typed or imported text means in a column of that type. An empty text is the empty
// text, zero or the empty date; a text that the type cannot take gives nothing.
std::optional<Value> ParseValue(const QString& text, FieldType type);

}  // namespace quorvane

Q_DECLARE_TYPEINFO(quorvane::Value, Q_RELOCATABLE_TYPE);
