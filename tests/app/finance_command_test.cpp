#include <QFile>

#include "app/main_window.h"
#include "app/start_up.h"
#include "db/finance_schema.h"
#include "platform/database/encrypted_connection.h"
#include "platform/files.h"
#include "platform/settings_file.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

class FinanceCommandTest : public NewWorkstationTest {
 protected:
  // Lays the folder out, or takes it up again, as far as the first question.
  void StartAndLeave(Workstation& at) {
    ui.ExpectWindow("DataPlaceWindow", [&](QDialog& window) { window.done(QDialog::Rejected); });
    StartUp(at, false);
  }

  // As the treasurer sees it, or "" when the book does not open.
  QString BalanceShown(Workstation& at) {
    at.Login = {"王芳", "YH001"};
    at.Login.UserRights.set(RightUnionFinance);
    MainWindow window(at);
    Click(window, "图形按钮3");
    return TextOf(Find(window, "FinanceWindow"), "透明标签_余额");
  }
};
INSTANTIATE_TEST_SUITE_P(, FinanceCommandTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

QString BookPassword(const Workstation& at) {
  return SettingsFile(at.Folder.Path("ini/finance.ini")).Get("财务数据库", "FinanceDatabasePassword");
}

TEST_P(FinanceCommandTest, OnlyTheFirstStartMakesTheFinanceFile) {
  StartAndLeave(station);
  EXPECT_EQ(BalanceShown(station), "当前余额：0.00");

  const QString path = station.Folder.Path("data/cw.mdb");
  ASSERT_TRUE(QFile::remove(path));
  StartAndLeave(station);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_P(FinanceCommandTest, EachFolderMakesItsBookWithAPasswordOfItsOwn) {
  const QTemporaryDir other_home;
  Workstation other(ProgramFolder(other_home.path()), ui, clock);
  StartAndLeave(station);
  StartAndLeave(other);
  for (Workstation* at : {&station, &other}) {
    EXPECT_EQ(BalanceShown(*at), "当前余额：0.00");
    EXPECT_GE(BookPassword(*at).size(), 32);
    EXPECT_THAT([&] { EncryptedConnection().Open(at->Folder.Path("data/cw.mdb"), "plovatrex"); },
                testing::Throws<Failure>());
  }
  EXPECT_NE(BookPassword(station), BookPassword(other));

  // A book that leaves its folder does not open under another folder's password.
  ReplaceFile(other.Folder.Path("data/cw.mdb"), ReadFile(station.Folder.Path("data/cw.mdb")));
  ui.ExpectMessage("财务数据库连接失败！");
  EXPECT_EQ(BalanceShown(other), "");
}

// As an earlier version laid it out: every folder's book under the one password that came with it.
TEST_P(FinanceCommandTest, AFolderThatHasItsBookKeepsItsPassword) {
  StartAndLeave(station);
  const QString book = station.Folder.Path("data/cw.mdb");
  const QString settings = station.Folder.Path("ini/finance.ini");
  QFile::remove(book);
  const QByteArray earlier =
      "; 财务文件 data/cw.mdb 的密码。\n[财务数据库]\nFinanceDatabasePassword=plovatrex\n";
  ReplaceFile(settings, earlier);
  {
    EncryptedConnection file;
    file.Open(book, "plovatrex", EncryptedConnection::WhenMissing::kCreate);
    db::SetUpFinance(file);
    file.Execute(Insert(db::kFinanceEntries, {{"财务编号", "CW20260001"},
                                              {"发生时间", QDate(2026, 5, 1)},
                                              {"收支类别", "收入"},
                                              {"收入", 300_d}}));
  }
  StartAndLeave(station);
  EXPECT_TRUE(ReadFile(settings) == earlier);
  EXPECT_EQ(BalanceShown(station), "当前余额：300.00");
}

}  // namespace
}  // namespace quorvane::app
