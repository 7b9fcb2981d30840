/*
 * Runs the commands that concern the whole database from the menu of the main window: the unit's
 * name and letterhead, backup, restore and initialisation. The fixture keeps that main window open
 * and logs what a listener could read each time the station signals DataReplaced. The tests can
 * thus check both the stored data and whether the open windows were told at the right moment.
 * Failures are provoked by breaking a table or keeping a second workstation open, and the data
 * must then be what it was before.
 */
#include <QDir>
#include <QScopeGuard>

#include "app/main_window.h"
#include "db/backup.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using testing::ElementsAre;

constexpr char kRestoreQuestion[] =
    "执行恢复操作将使数据库中原有的数据被替换成备份文件中的数据，原数据不可再恢复，请务必谨慎操作！"
    "如果当前数据库中有需要的数据，请务必先执行备份！现在要继续执行恢复操作么？";
constexpr char kInitialiseQuestion[] =
    "本操作将彻底清空全部系统数据，使系统变成初始状态，且不可恢复，确定要执行初始化么？";

class AdministrationTest : public WorkstationTest {
 protected:
  // Each signal adds "list" and then the members' names as stored at that moment, so `told` shows
  // how often the signal came and whether the new data was already in place. Passing `main` as
  // context ends the connection together with the window.
  AdministrationTest() {
    QObject::connect(&station, &Workstation::DataReplaced, &main,
                     [this] { told << "list" << Stored(db::kMembers, {"姓名"}); });
  }

  // Serves for successes as well as refusals; the message has to be queued before the click that
  // shows it.
  void ClickAndRead(QWidget& window, const QString& button, const QString& message) {
    ui.ExpectMessage(message);
    Click(window, button);
  }

  MainWindow main{station};
  QTemporaryDir folder;
  // What an open member window would have been asked, and would then have read.
  QStringList told;
};
QUORVANE_ON_BOTH_ENGINES(AdministrationTest);

TEST_P(AdministrationTest, TheUnitsOwnRightIsEnoughToRenameIt) {
  // This right alone, without RightSystemSettings, has to open the window.
  LogInAs("王芳", {RightUsingUnitSettings});
  ui.ExpectWindow("UsingUnitSettingsWindow", [&](QDialog& window) {
    ClickAndRead(window, "按钮_确定", "当前内容未曾修改过，不必保存！");
    Type(window, "编辑框_使用单位", "");
    ClickAndRead(window, "按钮_确定", "请填写单位名称！");

    Type(window, "编辑框_使用单位", " 江州港务工会");
    BreakWrites(connection, db::kUsingUnit);
    ClickAndRead(window, "按钮_确定", "数据保存失败！");
    // The name held in memory may change only after the write has succeeded.
    EXPECT_EQ(station.UseUnitName, kUnitName);
    MendWrites(connection, db::kUsingUnit);
    // With its row gone the unit has to be inserted anew, as an update alone would change nothing
    // and lose the name.
    connection.Execute(DeleteAll(db::kUsingUnit));
    Click(window, "按钮_确定");
    // Stored without the blank typed before it, which would indent every caption and print-out.
    EXPECT_EQ(main.windowTitle(), "江州港务工会Quorvane V1.3");
    // What was saved is now the state that changes are measured against, even though the text was
    // typed with a blank in front.
    ClickAndRead(window, "按钮_确定", "当前内容未曾修改过，不必保存！");

    Type(window, "编辑框_使用单位", kUnitName);
    Click(window, "按钮_确定");
  });
  Trigger(main, "使用单位设置");
  EXPECT_THAT(Stored(db::kUsingUnit, {"使用单位"}), ElementsAre(kUnitName));
}

TEST_P(AdministrationTest, TheUnitsWindowAlsoSetsTheLetterheadAndStoresBothOrNeither) {
  LogInAs("王芳", {RightUsingUnitSettings});
  const QStringList letterhead = {"单位名称", "所在地址", "联系电话", "传真号码", "联系人"};
  ui.ExpectWindow("UsingUnitSettingsWindow", [&](QDialog& window) {
    // As the first start leaves it when the letterhead was skipped.
    EXPECT_EQ(TextOf(window, "编辑框_单位名称"), kUnitName);
    EXPECT_EQ(TextOf(window, "编辑框_所在地址"), "");
    Type(window, "编辑框_使用单位", "江州港务工会");
    // Both names were equal, so the one on the letterhead follows while the unit's name is typed.
    EXPECT_EQ(TextOf(window, "编辑框_单位名称"), "江州港务工会");
    for (const auto& [box, text] : {std::pair("所在地址", "江州市港湾路1号"),
                                    {"联系电话", "0571-1234567"},
                                    {"传真号码", "0571-7654321"},
                                    {"联系人", "周主席"}}) {
      Type(window, QString("编辑框_") + box, text);
    }
    // Only the letterhead refuses the write, yet the unit's name must stay as it was too.
    BreakWrites(connection, db::kLetterhead);
    ClickAndRead(window, "按钮_确定", "数据保存失败！");
    EXPECT_THAT(Stored(db::kUsingUnit, {"使用单位"}), ElementsAre(kUnitName));
    MendWrites(connection, db::kLetterhead);
    Click(window, "按钮_确定");
    EXPECT_EQ(main.windowTitle(), "江州港务工会Quorvane V1.3");
    ClickAndRead(window, "按钮_确定", "当前内容未曾修改过，不必保存！");

    // The letterhead alone is a change; a letter signed in another name keeps it through a rename.
    Type(window, "编辑框_单位名称", "江州港务集团工会委员会");
    Click(window, "按钮_确定");
    // The two names differ by now, so this typing no longer carries over.
    Type(window, "编辑框_使用单位", "江州港务集团工会");
    EXPECT_EQ(TextOf(window, "编辑框_单位名称"), "江州港务集团工会委员会");
    Click(window, "按钮_确定");
  });
  Trigger(main, "使用单位设置");
  EXPECT_THAT(Stored(db::kUsingUnit, {"使用单位"}), ElementsAre("江州港务集团工会"));
  // Stored gives one text per row with its columns joined by "|", so this also proves that there
  // is a single letterhead.
  EXPECT_THAT(Stored(db::kLetterhead, letterhead),
              ElementsAre("江州港务集团工会委员会|江州市港湾路1号|0571-1234567|0571-7654321|周主席"));
}

TEST_P(AdministrationTest, AboutTellsTheVersion) {
  ui.ExpectWindow("AboutWindow", [](QDialog& window) { EXPECT_EQ(TextOf(window, "标签2"), "版本号：V1.3"); });
  Trigger(main, "关于程序");
}

TEST_P(AdministrationTest, EachBackupIsAPrivateFileOfItsOwn) {
  QStringList written;
  const QByteArray home = qgetenv("HOME");
  // A relative backup folder is taken from the home folder, so that is moved into the temporary
  // one. The guard puts it back even if an ASSERT leaves the test early.
  qputenv("HOME", folder.path().toUtf8());
  const auto restore_home = qScopeGuard([&] { qputenv("HOME", home); });
  ASSERT_TRUE(QDir(folder.path()).mkpath("备份/五月"));
  ui.ExpectWindow("DatabaseBackupWindow", [&](QDialog& window) {
    // Typed as a folder of his own: the program's working folder is nothing that the officer knows of.
    Type(window, "编辑框_备份目录", "备份/./五月");
    ClickAndRead(window, "按钮_执行备份", "数据备份成功！");
    EXPECT_EQ(ui.LastDetail(), folder.filePath("备份/五月/vozizevad_ivar2026年05月18日09时30分00秒.bak"));
    EXPECT_TRUE(QFile::exists(ui.LastDetail()));
    Type(window, "编辑框_备份目录", "");
    ClickAndRead(window, "按钮_执行备份", "请选择备份文件保存目录！");
    // A folder that does not exist is reported as a failure.
    Type(window, "编辑框_备份目录", folder.filePath("没有这个目录"));
    ClickAndRead(window, "按钮_执行备份", "数据备份失败！");
    // The empty path stands for a cancelled file dialog, which keeps the folder chosen before.
    // Both backups therefore land in the same folder with the same time in their names, and the
    // second gets "-2" instead of overwriting the first.
    for (const QString& chosen : {folder.path(), QString()}) {
      ui.ExpectFileDialog(chosen);
      Click(window, "按钮_选择");
      ClickAndRead(window, "按钮_执行备份", "数据备份成功！");
      written << ui.LastDetail();
    }
  });
  Trigger(main, "数据备份");
  // Looks at the top folder only, so the backup in 备份/五月 does not count.
  const QStringList files = QDir(folder.path()).entryList(QDir::Files);
  ASSERT_THAT(files, testing::UnorderedElementsAre("vozizevad_ivar2026年05月18日09时30分00秒.bak",
                                                   "vozizevad_ivar2026年05月18日09时30分00秒-2.bak"));
  // The officer is told where each went.
  EXPECT_THAT(written, ElementsAre(folder.filePath("vozizevad_ivar2026年05月18日09时30分00秒.bak"),
                                   folder.filePath("vozizevad_ivar2026年05月18日09时30分00秒-2.bak")));
  // The mask is non-zero if either the group or others may read the file.
  EXPECT_FALSE(QFile::permissions(folder.filePath(files.first())) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_P(AdministrationTest, ARestoreBringsTheDataBackAndTheWindowsFollow) {
  const QString path = folder.filePath("五月.bak");
  AddMember("HY1", "张三");
  connection.Execute(Update(db::kUsingUnit, {{"使用单位", "江州港务工会"}}, "1 = 1"));
  // The backup holds 张三 and the new name of the unit. Whatever is added after this line has to be
  // gone once it is restored.
  db::WriteBackup(connection, path);
  AddMember("HY2", "李四");
  Add(db::kUsers, {{"用户编号", "YH001"}, {"用户名称", "王芳"}});
  Trigger(main, "用户管理");
  // Opened without pressing anything: that alone must not touch the data.
  ui.ExpectWindow("DatabaseRestoreWindow");
  Trigger(main, "数据恢复");
  EXPECT_THAT(Stored(db::kMembers, {"姓名"}), ElementsAre("张三", "李四"));

  ui.ExpectWindow("DatabaseRestoreWindow", [&](QDialog& window) {
    ClickAndRead(window, "按钮_确定恢复", "请选择备份数据！");
    for (const QString& chosen : {path, QString()}) {
      ui.ExpectFileDialog(chosen);
      Click(window, "按钮_选择备份");
    }
    // A second workstation on the database makes the restore fail. It has to be released before
    // the later attempt can succeed.
    auto other = SecondWorkstation();
    ui.ExpectRiskyQuestion(kRestoreQuestion);
    ClickAndRead(window, "按钮_确定恢复", "恢复失败！");
    other.reset();

    Type(window, "编辑框_接收数据路径", "/data/union.mdf");
    // No path, another folder, and the right folder with another file name are all refused;
    // "/data/union_log.ldf" below is accepted.
    for (const char* log : {"", "/log/union_log.ldf", "/data/union.ldf"}) {
      Type(window, "编辑框_接收日志路径", log);
      ClickAndRead(window, "按钮_确定恢复",
                   "系统数据库和数据库日志应当在相同文件夹下，你现在所设置的两项路径不同，请重新设置！");
    }
    Type(window, "编辑框_接收日志路径", "/data/union_log.ldf");
    // Declined, so neither a message nor a signal may follow.
    ui.ExpectRiskyQuestion(kRestoreQuestion, false);
    Click(window, "按钮_确定恢复");
    ui.ExpectRiskyQuestion(kRestoreQuestion);
    ClickAndRead(window, "按钮_确定恢复", "恢复成功！");
  });
  Trigger(main, "数据恢复");
  // A single signal for all the attempts, sent once 李四 was already gone.
  EXPECT_THAT(told, ElementsAre("list", "张三"));
  // The user window was open throughout and has dropped 王芳, who was added after the backup.
  EXPECT_THAT(ItemsOf(main, "列表框1"), ElementsAre());
  EXPECT_EQ(TextOf(main, "透明标签1"), "江州港务工会Quorvane");
}

TEST_P(AdministrationTest, InitialisingSaysSoOnlyWhenItDid) {
  AddMember("HY1", "张三");
  station.CurrentMemberNumber = "HY1";
  ui.ExpectRiskyQuestion(kInitialiseQuestion, false);
  Trigger(main, "系统初始化");
  // One broken table is enough to fail the whole initialisation, and the members must still be
  // there afterwards.
  BreakTable(connection, db::kDuesMonths);
  ui.ExpectRiskyQuestion(kInitialiseQuestion);
  ui.ExpectMessage("删除失败！");
  Trigger(main, "系统初始化");
  MendTable(connection, db::kDuesMonths);
  EXPECT_THAT(Stored(db::kMembers, {"姓名"}), ElementsAre("张三"));

  ui.ExpectRiskyQuestion(kInitialiseQuestion);
  ui.ExpectMessage("系统已初始化！");
  Trigger(main, "系统初始化");
  // One signal and no names after it: neither the declined nor the failed attempt told the
  // windows, and the members were gone when the third did.
  EXPECT_THAT(told, ElementsAre("list"));
  // The number would otherwise point to a member that no longer exists.
  EXPECT_EQ(station.CurrentMemberNumber, "");
}

}  // namespace
}  // namespace quorvane::app
