// Damaged files may be refused, but must crash or hang nothing. The sanitized build watches closest.
// QUORVANE_MUTATIONS sets the number of variants of each file, for a longer search.

#include <QPainter>
#include <QtEndian>

#include <random>

#include "db/backup.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/report/report_document.h"
#include "platform/settings_file.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

// Makes damaged variants of a sound file. The generator starts from a fixed seed, so the same
// sound bytes, words and order of calls give the same variants again, and a failing round can be
// repeated.
class Mutator {
 public:
  // `words` mean something in the format, and get further into a reader than random bytes do.
  explicit Mutator(QByteArrayList words) : words_(std::move(words)) {}

  // Works on its own copy, so the sound bytes stay as they are for the next round. One to three
  // changes are made one on top of the other. The loop stops once nothing is left, since Below
  // needs a limit above zero.
  QByteArray Mutated(QByteArray bytes) {
    for (qsizetype changes = 1 + Below(3); changes > 0 && !bytes.isEmpty(); --changes) {
      const qsizetype at = Below(bytes.size());
      const QByteArray& word = words_[Below(words_.size())];
      switch (Below(8)) {
        case 0:
          bytes[at] = static_cast<char>(Below(256));
          break;
        case 1:
          bytes.remove(at, Below(24));
          break;
        case 2:
          bytes.insert(at, bytes.mid(Below(bytes.size()), Below(200)));
          break;
        case 3:
          // Overwrites as many bytes as the word has, so the length changes only where the word
          // runs past the end.
          bytes.replace(at, word.size(), word);
          break;
        case 4:
          bytes.insert(at, word);
          break;
        // Takes three of the eight draws (5, 6 and 7), so numbers are changed more often than
        // anything else is done.
        default:
          ChangeNextNumber(bytes, at);
      }
    }
    return bytes;
  }

  // Hands variants of `sound` to `read`, and gives how many it took without a Failure.
  int Try(const QByteArray& sound, int usual_rounds, const std::function<void(const QByteArray&)>& read) {
    // Gives 0 when the variable is unset or no number, and the usual rounds then apply.
    const int asked = qEnvironmentVariableIntValue("QUORVANE_MUTATIONS");
    int taken = 0;
    for (int round = 0; round < (asked > 0 ? asked : usual_rounds); ++round) {
      try {
        read(Mutated(sound));
        // Reached only when `read` has returned. Any exception other than a Failure leaves Try and
        // fails the test.
        ++taken;
      } catch (const Failure&) {
      }
    }
    return taken;
  }

 private:
  qsizetype Below(qsizetype limit) { return static_cast<qsizetype>(random_() % limit); }

  // Replaces the first run of digits at or after `from`. If `from` lies inside a number, only the
  // rest of it goes: 200 hit at its second digit may become 21999. With no digit left, the run is
  // empty and the extreme is appended at the end.
  void ChangeNextNumber(QByteArray& bytes, qsizetype from) {
    static const QByteArrayList kExtremes = {"0",    "1",          "-1",          "0.0001",     "199",
                                             "1999", "2147483647", "-2147483648", "99999999999"};
    const auto is_digit = [](char byte) { return byte >= '0' && byte <= '9'; };
    const auto first = std::find_if(bytes.cbegin() + from, bytes.cend(), is_digit);
    bytes.replace(first - bytes.cbegin(), std::find_if_not(first, bytes.cend(), is_digit) - first,
                  kExtremes[Below(kExtremes.size())]);
  }

  std::mt19937 random_{1};
  QByteArrayList words_;
};

// Lays out the report and paints its first and last pages, which may be the same one. At a scale
// of 0.1 the small image covers 2000 by 2800 units, which keeps many rounds quick. The painter is
// declared after the image because it must be gone before the image is.
void Render(const Report& report) {
  const ReportDocument document(report);
  QImage page(200, 280, QImage::Format_RGB32);
  QPainter painter(&page);
  painter.scale(0.1, 0.1);
  for (const int index : {0, document.PageCount() - 1}) document.PaintPage(painter, index);
}

class BadFilesTest : public testing::Test {
 protected:
  static QList<QByteArray> Shipped(const QString& pattern) {
    QList<QByteArray> files;
    for (const QFileInfo& file : QDir(":/assets/report").entryInfoList({pattern}))
      files << ReadFile(file.filePath());
    return files;
  }

  // Each round overwrites the same file unless a name is given. The file is closed on return, so
  // its content is on disk before a reader opens the path.
  QString Written(const QByteArray& content, const QString& name = "file") {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return file.fileName();
  }

  QTemporaryDir folder;
};

TEST_F(BadFilesTest, Settings) {
  Mutator mutator({"[", "]", "=", "\n", "\r", ";", "\xEF\xBB\xBF", "\xC3\xF1", "\x81\x30"});
  // At least one variant must be taken, or the test would pass with a reader that refuses
  // everything. The same holds for the templates and letters below.
  EXPECT_GT(mutator.Try("; 说明\n[票据基础]\n票据标题=收据\n[printmode]\nmodevalue=3\n", 2000,
                        [&](const QByteArray& content) {
                          SettingsFile file(Written(content));
                          // Whatever the damage did to the sections, a value just set must be the
                          // one read back.
                          EXPECT_EQ(file.Set("票据基础", "票据落款", "工会").Get("票据基础", "票据落款"),
                                    "工会");
                        }),
            0);
}

TEST_F(BadFilesTest, Templates) {
  Result rows({{"姓名"}, {"缴费年月"}, {"实缴金额", FieldType::kMoney}, {"照片", FieldType::kBytes}});
  // The names are 0, 40 and 80 characters long, so both an empty and an overlong text have to be
  // laid out.
  for (int row = 0; row < 3; ++row) rows.AddRow({QString(40 * row, u'长'), "2026年5月", 12, SamplePhoto()});
  Mutator mutator({"{", "}", "[", "\"", "null", R"("fixed": true,)", R"("x": 0,)", R"("width": 0,)",
                   R"("kind": "rich",)", R"("size": 200,)", R"("height": 0,)", R"("field": "姓名",)"});
  for (const QByteArray& sound : Shipped("*.grf")) {
    EXPECT_GT(mutator.Try(sound, 80,
                          [&](const QByteArray& content) {
                            Report report(Written(content));
                            // A grid without columns of its own is given two here, one with a
                            // total, so that the rows have somewhere to go.
                            if (report.Layout().grid && report.Layout().grid->columns.isEmpty()) {
                              report.SetColumns({{"姓名"}, {.field = "实缴金额", .total = true}});
                            }
                            report.SetRows(rows);
                            Render(report);
                          }),
              0);
  }
}

TEST_F(BadFilesTest, LetterBodies) {
  // The template stays sound, as only the bodies are damaged. It has a file name of its own
  // because the bodies are written to the default one.
  const Report letter(Written(R"({"paper": [210, 297], "margins": [9, 9, 9, 9],
                                  "header": [{"height": 9, "boxes": [{"name": "正文", "kind": "rich"}]}]})",
                              "letter.grf"));
  // Among these are half of a surrogate pair (55357), a count of raw bytes that need not follow,
  // and indents and sizes far beyond the page.
  Mutator mutator({"{", "}", "\\", "\\'", "\\'d0", "\\u55357?", "\\uc9 ", "\\bin9 ", "\\par ", "\\*", "\\{",
                   "\\}", "\\sl1\\slmult1 ", "\\li9999\\ri9999 ", "\\fi-9999 ", "\\fs9999 "});
  const QByteArray with_escapes = R"({\rtf1{\fonttbl{\f0 a;}}\qc\b\fs28\u20857?\'d0\'c5\{x\}\par})";
  for (const QByteArray& sound : Shipped("*.rtf") + QList{with_escapes}) {
    EXPECT_GT(mutator.Try(sound, 200,
                          [&](const QByteArray& content) {
                            // Each round starts from a fresh copy, so no body leaves anything
                            // behind for the next.
                            Report report = letter;
                            report.LoadRichText("正文", Written(content));
                            report.SetParameter("姓名", "王芳");
                            Render(report);
                          }),
              0);
  }
}

using BadBackupTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(BadBackupTest);

// Damage by accident never gets past the checksums, so these files are given true ones.
TEST_P(BadBackupTest, ForgedContentIsRefusedWholeOrTaken) {
  AddMember("HY1", "王芳", {{"照片", QByteArray("photo")}, {"每月应缴会费", 12.5_d}});
  Add(db::kDuesLedgers, {{"总账编号", "ZZ202601"}, {"发生时间", clock.Now()}});
  const QString path = home.filePath("a.bak");
  db::WriteBackup(connection, path);
  const QByteArray sound = ReadFile(path);

  // The signature is the first line, and this is its length with the newline.
  const qsizetype signature = sound.indexOf('\n') + 1;
  QByteArrayList blocks;
  // Each block is a length of four bytes, the content and a checksum. A block of 10 bytes thus
  // moves `at` on by 14 + kChecksumSize.
  for (qsizetype at = signature; at < sound.size(); at += 4 + blocks.last().size() + kChecksumSize) {
    blocks << sound.mid(at + 4, qFromLittleEndian<quint32>(sound.constData() + at));
  }
  // Writes the backup anew with one block exchanged, and restores it. Each checksum also covers
  // the one before, so all from the forged block on are computed again. The length is that of the
  // forged block, so the damage lies in the content alone.
  const auto restore_with = [&](qsizetype index, const QByteArray& forged) {
    QByteArray file = sound.first(signature);
    QByteArray checksum;
    for (qsizetype each = 0; each < blocks.size(); ++each) {
      const QByteArray& block = each == index ? forged : blocks[each];
      const quint32_le size(block.size());
      checksum = Checksum(block, checksum);
      file.append(reinterpret_cast<const char*>(&size), 4).append(block).append(checksum);
    }
    ReplaceFile(path, file);
    db::RestoreBackup(connection, path);
  };

  Mutator mutator({QByteArray(4, '\xFF'), QByteArray(4, '\0'), "\xFF\xFF\xFF\x7F", "\x01", "\x02", "\x03",
                   "\x05", "\x06", "\x07"});
  for (qsizetype index = 0; index < blocks.size() - 1; ++index) {
    // The count is not checked, because a forged block may rightly be taken or refused.
    mutator.Try(blocks[index], 4, [&](const QByteArray& forged) {
      // Read anew in each round, since a forgery that was taken may have changed the members.
      const QStringList before = Stored(db::kMembers, db::kMembers.ColumnNames());
      try {
        restore_with(index, forged);
      } catch (const Failure&) {
        EXPECT_EQ(Stored(db::kMembers, db::kMembers.ColumnNames()), before);
      }
    });
  }
  // No block has the index -1, so this restores the sound file, and shows that the database still
  // takes one after all the forgeries.
  restore_with(-1, {});
  EXPECT_EQ(Stored(db::kMembers, {"姓名"}), QStringList{"王芳"});
}

}  // namespace
}  // namespace quorvane
