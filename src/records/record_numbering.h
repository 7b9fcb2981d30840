// The rules that give a new record its 记录编号.
#pragma once

#include "db/numbering.h"

namespace quorvane::records {

struct RecordNumbering {
  enum class Stem { kYear, kMember };
  // Whose highest number a member's new record continues.
  enum class Scope { kMember, kTable };

  db::NumberSeries Series(const Table& table, const QString& member, QDate today) const;
  // A free number to show for a new record. Nothing is reserved.
  QString Propose(Connection& connection, const Table& table, const QString& member, QDate today) const;
  // A free number for each of the members, in their order, kept free until the transaction ends.
  QStringList ClaimForAll(Transaction& transaction, const Table& table, const QStringList& members,
                          QDate today) const;

  Stem stem = Stem::kYear;
  QString code;
  int width = 4;
  Scope scope = Scope::kTable;
};

// PX20260001: the sequence starts again each year.
inline RecordNumbering YearlyRecordNumber(const QString& prefix) { return {.code = prefix}; }

// HY2026050001JL01.
inline RecordNumbering MemberRecordNumber(const QString& code, int width, RecordNumbering::Scope scope) {
  return {RecordNumbering::Stem::kMember, code, width, scope};
}

}  // namespace quorvane::records
