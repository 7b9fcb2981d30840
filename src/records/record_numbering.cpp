/*
 * Gives new records their numbers, from a series per year or per member. Yearly numbers are left
 * to the functions in db; member numbers continue from the highest one in the scope and pass over
 * those in use. Propose reserves nothing, while ClaimForAll works under a table lock and numbers a
 * whole batch.
 */
#include "records/record_numbering.h"

#include <QSet>

namespace quorvane::records {
namespace {

// The numbers of each member's records.
QHash<QString, QSet<QString>> NumbersOf(Connection& connection, const Table& table,
                                        const QStringList& members) {
  // Keeps each IN list short: 600 members are read in groups of 250, 250 and 100.
  constexpr qsizetype kGroup = 250;
  QHash<QString, QSet<QString>> numbers;
  for (qsizetype done = 0; done < members.size(); done += kGroup) {
    connection.ForEachRow(Select(table)
                              .Columns({"会员编号", "记录编号"})
                              .Where(In(table["会员编号"], members.mid(done, kGroup))),
                          [&](std::span<Value> row) { numbers[row[0].Text()] << row[1].Text(); });
  }
  return numbers;
}

}  // namespace

db::NumberSeries RecordNumbering::Series(const Table& table, const QString& member, QDate today) const {
  // With the code PX, 2026 gives the stem PX2026; with JL, member HY2026050001 gives
  // HY2026050001JL.
  return {table, stem == Stem::kYear ? code + today.toString("yyyy") : member + code, width};
}

QString RecordNumbering::Propose(Connection& connection, const Table& table, const QString& member,
                                 QDate today) const {
  const db::NumberSeries series = Series(table, member, today);
  if (stem == Stem::kYear) return db::ProposeNumber(connection, series);
  const Sql rows = scope == Scope::kMember ? Equals(table["会员编号"], member) : Sql();
  const qint64 last = db::HighestNumber(connection, table, rows).right(width).toUInt();
  return db::FreeNumber(connection, series, db::PadSequenceNumber(series.stem, width, last));
}

QStringList RecordNumbering::ClaimForAll(Transaction& transaction, const Table& table,
                                         const QStringList& members, QDate today) const {
  if (stem == Stem::kYear) return db::ClaimNumbers(transaction, Series(table, {}, today), members.size());

  // Must come before the numbers are read, or another workstation could take one between the
  // reading and the insert.
  transaction.Lock(table);
  const QHash<QString, QSet<QString>> taken = NumbersOf(transaction.Database(), table, members);
  QString highest_of_table = db::HighestNumber(transaction.Database(), table);
  QStringList claimed;
  for (const QString& member : members) {
    const QSet<QString> own = taken.value(member);
    const QString highest = scope == Scope::kTable ? highest_of_table
                            : own.isEmpty()        ? QString()
                                                   : *std::max_element(own.begin(), own.end());
    // A member without records in his own scope has an empty text here, which toUInt turns into 0.
    qint64 last = highest.right(width).toUInt();
    while (own.contains(db::PadSequenceNumber(member + code, width, last))) ++last;
    claimed << db::PadSequenceNumber(member + code, width, last);
    // With Scope::kTable the next member continues from this number if it sorts highest as text.
    highest_of_table = std::max(highest_of_table, claimed.last());
  }
  return claimed;
}

}  // namespace quorvane::records
