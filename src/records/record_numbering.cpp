#include "records/record_numbering.h"

namespace quorvane::records {

db::NumberSeries RecordNumbering::Series(const Table& table, const QString& member, QDate today) const {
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

}  // namespace quorvane::records
