// Reads .xls: a stream of records, first those of the whole workbook and then those of each sheet.
#include <bit>
#include <cmath>

#include "platform/workbook/compound_file.h"

namespace quorvane {
namespace {

// Records of other types still come through Next(). The loops ignore them, and the next call steps
// over their data.
enum RecordType : quint16 {
  kFormula = 0x006,
  kEnd = 0x00A,
  kDateMode = 0x022,
  kPassword = 0x02F,
  kContinue = 0x03C,
  kSheetEntry = 0x085,
  kPackedNumbers = 0x0BD,
  kRichLabel = 0x0D6,
  kCellStyle = 0x0E0,
  kMergedCells = 0x0E5,
  kSharedStrings = 0x0FC,
  kSharedLabel = 0x0FD,
  kNumber = 0x203,
  kLabel = 0x204,
  kTruthOrError = 0x205,
  kFormulaText = 0x207,
  kPackedNumber = 0x27E,
  kFormat = 0x41E,
  kBegin = 0x809,
};

// Reads one record after the other, and each on into the records that continue it.
class Records {
 public:
  // Starts out as an empty record that ends at `start`, so the first Next() finds its header
  // there.
  Records(QByteArrayView stream, qint64 start) : stream_(stream), position_(start), end_(start) {}

  // Moves on from the end of the record, not from the position, so whatever was left unread is
  // dropped. The header is a type and a length of two bytes each: with one at 100 and a length of
  // 8, the data runs from 104 to 112.
  quint16 Next() {
    const auto type = LittleEndianAt<quint16>(stream_, end_);
    position_ = end_ + 4;
    end_ = position_ + LittleEndianAt<quint16>(stream_, end_ + 2);
    RequireSound(end_ <= stream_.size(), "数据不完整。");
    return type;
  }

  qint64 Position() const { return position_; }
  qint64 Left() const { return end_ - position_; }
  // Peeks at the type of the record that follows without moving to it.
  bool HasMore() const { return Left() > 0 || LittleEndianAt<quint16>(stream_, end_) == kContinue; }

  template <class Number>
  Number Take() {
    // Only an empty remainder leads on to the next record. Cutting the view at end_ keeps a number
    // from taking in bytes of the header that follows.
    if (Left() == 0) Continue();
    position_ += sizeof(Number);
    return LittleEndianAt<Number>(stream_.first(end_), position_ - qint64{sizeof(Number)});
  }

  // With 4 bytes left, Skip(10) uses those up, enters the continuation and skips 6 there. A skip
  // that ends exactly with the record does not open the next one.
  void Skip(qint64 count) {
    for (; count > Left(); Continue()) count -= Left();
    position_ += count;
  }

  // `Length` is the width of the character count: one byte for the names of sheets, two for other
  // texts.
  template <class Length = quint16>
  QString TakeText() {
    constexpr int kWide = 1, kPhonetic = 4, kRich = 8;
    const int length = Take<Length>();
    int flags = Take<quint8>();
    // The sizes of the extras stand before the characters, the extras themselves after them. Flags
    // of 9 mean wide characters and formatted runs; 3 runs of 4 bytes make a trailer of 12.
    qint64 trailer = flags & kRich ? Take<quint16>() * 4 : 0;
    if (flags & kPhonetic) trailer += Take<quint32>();
    QString text(length, Qt::Uninitialized);
    for (QChar& character : text) {
      // Each continuation says anew how wide its characters are.
      while (Left() == 0) flags = Take<quint8>();
      character = QChar(flags & kWide ? Take<quint16>() : quint16{Take<quint8>()});
    }
    // Without this the next text of the shared table would be read from the middle of this one's
    // trailer.
    Skip(trailer);
    return text;
  }

 private:
  void Continue() { RequireSound(Next() == kContinue, "记录不完整。"); }

  QByteArrayView stream_;
  qint64 position_;
  qint64 end_;
};

// A whole number or the top of a double in 30 bits, perhaps times 100.
double Unpacked(quint32 packed) {
  // Bit 1 marks a whole number, bit 0 a value to be divided by 100. So 49383, which is 12345 * 4 +
  // 3, gives 12345 and then 123.45. The cast to a signed type makes the shift keep a minus sign.
  const double number =
      packed & 2 ? static_cast<qint32>(packed) >> 2 : std::bit_cast<double>(quint64{packed & ~3U} << 32);
  return packed & 1 ? number / 100 : number;
}

// A code that is not in the table reads as #N/A.
Cell ErrorCell(int code) {
  static const QHash<int, QString> kTexts{{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"},
                                          {0x17, "#REF!"},  {0x1D, "#NAME?"},  {0x24, "#NUM!"}};
  return Cell(Cell::Error{kTexts.value(code, "#N/A")});
}

// The constructor reads what the sheets share; Read() then only looks things up in it, so sheets
// can be read in any order and more than once.
class XlsSource : public WorkbookSource {
 public:
  explicit XlsSource(QByteArray stream);

  QStringList SheetNames() const override { return names_; }
  Sheet Read(int index, const Progress& progress) const override;

 private:
  void ReadCells(quint16 type, Records& records, Sheet& sheet) const;
  Cell FormulaResult(Records& records, int style) const;
  // A style number beyond the list counts as no date, since value() then yields false.
  Cell NumberCell(double number, int style) const {
    RequireSound(std::isfinite(number), "数值无效。");
    return Cell(Cell::Number{number, date_styles_.value(style), epoch_});
  }

  QByteArray stream_;
  QStringList names_;
  // Offsets of the sheets' first records in the stream, in step with names_.
  QList<quint32> starts_;
  QStringList shared_strings_;
  // Indexed by the style number that a cell carries.
  QList<bool> date_styles_;
  Epoch epoch_ = Epoch::k1900;
};

XlsSource::XlsSource(QByteArray stream) : stream_(std::move(stream)) {
  constexpr quint16 kVersion = 0x600;
  Records records(stream_, 0);
  RequireSound(records.Next() == kBegin, "工作簿的开头无效。");
  if (records.Take<quint16>() != kVersion) throw Failure(kNotAWorkbook, "文件的格式过旧。");

  QHash<int, bool> own_formats;
  QList<int> style_formats;
  for (quint16 type = records.Next(); type != kEnd; type = records.Next()) {
    if (type == kPassword) throw Failure(kWorkbookEncrypted, {});
    if (type == kDateMode) {
      epoch_ = records.Take<quint16>() ? Epoch::k1904 : Epoch::k1900;
    } else if (type == kFormat) {
      const int id = records.Take<quint16>();
      own_formats[id] = IsDateFormat(id, records.TakeText());
    } else if (type == kCellStyle) {
      records.Skip(2);
      style_formats << records.Take<quint16>();
    } else if (type == kSheetEntry) {
      const auto start = records.Take<quint32>();
      records.Skip(1);
      const bool holds_cells = records.Take<quint8>() == 0;
      // Left out of both lists, so an index counts only the sheets that hold cells.
      if (!holds_cells) continue;
      starts_ << start;
      names_ << records.TakeText<quint8>();
    } else if (type == kSharedStrings) {
      records.Skip(4);
      // A count larger than the table ends with the data. A cell that refers to a text beyond it
      // fails in ReadCells().
      for (auto count = records.Take<quint32>(); count > 0 && records.HasMore(); --count) {
        shared_strings_ << records.TakeText();
        RequireSensibleSize(shared_strings_.size() <= kMaxCells);
      }
    }
  }
  // Waits for the end of the loop, so a format may come before or after the styles that use it. An
  // id without a format of its own is judged by its number alone.
  for (const int id : style_formats) date_styles_ << own_formats.value(id, IsDateFormat(id, {}));
}

Sheet XlsSource::Read(int index, const Progress& progress) const {
  const qint64 start = starts_[index];
  Records records(stream_, start);
  RequireSound(records.Next() == kBegin, "工作表的开头无效。");
  Sheet sheet;
  // A chart on the sheet lies one level deeper, with cells of its own.
  for (int depth = 1; depth > 0;) {
    const quint16 type = records.Next();
    // The sheet's own beginning is already read, hence the start at 1. A chart raises the depth to
    // 2 and its end brings it back; the end of the sheet makes it 0.
    depth += (type == kBegin) - (type == kEnd);
    if (depth == 1) ReadCells(type, records, sheet);
    // Measured against the rest of the stream, so a sheet with others after it finishes below 100.
    // The header read at `start` rules out a division by zero.
    progress(static_cast<int>((records.Position() - start) * 100 / (stream_.size() - start)));
  }
  return sheet;
}

void XlsSource::ReadCells(quint16 type, Records& records, Sheet& sheet) const {
  if (type == kMergedCells) {
    for (auto count = records.Take<quint16>(); count > 0 && records.Left() >= 8; --count) {
      // The file counts from 0 and the sheet from 1. The file also gives both rows before the
      // columns, so the values are taken in that order first and rearranged for Merge().
      const int first_row = records.Take<quint16>() + 1;
      const int last_row = records.Take<quint16>() + 1;
      const int first_column = records.Take<quint16>() + 1;
      sheet.Merge({first_row, first_column, last_row, records.Take<quint16>() + 1});
    }
    return;
  }
  static const QList<quint16> kCellTypes{kSharedLabel, kNumber,    kPackedNumber, kPackedNumbers,
                                         kLabel,       kRichLabel, kTruthOrError, kFormula};
  if (!kCellTypes.contains(type)) return;
  const int row = records.Take<quint16>() + 1;
  int column = records.Take<quint16>() + 1;
  if (type == kPackedNumber || type == kPackedNumbers) {
    // Each cell takes 6 bytes, and a record of several ends with 2 more for its last column. Three
    // cells leave 20 bytes here, then 14, 8 and 2, where the loop stops.
    while (records.Left() >= 6) {
      const int style = records.Take<quint16>();
      sheet.Set(row, column++, NumberCell(Unpacked(records.Take<quint32>()), style));
    }
    return;
  }
  const int style = records.Take<quint16>();
  if (type == kSharedLabel) {
    const auto index = records.Take<quint32>();
    RequireSound(index < shared_strings_.size(), "缺少单元格的文字。");
    sheet.Set(row, column, Cell(shared_strings_[index]));
  } else if (type == kNumber) {
    sheet.Set(row, column, NumberCell(std::bit_cast<double>(records.Take<quint64>()), style));
  } else if (type == kTruthOrError) {
    // The value comes before the byte that tells whether it is an error code or a truth value.
    const int value = records.Take<quint8>();
    sheet.Set(row, column, records.Take<quint8>() ? ErrorCell(value) : Cell(value != 0));
  } else {
    sheet.Set(row, column, type == kFormula ? FormulaResult(records, style) : Cell(records.TakeText()));
  }
}

Cell XlsSource::FormulaResult(Records& records, int style) const {
  enum Kind { kText, kTruth, kError };
  const auto result = records.Take<quint64>();
  // A double with these top bits would not be a number, so no valid result is mistaken for a
  // marker.
  if (result >> 48 != 0xFFFF) return NumberCell(std::bit_cast<double>(result), style);
  // The lowest byte is the kind and the third the value: 0xFFFF000000010001 is kind 1 with value
  // 1, thus true.
  const int value = result >> 16 & 0xFF;
  switch (result & 0xFF) {
    case kText:
      // The text follows, after the definition of a shared formula if there is one.
      for (quint16 type = records.Next(); type != kFormulaText; type = records.Next()) {
        // Another formula or the end means that this one's text is absent; going on would take the
        // text of a later cell.
        RequireSound(type != kFormula && type != kEnd, "缺少公式的结果。");
      }
      return Cell(records.TakeText());
    case kTruth:
      return Cell(value != 0);
    case kError:
      return ErrorCell(value);
    default:
      return {};
  }
}

}  // namespace

std::unique_ptr<WorkbookSource> OpenXls(const QByteArray& file) {
  const CompoundFile container(file);
  // Asked first, so that a locked file is reported as encrypted and not as something other than a
  // workbook.
  if (container.Has("EncryptedPackage")) throw Failure(kWorkbookEncrypted, {});
  if (!container.Has("Workbook")) throw Failure(kNotAWorkbook, "文件不是工作簿，或其格式过旧。");
  return std::make_unique<XlsSource>(container.Stream("Workbook"));
}

}  // namespace quorvane
