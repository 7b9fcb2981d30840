// A connection to an SQLite file that SQLCipher keeps encrypted under a password.
#pragma once

#include <memory>

#include "platform/database/connection.h"

struct sqlite3;

namespace quorvane {

class EncryptedConnection : public Connection {
 public:
  enum class WhenMissing { kFail, kCreate };

  // Throws a Failure, and stays closed, when the password is empty or wrong or any page is damaged.
  void Open(const QString& path, const QString& password, WhenMissing when_missing = WhenMissing::kFail);
  void Close() { handle_.reset(); }
  // What the user is told to do when the file turns out damaged, here or later, in place of the general
  // advice to restore the latest backup: a file that a backup does not hold is restored from a copy of its
  // own.
  void SetAdviceOnDamage(const QString& advice) { advice_on_damage_ = advice; }
  bool IsOpen() const override { return handle_ != nullptr; }

  const Dialect& SqlDialect() const override { return Dialect::Sqlite(); }

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };

  qint64 Run(const Sql& statement, const QList<Field>& fields, const RowHandler& handler) override;
  void Check(int status) const;

  std::unique_ptr<sqlite3, Closer> handle_;
  QString advice_on_damage_;
};

}  // namespace quorvane
