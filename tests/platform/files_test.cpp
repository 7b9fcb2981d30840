/*
 * Checks settings files, the key file and cipher, password hashes and the laying out of the
 * program folder. The fixture gives its tests a temporary folder each, so they share no files. A
 * test writes exact bytes with ReplaceFile, runs the code, and judges it by what ReadFile, a fresh
 * SettingsFile or the file permissions show afterwards.
 */
#include "platform/files.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include "platform/cipher.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"
#include "support/printers.h"

namespace quorvane {
namespace {

class FilesTest : public testing::Test {
 protected:
  QTemporaryDir folder;
  // Must stay below folder, from which it is made: members are initialised in the order of their
  // declaration.
  QString path = folder.filePath("a.ini");
};

bool OthersMayRead(const QString& path) {
  return QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther);
}

TEST_F(FilesTest, SettingsKeepTheOtherLines) {
  ReplaceFile(path,
              "\xEF\xBB\xBF; 说明\r\n[票据基础]\r\n票据标题 = 收据\r\n\r\n[printmode]\r\nmodevalue=3\r\n");
  // A line break in a value turns into a space, so "[x]" cannot begin a section. The new key goes
  // before the blank line that ends its section, and a new section goes to the end. In a key "["
  // and "=" become %5B and %3D, or the line would read as a section head or be split too early.
  SettingsFile(path)
      .Set("票据基础", "票据落款", "工会\n[x]")
      .Set("printmode", "modevalue", "1")
      .Set("表单项目", "[a=b", "c=d")
      .Save();

  EXPECT_EQ(QString(ReadFile(path)),
            "; 说明\n[票据基础]\n票据标题 = 收据\n票据落款=工会 "
            "[x]\n\n[printmode]\nmodevalue=1\n[表单项目]\n%5Ba%3Db=c=d\n");
  EXPECT_EQ(SettingsFile(path).Get("票据基础", "票据标题"), "收据");
  EXPECT_EQ(SettingsFile(path).Get("表单项目", "[a=b"), "c=d");
  EXPECT_EQ(SettingsFile(path).Get("printmode", "票据标题"), "");
}

TEST_F(FilesTest, SettingsAreReadInGbkToo) {
  ReplaceFile(path, "[\xC3\xF1\xD7\xE5]\r\nk=\xBA\xBA\xD7\xE5");
  EXPECT_EQ(SettingsFile(path).Get("民族", "k"), "汉族");
}

TEST_F(FilesTest, DamagedSettingsAreRefused) {
  // The first content needs its length of 8, since a plain literal would end at the NUL byte. The
  // second has bytes that neither UTF-8 nor GBK allows, the third a section head that is never
  // closed.
  for (const QByteArray& content :
       {QByteArray("[a]\nk=\0v", 8), QByteArray("[a]\nk=\xFF\xFF"), QByteArray("[数据库")}) {
    ReplaceFile(path, content);
    // With parentheses this statement would declare a variable named path instead of opening the
    // file.
    EXPECT_THROW(SettingsFile{path}, Failure);
  }
}

TEST_F(FilesTest, CipherNeedsItsOwnPrivateKey) {
  const QByteArray key = LoadOrCreateKey(path);
  EXPECT_EQ(LoadOrCreateKey(path), key);
  EXPECT_FALSE(OthersMayRead(path));

  const QString enciphered = EncipherText(" 密码\n=", key);
  EXPECT_EQ(DecipherText(enciphered, key), " 密码\n=");
  EXPECT_EQ(DecipherText(enciphered, LoadOrCreateKey(folder.filePath("other"))), "");
  EXPECT_EQ(DecipherText("not enciphered", key), "");
  EXPECT_EQ(EncipherText("", key), "");
}

TEST(PasswordTest, HashesAreSaltedAndExact) {
  const QString hash = HashPassword("Secret");
  EXPECT_TRUE(hash.startsWith("$argon2id$"));
  // The salt differs at each call, so two hashes of one password cannot be compared; only
  // VerifyPassword can tell.
  EXPECT_NE(hash, HashPassword("Secret"));
  EXPECT_TRUE(VerifyPassword("Secret", hash));
  EXPECT_FALSE(VerifyPassword("secret", hash));
  EXPECT_FALSE(VerifyPassword("", ""));
}

TEST_F(FilesTest, ProgramFolderIsLaidOutOnceAndIsPrivate) {
  const ProgramFolder home(folder.filePath("home"));
  int finished = 0;
  home.Prepare(":/assets", [&] { ++finished; });
  EXPECT_EQ(SettingsFile(home.Path("ini/minzu.ini")).Get("民族列表", "民族").split(u'|').size(), 56);
  EXPECT_FALSE(OthersMayRead(home.Path()));

  // Without digests, a file removed after the first start stays away, and the callback is not run
  // again.
  QFile::remove(home.Path("conhelp.txt"));
  home.Prepare(":/assets", [&] { ++finished; });
  EXPECT_FALSE(QFile::exists(home.Path("conhelp.txt")));
  EXPECT_EQ(finished, 1);

  EXPECT_THROW(ProgramFolder(home.Path("ini/minzu.ini/below")).Prepare(":/assets"), Failure);
}

// Three versions of one template, two of a letter, a template new in this version, and a settings file
// that no version brings up to date.
TEST_F(FilesTest, AtEachStartWhatAVersionLaidOutIsBroughtUpToDateAndWhatTheUserChangedIsKept) {
  const QDir assets(folder.filePath("assets"));
  ASSERT_TRUE(assets.mkpath("report") && assets.mkpath("ini"));
  const std::pair<const char*, QByteArrayList> forms[] = {
      {"report/a.grf", {"a 1", "a 2", "a 3"}}, {"report/信.rtf", {"b 1", "b 2"}}, {"report/new.grf", {"n"}}};
  QByteArray listed = "# comment\n";
  for (const auto& [file, versions] : forms) {
    ReplaceFile(assets.filePath(file), versions.last());
    // A line is the SHA-256 in hex, two spaces and the path. ini/x.ini is left out on purpose.
    for (const QByteArray& version : versions)
      listed += QCryptographicHash::hash(version, QCryptographicHash::Sha256).toHex() + "  " + file + "\n";
  }
  ReplaceFile(assets.filePath("ini/x.ini"), "x 2");
  ReplaceFile(folder.filePath("shipped"), listed);
  const ShippedDigests shipped = ReadShippedDigests(folder.filePath("shipped"));

  const ProgramFolder home(folder.filePath("home"));
  home.Prepare(assets.path(), {}, {}, shipped);
  // "a 1" has a listed digest, so it counts as untouched and becomes "a 3". The edited letter
  // matches no digest and is kept, and the missing new.grf is laid out.
  ReplaceFile(home.Path("report/a.grf"), "a 1");
  ReplaceFile(home.Path("report/信.rtf"), "b 1 as the officer wrote it");
  QFile::remove(home.Path("report/new.grf"));
  ReplaceFile(home.Path("ini/x.ini"), "x 1");
  home.Prepare(assets.path(), {}, {}, shipped);
  EXPECT_EQ(ReadFile(home.Path("report/a.grf")), "a 3");
  EXPECT_EQ(ReadFile(home.Path("report/信.rtf")), "b 1 as the officer wrote it");
  EXPECT_TRUE(QFile::exists(home.Path("report/new.grf")) && ReadFile(home.Path("report/new.grf")) == "n");
  EXPECT_EQ(ReadFile(home.Path("ini/x.ini")), "x 1");
  EXPECT_FALSE(OthersMayRead(home.Path("report/a.grf")));

  ReplaceFile(folder.filePath("shipped"), "3f35  report/a.grf\n");
  EXPECT_THROW(ReadShippedDigests(folder.filePath("shipped")), Failure);
}

TEST_F(FilesTest, AFolderOfOtherFilesIsNeverTakenForTheProgramFolder) {
  const QDir others(folder.filePath("others"));
  ASSERT_TRUE(others.mkpath("ini") && others.mkpath(".config"));
  ReplaceFile(others.filePath(".bashrc"), "umask 022\n");
  // Taken before the call, to show that a refusal comes before any change to the folder.
  const QFile::Permissions before = QFile::permissions(others.path());
  EXPECT_THAT([&] { ProgramFolder(others.path()).Prepare(":/assets"); },
              testing::ThrowsMessage<Failure>(
                  testing::HasSubstr(QString("文件夹 %1 中已有别的文件").arg(others.path()).toStdString())));
  EXPECT_EQ(QFile::permissions(others.path()), before);
  EXPECT_EQ(others.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({".bashrc", ".config", "ini"}));

  // An empty folder, and one whose first start was cut short, are the program's.
  const QDir cut_short(folder.filePath("cut short"));
  // Only names that the program lays out itself, and an empty file, as a start that stopped
  // halfway leaves them.
  ASSERT_TRUE(cut_short.mkpath("ini") && cut_short.mkpath("report"));
  ReplaceFile(cut_short.filePath("conhelp.txt"), {});
  for (const QDir& taken : {QDir(folder.filePath("empty")), cut_short}) {
    ASSERT_TRUE(taken.mkpath("."));
    ProgramFolder(taken.path()).Prepare(":/assets");
    EXPECT_TRUE(QFile::exists(taken.filePath("ini/minzu.ini"))) << taken.path();
    EXPECT_FALSE(OthersMayRead(taken.path()));
  }
}

}  // namespace
}  // namespace quorvane
