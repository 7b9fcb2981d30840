// The few things that Qt's drivers cannot do, done on the engines' own handles.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/database/connection.h"
#include "platform/database/server_address.h"
#include "platform/database/table.h"

namespace quorvane {

// How long the server at one network address gets to answer.
inline constexpr int kConnectSeconds = 2;

// The comparison of the collation "pinyin", in the form that SQLite calls for UTF-16 texts.
int CollatePinyin(void* context, int left_bytes, const void* left, int right_bytes, const void* right);
void AddPinyinCollation(const QSqlDatabase& sqlite);

// Throws a Failure within three seconds unless a server answers, even where a name lookup hangs.
void RequireServerAnswers(const ServerAddress& address);

struct EngineError {
  QString code;
  QString text;
};

// Logs in with the settings of `postgres` and out again; nothing when the server took the login. Else why
// it did not, with the SQLSTATE where the server gave one: Qt keeps only the words of a refusal, which
// libpq and the server give in the language of their own settings.
std::optional<EngineError> LoginRefusal(const QSqlDatabase& postgres);

// These hand over the rows of a forward-only query that has been run, in about half the time that asking Qt
// for each cell takes. An error that PostgreSQL reports is left in the query.
std::optional<EngineError> ReadSqliteRows(QSqlQuery& query, const QList<Field>& fields,
                                          const Connection::RowHandler& handler);
void ReadPostgresRows(QSqlQuery& query, const QList<Field>& fields, const Connection::RowHandler& handler);

// Streams rows into a PostgreSQL table with COPY.
std::optional<EngineError> CopyRows(const QSqlDatabase& postgres, const Table& table, const Result& rows);

}  // namespace quorvane
