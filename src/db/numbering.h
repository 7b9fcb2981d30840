// The numbers that name members, payments and records: proposed by a rule, and never stored twice.
#pragma once

#include "db/schema.h"

namespace quorvane::db {

// `prefix` and `last_number` + 1, filled with zeros to `width` digits but never cut.
QString PadSequenceNumber(const QString& prefix, int width, qint64 last_number);

// The keys of a table that consist of one stem and a sequence.
struct NumberSeries {
  const Table& table;
  QString stem;
  int width;
};

// A number is taken while its table, or any table that refers to that one, holds it.
bool IsNumberTaken(Connection& connection, const Table& table, const QString& number);

// The highest key in text order among the rows that meet `scope`; empty when there is none.
QString HighestNumber(Connection& connection, const Table& table, const Sql& scope = {});

// `proposal` if it is free, and else a free number after the highest of the series.
QString FreeNumber(Connection& connection, const NumberSeries& series, const QString& proposal = {});

// The number to show for a new row: the one after the table's highest key if that key belongs to the
// series, and else the first of the series, or a free one where that is taken. Nothing is reserved.
QString ProposeNumber(Connection& connection, const NumberSeries& series);

// The same, going on from `last` in place of the highest key.
QString ProposeNumberAfter(Connection& connection, const NumberSeries& series, const QString& last);

// FreeNumber, kept free until the transaction ends: call it where the row is stored.
QString ClaimNumber(Transaction& transaction, const NumberSeries& series, const QString& proposal = {});
// That many free numbers, ascending from the highest of the series.
QStringList ClaimNumbers(Transaction& transaction, const NumberSeries& series, qsizetype count);

// A row of 数据自动编号规则表.
struct NumberingRule {
  QString prefix;
  QString date_part;
  int width = 0;

  QString Stem(QDate day) const;
  NumberSeries Series(const Table& table, QDate day) const { return {table, Stem(day), width}; }
};

// Throws a Failure when there is no such rule.
NumberingRule LoadNumberingRule(Connection& connection, const QString& rule_name);

QString NextMemberNumber(Connection& connection, const NumberingRule& rule, QDate today);

}  // namespace quorvane::db
