// Reading and writing the records of one kind.
#pragma once

#include "records/record_kind.h"

namespace quorvane::records {

// Throws a Failure when the record is gone.
Row ReadRecord(Connection& connection, const Table& table, const QString& member, const QString& number);

class RecordStore {
 public:
  RecordStore(Connection& connection, const RecordKind& kind) : connection_(connection), kind_(kind) {}

  Query List(const QString& member) const;

  // Gives the number under which the record was stored: `proposal`, unless that has been taken.
  QString Add(const QString& member, const QString& proposal, Assignments values, QDate today) const;
  // One record with the same values for each member, numbered in their order; all of them or none.
  void AddForAll(const QStringList& members, const Assignments& values, QDate today) const;
  void Change(const QString& member, const QString& number, const Assignments& values) const;
  void Remove(const QString& member, const QString& number) const;

 private:
  Connection& connection_;
  const RecordKind& kind_;
};

}  // namespace quorvane::records
