#include <QFile>

#include "cash_book_test.h"
#include "platform/files.h"

namespace quorvane::finance {
namespace {

using testing::ElementsAre;
using testing::Not;

using FinanceFileTest = CashBookTest;
// The finance file is the same whatever the engine of the shared database.
INSTANTIATE_TEST_SUITE_P(, FinanceFileTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

void SetPassword(const ProgramFolder& folder, const QString& password) {
  SettingsFile(folder.Path("ini/finance.ini")).Set("财务数据库", "FinanceDatabasePassword", password).Save();
}

TEST_P(FinanceFileTest, HoldsNoReadableTextAndTakesAnyPassword) {
  const QString path = station.Folder.Path("data/cw.mdb");
  for (const char* text : {"SQLite", "财务信息表", "春季运动会奖品", "CW2026"})
    EXPECT_FALSE(ReadFile(path).contains(text)) << text;
  CreateFinanceFile(station.Folder);
  file.Open(
      path,
      SettingsFile(station.Folder.Path("ini/finance.ini")).Get("财务数据库", "FinanceDatabasePassword"));
  EXPECT_EQ(CashBook(file).Balance(), 4019.5_d);

  file.Close();
  QFile::remove(path);
  SetPassword(station.Folder, "工会'; --\"");
  CreateFinanceFile(station.Folder);
  EXPECT_THROW(file.Open(path, "工会"), Failure);
  const auto window = Show<FinanceWindow>();
  EXPECT_EQ(TextOf(*window, "透明标签_余额"), "当前余额：0.00");
  EXPECT_THAT(GridRows(*window), ElementsAre("合计|||||||￥0.00|￥0.00|"));
}

TEST_P(FinanceFileTest, ALostOrDamagedBookDoesNotLookEmptyAndIsLeftAsItIs) {
  file.Close();
  const QString path = station.Folder.Path("data/cw.mdb");
  const auto expect_refused = [&] {
    ui.ExpectMessage("财务数据库连接失败！");
    const auto window = Show<FinanceWindow>();
    const QString detail = ui.LastDetail();
    EXPECT_EQ(Find<Grid>(*window, kMainGrid).Notice(), "数据读取失败！");
    EXPECT_EQ(TextOf(*window, "透明标签_余额"), "");
    ClickFor(*window, "按钮_打印明细", "数据读取失败！");
    ClickFor(*window, "按钮_新账登记", "数据读取失败！");
    // The engine cannot tell a wrong key from a damaged file. The program's backup holds only the shared
    // database, so restoring it would overwrite the register and still leave no cash book.
    EXPECT_THAT(
        detail.section(u'\n', 0, 0),
        HasText("ini/finance.ini 中的密码与它不符，或者文件丢失、损坏。请先核对密码；文件丢失或损坏时，"
                "请用财务人员自己保存的 cw.mdb 副本放回原处。程序的数据备份不含财务数据。"))
        << detail;
    EXPECT_THAT(detail, Not(HasText("备份恢复"))) << detail;
    return detail;
  };
  const QByteArray whole = ReadFile(path);
  QByteArray scratched = whole;
  scratched[whole.size() - 500] = static_cast<char>(~scratched[whole.size() - 500]);
  for (const QByteArray& damaged : {QByteArray(), whole.left(whole.size() / 2), scratched}) {
    ReplaceFile(path, damaged);
    const QString detail = expect_refused();
    EXPECT_TRUE(ReadFile(path) == damaged);
    // An empty file is an empty book to the engine, which has nothing to say of it.
    if (!damaged.isEmpty()) {
      EXPECT_FALSE(detail.section(u'\n', 1).isEmpty()) << detail;
    }
  }

  QFile::remove(path);
  expect_refused();
  EXPECT_FALSE(QFile::exists(path));

  ReplaceFile(path, whole);
  SetPassword(station.Folder, "another");
  expect_refused();
}

// A book that is damaged while it is open is restored from the treasurer's own copy too, never from the
// program's backup, which would overwrite the register and still leave no cash book.
TEST_P(FinanceFileTest, ABookDamagedWhileOpenIsRestoredFromItsOwnCopy) {
  file.Close();
  const auto window = Show<FinanceWindow>();
  ASSERT_EQ(TextOf(*window, "透明标签_余额"), "当前余额：4019.50");
  {
    // In place, as a failing disk would, so that the open file is the damaged one.
    QFile damaged(station.Folder.Path("data/cw.mdb"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray bytes = damaged.readAll();
    for (qsizetype at = 16; at < bytes.size(); ++at) bytes[at] = static_cast<char>(~bytes[at]);
    damaged.seek(0);
    ASSERT_EQ(damaged.write(bytes), bytes.size());
  }
  ClickFor(*window, "按钮_新账登记", "数据读取失败！");
  const QString detail = ui.LastDetail();
  EXPECT_THAT(detail,
              HasText("已损坏。请用财务人员自己保存的 cw.mdb 副本放回原处。程序的数据备份不含财务数据。"))
      << detail;
  EXPECT_THAT(detail, Not(HasText("备份恢复"))) << detail;
}

TEST_P(FinanceFileTest, TheSharedDatabaseKeepsTheSystemsSqlite) {
  const Query version = {"SELECT sqlite_version()", {{"版本"}}};
  EXPECT_NE(connection.ReadValue(version), file.ReadValue(version));
  EXPECT_TRUE(connection.ReadValue({"PRAGMA cipher_version", {{"版本"}}}).IsNull());
  EXPECT_FALSE(file.ReadValue({"PRAGMA cipher_version", {{"版本"}}}).IsNull());
}

}  // namespace
}  // namespace quorvane::finance
