// SQL text with its bound values, and the pieces that conditions are put together from.
//
// The text is the same for every engine: names stand in `backticks` and values are question marks.
#pragma once

#include <QList>
#include <QString>

#include "platform/database/result.h"

namespace quorvane {

struct Sql {
  Sql() = default;
  Sql(const char* literal) : text(literal) {}
  // Explicit, so that a text from outside cannot turn into SQL unnoticed.
  explicit Sql(QString statement, QList<Value> bound = {})
      : text(std::move(statement)), values(std::move(bound)) {}

  bool IsEmpty() const { return text.isEmpty(); }
  Sql& operator+=(const Sql& more);
  friend Sql operator+(Sql left, const Sql& right) { return left += right; }

  QString text;
  QList<Value> values;
};

// A statement that gives rows, with the name and type of each field. The engines' own ideas of names and
// types differ, so they are never asked.
struct Query {
  Sql sql;
  QList<Field> fields;
};

Sql Name(const QString& name);
Sql Bound(Value value);
// Leaves out empty parts.
Sql Joined(const QList<Sql>& parts, const char* separator);

Sql Equals(const Sql& expression, Value value);
Sql In(const Sql& expression, const QStringList& texts);
// The days `first` to `last`, both whole, for a date or a date and time.
Sql WithinDays(const Sql& expression, QDate first, QDate last);
// For ORDER BY.
Sql ByPinyin(const Sql& text_expression);
// The sum of a money column with each amount rounded to the fen before it is added, as it is shown. Amounts
// stored with parts of a fen then give the same total in every grouping, equal to the sum of those shown.
Sql SumOfMoney(const Sql& column);

// Brackets each character that has a meaning in a pattern: 50%_off becomes 50[%][_]off.
QString EscapeLikeKeyword(const QString& keyword);
// In the pattern "%" is any text, "_" any character and "[x]" the character x itself. ASCII case is ignored.
Sql Like(const Sql& expression, const QString& pattern);
// The text holds `keyword`, taken literally.
Sql Contains(const Sql& expression, const QString& keyword);

}  // namespace quorvane
