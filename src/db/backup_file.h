// The format of a backup file, which is the same whichever engine the rows came from.
//
//   file  = signature, block with the schema version, blocks of rows, empty block
//   block = length (4 bytes), content, checksum of this content and all before it
//   rows  = table name, number of columns, their names, then the values row by row
//   value = one byte for its kind, then the number, or the length and the UTF-16 text or the bytes
//
// Numbers are little-endian. A block holds about a megabyte, so neither side needs more memory for more data.
#pragma once

#include <QFile>

#include "db/schema.h"
#include "platform/new_file.h"

namespace quorvane::db {

class BackupWriter {
 public:
  explicit BackupWriter(const QString& path, int schema_version = kSchemaVersion);

  // The rows that follow are of this table and have these columns.
  void BeginTable(const Table& table, const QStringList& columns);
  void AddRow(std::span<const Value> cells);
  // Only now does the file appear.
  void Finish();

 private:
  void FlushRows();
  void WriteBlock(const QByteArray& content);

  NewFile file_;
  QByteArray checksum_;
  QByteArray heading_;
  QByteArray block_;
};

// Throws a Failure for a file that is foreign, of a newer version, cut short or damaged.
class BackupReader {
 public:
  struct Batch {
    const Table& table;
    Result rows;
  };

  explicit BackupReader(const QString& path);

  // Nothing at the end of the file.
  std::optional<Batch> Next();
  // Checks the rest of the file without decoding it.
  void SkipToEnd();
  int PercentRead() const { return static_cast<int>(100 * file_.pos() / file_.size()); }

 private:
  QByteArray ReadBlock();

  QFile file_;
  QByteArray checksum_;
};

}  // namespace quorvane::db
