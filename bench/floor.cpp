/*
 * Times statements through the C interfaces of SQLite and PostgreSQL, as a reference for the
 * program's own times. Floor picks the engine from the workstation's settings and drives it
 * through one sequence: encode the values, prepare a statement, run it once or once for each row.
 * Each connection holds a single prepared statement, so preparing another replaces it. Reads fetch
 * every cell as text, while writes encode all rows first and then run in one timed transaction.
 * Errors from either engine surface as Failure.
 */
#include "floor.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QLibrary>

#include "measuring.h"
#include "platform/database/native.h"

namespace quorvane::bench {

class NativeDatabase {
 public:
  // A value as the engine takes it. Texts are UTF-8, and PostgreSQL gets numbers as texts too.
  struct Parameter {
    enum { kNull, kWhole, kText, kBytes } kind = kNull;
    qint64 whole = 0;
    QByteArray bytes;
  };
  using Parameters = std::vector<Parameter>;

  virtual ~NativeDatabase() = default;

  virtual Parameter Encode(const Value& value) const = 0;
  virtual void Prepare(const QString& text) = 0;
  // Runs the statement that was prepared last, and gives the number of rows read.
  virtual qint64 Run(const Parameters& parameters, const Floor::RowHandler& handler) = 0;

 protected:
  // A null becomes the default kNull, and a byte array keeps its kind so that it is bound as
  // binary. Anything else turns into text, a number 42 into the two characters 42.
  static Parameter AsText(const QVariant& encoded) {
    if (encoded.isNull()) return {};
    return {encoded.typeId() == QMetaType::QByteArray ? Parameter::kBytes : Parameter::kText, 0,
            encoded.toByteArray()};
  }
};

namespace {

// Called by its name, a function would be SQLCipher's, which is linked in and years older.
#define SYSTEM_SQLITE(name)                 \
  const decltype(&sqlite3_##name) name##_ = \
      reinterpret_cast<decltype(&sqlite3_##name)>(QLibrary::resolve("sqlite3", 0, "sqlite3_" #name))

class NativeSqlite : public NativeDatabase {
 public:
  explicit NativeSqlite(const QString& path) {
    // The function pointers are member initialisers, so they are resolved before this body runs.
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database. NOMUTEX
    // drops the connection's locks, so one thread at a time may use it.
    Require(open_v2_(qUtf8Printable(path), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    // SQLite keeps collations per connection, and a statement that needs an unregistered one
    // fails, so this comes before anything is prepared.
    Require(create_collation_(database_, "pinyin", SQLITE_UTF16_ALIGNED, nullptr, CollatePinyin));
    // These hold for this connection alone. A negative cache size counts KiB, here 32,000, and
    // FULL makes a commit wait for the disk.
    Require(
        exec_(database_, "PRAGMA synchronous = FULL; PRAGMA cache_size = -32000", nullptr, nullptr, nullptr));
  }
  ~NativeSqlite() override {
    // The statement goes first, since sqlite3_close refuses while one is still open.
    finalize_(statement_);
    close_(database_);
  }

  Parameter Encode(const Value& value) const override {
    const QVariant encoded = Dialect::Sqlite().Encode(value);
    // Whole numbers and booleans must not be bound as text. In a comparison such as COUNT(*) < ?
    // SQLite ranks any text above any number, so 12 would count as less than the text 12.
    const bool whole = encoded.typeId() == QMetaType::LongLong || encoded.typeId() == QMetaType::Bool;
    return whole ? Parameter{Parameter::kWhole, encoded.toLongLong()} : AsText(encoded);
  }

  void Prepare(const QString& text) override {
    finalize_(statement_);
    // On an error prepare_v2 sets statement_ to null, so the old statement is not finalized a
    // second time.
    Require(prepare_v2_(database_, qUtf8Printable(text), -1, &statement_, nullptr));
  }

  qint64 Run(const Parameters& parameters, const Floor::RowHandler& handler) override {
    for (int place = 0; const Parameter& parameter : parameters) Require(Bind(++place, parameter));
    std::vector<const char*> cells(column_count_(statement_));
    qint64 rows = 0;
    // Cells are fetched even without a handler, so that a plain read pays for them. The pointers
    // hold until the next step.
    for (; step_(statement_) == SQLITE_ROW; ++rows) {
      for (int column = 0; const char*& cell : cells)
        cell = reinterpret_cast<const char*>(column_text_(statement_, column++));
      if (handler) handler(cells);
    }
    // The loop ends on an error as well as after the last row; reset then returns the error of
    // that step.
    Require(reset_(statement_));
    return rows;
  }

 private:
  int Bind(int place, const Parameter& value) {
    if (value.kind == Parameter::kNull) return bind_null_(statement_, place);
    if (value.kind == Parameter::kWhole) return bind_int64_(statement_, place, value.whole);
    const int size = static_cast<int>(value.bytes.size());
    // The null destructor means SQLITE_STATIC: the bytes are not copied, so the caller's
    // parameters have to live until the run is over.
    return value.kind == Parameter::kText ? bind_text_(statement_, place, value.bytes.data(), size, nullptr)
                                          : bind_blob_(statement_, place, value.bytes.data(), size, nullptr);
  }

  void Require(int status) const {
    if (status != SQLITE_OK) throw Failure(errmsg_(database_));
  }

  SYSTEM_SQLITE(bind_blob);
  SYSTEM_SQLITE(bind_int64);
  SYSTEM_SQLITE(bind_null);
  SYSTEM_SQLITE(bind_text);
  SYSTEM_SQLITE(close);
  SYSTEM_SQLITE(column_count);
  SYSTEM_SQLITE(column_text);
  SYSTEM_SQLITE(create_collation);
  SYSTEM_SQLITE(errmsg);
  SYSTEM_SQLITE(exec);
  SYSTEM_SQLITE(finalize);
  SYSTEM_SQLITE(open_v2);
  SYSTEM_SQLITE(prepare_v2);
  SYSTEM_SQLITE(reset);
  SYSTEM_SQLITE(step);
  sqlite3* database_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

class NativePostgres : public NativeDatabase {
 public:
  explicit NativePostgres(const ConnectionSettings& settings) {
    const ServerAddress address = ServerAddress::Parse(settings.ServerAddress);
    // force_custom_plan has the server plan each execution for its actual values, where it might
    // otherwise settle on a generic plan for a prepared statement.
    connection_.reset(
        PQsetdbLogin(qUtf8Printable(address.host), qPrintable(QString::number(address.port)),
                     "-c plan_cache_mode=force_custom_plan", nullptr, qUtf8Printable(settings.DatabaseName),
                     qUtf8Printable(settings.DatabaseUserName), qUtf8Printable(settings.DatabasePassword)));
    // A failed attempt still leaves a connection object, which holds the message and is freed by
    // the pointer.
    if (PQstatus(connection_.get()) != CONNECTION_OK) throw Failure(PQerrorMessage(connection_.get()));
  }

  Parameter Encode(const Value& value) const override { return AsText(Dialect::Postgres().Encode(value)); }

  void Prepare(const QString& text) override {
    QString numbered;
    bool quoted = false;
    for (int place = 0; const QChar letter : Dialect::Postgres().Translate(text)) {
      // Question marks inside quotes stay as they are: a = ? AND b = '?' becomes a = $1 AND b =
      // '?'. A doubled quote flips the flag twice and so changes nothing.
      if (letter == u'\'') quoted = !quoted;
      numbered += letter == u'?' && !quoted ? QString("$%1").arg(++place) : QString(letter);
    }
    // The empty name is the unnamed statement, which the next PQprepare replaces. No parameter
    // types are given, so the server infers them, and numbers can be sent as texts.
    Checked(PQprepare(connection_.get(), "", qUtf8Printable(numbered), 0, nullptr));
  }

  qint64 Run(const Parameters& parameters, const Floor::RowHandler& handler) override {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> binary;
    for (const Parameter& parameter : parameters) {
      // A null pointer means NULL. An empty text still has a pointer and stays an empty text.
      values.push_back(parameter.kind == Parameter::kNull ? nullptr : parameter.bytes.constData());
      lengths.push_back(static_cast<int>(parameter.bytes.size()));
      binary.push_back(parameter.kind == Parameter::kBytes);
    }
    // The closing 0 asks for results as text. The whole result has reached the client when this
    // returns.
    const Reply reply = Checked(PQexecPrepared(connection_.get(), "", static_cast<int>(values.size()),
                                               values.data(), lengths.data(), binary.data(), 0));
    std::vector<const char*> cells(PQnfields(reply.get()));
    const int rows = PQntuples(reply.get());
    for (int row = 0; row < rows; ++row) {
      // PQgetvalue gives an empty string for NULL, so PQgetisnull has to tell the two apart.
      for (int column = 0; column < std::ssize(cells); ++column)
        cells[column] =
            PQgetisnull(reply.get(), row, column) ? nullptr : PQgetvalue(reply.get(), row, column);
      if (handler) handler(cells);
    }
    return rows;
  }

 private:
  using Reply = std::unique_ptr<PGresult, decltype(&PQclear)>;

  Reply Checked(PGresult* result) const {
    // Owned at once, so that it is freed when the check throws. A null result reads as a fatal
    // error and throws too.
    Reply reply(result, PQclear);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
      throw Failure(PQerrorMessage(connection_.get()));
    return reply;
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection_{nullptr, PQfinish};
};

// The cells of each row as the engine takes them, from its field `first` on and round again.
std::vector<NativeDatabase::Parameters> Encoded(const NativeDatabase& database, const Table& table,
                                                const Result& rows, int first) {
  std::vector<NativeDatabase::Parameters> encoded(rows.RowCount());
  for (int field = 0; field < rows.FieldCount(); ++field) {
    // With fields key, a, b and first = 1 the order becomes a, b, key, which is what an UPDATE
    // binds.
    const int place = (field + first) % rows.FieldCount();
    const FieldType type = table.Get(rows.Fields()[place].name).type;
    for (int row = 0; row < rows.RowCount(); ++row)
      encoded[row].push_back(database.Encode(StoredAs(rows.At(row, place), type)));
  }
  return encoded;
}

// The statement once for each row, in one transaction. Converting the rows beforehand is not timed.
double RunSeconds(NativeDatabase& database, const Sql& statement,
                  const std::vector<NativeDatabase::Parameters>& rows) {
  const auto run = [&](const QString& text) {
    database.Prepare(text);
    database.Run({}, {});
  };
  return Seconds([&] {
    run("BEGIN");
    // Prepared after BEGIN, because run() replaces the prepared statement. COMMIT belongs to the
    // timing, as that is where the engine makes the rows durable.
    database.Prepare(statement.text);
    for (const NativeDatabase::Parameters& row : rows) database.Run(row, {});
    run("COMMIT");
  });
}

}  // namespace

Floor::Floor(const Workstation& station) {
  if (station.Settings.IsLocal()) {
    database_ = std::make_unique<NativeSqlite>(station.EmbeddedDatabasePath());
  } else {
    database_ = std::make_unique<NativePostgres>(station.Settings);
  }
}

// Defined here because unique_ptr needs the complete NativeDatabase to delete it.
Floor::~Floor() = default;

qint64 Floor::Read(const Sql& statement, const RowHandler& handler) {
  NativeDatabase::Parameters parameters;
  for (const Value& value : statement.values) parameters.push_back(database_->Encode(value));
  database_->Prepare(statement.text);
  return database_->Run(parameters, handler);
}

double Floor::ReadSeconds(const Sql& statement) {
  return MedianSeconds([&] { Read(statement); });
}

double Floor::InsertSeconds(const Table& table, const Result& rows) {
  // The blanks supply just the column names; only the statement's text is used, and Encoded brings
  // the values in the same field order.
  Assignments blanks;
  for (const Field& field : rows.Fields()) blanks << Assignment{field.name, {}};
  return RunSeconds(*database_, Insert(table, blanks), Encoded(*database_, table, rows, 0));
}

double Floor::UpdateSeconds(const Table& table, const Result& rows) {
  Assignments blanks;
  for (const Field& field : rows.Fields().mid(1)) blanks << Assignment{field.name, {}};
  const Sql statement = Update(table, blanks, Equals(table[rows.Fields().first().name], Value()));
  // The key is bound last, after the values that it sets.
  return RunSeconds(*database_, statement, Encoded(*database_, table, rows, 1));
}

}  // namespace quorvane::bench
