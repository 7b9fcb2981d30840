/*
 * Builds numbers from a stem and a zero-filled sequence and finds free ones. A proposal goes one
 * past the highest key in text order; if that is taken, FreeNumber turns to FirstFreeSequence,
 * which searches by numeric sequence. Both rely on TakenBetween, which looks at the table's key
 * and at the columns that refer to it. Proposing takes no lock, so a number is settled only by
 * ClaimNumber or ClaimNumbers, inside the transaction that stores the row.
 */
#include "db/numbering.h"

#include <QSet>

#include <algorithm>

namespace quorvane::db {
namespace {

// A qint64 holds any 17 digits, with room left to add one and to stride upwards.
constexpr int kMostDigits = 17;

// Zero when the text is anything but digits.
qint64 SequenceOf(QStringView digits) {
  // toLongLong alone would also accept a sign or surrounding spaces. Empty text passes this test
  // and converts to zero.
  const bool plain = std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'9'; });
  return plain && digits.size() <= kMostDigits ? digits.toLongLong() : 0;
}

QString NumberAt(const NumberSeries& series, qint64 sequence) {
  // PadSequenceNumber adds one, hence the minus one: sequence 12 at width 4 becomes 0012.
  return PadSequenceNumber(series.stem, series.width, sequence - 1);
}

// The taken numbers that lie between the first and the last of `numbers`.
QSet<QString> TakenBetween(Connection& connection, const Table& table, const QStringList& numbers) {
  // One select for the key and one for each referring column. `numbers` must not be empty, and its
  // first must not sort after its last, or BETWEEN matches nothing.
  QList<Sql> selects;
  const auto ask = [&](const Table& holder, const QString& column) {
    selects << "SELECT " + holder[column] + " FROM " + Name(holder.Name()) + " WHERE " + holder[column] +
                   " BETWEEN " + Bound(numbers.first()) + " AND " + Bound(numbers.last());
  };
  ask(table, table.Key().name);
  for (const Table* other : AllTables()) {
    for (const Column& column : other->AllColumns()) {
      if (column.refers_to == table.Name()) ask(*other, column.name);
    }
  }
  const QStringList taken = connection.Read({Joined(selects, " UNION "), {{"编号"}}}).Texts();
  return {taken.begin(), taken.end()};
}

// The highest sequence that has exactly that many digits, found in the index on the key's length and text.
qint64 HighestSequence(Connection& connection, const NumberSeries& series, int digits) {
  const QString key = series.table.Key().name;
  const Sql column = series.table[key];
  // An exclusive bound that sorts directly after the highest candidate: with four digits, 99990
  // follows 9999.
  QString below = series.stem + QString(digits, u'9') + u'0';
  while (true) {
    const QString number =
        connection
            .ReadValue(Select(series.table)
                           .Columns({key})
                           .Where(Equals("LENGTH(" + column + ")", series.stem.toUcs4().size() + digits))
                           .Where(column + " >= " + Bound(series.stem + QString(digits, u'0')))
                           .Where(column + " < " + Bound(below))
                           .OrderBy(key, Direction::kDescending)
                           .Limit(1))
            .Text();
    // A key ending in 12A4 has the right length and sorts between 0000 and 9999 but is no
    // sequence. It reads as zero, and the search resumes below it.
    const qint64 sequence = SequenceOf(number.mid(series.stem.size()));
    if (number.isEmpty() || sequence > 0) return sequence;
    below = number;
  }
}

qint64 FirstFreeSequence(Connection& connection, const NumberSeries& series) {
  qint64 highest = 0;
  // A longer sequence belongs to the series only when the shorter ones have run out.
  for (int digits = std::clamp(series.width, 1, kMostDigits); digits <= kMostDigits; ++digits) {
    highest = std::max(highest, HighestSequence(connection, series, digits));
    // With width 4 and 9999 in use, the next is 10000, so the keys with five digits must be looked
    // at too.
    if (QString::number(highest + 1).size() <= digits) break;
  }
  // Beyond it may lie a long run of removed numbers that are still referred to: stride over it, then halve.
  const auto taken = [&](qint64 sequence) {
    return IsNumberTaken(connection, series.table, NumberAt(series, sequence));
  };
  // Say 120 is the highest key and 121 to 126 are still referred to. The strides test 121, 122,
  // 124 and 128; the halving then tests 126 and 127 and ends with 127.
  qint64 free = highest + 1;
  for (qint64 stride = 1; taken(free); stride *= 2) {
    highest = free;
    free += stride;
  }
  while (free - highest > 1) {
    const qint64 middle = highest + (free - highest) / 2;
    (taken(middle) ? highest : free) = middle;
  }
  return free;
}

}  // namespace

QString PadSequenceNumber(const QString& prefix, int width, qint64 last_number) {
  return prefix + QString::number(last_number + 1).rightJustified(width, u'0');
}

bool IsNumberTaken(Connection& connection, const Table& table, const QString& number) {
  return !TakenBetween(connection, table, {number}).isEmpty();
}

QString HighestNumber(Connection& connection, const Table& table, const Sql& scope) {
  const QString key = table.Key().name;
  return connection
      .ReadValue(Select(table).Columns({key}).Where(scope).OrderBy(key, Direction::kDescending).Limit(1))
      .Text();
}

QString FreeNumber(Connection& connection, const NumberSeries& series, const QString& proposal) {
  if (!proposal.isEmpty() && !IsNumberTaken(connection, series.table, proposal)) return proposal;
  return NumberAt(series, FirstFreeSequence(connection, series));
}

QString ProposeNumber(Connection& connection, const NumberSeries& series) {
  return ProposeNumberAfter(connection, series, HighestNumber(connection, series.table));
}

QString ProposeNumberAfter(Connection& connection, const NumberSeries& series, const QString& last) {
  // At width 4, HY2024050012 splits into HY202405 and 0012, so 0013 is proposed. A key of another
  // month, or one with a five-digit sequence, fails the stem comparison and leads to 0001, from
  // which FreeNumber moves on if it is taken.
  const QString tail = last.right(series.width);
  const qint64 sequence = last.chopped(tail.size()) == series.stem ? SequenceOf(tail) : 0;
  return FreeNumber(connection, series, PadSequenceNumber(series.stem, series.width, sequence));
}

QString ClaimNumber(Transaction& transaction, const NumberSeries& series, const QString& proposal) {
  // Locked before the check, so that no other writer can store the number between the check and
  // the insert.
  transaction.Lock(series.table);
  return FreeNumber(transaction.Database(), series, proposal);
}

QStringList ClaimNumbers(Transaction& transaction, const NumberSeries& series, qsizetype count) {
  transaction.Lock(series.table);
  QStringList claimed;
  for (qint64 next = FirstFreeSequence(transaction.Database(), series); claimed.size() < count;) {
    // A run of one length, so that its first and last numbers bound it in text order.
    QStringList run = {NumberAt(series, next++)};
    // At width 4 the length test puts 9999 and 10000 into separate runs, because 10000 sorts
    // before 9999 as text.
    while (claimed.size() + run.size() < count && NumberAt(series, next).size() == run.first().size()) {
      run << NumberAt(series, next++);
    }
    const QSet<QString> taken = TakenBetween(transaction.Database(), series.table, run);
    run.removeIf([&](const QString& number) { return taken.contains(number); });
    claimed += run;
  }
  return claimed;
}

QString NumberingRule::Stem(QDate day) const {
  if (date_part == "无") return prefix;
  if (date_part == "年度") return prefix + day.toString("yyyy");
  if (date_part == "年月") return prefix + day.toString("yyyyMM");
  if (date_part == "年月日") return prefix + day.toString("yyyyMMdd");
  return {};
}

NumberingRule LoadNumberingRule(Connection& connection, const QString& rule_name) {
  const auto rule = connection.ReadRow(Select(kNumberingRules).AllColumns().Where("规则名称", rule_name));
  if (!rule) throw Failure(QString("数据自动编号规则表中没有“%1”的规则。").arg(rule_name));
  // The clamp keeps a stored width within kMostDigits, and so within an int, before the cast.
  return {(*rule)["编号前缀"].Text(), (*rule)["前缀附加"].Text(),
          static_cast<int>(std::clamp<qint64>((*rule)["编号位数"].Integer(), 0, kMostDigits))};
}

QString NextMemberNumber(Connection& connection, const NumberingRule& rule, QDate today) {
  return ProposeNumber(connection, rule.Series(kMembers, today));
}

}  // namespace quorvane::db
