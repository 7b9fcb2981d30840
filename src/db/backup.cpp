/*
 * Copies the database to a backup file, loads it back, and clears the member data. Backup and
 * restore both walk AllTables, and rows pass one by one into a BackupWriter or batch by batch out
 * of a BackupReader. Each operation on the database runs in one transaction, so an exception
 * before the commit leaves the rows as they were. The SQL that differs between engines comes from
 * the connection's Dialect.
 */
#include "db/backup.h"

#include <QDir>

#include "db/backup_file.h"

namespace quorvane::db {
namespace {

// Of a restore. Building the indexes takes the rest.
constexpr int kLoadingPercent = 70;

void ExecuteAll(Connection& connection, const QList<Sql>& statements) {
  for (const Sql& statement : statements) connection.Execute(statement);
}

void RequireSoleConnection(Connection& connection) {
  try {
    ExecuteAll(connection, connection.SqlDialect().RequireSoleConnection());
  } catch (const Failure& failure) {
    throw Failure("无法独占数据库，请先退出其他正在使用该数据库的程序。\n" + failure.Cause());
  }
}

}  // namespace

QString NewBackupPath(const QString& folder, const QDateTime& now) {
  const QString stem = QDir(folder).filePath(kDatabaseName + now.toString("yyyy年MM月dd日HH时mm分ss秒"));
  QString path = stem + ".bak";
  // A second backup within the same second gets the ending -2.bak, a third -3.bak.
  for (int copy = 2; QFileInfo::exists(path); ++copy) path = stem + QString("-%1.bak").arg(copy);
  return path;
}

void WriteBackup(Connection& connection, const QString& path, const Progress& progress) {
  BackupWriter writer(path);
  // The counts and the rows must come from the same snapshot, or the progress could pass 100
  // percent while others add rows.
  Transaction snapshot(connection, Transaction::Mode::kSnapshot);
  qint64 total = 0;
  for (const Table* table : AllTables()) total += connection.ReadValue(Select(*table).Count()).Integer();

  qint64 written = 0;
  for (const Table* table : AllTables()) {
    QStringList columns;
    for (const Column& column : table->AllColumns()) columns << column.name;
    writer.BeginTable(*table, columns);
    connection.ForEachRow(Select(*table).Columns(columns), [&](std::span<Value> cells) {
      writer.AddRow(cells);
      // With 2500 rows this reports 40 and 80. The total cannot be zero here, since a row has just
      // been written.
      if (++written % 1000 == 0) progress(static_cast<int>(100 * written / total));
    });
  }
  snapshot.Commit();
  writer.Finish();
  progress(100);
}

void RestoreBackup(Connection& connection, const QString& path, const Progress& progress) {
  // The whole file is checked before anything is emptied. That uses up this reader, so the loading
  // below starts a second one from the front.
  BackupReader(path).SkipToEnd();
  RequireSoleConnection(connection);

  const Dialect& dialect = connection.SqlDialect();
  Transaction transaction(connection);
  // Building an index once is several times faster than keeping it up row by row.
  for (const Table* table : AllTables()) {
    ExecuteAll(connection, dialect.DropIndexes(*table) << dialect.EmptyTable(*table));
  }
  BackupReader reader(path);
  while (const auto batch = reader.Next()) {
    connection.InsertRows(batch->table, batch->rows);
    progress(reader.PercentRead() * kLoadingPercent / 100);
  }
  qsizetype finished = 0;
  for (const Table* table : AllTables()) {
    ExecuteAll(connection, dialect.CreateIndexes(*table) + dialect.FinishLoading(*table));
    // The indexes share the last 30 points: after 3 of 10 tables this would give 70 + 30 * 3 / 10
    // = 79.
    progress(kLoadingPercent + static_cast<int>((100 - kLoadingPercent) * ++finished / AllTables().size()));
  }
  transaction.Commit();
}

void EmptyDataTables(Connection& connection) {
  Transaction transaction(connection);
  // Unlike backup and restore, this goes by its own list: a table that is not named here keeps its
  // rows.
  for (const Table* table :
       {&kAssistance,     &kInterviews,       &kDuesPresets,     &kResumes,       &kRewardsAndPunishments,
        &kInvestigations, &kEvaluations,      &kEvaluationItems, &kAppointments,  &kCondolences,
        &kMembers,        &kPoliticalReviews, &kTransfersOut,    &kFamilyMembers, &kInvestigationCategories,
        &kAttendance,     &kTraining,         &kDuesLedgers,     &kDuesMonths,    &kDiscipline,
        &kOrganisations}) {
    connection.Execute(connection.SqlDialect().EmptyTable(*table));
  }
  transaction.Commit();
}

}  // namespace quorvane::db
