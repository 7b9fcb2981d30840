// The container of .xls files and of encrypted workbooks: named streams in chains of sectors.
#pragma once

#include <QHash>
#include <QtEndian>

#include "platform/workbook/workbook_source.h"

namespace quorvane {

// Throws a Failure when the bytes end too soon.
template <class Number>
Number LittleEndianAt(QByteArrayView bytes, qint64 offset) {
  RequireSound(offset >= 0 && offset + qint64{sizeof(Number)} <= bytes.size(), "数据不完整。");
  return qFromLittleEndian<Number>(bytes.data() + offset);
}

// Trusts no number in the file: damage throws a Failure.
class CompoundFile {
 public:
  static bool Recognises(const QByteArray& file) {
    return file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  }

  explicit CompoundFile(QByteArray file);

  // Of the top folder; the folders below hold embedded documents. Names match in any case.
  bool Has(const QString& name) const { return streams_.contains(name.toLower()); }
  QByteArray Stream(const QString& name) const;

 private:
  struct Extent {
    quint32 first_sector = 0;
    quint32 size = 0;
  };

  QByteArrayView Sectors() const { return QByteArrayView(file_).sliced(sector_size_); }
  QByteArray Chain(quint32 first_sector) const;
  void ReadAllocationTable();
  void ReadDirectory();

  QByteArray file_;
  int sector_size_ = 0;
  QByteArray allocation_table_;
  Extent small_streams_;
  QHash<QString, Extent> streams_;
};

}  // namespace quorvane
