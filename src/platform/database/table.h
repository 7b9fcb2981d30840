// A table declared as data: the source of its DDL, its cell formats and its allowed column names.
#pragma once

#include <QList>
#include <QStringList>

#include "platform/database/sql.h"

namespace quorvane {

struct Column {
  QString name;
  FieldType type = FieldType::kText;
  bool identity = false;  // numbered by the database in the order of entry
  bool hidden = false;
  bool key = false;   // the unique number by which the program names a row
  QString refers_to;  // the table whose key this column holds
  QString default_text;
  bool folded = false;  // also indexed on UPPER of it, for lookups in any case of its ASCII letters

  // Keys and references sort as written; all other texts sort by pinyin.
  bool IsCode() const { return key || !refers_to.isEmpty(); }
};

struct Index {
  QStringList columns;
  bool unique = false;
  // On UPPER of each column, so that a lookup that ignores the case of ASCII letters need not read every row.
  bool folded = false;
};

class Table {
 public:
  // A table that declares no identity column gets a hidden one. Keys and references are indexed anyway.
  Table(QString name, QList<Column> columns, QList<Index> indexes = {});

  const QString& Name() const { return name_; }
  // With the hidden column.
  const QList<Column>& AllColumns() const { return columns_; }
  // Without it, in table order.
  QStringList ColumnNames() const;
  const QList<Index>& Indexes() const { return indexes_; }

  // Null when the table has no such visible column.
  const Column* Find(const QString& column) const;
  // These three throw a Failure when there is no such column.
  const Column& Get(const QString& column) const;
  const Column& Identity() const;
  const Column& Key() const;

  // `table`.`column`, for a column that exists.
  Sql operator[](const QString& column) const;
  // For ORDER BY: the order of entry.
  Sql EntryOrder() const { return (*this)[Identity().name]; }

 private:
  QString name_;
  QList<Column> columns_;
  QList<Index> indexes_;
};

}  // namespace quorvane
