/*
 * Keeps a database in a SQLCipher file and runs the statements of Connection on it through the C
 * interface. Open must succeed first; it sets the key, the waiting time and the collation, then
 * tests the file, and closes it again if a step fails. Run translates, binds, steps and decodes,
 * and Check turns a bad status into an exception.
 */
#include "platform/database/encrypted_connection.h"

#include <sqlcipher/sqlite3.h>

#include <QScopeGuard>

#include "platform/database/native.h"

namespace quorvane {
namespace {

// A locked file is waited for up to 20 seconds; after that the busy code 5 is reported as kInUse.
constexpr int kBusyMilliseconds = 20'000;

int Bind(sqlite3_stmt* statement, int place, const QVariant& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, place);
  const bool text = value.typeId() == QMetaType::QString;
  if (!text && value.typeId() != QMetaType::QByteArray) {
    return sqlite3_bind_int64(statement, place, value.toLongLong());
  }
  const QByteArray bytes = value.toByteArray();
  const int size = static_cast<int>(bytes.size());
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this function returns.
  return text ? sqlite3_bind_text(statement, place, bytes.constData(), size, SQLITE_TRANSIENT)
              : sqlite3_bind_blob(statement, place, bytes.constData(), size, SQLITE_TRANSIENT);
}

// The storage class is asked first, as reading the bytes may convert the value. A floating-point
// 1.5 comes back as the text "1.5", which Decode then shows as it is instead of taking it for
// millionths.
QVariant Stored(sqlite3_stmt* statement, int column) {
  const int storage = sqlite3_column_type(statement, column);
  if (storage == SQLITE_NULL) return {};
  if (storage == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return storage == SQLITE_BLOB ? QVariant(QByteArray(bytes, size)) : QString::fromUtf8(bytes, size);
}

}  // namespace

void EncryptedConnection::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

void EncryptedConnection::Open(const QString& path, const QString& password, WhenMissing when_missing) {
  Close();
  // With an empty key SQLCipher would store everything in the clear.
  if (password.isEmpty()) throw Failure("没有设置密码。");
  auto close = qScopeGuard([this] { Close(); });
  sqlite3* opened = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (when_missing == WhenMissing::kCreate ? SQLITE_OPEN_CREATE : 0);
  const int status = sqlite3_open_v2(path.toUtf8().constData(), &opened, flags, nullptr);
  // Owned before the status is checked: a failed open can still leave a handle, which holds the
  // error text and must be closed.
  handle_.reset(opened);
  Check(status);

  const QByteArray key = password.toUtf8();
  // Setting the key does not test it. A wrong password shows only when quick_check below reads the
  // file, as code 26, which counts as damage.
  Check(sqlite3_key(opened, key.constData(), static_cast<int>(key.size())));
  Check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
  Check(sqlite3_create_collation(opened, "pinyin", SQLITE_UTF16_ALIGNED, nullptr, CollatePinyin));
  // Scratch files for sorting would not be encrypted.
  Execute("PRAGMA temp_store = MEMORY");
  const QString verdict = ReadValue({"PRAGMA quick_check(1)", {{"结果"}}}).Text();
  if (verdict != "ok") {
    if (!advice_on_damage_.isEmpty()) throw EngineFailure(advice_on_damage_, verdict);
    throw EngineFailure(Trouble::kDamaged, verdict);
  }
  Execute("PRAGMA synchronous = FULL");
  close.dismiss();
}

qint64 EncryptedConnection::Run(const Sql& statement, const QList<Field>& fields, const RowHandler& handler) {
  if (!IsOpen()) throw Failure("数据库文件未打开。");
  sqlite3_stmt* prepared = nullptr;
  const auto finish = qScopeGuard([&] { sqlite3_finalize(prepared); });
  const QByteArray text = SqlDialect().Translate(statement.text).toUtf8();
  Check(sqlite3_prepare_v2(handle_.get(), text.constData(), -1, &prepared, nullptr));
  for (int index = 0; index < statement.values.size(); ++index) {
    Check(Bind(prepared, index + 1, SqlDialect().Encode(statement.values[index])));
  }

  // One set of cells serves all rows; each is assigned anew, so the handler may move values out.
  std::vector<Value> cells(fields.size());
  int status = sqlite3_step(prepared);
  for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
    for (int index = 0; index < fields.size(); ++index) {
      cells[index] = SqlDialect().Decode(Stored(prepared, index), fields[index].type);
    }
    if (handler) handler(cells);
  }
  if (status != SQLITE_DONE) Check(status);
  // SQLite keeps the count of the last change: without this test, a SELECT after a delete of 3
  // rows would give 3.
  return sqlite3_stmt_readonly(prepared) ? 0 : sqlite3_changes(handle_.get());
}

void EncryptedConnection::Check(int status) const {
  if (status == SQLITE_OK) return;
  // The extended code is needed to know a duplicate: 2067 and 1555 both shrink to 19, the code of
  // any broken constraint.
  const QString code = QString::number(sqlite3_extended_errcode(handle_.get()));
  if (!advice_on_damage_.isEmpty() && SqlDialect().TroubleOf(code) == Trouble::kDamaged)
    throw EngineFailure(advice_on_damage_, sqlite3_errmsg(handle_.get()));
  ThrowEngineError(code, sqlite3_errmsg(handle_.get()));
}

}  // namespace quorvane
