/*
 * Reads .xls and .xlsx workbooks, writes new ones, and compares either the rows that come back or
 * the message of the Failure thrown. Unusual and broken inputs are made from sound samples, by
 * replacing documents inside the package or bytes in the file. The fixture's helpers share a
 * single path in a temporary folder and overwrite it on each call, so a test has to read a file,
 * or keep its bytes, before it makes the next one.
 */
#include "platform/workbook/workbook.h"

#include <sys/resource.h>
#include <zip.h>

#include <QTemporaryDir>

#include <csignal>
#include <random>

#include "platform/files.h"
#include "platform/workbook/workbook_writer.h"
#include "support/printers.h"
#include "support/workbooks.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

QString Sample(const QString& name) { return QUORVANE_TESTS_DIR "/platform/workbooks/" + name; }

// An empty result means that the action finished. Exceptions other than Failure are not caught
// here, so they fail the test instead of passing for a message.
QString MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return {};
}

// The size counts 16-bit units, hence twice as many bytes. The bytes are copied in the machine's
// own order, which matches the names inside an .xls on a little-endian machine.
QByteArray Utf16(QStringView text) { return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2}; }

class WorkbookTest : public testing::Test {
 protected:
  // A sample with some of its documents replaced.
  QByteArray SampleWith(const QMap<QByteArray, QByteArray>& documents) {
    // The archive is edited in place, so each call starts again from the sample; otherwise
    // replacements of an earlier call would linger.
    ReplaceFile(path, ReadFile(Sample("members.xlsx")));
    zip_t* archive = zip_open(qPrintable(path), 0, nullptr);
    for (const auto& [name, content] : documents.asKeyValueRange()) {
      // The final 0 of zip_source_buffer leaves the buffer with its owner. libzip reads it when
      // the archive is closed, so the map has to live until then.
      zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0),
                   ZIP_FL_OVERWRITE);
    }
    // Closing is what writes the replacements to disk, so the file must not be read before it.
    EXPECT_EQ(zip_close(archive), 0);
    return ReadFile(path);
  }
  // The prologue lands in front of the root element, where a document type declaration would
  // stand.
  QByteArray SampleWithRows(const QByteArray& rows, const QByteArray& prologue = {}) {
    return SampleWith({{kSheet, prologue + "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}});
  }

  QString MessageOnReading(const QByteArray& content) {
    QFile file(path);
    // The file is still open when the workbook reads the same path, so without the flush the last
    // bytes could be missing there.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush());
    return MessageOf([&] { Workbook(path).ReadFirstSheet(); });
  }

  static constexpr char kSheet[] = "xl/worksheets/sheet1.xml";
  QTemporaryDir folder;
  // Built from the folder, which therefore has to be declared first. The ending stays .xls even
  // when the content is an .xlsx package, so the format has to be told from the bytes.
  QString path = folder.filePath("名单.xls");
};

TEST_F(WorkbookTest, BothFormatsAndEpochsReadAlikeUnderAnyName) {
  for (const char* name : {"members.xls", "members.xlsx", "members_1904.xls", "members_1904.xlsx"}) {
    ReplaceFile(path, ReadFile(Sample(name)));
    // A blank row comes out as an empty text, without bars, and keeps its place between its
    // neighbours. The text 007 keeps its zeros, and an error cell shows its error code.
    EXPECT_THAT(WorkbookRows(path),
                ElementsAre("姓名|电话|日期|金额|在册", "欧阳春兰|13800138000|1980-03-05|1234.5|是", "",
                            "007||2020-03-05 09:05:00|-12|0.07", "张三|13800138001|1980-03-06|0.3|#DIV/0!"))
        << name;
  }
}

TEST_F(WorkbookTest, SheetsAreFoundByNameAndLongTextsStayWhole) {
  for (const char* name : {"members.xls", "members.xlsx"}) {
    const Workbook workbook(Sample(name));
    EXPECT_THAT(workbook.SheetNames(), ElementsAre("Sheet1", "备注"));
    QList<int> progress;
    // The name is found although its case differs. Progress has to be reported more than once,
    // must not step back, and ends on 100.
    EXPECT_EQ(workbook.ReadSheet("sHEET1", [&](int percent) { progress << percent; }).LastRow(), 5);
    EXPECT_TRUE(progress.size() > 1 && std::ranges::is_sorted(progress) && progress.last() == 100);
    const Sheet notes = workbook.ReadSheet("备注");
    // EXPECT_TRUE keeps a mismatch from printing both texts, here of 5,000 characters and below of
    // 9,001.
    EXPECT_TRUE(notes.At(1, 1).Text() == "工" + QString("会").repeated(4999)) << name;
    EXPECT_TRUE(notes.At(2, 1).Text() == QString(9000, u'a') + "末") << name;
    EXPECT_EQ(notes.At(3, 1).Text(), "完");
    EXPECT_THAT(MessageOf([&] { workbook.ReadSheet("名册"); }), HasText("没有名为“名册”的工作表"));
  }
}

TEST_F(WorkbookTest, ReadsWhatOtherProgramsWriteDifferently) {
  // A cell's style number counts within cellXfs alone, so s="1" means format 31 and s="2" format
  // 57; the entry in cellStyleXfs must not shift that count. Both are built-in date formats that
  // come without a pattern in the file.
  SampleWith({{"xl/styles.xml", R"(<styleSheet><cellStyleXfs><xf numFmtId="14"/></cellStyleXfs>
                 <cellXfs><xf numFmtId="0"/><xf numFmtId="31"/><xf numFmtId="57"/></cellXfs></styleSheet>)"},
              {kSheet, R"(<x:worksheet xmlns:x="urn:x"><x:sheetData><x:row>
                 <x:c t="inlineStr"><x:is><x:r><x:t>李</x:t></x:r><x:r><x:t>_x0041_</x:t></x:r>
                   <x:rPh><x:t>li</x:t></x:rPh></x:is></x:c>
                 <x:c s="1"><x:v>43895</x:v></x:c><x:c s="2"><x:v>43891</x:v></x:c>
                 <x:c r="E1"><x:v>1.10101198003051E+17</x:v></x:c></x:row>
                 <x:row><x:c t="d"><x:v>2020-03-05T00:00:00Z</x:v></x:c><x:c><x:f>1+1</x:f></x:c></x:row>
                 </x:sheetData></x:worksheet>)"}});
  // Cells without a reference take the next column, so E1 after the third cell leaves the fourth
  // blank. _x0041_ is an escaped A, the phonetic text "li" is skipped, the number in exponent form
  // is written out in full, and a formula without a stored result reads as #N/A.
  EXPECT_THAT(WorkbookRows(path),
              ElementsAre("李A|2020-03-05|2020-03-01||110101198003051000", "2020-03-05|#N/A|||"));
}

TEST_F(WorkbookTest, BothFormatsTellWhichCellsAreMerged) {
  const auto areas = [](const Sheet& sheet) {
    QStringList texts;
    for (const auto& [first_row, first_column, last_row, last_column] : sheet.MergedAreas())
      texts << QString("%1,%2:%3,%4").arg(first_row).arg(first_column).arg(last_row).arg(last_column);
    return texts;
  };
  for (const char* name : {"two_heading_rows.xls", "two_heading_rows.xlsx"}) {
    EXPECT_THAT(areas(Workbook(Sample(name)).ReadFirstSheet()),
                ElementsAre("1,1:2,1", "1,2:1,5", "1,6:1,7", "1,8:2,8", "1,9:2,9", "10,3:10,7"))
        << name;
  }
  // Refused are an empty reference, half a range, row 0, and column XFE, one past XFD, the last
  // column of the format.
  for (const char* ref : {"", "A1:", "A0:B2", "B2:XFE3"}) {
    EXPECT_EQ(MessageOnReading(
                  SampleWith({{kSheet, QByteArray("<worksheet><sheetData/><mergeCells><mergeCell ref=\"") +
                                           ref + "\"/></mergeCells></worksheet>"}})),
              kWorkbookDamaged)
        << ref;
  }
  // Corners may come in lower case and in reverse order; they are sorted into first and last.
  SampleWith(
      {{kSheet, "<worksheet><sheetData/><mergeCells><mergeCell ref=\"c3:a1\"/></mergeCells></worksheet>"}});
  EXPECT_THAT(areas(Workbook(path).ReadFirstSheet()), ElementsAre("1,1:3,3"));
}

TEST(CellTest, AColumnTakesWhatItCanAndNothingElse) {
  using enum FieldType;
  const auto number = [](double value) { return Cell(Cell::Number{value}); };
  const auto date = [](double value) { return Cell(Cell::Number{value, true}); };
  const QDate day(2020, 3, 5);
  // A plain number in a date column is tried as digits, 20200305, and as a day count, 43895; 1980
  // and 198003 look like a year or a month and are refused. The two epochs lie 1462 days apart, so
  // 42433 from 1904 is the same day as 43895. Half a day becomes 12:00 in a kDateTime field and is
  // dropped in a kDate one, while 0.5 alone has no day at all. An empty cell gives the type's
  // empty value, which differs from nullopt.
  const std::tuple<Cell, FieldType, std::optional<Value>> cases[] = {
      {Cell(), kDate, QDate()},
      {Cell(), kMoney, Decimal()},
      {Cell(QString("2020年3月5日")), kDate, day},
      {Cell(QString("不详")), kDate, std::nullopt},
      {number(20200305), kDate, day},
      {number(43895), kDate, day},
      {Cell(Cell::Number{42433, false, Epoch::k1904}), kDate, day},
      {number(1980), kDate, std::nullopt},
      {number(198003), kDate, std::nullopt},
      {date(43895.5), kDate, day},
      {date(43895.5), kDateTime, Timestamp{day, {12, 0}}},
      {date(0.5), kDate, std::nullopt},
      {date(1e300), kDate, std::nullopt},
      {date(43895), kInteger, std::nullopt},
      {number(0.1 + 0.2), kText, "0.3"},
      {number(1e-7), kText, "0.0000001"},
      {number(19.99), kMoney, 19.99_d},
      {number(1e30), kMoney, std::nullopt},
      {number(2.5), kInteger, std::nullopt},
      {number(1), kBoolean, true},
      {Cell(Cell::Error{"#N/A"}), kText, std::nullopt},
  };
  for (const auto& [cell, type, expected] : cases) EXPECT_EQ(cell.ValueAs(type), expected) << cell.Text();
}

TEST_F(WorkbookTest, WhatCannotBeReadGetsItsMessage) {
  // Has to come first: nothing exists at the path until a helper below writes it.
  EXPECT_EQ(MessageOf([&] { Workbook missing(path); }), kWorkbookUnreadable);
  const QByteArray xls = ReadFile(Sample("members.xls"));
  const QByteArray code_page = QByteArray::fromHex("42000200b004");
  QByteArray locked_package = xls;
  // A directory entry of the compound file keeps a name in 64 bytes, followed by its length in
  // bytes including the terminator: 16 characters and a null make 17 × 2 = 34. Exchanging exactly
  // 64 + 1 bytes leaves the rest of the file where it was.
  locked_package.replace(xls.indexOf(Utf16(u"Workbook")), 65,
                         Utf16(u"EncryptedPackage").leftJustified(64, 0) + char{34});
  // The whole table is built before the loop starts. Each SampleWith call in it overwrites the
  // path, which does not matter because the cases hold the bytes and MessageOnReading writes them
  // out again. 20 << 20 makes 20 MiB of spaces, which pack into a small file, so its size on disk
  // does not give it away. The bytes put in place of the code page are six as well, which keeps
  // later offsets intact.
  const std::pair<QByteArray, const char*> cases[] = {
      {"", kNotAWorkbook},
      {"<html><table></table></html>", kNotAWorkbook},
      {SampleWith({{"xl/workbook.xml", "<document/>"}}), kNotAWorkbook},
      {xls.left(5000), kWorkbookDamaged},
      {ReadFile(Sample("members.xlsx")).left(5000), kWorkbookDamaged},
      {SampleWith({{kSheet, "<worksheet><sheetData><row>"}}), kWorkbookDamaged},
      {SampleWithRows(R"(<row><c t="s"><v>999</v></c></row>)"), kWorkbookDamaged},
      {SampleWithRows(R"(<row r="2000000000"><c><v>1</v></c></row>)"), kWorkbookDamaged},
      {SampleWithRows({}, R"(<!DOCTYPE worksheet [<!ENTITY a "b">]>)"), kWorkbookDamaged},
      {SampleWithRows(QByteArray(20 << 20, ' ')), kWorkbookTooLarge},
      {QByteArray(xls).replace(code_page, QByteArray::fromHex("2f0002000100")), kWorkbookEncrypted},
      {locked_package, kWorkbookEncrypted},
  };
  for (int index = 0; const auto& [content, message] : cases)
    EXPECT_EQ(MessageOnReading(content), message) << index++;
}

TEST_F(WorkbookTest, RandomDamageEndsInAMessageAtWorst) {
  // A fixed seed damages the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const char* name : {"members.xls", "members_1904.xls", "members.xlsx"}) {
    const QByteArray sound = ReadFile(Sample(name));
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
      QByteArray damaged = sound;
      // Between 1 and 20 bytes are overwritten. Damage may hit bytes that do not matter, so a
      // round may also read well; the count just has to show that some were refused.
      for (int byte = 0; byte <= round % 20; ++byte)
        damaged[random() % sound.size()] = static_cast<char>(random());
      refused += !MessageOnReading(damaged).isEmpty();
    }
    EXPECT_GT(refused, 0) << name;
  }
}

TEST_F(WorkbookTest, WrittenCellsKeepTheirContentAndType) {
  // Each text is one that could change on the way: 18 digits into a rounded number, =1+1 into a
  // formula, the tags into markup, _x0041_ into A, and the outer spaces, line break and control
  // character into nothing.
  const QStringList texts{"110101198003051234", "=1+1", "<r>&</r>", "_x0041_", " 甲\n乙\x01 "};
  // Enough rows for characters to straddle the pieces in which a sheet is unpacked.
  QList<QList<Value>> rows(3000, QList<Value>(texts.begin(), texts.end()));
  // The second before midnight must not round into the next day, and the last number has more
  // digits than a double can hold, so it must not pass through one.
  rows << QList<Value>{12, -0.05_d, QDate(1900, 1, 1), QDateTime({2020, 3, 5}, {23, 59, 59}),
                       qint64{1234567890123456789}};
  WriteWorkbook(path, rows);
  const QStringList read = WorkbookRows(path);
  EXPECT_EQ(read.count(texts.join(u'|')), 3000) << read.first();
  EXPECT_EQ(read.last(), "12|-0.05|1900-01-01|2020-03-05 23:59:59|1234567890123456789");
}

TEST_F(WorkbookTest, AFailedWriteIsReportedAndLeavesNoFile) {
  // The folder in this path does not exist, so the file cannot even be created.
  EXPECT_EQ(MessageOf([&] { WriteWorkbook(folder.filePath("无/名单.xlsx"), {{"甲"}}); }), kExportFailed);

  // Room for the packed file, but not for the rows.
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Just the soft limit is lowered. Had the hard limit gone down too, an ordinary process could
  // not raise it again.
  const rlimit tight{50'000, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error that can be reported.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const QString message = MessageOf([&] { WriteWorkbook(path, QList<QList<Value>>(2000, {"欧阳春兰"})); });
  // The limit binds the whole process, so it is lifted before the checks, whose output might go to
  // a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(message, kExportFailed);
  // Also shows that the first failed write did not create its missing folder.
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace quorvane
