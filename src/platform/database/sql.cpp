/*
 * Puts statements together from pieces whose text and bound values are always appended together,
 * so that the question marks and the values stay in the same order. Values enter through Bound and
 * names through Name; the other functions combine such pieces into conditions.
 */
#include "platform/database/sql.h"

#include "platform/database/dialect.h"
#include "platform/failure.h"

namespace quorvane {

Sql& Sql::operator+=(const Sql& more) {
  text += more.text;
  values += more.values;
  return *this;
}

Sql Name(const QString& name) {
  // A quote would end the name early, and a question mark would be taken for the place of a value.
  if (name.contains(u'`') || name.contains(u'"') || name.contains(u'?')) {
    throw Failure(QString("“%1”不是有效的名称。").arg(name));
  }
  return Sql(u'`' + name + u'`');
}

Sql Bound(Value value) { return Sql("?", {std::move(value)}); }

Sql Joined(const QList<Sql>& parts, const char* separator) {
  Sql joined;
  for (const Sql& part : parts) {
    if (part.IsEmpty()) continue;
    if (!joined.IsEmpty()) joined += separator;
    joined += part;
  }
  return joined;
}

Sql Equals(const Sql& expression, Value value) { return expression + " = " + Bound(std::move(value)); }

Sql In(const Sql& expression, const QStringList& texts) {
  // An empty list in brackets is no valid SQL; this condition matches no row, as an empty list
  // should.
  if (texts.isEmpty()) return "1 = 0";
  QList<Sql> items;
  for (const QString& text : texts) items << Bound(text);
  return expression + " IN (" + Joined(items, ", ") + ")";
}

// For 3 to 5 May the bounds are >= 3 May and < 6 May, which takes in 23:59 on the 5th.
Sql WithinDays(const Sql& expression, QDate first, QDate last) {
  return expression + " >= " + Bound(first) + " AND " + expression + " < " + Bound(last.addDays(1));
}

Sql ByPinyin(const Sql& text_expression) { return text_expression + " COLLATE pinyin"; }

Sql SumOfMoney(const Sql& column) {
  if (column.text.contains(u'(') || column.text.contains(u')')) throw Failure("只能合计一列金额。");
  return "SUM(" + Sql(kRoundedToFen) + "(" + column + "))";
}

QString EscapeLikeKeyword(const QString& keyword) {
  QString escaped;
  for (const QChar character : keyword) {
    escaped += QStringView(u"[%_^").contains(character) ? QString("[%1]").arg(character) : QString(character);
  }
  return escaped;
}

// Rewrites the bracket form with "!" as escape character: 50[%]!A becomes 50!%!!a, compared with
// LOWER of the expression.
Sql Like(const Sql& expression, const QString& pattern) {
  QString translated;
  bool has_letters = false;
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    const bool bracketed = pattern[at] == u'[' && at + 2 < pattern.size() && pattern[at + 2] == u']';
    const QChar character = pattern[bracketed ? at + 1 : at];
    // Only ASCII is folded, as SQLite's LOWER does; other letters lowered here would no longer
    // match the stored text.
    const bool letter = character.unicode() < 0x80 && character.isLetter();
    if (bracketed || character == u'!') translated += u'!';
    translated += letter ? character.toLower() : character;
    has_letters |= letter;
    if (bracketed) at += 2;
  }
  // Folding every stored text costs time, and most keywords are Chinese.
  return (has_letters ? "LOWER(" + expression + ")" : expression) + " LIKE " + Bound(translated) +
         " ESCAPE '!'";
}

Sql Contains(const Sql& expression, const QString& keyword) {
  return Like(expression, u'%' + EscapeLikeKeyword(keyword) + u'%');
}

}  // namespace quorvane
