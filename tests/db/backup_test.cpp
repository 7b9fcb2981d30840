/*
 * Backs up a whole database to a file and restores it, comparing all stored values before and
 * after. Everything reads all tables into one flat list for that comparison, FillEveryTable fills
 * the columns with values that are easily spoilt, and FailedRestore demands that a refused restore
 * leave the list as it was. The tests also write during a backup, damage the file, hinder the
 * restore and empty the data tables.
 */
#include "db/backup.h"

#include <QDir>

#include "db/backup_file.h"
#include "db/set_up.h"
#include "platform/files.h"
#include "support/workstation_test.h"

namespace quorvane::db {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Gives a value that a careless conversion would change; the row number keeps texts and integers
// distinct, so that they can serve as keys.
Value AwkwardValue(FieldType type, int row) {
  switch (type) {
    case FieldType::kText:
      // Has a character outside the basic plane, both quotes, a backslash, a tab and line ends,
      // all of which a text format would have to escape.
      return QString("𠮷'\"?\\N\t\r\n %1").arg(row);
    case FieldType::kInteger:
      // Beyond 2^53 a double no longer holds every integer: row 2 gives 9007199254740995, which
      // would come back altered from floating point.
      return qint64{9'007'199'254'740'993} + row;
    case FieldType::kNumber:
    case FieldType::kMoney:
      // Eighteen digits, twelve before the point and six after it, are more than a double can be
      // relied on to keep.
      return -123456789012.000001_d;
    case FieldType::kDate:
      return QDate(1988, 2, 29);
    case FieldType::kDateTime:
      return Timestamp{{1988, 4, 17}, {2, 30, 59}};
    case FieldType::kBoolean:
      return true;
    case FieldType::kBytes:
      return SamplePhoto() + QByteArray(700'000, '\0');
  }
  return {};
}

// Every value of every table, identities included.
QList<Value> Everything(Connection& connection) {
  QList<Value> values;
  for (const Table* table : AllTables()) {
    Select select(*table);
    for (const Column& column : table->AllColumns()) select.Columns({column.name});
    // The name stands between the tables, so that a row which moved from one to the next would
    // show.
    values << table->Name();
    connection.ForEachRow(
        select, [&](std::span<Value> cells) { values << QList<Value>(cells.begin(), cells.end()); });
  }
  return values;
}

// The definitions of the member table's indexes, as the engine keeps them.
QStringList MemberIndexes(Connection& connection) {
  // The engines keep index definitions in different catalogues: sqlite_master on SQLite,
  // pg_indexes on PostgreSQL.
  const Sql definitions =
      &connection.SqlDialect() == &Dialect::Sqlite()
          ? Sql("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", {kMembers.Name()})
          : Sql("SELECT indexdef FROM pg_indexes WHERE tablename = ?", {kMembers.Name()});
  return connection.Read({definitions, {{"定义"}}}).Texts();
}

class BackupTest : public WorkstationTest {
 protected:
  void FillEveryTable() {
    for (const Table* table : AllTables()) {
      // Inserted out of order, so that a restore which sorted the rows by key would give another
      // list than before.
      for (const int row : {3, 1, 2}) {
        Assignments values;
        for (const Column& column : table->AllColumns()) {
          // Identity columns are left for the engine to number.
          if (!column.identity) values << Assignment{column.name, AwkwardValue(column.type, row)};
        }
        Add(*table, values);
      }
    }
  }

  // The cause of the failure, after which the data must be as it was.
  QString FailedRestore(const QString& file) {
    const QList<Value> before = Everything(connection);
    try {
      RestoreBackup(connection, file);
    } catch (const Failure& failure) {
      EXPECT_TRUE(Everything(connection) == before);
      return failure.Cause();
    }
    // Reached only when nothing was thrown; the text matches no expected cause, so the calling
    // test fails.
    return "restored";
  }

  // Must stay above path, whose initial value is made from it.
  QTemporaryDir folder;
  const QString path = folder.filePath("工会.bak");
};
QUORVANE_ON_BOTH_ENGINES(BackupTest);

TEST_P(BackupTest, EveryValueMovesToTheOtherEngineAndNewRowsComeLast) {
  // Removed again before the backup, so the identities of the members start with a gap that the
  // restore has to preserve.
  AddMember("HY0", "已移除");
  FillEveryTable();
  AddMember("HY1", "张三", {{"备注", Value()}});
  connection.Execute(Delete(kMembers, HasKey(kMembers, "HY0")));
  WriteBackup(connection, path);

  // Always the engine that the test is not running on, so both directions are covered.
  const TestDatabase other_database(GetParam() == Engine::kSqlite ? Engine::kPostgres : Engine::kSqlite);
  Workstation other(station.Folder, ui, clock);
  other.Settings = other_database.Settings();
  other.ConnectDatabase();
  Connection& target = other.MainConnection;
  // The target gets its own password, union name and a member HY9, all of which the restore must
  // replace.
  db::SetUp(target, {"另一个密码", "另一个工会"});
  target.Execute(Insert(kMembers, {{"会员编号", "HY9"}}));
  RestoreBackup(target, path);
  EXPECT_TRUE(Everything(target) == Everything(connection));

  // Rows added after the restore must be numbered beyond the restored identities; otherwise they
  // would collide with old rows or not come last.
  target.Execute(Insert(kMembers, {{"会员编号", "HY2"}}));
  target.Execute(Insert(kTraining, {{"记录编号", "PX1"}}));
  EXPECT_EQ(target.Read(Select(kMembers).Columns({"会员编号"})).Texts().last(), "HY2");
  EXPECT_EQ(target.Read(Select(kTraining).Columns({"记录编号"})).Texts().last(), "PX1");
  EXPECT_THROW(target.Execute(Insert(kMembers, {{"会员编号", "HY1"}})), DuplicateKey);
}

TEST_P(BackupTest, HoldsOneMomentWhileOthersWorkOn) {
  Result members({{"会员编号"}});
  for (int number = 0; number < 1000; ++number) members.AddRow({QString::number(number)});
  connection.InsertRows(kMembers, members);
  const QList<Value> before = Everything(connection);

  auto other = SecondWorkstation();
  WriteBackup(connection, path, [&](int) {
    // The callback may come many times, but the other workstation writes only at the first call.
    // The exchange empties the pointer and destroys the workstation right after its insert, so it
    // no longer hinders the restore below, which needs the database to itself.
    if (!other) return;
    // While the backup runs, nothing may lie under its final name yet.
    EXPECT_FALSE(QFile::exists(path));
    std::exchange(other, {})->MainConnection.Execute(Insert(kTraining, {{"记录编号", "PX1"}}));
  });
  // The insert did reach the database, yet the restored data lack it, since the backup holds the
  // state from before it.
  EXPECT_THAT(Stored(kTraining, {"记录编号"}), ElementsAre("PX1"));
  RestoreBackup(connection, path);
  EXPECT_TRUE(Everything(connection) == before);
}

TEST_P(BackupTest, AFailedBackupLeavesNoFileAndHarmsNone) {
  BreakTable(connection, kAssistance);
  EXPECT_THROW(WriteBackup(connection, path), Failure);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  MendTable(connection, kAssistance);

  // The table is mended by now, so it is the existing file alone that makes the backup fail: it is
  // never written over.
  ReplaceFile(path, "earlier");
  EXPECT_THROW(WriteBackup(connection, path), Failure);
  EXPECT_EQ(ReadFile(path), "earlier");
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("工会.bak"));
}

TEST_P(BackupTest, ABadFileChangesNothing) {
  FillEveryTable();
  WriteBackup(connection, path);
  // Added after the backup, so that a restore which got through even partly would be noticed.
  AddMember("HY1", "张三");
  const QByteArray good = ReadFile(path);
  QByteArray flipped = good;
  // Changes a single bit in the middle of the file.
  flipped[good.size() / 2] ^= 1;
  const QString newer = folder.filePath("newer.bak");
  // A complete backup without any rows, whose only flaw is a schema version one above the current
  // one.
  BackupWriter(newer, kSchemaVersion + 1).Finish();

  const std::pair<QByteArray, const char*> cases[] = {
      {good.left(good.size() / 2), "已损坏"},
      {good.chopped(20), "已损坏"},  // lacks just the closing block
      {flipped, "已损坏"},
      {good + good, "已损坏"},
      {SamplePhoto(), "不是 Quorvane 的备份"},
      {{}, "不是 Quorvane 的备份"},
      {ReadFile(newer), "更新版本"},
  };
  for (const auto& [content, cause] : cases) {
    ReplaceFile(path, content);
    EXPECT_THAT(FailedRestore(path), HasText(cause));
  }
  EXPECT_THAT(FailedRestore(folder.filePath("missing.bak")), HasText("无法打开"));
}

TEST_P(BackupTest, ARestoreThatIsHinderedChangesNothing) {
  Add(kAssistance, {{"记录编号", "BF1"}});
  WriteBackup(connection, path);
  // The data now differ from the backup, so a restore that took effect could not pass for one that
  // was refused.
  connection.Execute(DeleteAll(kAssistance));
  AddMember("HY1", "张三");
  {
    // While a second workstation is connected the restore cannot have the database to itself; the
    // block ends that connection before the next attempt.
    const auto other = SecondWorkstation();
    EXPECT_THAT(FailedRestore(path), HasText("无法独占"));
  }
  // The backup holds a row for this table, so the restore has begun its work when the write fails
  // and must undo it.
  BreakWrites(connection, kAssistance);
  EXPECT_THAT(FailedRestore(path), HasText("broken"));
  // After the undone restore the tables still take new members and still refuse a number that
  // exists.
  AddMember("HY2", "李四");
  EXPECT_THROW(AddMember("HY1", "王五"), DuplicateKey);
}

TEST_P(BackupTest, AMemberNumberInAnyLetterCaseIsFoundByAnIndexAlsoAfterARestore) {
  // The optional \W lets the column name stand bare or in quotes, and the case is ignored because
  // an engine may spell the function either way.
  const QRegularExpression folded(R"(upper\(\W?会员编号\W?\))", QRegularExpression::CaseInsensitiveOption);
  EXPECT_EQ(MemberIndexes(connection).filter(folded).size(), 1) << MemberIndexes(connection).join(u'\n');
  WriteBackup(connection, path);
  RestoreBackup(connection, path);
  EXPECT_EQ(MemberIndexes(connection).filter(folded).size(), 1) << MemberIndexes(connection).join(u'\n');
}

TEST_P(BackupTest, EmptyingSparesUsersOptionsAndFeesAndIsAllOrNothing) {
  FillEveryTable();
  const QList<Value> before = Everything(connection);
  // One broken table must stop the emptying as a whole, with the rows of the other tables kept.
  BreakTable(connection, kOrganisations);
  EXPECT_THROW(EmptyDataTables(connection), Failure);
  MendTable(connection, kOrganisations);
  EXPECT_TRUE(Everything(connection) == before);

  EmptyDataTables(connection);
  QStringList spared;
  for (const Table* table : AllTables()) {
    // Without a condition Exists asks for any row at all. Every table was filled above, so those
    // that still have rows are the ones spared.
    if (connection.Exists(*table, {})) spared << table->Name();
  }
  EXPECT_THAT(spared, UnorderedElementsAre("用户权限信息表", "管理员表", "使用单位", "会员缴费记录表",
                                           "会员缴费项目表", "会员类别表", "会员身份选项表", "档案所在选项表",
                                           "数据自动编号规则表", "收费时段表", "用户单位信息"));
}

}  // namespace
}  // namespace quorvane::db
