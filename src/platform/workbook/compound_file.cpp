/*
 * Joins streams that lie scattered over a file's sectors by following links in an allocation
 * table. The constructor finds the sector size, then the table, then the directory; each step
 * needs the one before. Stream looks a name up in the directory and follows its chain. Small
 * streams use a finer layer of 64-byte sectors, with a table of its own, that is itself stored in
 * ordinary chains.
 */
#include "platform/workbook/compound_file.h"

#include <QSet>

namespace quorvane {
namespace {

// Places in the header.
constexpr int kSectorShift = 30;
constexpr int kTableSectorCount = 44;
constexpr int kDirectoryStart = 48;
constexpr int kSmallStreamLimit = 56;
constexpr int kSmallTableStart = 60;
constexpr int kTableListStart = 68;
constexpr int kTableList = 76;
constexpr int kHeaderSize = 512;

// Places in an entry of the directory.
constexpr int kNameSize = 64;
constexpr int kLeftSibling = 68;
constexpr int kRightSibling = 72;
constexpr int kChild = 76;
constexpr int kFirstSector = 116;
constexpr int kStreamSize = 120;
constexpr int kEntrySize = 128;

constexpr int kSmallSectorSize = 64;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoEntry = 0xFFFFFFFF;

quint32 WordAt(QByteArrayView bytes, qint64 offset) { return LittleEndianAt<quint32>(bytes, offset); }

// Some programs do not pad the last sector.
QByteArrayView SectorOf(QByteArrayView sectors, int size, quint32 number) {
  // The product is taken in 64 bits, since a damaged sector number could overflow 32.
  const qint64 start = qint64{number} * size;
  RequireSound(start < sectors.size(), "数据不完整。");
  return sectors.sliced(start, std::min<qint64>(size, sectors.size() - start));
}

QByteArray Follow(QByteArrayView sectors, int size, QByteArrayView table, quint32 first) {
  QByteArray content;
  // The table's word at a sector's number is the sector after it: from 5, with 6 at place 5 and
  // the end mark at place 6, sectors 5 and 6 are read.
  for (quint32 sector = first; sector != kEndOfChain; sector = WordAt(table, qint64{sector} * 4)) {
    content.append(SectorOf(sectors, size, sector));
    // A chain longer than all sectors together has visited one twice. Each step adds at least a
    // byte, so a circle is sure to end here.
    RequireSound(content.size() <= sectors.size(), "扇区链构成循环。");
  }
  return content;
}

}  // namespace

CompoundFile::CompoundFile(QByteArray file) : file_(std::move(file)) {
  const int shift = LittleEndianAt<quint16>(file_, kSectorShift);
  // The header fills the first sector, so the file must be longer than that. This also keeps the
  // fixed places in the header within the bytes.
  RequireSound((shift == 9 || shift == 12) && file_.size() > 1 << shift, "文件头无效。");
  sector_size_ = 1 << shift;
  ReadAllocationTable();
  ReadDirectory();
}

QByteArray CompoundFile::Stream(const QString& name) const {
  // Ask Has first: a missing name is not reported but looked up as an empty extent at sector 0.
  const Extent extent = streams_.value(name.toLower());
  QByteArray content = extent.size >= WordAt(file_, kSmallStreamLimit)
                           ? Chain(extent.first_sector)
                           : Follow(Chain(small_streams_.first_sector), kSmallSectorSize,
                                    Chain(WordAt(file_, kSmallTableStart)), extent.first_sector);
  // Chains come in whole sectors: a small stream of 100 bytes arrives as 128 and is cut back.
  RequireSound(content.size() >= extent.size, "数据不完整。");
  content.truncate(extent.size);
  return content;
}

QByteArray CompoundFile::Chain(quint32 first_sector) const {
  return Follow(Sectors(), sector_size_, allocation_table_, first_sector);
}

void CompoundFile::ReadAllocationTable() {
  const qint64 count = WordAt(file_, kTableSectorCount);
  RequireSound(count <= file_.size() / sector_size_, "文件头无效。");
  // The list of the table's sectors begins in the header and goes on in sectors that end with a link.
  QByteArray list = file_.sliced(kTableList, kHeaderSize - kTableList);
  // The header lists 109 sectors. Each further round adds a whole sector less its link, so even
  // links in a circle end once the count is reached.
  for (quint32 next = WordAt(file_, kTableListStart); list.size() < count * 4;) {
    const QByteArrayView sector = SectorOf(Sectors(), sector_size_, next);
    next = WordAt(sector, sector_size_ - 4);
    list.append(sector.chopped(4));
  }
  for (qint64 index = 0; index < count; ++index) {
    allocation_table_.append(SectorOf(Sectors(), sector_size_, WordAt(list, index * 4)));
  }
}

void CompoundFile::ReadDirectory() {
  const QByteArray directory = Chain(WordAt(file_, kDirectoryStart));
  const auto extent_of = [](QByteArrayView entry) {
    return Extent{WordAt(entry, kFirstSector), WordAt(entry, kStreamSize)};
  };
  // The first entry is the root, whose own extent holds the small streams.
  small_streams_ = extent_of(directory);
  // Starting with the mark for no entry lets one test drop absent siblings and stop circles.
  QSet<quint32> seen{kNoEntry};
  for (QList<quint32> waiting{WordAt(directory, kChild)}; !waiting.isEmpty();) {
    const quint32 number = waiting.takeLast();
    if (seen.contains(number)) continue;
    seen << number;
    const QByteArrayView entry = SectorOf(directory, kEntrySize, number);
    QString name;
    // The size is in bytes and includes a closing zero character. A size of 0 gives -2 and so an
    // empty name.
    const int name_end = std::min<int>(LittleEndianAt<quint16>(entry, kNameSize), kNameSize) - 2;
    for (int at = 0; at < name_end; at += 2) name += QChar(LittleEndianAt<quint16>(entry, at));
    streams_.insert(name.toLower(), extent_of(entry));
    waiting << WordAt(entry, kLeftSibling) << WordAt(entry, kRightSibling);
  }
}

}  // namespace quorvane
