// GoogleTest, taught to show our types.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "platform/database/value.h"
#include "platform/failure.h"

// PrintTo for these two stays in the global namespace, where QString and QDate live, because
// GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QDate& date, std::ostream* out) { PrintTo(date.toString(Qt::ISODate), out); }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace quorvane {

inline void PrintTo(Decimal number, std::ostream* out) { *out << number.Text(); }
inline void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.IsNull() ? "NULL" : value.Text());
}

// A raw literal operator: 12.50_d hands over the characters "12.50" as written, so no binary
// floating point comes between.
inline Decimal operator""_d(const char* digits) { return Decimal::Parse(QString(digits)).value(); }

MATCHER_P(HasText, part, "") { return arg.contains(QString(part)); }

}  // namespace quorvane
