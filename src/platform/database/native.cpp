#include "platform/database/native.h"

#include <libpq-fe.h>

#include <QLibrary>
#include <QSqlDriver>

#include <future>
#include <thread>

#include "platform/database/dialect.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace quorvane {
namespace {

using PostgresResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

void* HandleOf(const QSqlDatabase& database) {
  const QVariant handle = database.driver()->handle();
  return *static_cast<void* const*>(handle.constData());
}

PGPing Ping(const ServerAddress& address) {
  const QByteArray host = address.host.toUtf8();
  const QByteArray port = address.port > 0 ? QByteArray::number(address.port) : QByteArray();
  const QByteArray service = address.service.toUtf8();
  const QByteArray timeout = QByteArray::number(kConnectSeconds);
  const char* const keys[] = {"host", "port", "connect_timeout", service.isEmpty() ? nullptr : "service",
                              nullptr};
  const char* const values[] = {host.constData(), port.constData(), timeout.constData(), service.constData(),
                                nullptr};
  return PQpingParams(keys, values, 0);
}

QByteArray CopyText(const Value& value) {
  const QVariant encoded = Dialect::Postgres().Encode(value);
  if (encoded.isNull()) return "\\N";
  if (encoded.typeId() == QMetaType::QByteArray) return "\\\\x" + encoded.toByteArray().toHex();
  QByteArray text = encoded.toString().toUtf8();
  if (std::ranges::none_of(text, [](unsigned char byte) { return byte == '\\' || byte < ' '; })) return text;
  return text.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
}

EngineError ErrorOf(PGconn* connection, const PGresult* result) {
  return {PQresultErrorField(result, PG_DIAG_SQLSTATE), QString(PQerrorMessage(connection)).trimmed()};
}

}  // namespace

int CollatePinyin(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
  return ComparePinyin(QStringView(static_cast<const char16_t*>(left), left_bytes / 2),
                       QStringView(static_cast<const char16_t*>(right), right_bytes / 2));
}

void AddPinyinCollation(const QSqlDatabase& sqlite) {
  // Called by its name, the function would be SQLCipher's. The handle belongs to the system's SQLite.
  using CreateCollation = int (*)(void*, const char*, int, void*, decltype(&CollatePinyin));
  constexpr int kAlignedUtf16 = 8;
  const auto create =
      reinterpret_cast<CreateCollation>(QLibrary::resolve("sqlite3", 0, "sqlite3_create_collation"));
  if (!create || create(HandleOf(sqlite), "pinyin", kAlignedUtf16, nullptr, CollatePinyin) != 0) {
    throw Failure("无法启用拼音排序。");
  }
}

void RequireServerAnswers(const ServerAddress& address) {
  std::packaged_task<PGPing()> ping([address] { return Ping(address); });
  std::future<PGPing> answer = ping.get_future();
  std::thread(std::move(ping)).detach();
  const bool in_time = answer.wait_for(std::chrono::milliseconds(2800)) == std::future_status::ready;
  const PGPing state = in_time ? answer.get() : PQPING_NO_RESPONSE;
  if (state == PQPING_NO_ATTEMPT) throw Failure(QString("找不到连接服务“%1”。").arg(address.service));
  if (state == PQPING_NO_RESPONSE) throw Failure(QString("服务器 %1 没有响应。").arg(address.host));
}

std::optional<EngineError> CopyRows(const QSqlDatabase& postgres, const Table& table, const Result& rows) {
  QList<Sql> names;
  for (const Field& field : rows.Fields()) names << Name(table.Get(field.name).name);
  const Sql copy = "COPY " + Name(table.Name()) + " (" + Joined(names, ", ") + ") FROM STDIN";

  auto* connection = static_cast<PGconn*>(HandleOf(postgres));
  PostgresResult result(PQexec(connection, Dialect::Postgres().Translate(copy.text).toUtf8().constData()),
                        PQclear);
  if (PQresultStatus(result.get()) != PGRES_COPY_IN) return ErrorOf(connection, result.get());

  QByteArray line;
  bool sent = true;
  for (int row = 0; sent && row < rows.RowCount(); ++row) {
    line.resize(0);
    for (const Value& cell : rows.Cells(row)) line.append(CopyText(cell)).append('\t');
    line.back() = '\n';
    sent = PQputCopyData(connection, line.constData(), static_cast<int>(line.size())) == 1;
  }
  PQputCopyEnd(connection, sent ? nullptr : "incomplete");

  result.reset(PQgetResult(connection));
  std::optional<EngineError> error;
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) error = ErrorOf(connection, result.get());
  while (result && PQstatus(connection) == CONNECTION_OK) result.reset(PQgetResult(connection));
  return error;
}

}  // namespace quorvane
