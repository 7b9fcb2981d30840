// Backup and restore, against the engines' own dump and load.

#include <QProcess>

#include "app/database_backup_window.h"
#include "app/database_restore_window.h"
#include "bench.h"
#include "measuring.h"

namespace quorvane::bench {
namespace {

constexpr int kRuns = 3;

// The PG variables reach pg_dump, createdb and psql through libpq, so the password stays out of
// the arguments. An address of host:5433 becomes PGHOST host and PGPORT 5433.
void RunTool(const ConnectionSettings& settings, const QString& program, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PGHOST", settings.ServerAddress.section(u':', 0, 0));
  environment.insert("PGPORT", settings.ServerAddress.section(u':', 1));
  environment.insert("PGUSER", settings.DatabaseUserName);
  environment.insert("PGPASSWORD", settings.DatabasePassword);
  environment.insert("PGDATABASE", settings.DatabaseName);
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  // The -1 waits without a limit, since a large dump may outlast the default of 30 seconds. A tool
  // that cannot be started also ends here, as waitForFinished then returns false.
  if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
    throw Failure(program + ": " + tool.readAllStandardError());
}

void Dump(const Workstation& station, const QString& path) {
  if (!station.Settings.IsLocal()) return RunTool(station.Settings, "pg_dump", {"--file", path});
  // sqlite3 runs its arguments in order, so .output has to come before .dump.
  RunTool(station.Settings, "sqlite3", {station.EmbeddedDatabasePath(), ".output " + path, ".dump"});
}

// Into a database that is empty.
double LoadSeconds(const Workstation& station, const QString& dump) {
  const QTemporaryDir folder;
  if (station.Settings.IsLocal()) {
    return Seconds([&] {
      RunTool(station.Settings, "sqlite3", {folder.filePath("loaded.db"), ".read " + dump});
    });
  }
  const TestDatabase empty(Engine::kPostgres);
  // Without arguments createdb makes the database that PGDATABASE names. It runs before the clock
  // starts.
  RunTool(empty.Settings(), "createdb", {});
  return Seconds([&] {
    // ON_ERROR_STOP gives a failed script a non-zero exit code, which RunTool turns into a
    // Failure.
    RunTool(empty.Settings(), "psql", {"--single-transaction", "-v", "ON_ERROR_STOP=1", "--file", dump});
  });
}

void BackUp(Workstation& station, const QTemporaryDir& folder) {
  const auto window = ShowPainted<app::DatabaseBackupWindow>(station);
  Type(*window, "编辑框_备份目录", folder.path());
  Click(*window, "按钮_执行备份");
}

void Restore(Workstation& station, const QTemporaryDir& folder) {
  const auto window = ShowPainted<app::DatabaseRestoreWindow>(station);
  // Needs a backup made in the same folder; with none there, value(0) yields an empty file info
  // and so an empty path.
  Type(*window, "编辑框_备份数据", QDir(folder.path()).entryInfoList({"*.bak"}).value(0).filePath());
  Click(*window, "按钮_确定恢复");
  if (DesktopOf(station).last_message != "恢复成功！") throw Failure(DesktopOf(station).last_message);
}

Comparison BackupTime(Bench& bench) {
  Workstation& station = bench.Union();
  const QTemporaryDir folder;
  return {MedianSeconds([&] { BackUp(station, folder); }, kRuns),
          MedianSeconds([&] { Dump(station, folder.filePath("dump.sql")); }, kRuns)};
}

Comparison RestoreTime(Bench& bench) {
  Workstation& station = bench.Union();
  const QTemporaryDir folder;
  BackUp(station, folder);
  Dump(station, folder.filePath("dump.sql"));
  // LoadSeconds times itself, so Median takes its figure and the setup of each new database stays
  // out.
  return {MedianSeconds([&] { Restore(station, folder); }, kRuns),
          Median([&] { return LoadSeconds(station, folder.filePath("dump.sql")); }, kRuns)};
}

// The peak for ten times the data.
Comparison BackupMemory(Bench& bench) {
  Workstation& large = bench.Union();
  // Both unions exist before the first peak is taken, so generating them is not counted. Measuring
  // compares 100,000 members with 10,000, the short pass 2,000 with 200.
  Workstation& small = bench.Union(FullSize() / 10);
  const auto peak = [](Workstation& station) {
    const QTemporaryDir folder;
    return MemoryOf([&] {
             BackUp(station, folder);
             Restore(station, folder);
           })
        .peak;
  };
  return {peak(large), peak(small), "MB"};
}

const Case kBackup("backup", 5, BackupTime);
const Case kRestore("restore", 5, RestoreTime);
const Case kMemory("backup-memory", 1.5, BackupMemory);

}  // namespace
}  // namespace quorvane::bench
