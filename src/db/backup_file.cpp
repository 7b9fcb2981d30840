/*
 * Turns rows into checksummed blocks of bytes and back. Encoder and Decoder mirror each other
 * value by value, so a change to one needs the same change in the other. BackupWriter gathers
 * encoded rows in block_ and writes them out when the block is full, the table changes or the file
 * is finished. BackupReader takes one block at a time, checks it and only then decodes it. Writer
 * and reader each carry a running checksum from block to block, so blocks must be read in the
 * order in which they were written.
 */
#include "db/backup_file.h"

#include <QtEndian>

#include "platform/cipher.h"

namespace quorvane::db {
namespace {

constexpr QByteArrayView kSignature = "Quorvane backup 1\n";
constexpr qsizetype kBlockSize = 1 << 20;

// These numbers are in every backup ever made.
enum Kind : quint8 { kNull, kText, kInteger, kDecimal, kBoolean, kDate, kTimestamp, kBytes };

void RequireIntact(bool intact) {
  if (!intact) throw Failure("备份文件不完整或已损坏。");
}

class Encoder {
 public:
  explicit Encoder(QByteArray& bytes) : bytes_(bytes) {}

  // The width in the file is that of the type, so callers name the type wherever the argument has
  // another one, such as a qsizetype.
  template <class Number>
  void Put(Number number) {
    qToLittleEndian(number, Extend(sizeof number));
  }
  // The length counts UTF-16 units, not bytes: a text of two units takes 4 + 2 * 2 = 8 bytes.
  void PutText(const QString& text) {
    Put<quint32>(text.size());
    qToLittleEndian<quint16>(text.constData(), text.size(), Extend(2 * text.size()));
  }
  // std::visit picks the operator() below by the type that the value holds; a new type in Value
  // needs an overload here, a Kind and a case in TakeValue.
  void PutValue(const Value& value) { std::visit(*this, value.Data()); }

  void operator()(std::monostate) { Put<quint8>(kNull); }
  void operator()(const QString& text) {
    Put<quint8>(kText);
    PutText(text);
  }
  void operator()(qint64 number) { PutAs<qint64>(kInteger, number); }
  void operator()(Decimal number) { PutAs<qint64>(kDecimal, number.Millionths()); }
  void operator()(bool truth) { PutAs<quint8>(kBoolean, truth); }
  void operator()(QDate day) { PutAs<qint32>(kDate, day.toJulianDay()); }
  void operator()(Timestamp moment) {
    // A timestamp has one kind byte and then two numbers, so the second goes in by a plain Put.
    PutAs<qint32>(kTimestamp, moment.date.toJulianDay());
    Put<qint32>(moment.time.msecsSinceStartOfDay());
  }
  void operator()(const QByteArray& bytes) {
    PutAs<quint32>(kBytes, bytes.size());
    bytes_ += bytes;
  }

 private:
  template <class Number>
  void PutAs(Kind kind, Number number) {
    Put<quint8>(kind);
    Put(number);
  }
  // The pointer holds only until the bytes grow again, so it must be filled at once.
  char* Extend(qsizetype size) {
    bytes_.resize(bytes_.size() + size);
    return bytes_.data() + bytes_.size() - size;
  }

  QByteArray& bytes_;
};

class Decoder {
 public:
  explicit Decoder(QByteArray bytes) : bytes_(std::move(bytes)) {}

  bool AtEnd() const { return position_ == bytes_.size(); }

  template <class Number>
  Number Take() {
    return qFromLittleEndian<Number>(Advance(sizeof(Number)));
  }
  QString TakeText() {
    const qsizetype size = Take<quint32>();
    const char* source = Advance(2 * size);
    if (size == 0) return {};
    QString text(size, Qt::Uninitialized);
    qFromLittleEndian<quint16>(source, size, text.data());
    return text;
  }
  Value TakeValue() {
    switch (Take<quint8>()) {
      case kNull:
        return {};
      case kText:
        return TakeText();
      case kInteger:
        return Take<qint64>();
      case kDecimal:
        return Decimal::FromMillionths(Take<qint64>());
      case kBoolean:
        return Take<quint8>() != 0;
      case kDate:
        return QDate::fromJulianDay(Take<qint32>());
      case kTimestamp:
        return Timestamp{QDate::fromJulianDay(Take<qint32>()),
                         QTime::fromMSecsSinceStartOfDay(Take<qint32>())};
      case kBytes: {
        const qsizetype size = Take<quint32>();
        return QByteArray(Advance(size), size);
      }
    }
    // Reached when the kind byte is none of those above. Without a known kind the length of the
    // value is unknown too, so decoding cannot go on.
    throw Failure("备份文件中有无法识别的数据。");
  }

 private:
  const char* Advance(qsizetype size) {
    // Compares with what is left instead of adding to the position, so a huge length cannot
    // overflow the sum. Every Take passes through here, which keeps reads within the block.
    RequireIntact(size <= bytes_.size() - position_);
    return bytes_.constData() + std::exchange(position_, position_ + size);
  }

  QByteArray bytes_;
  qsizetype position_ = 0;
};

QByteArray Encoded(quint32 number) {
  QByteArray bytes;
  Encoder(bytes).Put(number);
  return bytes;
}

const Table& TableNamed(const QString& name) {
  const auto found = std::ranges::find(AllTables(), name, &Table::Name);
  if (found == AllTables().end()) throw Failure(QString("备份文件中有无法识别的表“%1”。").arg(name));
  return **found;
}

}  // namespace

BackupWriter::BackupWriter(const QString& path, int schema_version) : file_(path) {
  file_.Write(kSignature.toByteArray());
  WriteBlock(Encoded(schema_version));
}

void BackupWriter::BeginTable(const Table& table, const QStringList& columns) {
  // Rows still waiting stand under the former table's heading; without this the new table's rows
  // would be added to them.
  FlushRows();
  heading_.clear();
  Encoder encoder(heading_);
  encoder.PutText(table.Name());
  encoder.Put<quint32>(columns.size());
  for (const QString& column : columns) encoder.PutText(column);
}

void BackupWriter::AddRow(std::span<const Value> cells) {
  // Each block repeats the heading, so the reader can decode it without the blocks before. A table
  // without rows leaves no block at all.
  if (block_.isEmpty()) block_.append(heading_.constData(), heading_.size());
  Encoder encoder(block_);
  for (const Value& cell : cells) encoder.PutValue(cell);
  // Tested after a whole row, so a row is never split between blocks, and a block may exceed the
  // limit by part of its last row.
  if (block_.size() >= kBlockSize) FlushRows();
}

void BackupWriter::Finish() {
  FlushRows();
  // The empty block marks the end. FlushRows skips empty content, so no block of rows can be
  // mistaken for it.
  WriteBlock({});
  file_.Publish();
}

void BackupWriter::FlushRows() {
  if (block_.isEmpty()) return;
  WriteBlock(block_);
  block_.resize(0);
}

void BackupWriter::WriteBlock(const QByteArray& content) {
  checksum_ = Checksum(content, checksum_);
  file_.Write(Encoded(content.size()));
  file_.Write(content);
  file_.Write(checksum_);
}

BackupReader::BackupReader(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::ReadOnly)) {
    throw Failure(QString("无法打开备份文件 %1：%2").arg(path, file_.errorString()));
  }
  if (file_.read(kSignature.size()) != kSignature) throw Failure("该文件不是 Quorvane 的备份文件。");
  // Backups of the same or an older schema version are let through.
  if (Decoder(ReadBlock()).Take<quint32>() > kSchemaVersion) {
    throw Failure("该备份由更新版本的 Quorvane 生成，请先升级本程序。");
  }
}

std::optional<BackupReader::Batch> BackupReader::Next() {
  Decoder decoder(ReadBlock());
  if (decoder.AtEnd()) return std::nullopt;
  const Table& table = TableNamed(decoder.TakeText());
  QList<Field> fields;
  for (auto count = decoder.Take<quint32>(); count > 0; --count) {
    const Column& column = table.Get(decoder.TakeText());
    fields << Field{column.name, column.type};
  }
  // With no columns the loop below would take nothing from the block and never reach its end.
  RequireIntact(!fields.isEmpty());

  Result rows(fields);
  std::vector<Value> cells(fields.size());
  while (!decoder.AtEnd()) {
    for (Value& cell : cells) cell = decoder.TakeValue();
    rows.TakeRow(cells);
  }
  return Batch{table, rows};
}

void BackupReader::SkipToEnd() {
  while (!ReadBlock().isEmpty()) {
  }
  // Bytes after the empty block count as damage too.
  RequireIntact(file_.atEnd());
}

QByteArray BackupReader::ReadBlock() {
  // At a file cut short, read gives fewer than four bytes, and Take then throws.
  const qint64 size = Decoder(file_.read(sizeof(quint32))).Take<quint32>();
  // A damaged length is refused before memory is taken for it.
  RequireIntact(size <= file_.size() - file_.pos());
  const QByteArray content = file_.read(size);
  // Must be chained just as in WriteBlock: a block left out or moved then fails the comparison,
  // even if its own content is whole.
  checksum_ = Checksum(content, checksum_);
  RequireIntact(file_.read(kChecksumSize) == checksum_);
  return content;
}

}  // namespace quorvane::db
