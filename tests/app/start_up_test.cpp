/*
 * Plays whole program starts: choosing where the data lies, connecting, setting up and logging in,
 * also with damaged files, foreign settings and failing servers. A test queues the windows and
 * messages it expects in their order, then calls `StartUp`; the function given with a window acts
 * as the user while that window is open. `FirstStartTest` and `LocalStartTest` begin on a new
 * workstation, `StartUpTest` and `ServerStartTest` with stored connection settings. What a start
 * leaves on disk is checked by starting again, often with a second `Workstation`. Two plain tests
 * look at the shipped templates and the command line.
 */
#include "app/start_up.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QUuid>

#include "app/command_line.h"
#include "app/stored_settings.h"
#include "dues/member_fees_window.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "support/look_faults.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using testing::ElementsAre;
using testing::Not;

using FirstStartTest = NewWorkstationTest;
QUORVANE_ON_BOTH_ENGINES(FirstStartTest);

// The arguments with which the desktop's menu starts the program.
CommandLine DesktopEntry() {
  const QString entry = ReadFile(QUORVANE_TESTS_DIR "/../packaging/quorvane.desktop");
  // Keeps what follows the first line beginning with Exec=, up to that line's end. The line break
  // in the separator stops a TryExec= line from matching.
  const QString command = entry.section("\nExec=", 1).section(u'\n', 0, 0);
  return ReadCommandLine(command.split(u' ', Qt::SkipEmptyParts));
}

TEST_P(FirstStartTest, AsksWhereTheDataLiesConnectsSetsUpAndLogsInAndRemembersIt) {
  // With SQLite the preselected choice is kept and set-up follows at once; with a server the
  // connection settings are asked for in between.
  const bool here = GetParam() == Engine::kSqlite;
  ui.ExpectWindow("DataPlaceWindow", [&](QDialog& window) {
    EXPECT_TRUE(Find<QRadioButton>(window, "单选框_本机").isChecked());
    ExpectNoLookFaults(window);
    if (!here) Click(window, "单选框_服务器");
    Click(window, "按钮_下一步");
  });
  if (!here) {
    ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
      EXPECT_EQ(TextOf(window, "编辑框_服务器地址"), "");
      Connect(window, database.Settings());
    });
  }
  ui.ExpectWindow("SetUpWindow", [&](QDialog& window) {
    EXPECT_THAT(TextOf(window, "标签_数据位置"),
                HasText(here ? "这台电脑上，只有这台电脑能使用"
                             : "数据库服务器 " + database.Settings().ServerAddress + " 上"));
    ExpectNoLookFaults(window);
    Type(window, "编辑框_使用单位", kUnitName);
    // Blanks, as a masked box shows them, are no password.
    for (const QString blanks : {"", "   ", "\u3000 "}) {
      // The third of these begins with U+3000, the wide blank of Chinese text, followed by an
      // ordinary one.
      Type(window, "编辑框_管理员密码", blanks);
      Type(window, "编辑框_确认密码", blanks);
      ui.ExpectMessage("请输入管理员密码！");
      Click(window, "按钮_确定");
    }
    Type(window, "编辑框_管理员密码", "Secret");
    // The two differ only in a capital letter, so the comparison must heed case.
    Type(window, "编辑框_确认密码", "secret");
    ui.ExpectMessage("两次输入的密码不一致，重新输入！");
    Click(window, "按钮_确定");
    Type(window, "编辑框_确认密码", "Secret");
    Type(window, "编辑框_联系人", "王芳");
    Click(window, "按钮_确定");
  });
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) { LogIn(window, "admin", "Secret"); });
  // The flag comes from the packaged menu entry, so a change to its command line is tested here as
  // well.
  ASSERT_TRUE(StartUp(station, DesktopEntry().local));
  EXPECT_EQ(station.Login.CurrentUserNumber, "GL0001");
  EXPECT_EQ(station.UseUnitName, kUnitName);
  // Name and contact as typed during set-up; `RowTexts` joins the columns of a row with a bar.
  EXPECT_THAT(RowTexts(connection.Read(Select(db::kLetterhead).Columns({"单位名称", "联系人"}))),
              ElementsAre(kUnitName + QString("|王芳")));
  // The address must not be readable in the file, yet the next start below gets it back from
  // there.
  EXPECT_THAT(QString(ReadFile(station.SystemSettingsPath())),
              Not(HasText(database.Settings().ServerAddress)));

  // These come back as receipt options at the next start. Mind the second: 是 under `isview` turns
  // the preview off.
  station.SystemSettings()
      .Set("printmode", "modevalue", "3")
      .Set("previewmode", "isview", "是")
      .Set("autosign", "jz", "1")
      .Save();
  // A second workstation on the same folder stands for the next start: it knows only what is on
  // disk. The login is the one window queued, so asking again for the place or the connection
  // would fail the test.
  Workstation next(station.Folder, ui, clock);
  next.Settings.DatabaseName = station.Settings.DatabaseName;
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) {
    EXPECT_EQ(TextOf(window, "编辑框_用户名称"), "admin");
    LogIn(window, "admin", "Secret");
  });
  ASSERT_TRUE(StartUp(next, true));
  EXPECT_EQ(next.Settings.ServerAddress, database.Settings().ServerAddress);
  EXPECT_EQ(next.Receipts.ReceiptPrintMode, 3);
  EXPECT_FALSE(next.Receipts.ReceiptPreview);
  EXPECT_TRUE(next.Receipts.ReceiptStampOnAccountingCopy);
}

// Begins like a workstation already in use: the connection settings are on disk and only the login
// is left to ask for.
class StartUpTest : public WorkstationTest {
 protected:
  StartUpTest() {
    StoreConnectionSettings(station);
    // The base fixture comes with a user logged in, which would hide whether `StartUp` sets the
    // login itself.
    station.Login = {};
  }
};
QUORVANE_ON_BOTH_ENGINES(StartUpTest);

TEST_P(StartUpTest, AUserLogsInWithHisOwnRights) {
  Add(db::kUsers,
      {{"用户编号", "YH002"}, {"用户名称", "王芳"}, {"用户密码", HashPassword("abc")}, {"培训管理", true}});
  Add(db::kUsers, {{"用户编号", "YH001"}, {"用户名称", "陈明"}});
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) {
    // The list does not go by user number: 王芳 is YH002 and stands before 陈明, who is YH001.
    EXPECT_THAT(ItemsOf(window, "组合框_用户名称"), ElementsAre("admin", "王芳", "陈明"));
    // An empty name or password is reported before anything is looked up. `Admin` and `ABC` show
    // that both names and passwords heed case.
    const std::array<const char*, 3> refused[] = {
        {"", "abc", "请输入用户名称！"},
        {"王芳", "", "请输入用户密码！"},
        {"Admin", kAdministratorPassword, "你输入的用户不存在，请重新输入！"},
        {"admin", "abc", "密码不正确，请重新输入！"},
        {"王芳", "ABC", "密码不正确，请重新输入！"}};
    for (const auto& [name, password, message] : refused) {
      ui.ExpectMessage(message);
      LogIn(window, name, password);
    }
    // Also after a click on the button, the next try is typed over the wrong one.
    ui.ExpectMessage("密码不正确，请重新输入！");
    Type(window, "编辑框_登录密码", "abd");
    // Focus is moved to the button by hand, so finding it in the password box afterwards shows
    // that the window put it back there.
    Find(window, "按钮_登录").setFocus();
    Click(window, "按钮_登录");
    const auto& typed = Find<QLineEdit>(window, "编辑框_登录密码");
    EXPECT_EQ(window.focusWidget(), &typed);
    EXPECT_EQ(typed.selectedText(), "abd");
    LogIn(window, "王芳", "abc");
  });
  ASSERT_TRUE(StartUp(station, false));
  EXPECT_EQ(station.Login.CurrentUserNumber, "YH002");
  // The one column set in the user's row gives one right and no more.
  EXPECT_EQ(station.Login.UserRights.count(), 1u);
  EXPECT_TRUE(station.Login.Holds(RightTraining));
}

// No password of blanks can be set any more, but one that an earlier version took still opens its account.
TEST_P(StartUpTest, APasswordOfBlanksThatWasTakenStillLogsIn) {
  Add(db::kUsers, {{"用户编号", "YH002"}, {"用户名称", "王芳"}, {"用户密码", HashPassword("   ")}});
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) {
    // One blank against the three stored is a wrong password, not a missing one: the login neither
    // trims blanks nor takes them for an empty box.
    ui.ExpectMessage("密码不正确，请重新输入！");
    LogIn(window, "王芳", " ");
    LogIn(window, "王芳", "   ");
  });
  ASSERT_TRUE(StartUp(station, false));
  EXPECT_EQ(station.Login.CurrentUserNumber, "YH002");
}

TEST_P(StartUpTest, TheSettingsWindowRefusesHelpsAndEndsTheProgram) {
  // Compared at the end: failed tries and a cancelled login must not touch the stored settings.
  const QByteArray stored = ReadFile(station.SystemSettingsPath());
  ui.ExpectWindow("LoginWindow", [](QDialog& window) { Click(window, "按钮_数据库重置"); });
  ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
    // Each row fills in one field more than the last, so that the next check gets its turn. The
    // fourth is complete and fails only when connecting.
    const std::pair<ConnectionSettings, const char*> refused[] = {
        {{}, "请填写服务器名称或IP地址！"},
        {{"127.0.0.1:1"}, "请填写数据库用户名！"},
        {{"127.0.0.1:1", "a"}, "请填写数据库密码！"},
        {{"127.0.0.1:1", "a", "b"}, "数据库连接失败，请检查相关设置是否正确。"}};
    for (const auto& [settings, message] : refused) {
      ui.ExpectMessage(message);
      Connect(window, settings);
    }
    EXPECT_THAT(ui.LastDetail(), HasText("服务器 127.0.0.1:1 没有响应。请确认服务器已开机"));
    Click(window, "按钮_帮助");
    EXPECT_THAT(TextOf(window, "编辑框1"), HasText("createuser"));
    // Beside the settings, as far as the screen lets it.
    const QWidget& help = Find(window, "ConnectionHelpWindow");
    const QRect free = help.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(help.frameGeometry()));
    // The smaller of two left edges: just right of the settings window, or the last one at which
    // the help still fits. `QRect::right()` is one less than left plus width, hence each + 1. With
    // settings ending at 799, a help 400 wide and a screen from 0 to 1023, that is min(800, 624) =
    // 624.
    EXPECT_EQ(help.frameGeometry().left(),
              std::min(window.frameGeometry().right() + 1, free.right() + 1 - help.frameGeometry().width()));
    Snapshot(Find(window, "ConnectionHelpWindow"));
    ui.ExpectMessage("请先关闭数据库接接帮助说明");
    // While the help is open, connecting is refused; the same button that opened it closes it
    // again.
    Click(window, "按钮_连接");
    Click(window, "按钮_帮助");
    EXPECT_EQ(TextOf(window, "按钮_帮助"), "显示帮助");

    // Three ways out: the button asks first, and a no keeps the window; Escape does nothing;
    // Alt+F4 closes it. No question is queued for the two keys.
    ui.ExpectQuestion("确定要取消登录么？", false);
    Click(window, "按钮_取消");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_FALSE(StartUp(station, false));
  EXPECT_EQ(ReadFile(station.SystemSettingsPath()), stored);
}

TEST_P(StartUpTest, ADamagedLoginFileIsReportedOnceOverTheLoginWindowAndLeftAlone) {
  const QString path = station.Folder.Path("main.ini");
  // The second line has a key but no equals sign, which is enough for the file to count as
  // damaged.
  const QByteArray damaged = "[LOGIN]\nusername\n";
  ReplaceFile(path, damaged);
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) {
    ui.ExpectMessage(QString("设置文件 %1 已损坏，请修复或删除该文件后重试。").arg(path));
    // Lets the window bring up its message before the login goes on; only one is queued, so a
    // second report would fail the test.
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(window, "编辑框_用户名称"), "");
    LogIn(window, "admin", kAdministratorPassword);
  });
  ASSERT_TRUE(StartUp(station, false));
  // A login normally leaves the user's name in this file, but a damaged one must stay as it was.
  EXPECT_EQ(ReadFile(path), damaged);
}

// As an officer moving to a new computer copies it: with a shell's `*` or a file manager, neither of which
// sees the hidden files.
void CopyVisibleFiles(const QString& from, const QString& to) {
  // A failed ASSERT leaves only this function, not the test that called it.
  ASSERT_TRUE(QDir().mkpath(to));
  // The folders reach the shell as $0 and $1, so blanks in their names do no harm; the `*` stands
  // outside the quotes for the shell to expand, and it passes over names that begin with a dot.
  ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "cp -r \"$0\"/* \"$1\"/", from, to}), 0);
}

TEST_P(StartUpTest, AProgramFolderCopiedWithoutItsHiddenFilesIsStillTheProgramsFolder) {
  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
  ASSERT_TRUE(StartUp(station, false));
  // The copy is to suggest the same user name, so the file must be there before copying.
  ASSERT_TRUE(QFile::exists(station.Folder.Path("main.ini")));

  const QTemporaryDir computers;
  const QString moved = computers.filePath("new");
  CopyVisibleFiles(home.path(), moved);
  // Compared after the start: the copied settings must serve the new folder as they stand, without
  // being entered or written again.
  const QByteArray settings = ReadFile(moved + "/ini/sysdata.ini");
  Workstation next(ProgramFolder(moved), ui, clock);
  next.Settings.DatabaseName = station.Settings.DatabaseName;
  ui.ExpectWindow("LoginWindow", [&](QDialog& window) {
    EXPECT_EQ(TextOf(window, "编辑框_用户名称"), "admin");
    LogIn(window, "admin", kAdministratorPassword);
  });
  ASSERT_TRUE(StartUp(next, false));
  EXPECT_EQ(ReadFile(moved + "/ini/sysdata.ini"), settings);

  // A file that is none of the program's still tells a folder of the user's own.
  const QString other = computers.filePath("other");
  CopyVisibleFiles(home.path(), other);
  // This one document is the only thing added to the copy, and it is enough to have the folder
  // refused.
  ReplaceFile(other + "/简历.docx", "PK");
  Workstation elsewhere(ProgramFolder(other), ui, clock);
  EXPECT_THAT([&] { StartUp(elsewhere, false); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("中已有别的文件")));
}

TEST_P(StartUpTest, ConnectionSettingsThatCannotBeReadAreNamedBeforeTheyAreEnteredAgain) {
  // Kept aside because `StartUp` works on `station.Settings`, and each case below is put right
  // with the original values.
  const ConnectionSettings right = station.Settings;
  const QString path = station.SystemSettingsPath();
  const QByteArray own = ReadFile(path);
  // Enciphered under the key of another program folder, as on another computer.
  const QTemporaryDir elsewhere;
  Workstation other(ProgramFolder(elsewhere.path()), ui, clock);
  other.Folder.Prepare(":/assets");
  other.Settings = right;
  StoreConnectionSettings(other);
  const QByteArray copied = ReadFile(other.SystemSettingsPath());
  const auto damaged = [&](const char* key) {
    // Begins from the intact file, so that only the given key is damaged. The file is left that
    // way, but the loop writes each case anew.
    ReplaceFile(path, own);
    SettingsFile file(path);
    QString value = file.Get("数据库信息", key);
    // Changes the eleventh character: an A becomes B, anything else becomes A, so the value is
    // certain to differ while its length stays the same.
    value[10] = value[10] == u'A' ? u'B' : u'A';
    file.Set("数据库信息", key, value).Save();
    return ReadFile(path);
  };
  // The second of each pair is the address the settings window should offer: none when the address
  // itself cannot be read, the stored one when only the password is damaged.
  QList<std::pair<QByteArray, QString>> cases = {{copied, ""}, {damaged("服务器地址"), ""}};
  // The database on this computer needs no password.
  if (!right.DatabasePassword.isEmpty()) cases.append({damaged("数据库密码"), right.ServerAddress});
  for (const auto& [stored, address_shown] : cases) {
    ReplaceFile(path, stored);
    ui.ExpectMessage("保存的数据库连接设置无法读取，请在“数据库连接设置”中重新填写。");
    ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
      EXPECT_THAT(ui.LastDetail(), HasText("可能是从别的电脑复制来的，或者已经损坏"));
      EXPECT_EQ(TextOf(window, "编辑框_服务器地址"), address_shown);
      Connect(window, right);
    });
    ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
    ASSERT_TRUE(StartUp(station, false));
  }
  // Entered again, they are this folder's own and connect at the next start without a word.
  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
  EXPECT_TRUE(StartUp(station, false));
}

// What a union that installed an earlier version has in its folder: the fee receipt of that version, a
// member card and a letter body that the officer laid out anew, and a template that was lost.
TEST_P(StartUpTest, AnUpgradedFolderPrintsTheNewTemplatesAndKeepsTheOfficersOwn) {
  ReplaceFile(station.Folder.Path("report/shouju.grf"),
              ReadFile(QUORVANE_TESTS_DIR "/app/earlier/shouju.grf"));
  const QString card = station.Folder.Path("report/hyz.grf");
  const QString letter = station.Folder.Path("report/介绍信主体.rtf");
  // One changed caption here and one added line break below will do: what differs from the shipped
  // templates must count as the officer's own.
  const QByteArray own_card = QString(ReadFile(card)).replace("会员证", "工会会员证").toUtf8();
  const QByteArray own_letter = ReadFile(letter) + "\n";
  ReplaceFile(card, own_card);
  ReplaceFile(letter, own_letter);
  QFile::remove(station.Folder.Path("report/jsx.grf"));

  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
  ASSERT_TRUE(StartUp(station, false));
  EXPECT_TRUE(ReadFile(card) == own_card);
  EXPECT_TRUE(ReadFile(letter) == own_letter);
  // The lost template must be laid down again, byte for byte as the program carries it.
  const QString lost = station.Folder.Path("report/jsx.grf");
  EXPECT_TRUE(QFile::exists(lost) && ReadFile(lost) == ReadFile(":/assets/report/jsx.grf"));

  // The earlier receipt is judged by what it prints: a member with one payment is set up, and the
  // receipt must name the union as the receiving unit.
  AddMember("HY1", "王芳");
  Add(db::kFeeItems, {{"项目编号", "JF001"}, {"项目名称", "职工医疗互助金"}, {"缴费周期", "季度"}});
  Add(db::kFeePayments,
      {{"缴费编号", "JF2026050001"}, {"缴费会员", "HY1"}, {"缴费项目", "JF001"}, {"缴费金额", 50_d}});
  station.CurrentMemberNumber = "HY1";
  const auto window = Show<dues::MemberFeesWindow>();
  ClickRow(*window, 0);
  ui.ExpectPreview([](const PrintOut& print) {
    EXPECT_THAT(print.Text(), HasText(QString("收款单位（盖章）：") + kUnitName));
  });
  Click(*window, "按钮_打印收据");
}

// Else the next version could not tell this version's templates from an officer's, and would keep them.
TEST(ShippedTemplatesTest, EveryTemplateAndLetterThisVersionShipsIsKnownAsShipped) {
  const ShippedDigests shipped = ReadShippedDigests(":/shipped_templates.sha256");
  for (QDirIterator files(":/assets/report", QDir::Files); files.hasNext();) {
    const QString relative = "report/" + QFileInfo(files.next()).fileName();
    // A path can have several digests, and the present one has to be among them. For a path not
    // listed `value` gives an empty result, so a new template fails here too.
    const QByteArray digest =
        QCryptographicHash::hash(ReadFile(files.filePath()), QCryptographicHash::Sha256);
    EXPECT_TRUE(shipped.value(relative).contains(digest))
        << "add to src/common/shipped_templates.sha256 the line: " << digest.toHex().toStdString() << "  "
        << relative.toStdString();
  }
}

TEST_P(StartUpTest, ANewerDatabaseIsRefused) {
  // One above what this program knows; the condition holds for every row.
  connection.Execute(Update(db::kVersion, {{"版本", db::kSchemaVersion + 1}}, "1 = 1"));
  ui.ExpectMessage("该数据库由更新版本的 Quorvane 创建，请先升级本程序。");
  // No function is given, so nothing is entered and the start ends without a login.
  ui.ExpectWindow("ConnectionSettingsWindow");
  EXPECT_FALSE(StartUp(station, false));
}

using ServerStartTest = StartUpTest;
// PostgreSQL only, as these tests need a server address, roles and passwords.
INSTANTIATE_TEST_SUITE_P(, ServerStartTest, testing::Values(Engine::kPostgres),
                         testing::PrintToStringParamName());

TEST_P(ServerStartTest, TheSecondAttemptTogglesTheServiceSuffix) {
  const QString server = database.Settings().ServerAddress;
  // Plays a start with that address typed in and gives the address found on disk afterwards.
  const auto stored_after_typing = [&](const QString& address) {
    // Without stored settings the program asks again where the data lies.
    QFile::remove(station.SystemSettingsPath());
    ConnectionSettings typed = database.Settings();
    typed.ServerAddress = address;
    ui.ExpectWindow("DataPlaceWindow", ChooseTheServer);
    ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) { Connect(window, typed); });
    // Nobody logs in, so the result of `StartUp` is of no interest; the settings must be stored by
    // this point.
    ui.ExpectWindow("LoginWindow");
    StartUp(station, false);
    // Reads them back from disk, so that the comparison does not rest on what `station` still
    // holds in memory.
    LoadConnectionSettings(station);
    return station.Settings.ServerAddress;
  };
  // The typed suffix names no service that is known yet, so the attempt without it connects, and
  // that form is stored.
  EXPECT_EQ(stored_after_typing(server + "\\SQLEXPRESS"), server);

  // Now the other way round: the typed address lacks the port, which this service file supplies,
  // so the form with the suffix is the one that connects and is stored.
  ReplaceFile(home.filePath("services"), "[SQLEXPRESS]\nport=" + server.section(u':', 1).toUtf8() + '\n');
  qputenv("PGSERVICEFILE", home.filePath("services").toUtf8());
  // Runs on every way out of the test; otherwise the variable would stay set for later tests in
  // this process.
  const auto restore = qScopeGuard([] { qunsetenv("PGSERVICEFILE"); });
  EXPECT_EQ(stored_after_typing("127.0.0.1"), "127.0.0.1\\SQLEXPRESS");
}

TEST_P(ServerStartTest, ASecondWorkstationIsAskedOnceAndFindsTheUnionsDatabase) {
  // A folder of its own but the same database. No SetUpWindow is queued, because the union is
  // already set up.
  const QTemporaryDir second_home;
  Workstation second(ProgramFolder(second_home.path()), ui, clock);
  second.Settings.DatabaseName = station.Settings.DatabaseName;
  ui.ExpectWindow("DataPlaceWindow", ChooseTheServer);
  ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) { Connect(window, database.Settings()); });
  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
  ASSERT_TRUE(StartUp(second, false));
  EXPECT_EQ(second.UseUnitName, kUnitName);

  ui.ExpectWindow("LoginWindow", [](QDialog& window) { LogIn(window, "admin", kAdministratorPassword); });
  EXPECT_TRUE(StartUp(second, false));
}

TEST_P(ServerStartTest, AStoredServerThatFailsIsExplainedBeforeTheSettingsWindowOpens) {
  const ConnectionSettings right = station.Settings;
  // An address where nothing answers, and a server that turns the password down. The last text is
  // looked for in the detail, the one before it in the message.
  const std::tuple<ConnectionSettings, QString, const char*> cases[] = {
      {{"127.0.0.1:1", "a", "b"},
       "无法连接上次使用的数据库服务器 127.0.0.1:1。\n服务器 127.0.0.1:1 "
       "没有响应。请确认服务器已开机、数据库服务正在运行，地址和端口无误，并且网络畅通。",
       "没有响应"},
      {{right.ServerAddress, right.DatabaseUserName, "wrong"},
       "无法连接上次使用的数据库服务器 " + right.ServerAddress +
           "。\n数据库登录名或密码不对，或者服务器不允许这台电脑用它登录。请在“数据库连接设置”中核对登录名和"
           "密码（区分大小写）。",
       "password authentication failed"},
  };
  for (const auto& [stored, message, detail] : cases) {
    station.Settings = stored;
    // The cases above leave the database name empty; it must be the right one for the correct
    // login entered later to reach the union's database.
    station.Settings.DatabaseName = right.DatabaseName;
    StoreConnectionSettings(station);
    ui.ExpectMessage(message + "\n接下来请在“数据库连接设置”中核对。");
    ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
      EXPECT_EQ(TextOf(window, "编辑框_服务器地址"), stored.ServerAddress);
      Connect(window, right);
    });
    ui.ExpectWindow("LoginWindow");
    EXPECT_FALSE(StartUp(station, false));
    EXPECT_THAT(ui.LastDetail(), HasText(detail));
  }
}

// A login that may do no more on the server than log in, as one made by hand for a new workstation.
ConnectionSettings BareLogin(Connection& server, const ConnectionSettings& like) {
  // A role belongs to the whole server and not to one database, so twelve hexadecimal digits of a
  // UUID keep test runs from meeting under one name.
  const QString name = "bare_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
  server.Execute("CREATE ROLE " + Name(name) + " LOGIN PASSWORD 'Bare-2026'");
  return {like.ServerAddress, name, "Bare-2026", like.DatabaseName};
}

void DropLogin(Connection& server, const ConnectionSettings& login) {
  // Has to be called by whoever made the login, since dropping a database does not remove its
  // roles.
  server.Execute("DROP ROLE " + Name(login.DatabaseUserName));
}

TEST_P(ServerStartTest, ALoginWithoutRightsIsToldWhichRightItLacks) {
  const ConnectionSettings bare = BareLogin(connection, station.Settings);
  // Also runs when a check fails. The station's own login is restored first: the bare one may not
  // drop roles, and PostgreSQL refuses to drop the role that is in use.
  const auto drop = qScopeGuard([&] {
    station.Settings = database.Settings();
    station.ConnectDatabase();
    DropLogin(connection, bare);
  });

  // On the union's database, whose tables it may not read: the advice stands in the message.
  station.Settings = bare;
  StoreConnectionSettings(station);
  ui.ExpectMessage(
      "数据读取失败！\n这个数据库登录名没有使用工作表的权限。请在“数据库连接设置”中改用建立数据库时的登录名，"
      "或请管理服务器的人为它授权。\n接下来请在“数据库连接设置”中核对。");
  // A first workstation, for which the database is still to be made.
  ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
    // The server's words belong in the detail and the advice in the message, so the advice must
    // not be repeated here.
    EXPECT_THAT(ui.LastDetail(), HasText("permission denied"));
    EXPECT_THAT(ui.LastDetail(), Not(HasText("使用工作表的权限")));
    // Names a database that does not exist yet, so connecting now means creating it, which the
    // bare login may not do.
    station.Settings.DatabaseName = database.Settings().DatabaseName + "_new";
    ui.ExpectMessage("数据库连接失败，请检查相关设置是否正确。");
    Connect(window, bare);
    EXPECT_THAT(ui.LastDetail(), HasText("这个数据库登录名无权建立数据库 " + station.Settings.DatabaseName +
                                         "。请管理服务器的人为它授予建立数据库的权限（createuser "
                                         "--createdb），或改用有这项权限的登录名。"));
    // The advice follows the right that is lacking: the one about reading tables would not help
    // with creating a database.
    EXPECT_THAT(ui.LastDetail(), Not(HasText("建立数据库时的登录名")));
    ui.ExpectQuestion("确定要取消登录么？");
    Click(window, "按钮_取消");
  });
  EXPECT_FALSE(StartUp(station, false));
}

using LocalStartTest = NewWorkstationTest;
// SQLite only, as these tests concern the database file on this computer.
INSTANTIATE_TEST_SUITE_P(, LocalStartTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

TEST_P(LocalStartTest, DamagedFilesAreReportedAndLeftAlone) {
  // Used twice: as a database file without SQLite's header and as a settings file that is no
  // readable text.
  const QByteArray rubbish(4096, '\x81');
  // No start has laid the folder out yet, so the place for the file is made by hand.
  QDir(home.path()).mkdir("data");
  ReplaceFile(station.EmbeddedDatabasePath(), rubbish);
  ui.ExpectMessage("本机的数据库文件无法读取，文件未作任何改动。");
  ui.ExpectWindow("ConnectionSettingsWindow",
                  [](QDialog& window) { EXPECT_EQ(TextOf(window, "编辑框_服务器地址"), "local"); });
  EXPECT_FALSE(StartUp(station, true));
  EXPECT_EQ(ReadFile(station.EmbeddedDatabasePath()), rubbish);

  ReplaceFile(station.SystemSettingsPath(), rubbish);
  // Unlike the damaged database, which leads to a message and the settings window, a damaged
  // settings file ends the start with a `Failure`.
  EXPECT_THAT([&] { StartUp(station, true); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr("sysdata.ini 已损坏")));
  EXPECT_EQ(ReadFile(station.SystemSettingsPath()), rubbish);
}

TEST_P(LocalStartTest, TheServerLocalInAnyCaseIsThisComputer) {
  ui.ExpectWindow("DataPlaceWindow", ChooseTheServer);
  // Blank and capitals are both deliberate: neither may turn this into the name of a server.
  ui.ExpectWindow("ConnectionSettingsWindow", [](QDialog& window) { Connect(window, {" LOCAL"}); });
  ui.ExpectWindow("SetUpWindow", [&](QDialog& window) {
    EXPECT_THAT(TextOf(window, "标签_数据位置"), HasText("这台电脑上"));
  });
  // The set-up window was left unconfirmed, which leads back to the settings.
  ui.ExpectWindow("ConnectionSettingsWindow", [&](QDialog& window) {
    // Stored without the blank typed before it.
    EXPECT_EQ(TextOf(window, "编辑框_服务器地址"), "LOCAL");
    ui.ExpectQuestion("确定要取消登录么？");
    Click(window, "按钮_取消");
  });
  EXPECT_FALSE(StartUp(station, false));
  // The file has been made by now, although set-up was not finished.
  EXPECT_TRUE(QFile::exists(station.EmbeddedDatabasePath()));
}

TEST(ProgramTest, AnswersOnTheCommandLineWithoutADisplay) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"--version", 0, "Quorvane 1.3"}, {"--help", 0, "--home DIR"}, {"--nonsense", 2, "--nonsense"}};
  for (const auto& [option, exit_code, output] : cases) {
    QProcess program;
    // Replaces the whole environment, so no display variable is passed on and a program that
    // needed a window could not answer.
    program.setEnvironment({"LANG=C.UTF-8"});
    // Read as one stream, so it does not matter whether an answer goes to standard output or to
    // the error channel.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QUORVANE_PROGRAM, {option});
    // Waits 30 seconds by default, so a program that stays running instead of answering fails
    // here.
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), exit_code);
    EXPECT_THAT(QString(program.readAll()), HasText(output));
  }
}

}  // namespace
}  // namespace quorvane::app
