/*
 * Works beneath Qt's SQL classes, on the raw SQLite and libpq handles that Qt wraps in a QVariant.
 * The two row readers decode every row into one reused buffer of cells and hand that to the
 * caller's handler. RequireServerAnswers and LoginRefusal make libpq connections of their own from
 * the address or settings, while the readers, the collation and CopyRows need a connection that Qt
 * has already opened. SQLite functions are looked up at run time through SystemSqlite; libpq is
 * called directly.
 */
#include "platform/database/native.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlResult>

#include <future>
#include <thread>

#include "platform/database/dialect.h"
#include "platform/database/text_decoder.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace quorvane {
namespace {

using PostgresResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The variant must hold a pointer. Its bytes are read as a plain void*, so the engine's handle
// type need not be known to Qt's type system here.
void* PointerIn(const QVariant& handle) { return *static_cast<void* const*>(handle.constData()); }

void* HandleOf(const QSqlDatabase& database) { return PointerIn(database.driver()->handle()); }

// Called by its name, a function would be SQLCipher's. Qt's handles belong to the system's SQLite.
template <class Signature>
Signature* SystemSqlite(const char* name) {
  // Version 0 asks for the library under its runtime name, libsqlite3.so.0, which is there without
  // the development package. "step" is looked up as sqlite3_step.
  const QFunctionPointer function =
      QLibrary::resolve("sqlite3", 0, QByteArray("sqlite3_").append(name).constData());
  if (!function) throw Failure(QString("系统的 SQLite 库缺少函数 %1。").arg(name));
  return reinterpret_cast<Signature*>(function);
}

// One decoder for each field, in field order, so that the readers can pick it by column index.
// They are made once per query, not per row.
std::vector<TextDecoder> DecodersOf(const Dialect& dialect, const QList<Field>& fields) {
  std::vector<TextDecoder> decoders;
  for (const Field& field : fields) decoders.emplace_back(dialect, field.type);
  return decoders;
}

// SQLite types each value, not each column, so the storage class is asked for every cell, whatever
// type the field declares.
void DecodeSqlite(void* cell, FieldType type, TextDecoder& decoder, Value& value) {
  static const auto kStorage = SystemSqlite<int(void*)>("value_type");
  static const auto kWhole = SystemSqlite<qint64(void*)>("value_int64");
  static const auto kReal = SystemSqlite<double(void*)>("value_double");
  static const auto kText = SystemSqlite<const char*(void*)>("value_text");
  static const auto kBytes = SystemSqlite<const char*(void*)>("value_blob");
  static const auto kSize = SystemSqlite<int(void*)>("value_bytes");
  // SQLite's own codes for storage classes. The fifth, NULL, needs no name: it matches no branch
  // below and leaves `stored` an invalid variant.
  enum { kIsWhole = 1, kIsReal, kIsText, kIsBytes };

  const int storage = kStorage(cell);
  if (storage == kIsText) {
    // The text must be fetched before its size. Fetching may convert the cell to UTF-8, and the
    // byte count is right only for the form it then has.
    const char* text = kText(cell);
    decoder.Decode({text, static_cast<size_t>(kSize(cell))}, value);
    return;
  }
  QVariant stored;
  if (storage == kIsWhole) stored = kWhole(cell);
  if (storage == kIsReal) stored = kReal(cell);
  if (storage == kIsBytes) stored = QByteArray(kBytes(cell), kSize(cell));
  value = Dialect::Sqlite().Decode(stored, type);
}

// A ping needs no user or password: it only tells whether a server is there. An empty port counts
// for libpq as not given, so the service or libpq's default supplies it.
PGPing Ping(const ServerAddress& address) {
  const QByteArray host = address.host.toUtf8();
  const QByteArray port = address.port > 0 ? QByteArray::number(address.port) : QByteArray();
  const QByteArray service = address.service.toUtf8();
  const QByteArray timeout = QByteArray::number(kConnectSeconds);
  // A null keyword ends the list. Without a service libpq reads three pairs and never gets to the
  // fourth value.
  const char* const keys[] = {"host", "port", "connect_timeout", service.isEmpty() ? nullptr : "service",
                              nullptr};
  const char* const values[] = {host.constData(), port.constData(), timeout.constData(), service.constData(),
                                nullptr};
  return PQpingParams(keys, values, 0);
}

// One cell in the text format of COPY. Bytes 0A FF go out as \\x0aff with two backslashes: COPY
// takes one away, and the column reads the hex form \x0aff.
QByteArray CopyText(const Value& value) {
  const QVariant encoded = Dialect::Postgres().Encode(value);
  if (encoded.isNull()) return "\\N";
  if (encoded.typeId() == QMetaType::QByteArray) return "\\\\x" + encoded.toByteArray().toHex();
  QByteArray text = encoded.toString().toUtf8();
  // The byte is taken as unsigned because the bytes of Chinese text in UTF-8 lie above 0x7F; as
  // signed chars they would be negative and count as control characters.
  if (std::ranges::none_of(text, [](unsigned char byte) { return byte == '\\' || byte < ' '; })) return text;
  // Backslashes are doubled first, or those that the later replacements bring in would be doubled
  // too. A bare tab would end the cell and a bare newline the row.
  return text.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
}

QString PlaceOf(const ServerAddress& address) {
  if (!address.service.isEmpty()) return address.host + u'\\' + address.service;
  if (address.port > 0) return QString("%1:%2").arg(address.host).arg(address.port);
  // The port that libpq takes when none is given, from PGPORT or its own default.
  std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> defaults(PQconndefaults(), PQconninfoFree);
  // The list ends at an entry without a keyword, and is null when memory ran out. Either way the
  // host alone is named.
  for (const PQconninfoOption* option = defaults.get(); option && option->keyword; ++option) {
    if (QByteArray(option->keyword) == "port" && option->val) return address.host + u':' + option->val;
  }
  return address.host;
}

// The code stays empty when the result is null or carries no SQLSTATE, as when the connection
// broke; the text comes from the connection and is there even so.
EngineError ErrorOf(PGconn* connection, const PGresult* result) {
  return {PQresultErrorField(result, PG_DIAG_SQLSTATE), QString(PQerrorMessage(connection)).trimmed()};
}

}  // namespace

// SQLite gives lengths in bytes and the views want UTF-16 units: 4 bytes are 2 units.
int CollatePinyin(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
  return ComparePinyin(QStringView(static_cast<const char16_t*>(left), left_bytes / 2),
                       QStringView(static_cast<const char16_t*>(right), right_bytes / 2));
}

void AddPinyinCollation(const QSqlDatabase& sqlite) {
  // Asks SQLite for UTF-16 in native byte order at even addresses, so that CollatePinyin can read
  // the text in place as char16_t.
  constexpr int kAlignedUtf16 = 8;
  const auto create =
      SystemSqlite<int(void*, const char*, int, void*, decltype(&CollatePinyin))>("create_collation");
  // A collation belongs to one connection, so this is needed after each opening and before any
  // statement that sorts by it.
  if (create(HandleOf(sqlite), "pinyin", kAlignedUtf16, nullptr, CollatePinyin) != 0) {
    throw Failure("无法启用拼音排序。");
  }
}

std::optional<EngineError> ReadSqliteRows(QSqlQuery& query, const QList<Field>& fields,
                                          const Connection::RowHandler& handler) {
  static const auto kStep = SystemSqlite<int(void*)>("step");
  static const auto kColumn = SystemSqlite<void*(void*, int)>("column_value");
  static const auto kErrorText = SystemSqlite<const char*(void*)>("errmsg");
  constexpr int kRow = 100;
  constexpr int kDone = 101;

  // Running the query has brought the statement to its first row, where this leaves it.
  if (!query.next()) return std::nullopt;
  void* statement = PointerIn(query.result()->handle());
  // The buffer is filled again for each row, so a handler must copy or move out what it wants to
  // keep before it returns.
  std::vector<TextDecoder> decoders = DecodersOf(Dialect::Sqlite(), fields);
  std::vector<Value> cells(fields.size());
  int status = kRow;
  // The first turn decodes the row Qt has already fetched, later ones step past Qt. With two rows
  // the status runs 100, 100, 101. Anything but 101 at the end is an error, which Qt has not seen
  // and so is returned here.
  for (; status == kRow; status = kStep(statement)) {
    for (int index = 0; index < fields.size(); ++index)
      DecodeSqlite(kColumn(statement, index), fields[index].type, decoders[index], cells[index]);
    if (handler) handler(cells);
  }
  if (status == kDone) return std::nullopt;
  return EngineError{QString::number(status), kErrorText(PointerIn(query.driver()->handle()))};
}

void ReadPostgresRows(QSqlQuery& query, const QList<Field>& fields, const Connection::RowHandler& handler) {
  std::vector<TextDecoder> decoders = DecodersOf(Dialect::Postgres(), fields);
  std::vector<Value> cells(fields.size());
  while (query.next()) {
    // Each row of a forward-only query comes as a result of its own.
    const auto* row = static_cast<const PGresult*>(PointerIn(query.result()->handle()));
    for (int index = 0; index < fields.size(); ++index) {
      const FieldType type = fields[index].type;
      if (PQgetisnull(row, 0, index)) {
        cells[index] = {};
      } else if (type == FieldType::kInteger || type == FieldType::kBoolean || type == FieldType::kBytes) {
        // Qt turns these from the server's text into a number, a truth value or raw bytes. The
        // other types skip the QVariant and go to the decoder as text.
        cells[index] = Dialect::Postgres().Decode(query.value(index), type);
      } else {
        // The text lies inside the row's result and must be used before the next query.next()
        // replaces it.
        decoders[index].Decode({PQgetvalue(row, 0, index), static_cast<size_t>(PQgetlength(row, 0, index))},
                               cells[index]);
      }
    }
    if (handler) handler(cells);
  }
}

void RequireServerAnswers(const ServerAddress& address) {
  // The address is captured by copy because the thread may outlive this call. Unlike a future from
  // std::async, this one does not wait in its destructor, so a hanging name lookup holds nobody
  // up.
  std::packaged_task<PGPing()> ping([address] { return Ping(address); });
  std::future<PGPing> answer = ping.get_future();
  std::thread(std::move(ping)).detach();
  // The connect timeout of 2 seconds covers neither the name lookup nor several addresses in a
  // row; this wait limits them all together.
  const bool in_time = answer.wait_for(std::chrono::milliseconds(2800)) == std::future_status::ready;
  const PGPing state = in_time ? answer.get() : PQPING_NO_RESPONSE;
  // libpq makes no attempt when it cannot use the settings, such as an unknown service. A server
  // that answers but rejects connections passes, and the login then tells the reason.
  if (state == PQPING_NO_ATTEMPT) throw Failure(QString("找不到连接服务“%1”。").arg(address.service));
  if (state == PQPING_NO_RESPONSE) {
    throw EngineFailure(QString("服务器 %1 没有响应。请确认服务器已开机、数据库服务正在运行，地址和端口无误，"
                                "并且网络畅通。")
                            .arg(PlaceOf(address)),
                        {});
  }
}

std::optional<EngineError> LoginRefusal(const QSqlDatabase& postgres) {
  QByteArrayList keys = {"host", "user", "password", "dbname"};
  QByteArrayList values = {postgres.hostName().toUtf8(), postgres.userName().toUtf8(),
                           postgres.password().toUtf8(), postgres.databaseName().toUtf8()};
  if (postgres.port() > 0) keys << "port", values << QByteArray::number(postgres.port());
  // Splits Qt's option string into pairs: "connect_timeout=2;keepalives_idle=10" gives two. Only
  // the first "=" separates, so a value may contain more of them.
  for (const QString& option : postgres.connectOptions().split(u';', Qt::SkipEmptyParts)) {
    keys << option.section(u'=', 0, 0).trimmed().toUtf8();
    values << option.section(u'=', 1).trimmed().toUtf8();
  }
  std::vector<const char*> key_texts;
  std::vector<const char*> value_texts;
  for (qsizetype index = 0; index < keys.size(); ++index) {
    // These pointers borrow from `keys` and `values`, which must stay unchanged until libpq has
    // read them.
    key_texts.push_back(keys[index].constData());
    value_texts.push_back(values[index].constData());
  }
  key_texts.push_back(nullptr);
  value_texts.push_back(nullptr);

  // Started without blocking, because the loop below sets the time limit itself: PQconnectPoll
  // does not heed connect_timeout. PQfinish logs out again on every return.
  const std::unique_ptr<PGconn, decltype(&PQfinish)> attempt(
      PQconnectStartParams(key_texts.data(), value_texts.data(), 0), PQfinish);
  if (!attempt) return EngineError{{}, "out of memory"};
  // The message then holds the code after the severity, and where in the server's source it was raised.
  PQsetErrorVerbosity(attempt.get(), PQERRORS_VERBOSE);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kConnectSeconds + 1);
  // libpq wants the first wait to be for writing, as if the last poll had said so.
  for (PostgresPollingStatusType state = PGRES_POLLING_WRITING;
       state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED; state = PQconnectPoll(attempt.get())) {
    // Worked out anew on each turn, so that all steps of the login share one limit of 3 seconds.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The socket is asked for each time, since libpq may open another one when it goes on to the
    // next address.
    pollfd socket = {PQsocket(attempt.get()),
                     static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
    if (left.count() <= 0 || poll(&socket, 1, static_cast<int>(left.count())) <= 0)
      return EngineError{{}, QString("服务器在 %1 秒内没有完成登录。").arg(kConnectSeconds + 1)};
  }
  if (PQstatus(attempt.get()) == CONNECTION_OK) return std::nullopt;
  static const QRegularExpression kCode(R"(\b(?:FATAL|ERROR|PANIC):\s+([0-9A-Z]{5}): )");
  static const QRegularExpression kPlace(R"(\n\s*LOCATION:[^\n]*)");
  QString text = QString::fromUtf8(PQerrorMessage(attempt.get()));
  const QRegularExpressionMatch code = kCode.match(text);
  // As the words read without the code, which the user has no use for.
  if (code.hasMatch()) text.remove(code.capturedStart(1), code.capturedLength(1) + 2);
  // The match keeps the message as it was, so the code can still be read from it after `text` has
  // changed. Without a match the code is empty.
  return EngineError{code.captured(1), text.remove(kPlace).trimmed()};
}

std::optional<EngineError> CopyRows(const QSqlDatabase& postgres, const Table& table, const Result& rows) {
  QList<Sql> names;
  // The column list follows the result's fields, so cells can be sent in their stored order.
  // Columns not listed get their defaults.
  for (const Field& field : rows.Fields()) names << Name(table.Get(field.name).name);
  const Sql copy = "COPY " + Name(table.Name()) + " (" + Joined(names, ", ") + ") FROM STDIN";

  auto* connection = static_cast<PGconn*>(HandleOf(postgres));
  // Runs on Qt's own connection and so belongs to any transaction open there. Once COPY has begun,
  // the connection takes no other command until it is ended.
  PostgresResult result(PQexec(connection, Dialect::Postgres().Translate(copy.text).toUtf8().constData()),
                        PQclear);
  if (PQresultStatus(result.get()) != PGRES_COPY_IN) return ErrorOf(connection, result.get());

  QByteArray line;
  bool sent = true;
  for (int row = 0; sent && row < rows.RowCount(); ++row) {
    line.resize(0);
    for (const Value& cell : rows.Cells(row)) line.append(CopyText(cell)).append('\t');
    // The tab after the last cell becomes the end of the row: 7 and NULL give "7", tab, "\N",
    // newline. A line has at least one cell, as a result without fields has no rows.
    line.back() = '\n';
    sent = PQputCopyData(connection, line.constData(), static_cast<int>(line.size())) == 1;
  }
  // A message instead of null makes the server fail the COPY, so that no part of the rows stays in
  // the table.
  PQputCopyEnd(connection, sent ? nullptr : "incomplete");

  result.reset(PQgetResult(connection));
  std::optional<EngineError> error;
  // A refused value or broken constraint shows up only here. The error is taken before the
  // remaining results are fetched, which libpq requires before its next command.
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) error = ErrorOf(connection, result.get());
  while (result && PQstatus(connection) == CONNECTION_OK) result.reset(PQgetResult(connection));
  return error;
}

}  // namespace quorvane
