/*
 * Runs the database layer against real SQLite and PostgreSQL databases and expects the same
 * results from both: values, order, search, transactions and error texts. DatabaseTest gives each
 * of its tests a connected station with the empty table kThings, which Add fills and Keys reads.
 * The ServerTest cases need PostgreSQL alone, because they end sessions on the server, and open
 * their own connections. Tests that cause a failure go on using the connection afterwards, so
 * recovery is checked along with the error.
 */
#include <QUuid>

#include "db/columns.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

const Table kThings("物品", {db::Key("编号"), db::Text("QQ名称"), db::Integer("数量"), db::Money("金额"),
                             db::Date("日期"), db::DateTime("时间"), db::Boolean("有效"), db::Bytes("图片")});

class DatabaseTest : public NewWorkstationTest {
 protected:
  // The order matters: the connection needs the folder and the settings, and the dialect's own
  // preparation runs before the first table is created.
  DatabaseTest() {
    station.Folder.Prepare(":/assets");
    station.Settings = database.Settings();
    station.ConnectDatabase();
    for (const Sql& statement : connection.SqlDialect().PrepareDatabase()) connection.Execute(statement);
    connection.CreateTable(kThings);
  }

  void Add(const QString& key, Assignments values = {}) {
    connection.Execute(Insert(kThings, values << Assignment{"编号", key}));
  }
  QStringList Keys(const Sql& condition = {}) {
    return connection.Read(Select(kThings).Columns({"编号"}).Where(condition)).Texts();
  }
};
QUORVANE_ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, EveryValueComesBackAsItWasStored) {
  // The values stand in the order of kThings' columns, because the loop below pairs them by index.
  // The text mixes quotes, comment and placeholder signs with a character outside the 16-bit
  // range, and 1 << 40 does not fit in 32 bits. The bytes are given with their length, since the
  // zero at the front would otherwise end them.
  const QList<Value> full = {"1",
                             "'; -- ? :a \\ \t\n`\"$1𠮷",
                             qint64{1} << 40,
                             -9876543210.123456_d,
                             QDate(1900, 1, 1),
                             QDateTime({1991, 4, 14}, {12, 30, 59}),
                             true,
                             QByteArray("\0\xFF\\'", 4)};
  Assignments values;
  for (int index = 0; index < full.size(); ++index)
    values << Assignment{kThings.ColumnNames()[index], full[index]};
  connection.Execute(Insert(kThings, values));

  Result rows = connection.Read(Select(kThings).AllColumns());
  // The second row shows what the loose values become: a null QString reads back as an empty text,
  // a null date as EmptyDate(), and a plain date in a time column as midnight. InsertRows then
  // writes both rows, so it is held to the same result as Insert.
  rows.AddRow({"2", QString(), {}, 12, QDate(), QDate(2020, 1, 2), false, {}});
  connection.Execute(DeleteAll(kThings));
  connection.InsertRows(kThings, rows);

  rows = connection.Read(Select(kThings).AllColumns());
  EXPECT_THAT(rows.Cells(0), testing::ElementsAreArray(full));
  EXPECT_THAT(rows.Cells(1), ElementsAre("2", "", Value(), Decimal(12), EmptyDate(),
                                         QDateTime({2020, 1, 2}, {0, 0}), false, Value()));
  EXPECT_THROW(connection.InsertRows(kThings, rows), DuplicateKey);
}

TEST_P(DatabaseTest, ALongResultKeepsItsValuesApartAndFailsRatherThanEndEarly) {
  Result rows(Query(Select(kThings).Columns({"编号", "QQ名称", "数量", "金额", "日期"})).fields);
  for (int row = 0; row < 3000; ++row) {
    // The pattern makes a mixed-up row visible. Row 49 has no text at all and row 50 an empty one,
    // which must stay distinct; row 53 has three characters and the amount 13.25.
    rows.AddRow({QString::number(row), row % 7 == 0 ? Value() : QString(row % 50, u'会'), row,
                 Decimal(row % 1500) / 4, QDate(2020, 1, 1).addDays(row % 1500)});
  }
  connection.InsertRows(kThings, rows);
  const Result read = connection.Read(Select(kThings).Columns(rows.FieldNames()));
  ASSERT_EQ(read.RowCount(), rows.RowCount());
  for (int row = 0; row < rows.RowCount(); ++row)
    ASSERT_THAT(read.Cells(row), testing::ElementsAreArray(rows.Cells(row)));

  // The smallest whole number has no absolute value, and only a late row comes to it.
  EXPECT_THROW(connection.Read({"SELECT ABS(-9223372036854775807 - `数量` / 2999) FROM `物品`", {{"值"}}}),
               Failure);
}

TEST_P(DatabaseTest, SumsAreExact) {
  for (int index = 0; index < 10; ++index) Add(QString::number(index), {{"金额", 100000000000.1_d}});
  EXPECT_EQ(connection.ReadValue(Select(kThings).Computed("SUM(`金额`)", {"合计", FieldType::kMoney})),
            Value(1000000000001_d));
}

TEST_P(DatabaseTest, ASumOfMoneyAddsEachAmountAsShownToTheFen) {
  // Rounding the total would give another figure: three times 0.005 is 0.015, shown as 0.02, while
  // the three amounts as shown add up to 0.03.
  const std::pair<Decimal, Decimal> cases[] = {{20.93125_d, 20.93_d},
                                               {0.005_d, 0.01_d},
                                               {-0.005_d, -0.01_d},
                                               {-1.004999_d, -1_d},
                                               {99999999.995_d, 100000000_d}};
  for (const auto& [stored, shown] : cases) {
    // The cases reuse the same three keys, so the rows of the one before have to go.
    connection.Execute(Delete(kThings, "1 = 1"));
    for (const char* key : {"甲", "乙", "丙"}) Add(key, {{"金额", stored}});
    const Select sum = Select(kThings).Computed(SumOfMoney(kThings["金额"]), {"合计", FieldType::kMoney});
    EXPECT_EQ(connection.ReadValue(sum), Value(shown + shown + shown)) << stored.Text().toStdString();
  }
}

TEST_P(DatabaseTest, RowsKeepTheOrderOfEntryAndTextsSortByPinyin) {
  for (const char* name : {"张三", "阿宝", "李四", "曹操"}) Add(name, {{"QQ名称", name}});
  // PostgreSQL stores an updated row as a new version, so a read without a sort could put 张三 last.
  // The order of entry must hold even so.
  connection.Execute(Update(kThings, {{"数量", 1}}, HasKey(kThings, "张三")));
  EXPECT_THAT(Keys(), ElementsAre("张三", "阿宝", "李四", "曹操"));
  EXPECT_THAT(
      connection.Read(Select(kThings).Columns({"QQ名称"}).OrderBy("QQ名称", Direction::kDescending)).Texts(),
      ElementsAre("张三", "李四", "曹操", "阿宝"));
  EXPECT_THAT(connection.Read(DistinctValues(kThings, "QQ名称")).Texts(),
              ElementsAre("阿宝", "曹操", "李四", "张三"));
}

TEST_P(DatabaseTest, KeywordsAreLiteralAndIgnoreAsciiCase) {
  EXPECT_EQ(EscapeLikeKeyword("a%b%[c]_^"), "a[%]b[%][[]c][_][^]");
  // The keys come in near pairs: with % and _ as wildcards, %_OFF would also find 50xyoff, and
  // a%b%c would find a%bxc. Case is ignored for ASCII letters only, so émile finds nothing.
  // HasKey, unlike Contains, does tell X! from x!.
  for (const char* key : {"50%_off", "50xyoff", "a%b%c", "a%bxc", "[x]", "x!", "a\\b", "Émile"}) Add(key);
  const std::pair<const char*, QStringList> cases[] = {
      {"%_OFF", {"50%_off"}}, {"a%b%c", {"a%b%c"}}, {"[x]", {"[x]"}},    {"!", {"x!"}},
      {"\\", {"a\\b"}},       {"émile", {}},        {"ÉMILE", {"Émile"}}};
  for (const auto& [keyword, found] : cases)
    EXPECT_EQ(Keys(Contains(kThings["编号"], keyword)), found) << keyword;
  EXPECT_THAT(Keys(HasKey(kThings, "X!")), testing::IsEmpty());
}

TEST_P(DatabaseTest, ARangeOfDaysHoldsBothEnds) {
  for (const int day : {2, 3, 4, 5}) {
    // Odd days are entered at midnight and even ones a second before the next. Day 4 at 23:59:59
    // must be found although the range names only the day, while day 2 at 23:59:59 and day 5 at
    // 0:00 lie just outside.
    Add(QString::number(day),
        {{"日期", QDate(2016, 5, day)},
         {"时间", QDateTime({2016, 5, day}, day % 2 ? QTime(0, 0) : QTime(23, 59, 59))}});
  }
  for (const char* column : {"日期", "时间"}) {
    EXPECT_THAT(Keys(WithinDays(kThings[column], {2016, 5, 3}, {2016, 5, 4})), ElementsAre("3", "4"));
  }
}

TEST_P(DatabaseTest, TransactionsRollBackAndNest) {
  {
    // Leaving the block without Commit rolls back.
    Transaction abandoned(connection);
    Add("gone");
  }
  {
    Transaction outer(connection);
    Add("a");
    {
      // Only b is undone when the inner block ends. The duplicate key inside must not spoil the
      // outer transaction, so a and c are kept.
      Transaction inner(connection);
      Add("b");
      EXPECT_THROW(Add("a"), DuplicateKey);
    }
    Add("c");
    outer.Commit();
  }
  {
    // A failure that was caught and ignored still counts: Commit throws, and d is not stored.
    Transaction careless(connection);
    Add("d");
    EXPECT_THROW(Add("a"), DuplicateKey);
    EXPECT_THROW(careless.Commit(), Failure);
  }
  EXPECT_THAT(Keys(), ElementsAre("a", "c"));
}

TEST_P(DatabaseTest, UnknownNamesAndVanishedRowsFail) {
  // The column name is refused while the statement is being built, before anything is sent to the
  // database.
  EXPECT_THROW(Select(kThings).Columns({"1` FROM x --"}), Failure);
  EXPECT_THROW(connection.Read({"SELECT `没有` FROM `物品`", {{"没有"}}}), Failure);
  EXPECT_THROW(connection.ExecuteOnExisting(Delete(kThings, HasKey(kThings, "none"))), Failure);
}

// How a user would meet each common cause, and what he is told. Only the engine speaks English, on the last
// line.
TEST_P(DatabaseTest, CommonFailuresAreExplainedInChineseAboveTheEnginesOwnWords) {
  const bool sqlite = GetParam() == Engine::kSqlite;
  const ConnectionSettings& settings = database.Settings();
  const auto open = [&](SqlConnection& other, const QString& user, const QString& password) {
    if (sqlite) return other.OpenFile(station.EmbeddedDatabasePath());
    other.OpenServer({ServerAddress::Parse(settings.ServerAddress), user, password}, settings.DatabaseName);
  };
  // A new key rules out a duplicate, so only the failure under test can occur. The 64 KiB picture
  // makes the row too big for the space left in existing pages, which the full disk case needs.
  const auto add = [&] { Add(QUuid::createUuid().toString(), {{"图片", QByteArray(1 << 16, 'x')}}); };
  // Roles belong to the whole server and not to one database, so the name must be unique and the
  // role is dropped at the end.
  const QString reader = "reader_" + QUuid::createUuid().toString(QUuid::Id128);

  struct Case {
    const char* name;
    bool on_sqlite;
    bool on_postgres;
    std::function<void()> fail;
    const char* advice;
    const char* engine_text;
  };
  const Case cases[] = {
      {"another workstation writes", true, true,
       [&] {
         SqlConnection other;
         open(other, settings.DatabaseUserName, settings.DatabasePassword);
         // Holds the write lock until the handler is left. On PostgreSQL that takes an explicit
         // table lock, and the wait is cut to 100 ms so that the test does not sit out the usual
         // time.
         Transaction writing(other);
         if (!sqlite) other.Execute("LOCK TABLE `物品`");
         connection.Execute(sqlite ? "PRAGMA busy_timeout = 100" : "SET lock_timeout = '100ms'");
         add();
       },
       "数据库正被另一台电脑使用，请稍等片刻再试。", sqlite ? "database is locked" : "lock timeout"},
      {"the disk is full", true, false,
       [&] {
         // SQLite does not go below the present size of the file, so this limit forbids any
         // further page.
         connection.Execute("PRAGMA max_page_count = 1");
         add();
       },
       "磁盘已满", "full"},
      {"the file is damaged", true, false,
       [&] {
         ReplaceFile(home.filePath("damaged.db"), QByteArray(4096, '\x81'));
         SqlConnection other;
         other.OpenFile(home.filePath("damaged.db"));
       },
       "数据库文件已损坏", "not a database"},
      {"the password is wrong", false, true,
       [&] {
         SqlConnection other;
         open(other, settings.DatabaseUserName, "wrong");
       },
       "数据库登录名或密码不对", "password authentication failed"},
      {"the login has no rights on the tables", false, true,
       [&] {
         // The role may log in but is granted nothing, so opening succeeds and the read is what
         // fails.
         connection.Execute(Sql("CREATE ROLE " + Name(reader) + " LOGIN PASSWORD 'p'"));
         SqlConnection other;
         open(other, reader, "p");
         other.Read(Select(kThings).Columns({"编号"}));
       },
       "没有使用工作表的权限", "permission denied for table 物品"},
      {"the server is shut down", false, true,
       [&] {
         SqlConnection other;
         open(other, settings.DatabaseUserName, settings.DatabasePassword);
         // Waits up to 5000 ms for the session to end, so that the delete meets a closed
         // connection.
         other.Execute(
             Sql("SELECT pg_terminate_backend(?, 5000)",
                 {connection.ReadValue({"SELECT pg_backend_pid()", {{"pid", FieldType::kInteger}}})}));
         // A read would connect again and go through; a write is not run twice.
         connection.Execute(Delete(kThings, "1 = 1"));
       },
       "数据库服务器已关闭或正在重启", "terminating connection due to administrator command"},
      {"the server does not answer", false, true,
       [&] {
         SqlConnection other;
         other.OpenServer({ServerAddress::Parse("127.0.0.1:1"), "a", "b"}, "c");
       },
       "服务器 127.0.0.1:1 没有响应。请确认", ""},
  };
  for (const Case& each : cases) {
    if (!(sqlite ? each.on_sqlite : each.on_postgres)) continue;
    try {
      each.fail();
      ADD_FAILURE() << each.name << " went through";
    } catch (const Failure& failure) {
      // The first line of the cause holds the advice, and the engine's own words begin on the
      // second.
      EXPECT_THAT(failure.Cause().section(u'\n', 0, 0), HasText(each.advice)) << each.name;
      EXPECT_THAT(failure.Cause().section(u'\n', 1), HasText(each.engine_text)) << each.name;
    }
    // A case may leave a short timeout, a page limit or an ended session behind, so the next one
    // starts on a new connection.
    station.ConnectDatabase();
  }
  if (!sqlite) connection.Execute(Sql("DROP ROLE IF EXISTS " + Name(reader)));
}

TEST(ServerTest, ALostConnectionFailsOnceAndComesBack) {
  const TestDatabase database(Engine::kPostgres);
  const ConnectionSettings& settings = database.Settings();
  SqlConnection connection;
  connection.OpenServer(
      {ServerAddress::Parse(settings.ServerAddress), settings.DatabaseUserName, settings.DatabasePassword},
      settings.DatabaseName);
  connection.CreateTable(kThings);
  {
    Transaction transaction(connection);
    connection.Execute(Insert(kThings, {{"编号", "lost"}}));
    // The session ends itself in the middle of the transaction. Commit must fail too, because the
    // insert went with the session and a quiet reconnection would hide that loss.
    EXPECT_THROW(connection.Execute("SELECT pg_terminate_backend(pg_backend_pid())"), Failure);
    EXPECT_THROW(transaction.Commit(), Failure);
  }
  // Outside the transaction the same object works again without another OpenServer, and lost is
  // not in the table.
  connection.Execute(Insert(kThings, {{"编号", "kept"}}));
  EXPECT_THAT(connection.Read(Select(kThings).AllColumns()).Texts(), ElementsAre("kept"));
}

// As after an ordinary restart of the server, which ends every session with a word to its client.
TEST(ServerTest, AReadOnASessionThatTheServerEndedConnectsAgain) {
  const TestDatabase database(Engine::kPostgres);
  const ConnectionSettings& settings = database.Settings();
  const auto open = [&](SqlConnection& connection) {
    connection.OpenServer(
        {ServerAddress::Parse(settings.ServerAddress), settings.DatabaseUserName, settings.DatabasePassword},
        settings.DatabaseName);
  };
  SqlConnection connection;
  SqlConnection administrator;
  open(connection);
  open(administrator);
  connection.CreateTable(kThings);
  connection.Execute(Insert(kThings, {{"编号", "kept"}}));
  const Query session = {"SELECT pg_backend_pid()", {{"pid", FieldType::kInteger}}};
  const auto end_session = [&] {
    // The session number is read anew for each call, since a reconnection brings a different one.
    // A second connection does the ending, so the first learns of it only at its next read.
    administrator.Execute(Sql("SELECT pg_terminate_backend(?, 5000)", {connection.ReadValue(session)}));
  };
  end_session();
  EXPECT_THAT(connection.Read(Select(kThings).AllColumns()).Texts(), ElementsAre("kept"));
  end_session();
  {
    // The same has to hold when the first thing to meet the ended session is the start of a
    // snapshot transaction.
    Transaction transaction(connection, Transaction::Mode::kSnapshot);
    EXPECT_THAT(connection.Read(Select(kThings).AllColumns()).Texts(), ElementsAre("kept"));
  }
}

TEST(ServerTest, AddressesCannotCarryOptions) {
  const ServerAddress address = ServerAddress::Parse("pc01:5433\\SQLEXPRESS");
  EXPECT_EQ(std::tuple(address.host, address.port, address.service), std::tuple("pc01", 5433, "SQLEXPRESS"));
  // A space or semicolon that could begin a further connection option is refused, and so are an
  // empty address and a port above 65535.
  for (const char* text : {"", "pc01\\a sslmode=disable", "pc01;port=1", "pc01:99999"}) {
    EXPECT_THROW(ServerAddress::Parse(text), Failure) << text;
  }
}

}  // namespace
}  // namespace quorvane
