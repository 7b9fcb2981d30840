#include "app/connection_settings_window.h"
#include "common/grid.h"
#include "common/option_list_window.h"
#include "db/set_up.h"
#include "dues/dues_statistics_window.h"
#include "members/member_management_window.h"
#include "platform/guard.h"
#include "processes.h"
#include "records/career/career_records.h"
#include "records/member_record_window.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoppedServerTest : public NewWorkstationTest {
 protected:
  StoppedServerTest() {
    station.Folder.Prepare(":/assets");
    station.Settings = server.Settings();
    station.ConnectDatabase();
    db::SetUp(connection, {"", kUnitName});
    connection.Execute(Insert(db::kMembers, {{"会员编号", "HY1"}, {"姓名", "王芳"}}));
    connection.Execute(
        "CREATE FUNCTION hold() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(3600); END'");
  }

  // The server holds the save up where its trigger fires, and is stopped there.
  Outcome StopDuringSave(WorkstationProcess& desk, const char* firing) {
    connection.Execute("CREATE CONSTRAINT TRIGGER hold AFTER INSERT ON `收费明细表` " + Sql(firing) +
                       " FOR EACH ROW EXECUTE FUNCTION hold()");
    desk.BeginSave();
    AwaitSessions(station.Settings, 1, "wait_event = 'PgSleep'");
    server.Stop();
    return desk.EndSave();
  }

  void StartAgain() {
    server.Start();
    station.ConnectDatabase();
    connection.Execute("DROP TRIGGER hold ON `收费明细表`");
  }

  QStringList Ledgers() {
    return RowTexts(connection.Read(Select(db::kDuesLedgers).Columns({"总账编号", "合计金额", "备注"})));
  }

  ServerProcess server;
};
INSTANTIATE_TEST_SUITE_P(, StoppedServerTest, testing::Values(Engine::kPostgres),
                         testing::PrintToStringParamName());

TEST_P(StoppedServerTest, TheUserIsToldAndSavesTheSameInputWhenItIsBack) {
  WorkstationProcess desk(station);
  desk.Prepare({"dues", "HY1", "2", "5", "现金"});
  const Outcome during_write = StopDuringSave(desk, "NOT DEFERRABLE");
  const Outcome while_away = desk.Save();
  StartAgain();
  const Outcome during_commit = StopDuringSave(desk, "INITIALLY DEFERRED");
  StartAgain();

  for (const Outcome& outcome : {during_write, while_away, during_commit}) {
    EXPECT_FALSE(outcome.done);
    EXPECT_THAT(outcome.detail, HasText("服务器"));
  }
  EXPECT_EQ(during_write.message, kSaveFailed);
  EXPECT_EQ(while_away.message, kSaveFailed);
  EXPECT_THAT(during_commit.message, HasText("无法确定本次修改是否已经生效"));
  EXPECT_THAT(Ledgers(), IsEmpty());

  EXPECT_TRUE(desk.Save().done);
  EXPECT_THAT(Ledgers(), ElementsAre("ZZ202601|100|现金"));
  EXPECT_EQ(connection.ReadValue(Select(db::kDuesMonths).Count()).Integer(), 4);
}

// Restarts that nobody noticed, after a power cut in the night or a service restart: every open
// workstation still holds its old connection, of which the driver may still say that it is open.
TEST_P(StoppedServerTest, TheFirstCommandAfterARestartWorks) {
  WorkstationProcess desk(station);
  station.Login = {db::kAdministratorName, "GL0001"};
  dues::DuesStatisticsWindow statistics(station, nullptr);
  statistics.show();
  members::MemberManagementWindow window(station, nullptr);
  window.show();
  const Grid& list = Find<Grid>(window, kMainGrid);
  ASSERT_EQ(list.RowCount(), 1);

  const struct {
    const char* way;
    std::function<void()> restart;
    QStringList dues;
  } restarts[] = {{"power cut", [&] { server.Stop(), server.Start(); }, {"dues", "HY1", "2", "5", "现金"}},
                  {"ordinary", [&] { server.Restart(); }, {"dues", "HY1", "6", "7", "转账"}}};
  QStringList ledgers;
  for (const auto& [way, restart, dues] : restarts) {
    SCOPED_TRACE(way);
    desk.Prepare(dues);
    connection.Execute(Insert(db::kMembers, {{"会员编号", QString("HY%1").arg(list.RowCount() + 1)}}));
    const int members = list.RowCount() + 1;
    // Reads, and a save, whose first step is to begin a transaction: each the first command after a restart.
    restart();
    Click(window, "按钮_刷新");
    EXPECT_EQ(list.Notice(), "");
    EXPECT_EQ(list.RowCount(), members);
    restart();
    Click(statistics, "按钮_刷新");
    EXPECT_EQ(Find<Grid>(statistics, kMainGrid).Notice(), "");
    restart();
    station.CurrentMemberNumber = "HY1";
    records::MemberRecordWindow training(station, nullptr, records::TrainingRecords());
    training.show();
    EXPECT_EQ(Find<Grid>(training, kMainGrid).Notice(), "");
    EXPECT_EQ(TextOf(training, "编辑框_姓名"), "王芳");
    restart();
    OptionListWindow options(station, nullptr,
                             {"Options", "考察类别设置", db::kInvestigationCategories, "考察类别"});
    options.show();
    restart();
    const Outcome saved = desk.Save();
    EXPECT_TRUE(saved.done) << qPrintable(saved.message + saved.detail);
    ledgers << Ledgers().value(ledgers.size());

    // Inside a transaction nothing is run again: what went before it is gone with the old connection.
    restart();
    EXPECT_THROW(
        {
          Transaction transaction(connection, Transaction::Mode::kSnapshot);
          restart();
          connection.Read(Select(db::kMembers).Columns({"姓名"}));
        },
        ConnectionLost);
    EXPECT_EQ(connection.ReadValue(Select(db::kMembers).Count()).Integer(), members);
  }
  EXPECT_THAT(ledgers, ElementsAre("ZZ202601|100|现金", "ZZ202602|50|转账"));
}

// A server that locks a login out after a few failures must not do so after one mistyped password.
TEST_P(StoppedServerTest, AMistypedPasswordIsOneRefusedLoginAPress) {
  ConnectionSettings typed = server.Settings();
  typed.DatabasePassword = "wrong";
  const QString existing = station.Settings.DatabaseName;
  // On the union's database, and as the first workstation, for which it is still to be made.
  for (const QString& database : {existing, existing + "_new"}) {
    station.Settings.DatabaseName = database;
    app::ConnectionSettingsWindow window(station, nullptr);
    window.show();
    const int before = server.RefusedLogins();
    ui.ExpectMessage("数据库连接失败，请检查相关设置是否正确。");
    Connect(window, typed);
    EXPECT_THAT(ui.LastDetail(), HasText("数据库登录名或密码不对")) << qPrintable(database);
    EXPECT_THAT(ui.LastDetail(), HasText("password authentication failed")) << qPrintable(database);
    EXPECT_EQ(server.RefusedLogins() - before, 1) << qPrintable(database);
  }
}

}  // namespace
}  // namespace quorvane
