// What is done to the database as a whole: backing it up, restoring it and emptying it.
#pragma once

#include "db/schema.h"
#include "platform/progress.h"

namespace quorvane::db {

// A name in `folder` that tells the moment and that no file has yet.
QString NewBackupPath(const QString& folder, const QDateTime& now);

// Writes all tables as they are at one moment, while other workstations work on.
void WriteBackup(
    Connection& connection, const QString& path, const Progress& progress = [](int) {});

// Replaces the rows of all tables, or of none. Fails while another workstation is connected.
void RestoreBackup(
    Connection& connection, const QString& path, const Progress& progress = [](int) {});

// Removes the members, their organisations, dues and records, or nothing. Users, options and fees stay.
void EmptyDataTables(Connection& connection);

}  // namespace quorvane::db
