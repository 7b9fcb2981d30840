// Everything in which the SQL of SQLite and of PostgreSQL differs.
#pragma once

#include <QVariant>

#include "platform/database/table.h"

namespace quorvane {

// Stands in the text for a function of one column that each engine writes in its own way: the money in it
// rounded half away from zero to the fen, in the form in which the engine keeps money.
inline constexpr char kRoundedToFen[] = "ROUNDED_TO_FEN";

// The common causes of an engine's refusal, each of which the user can do something about.
enum class Trouble {
  kOther,
  kLogin,
  kRights,
  kFileRights,
  kInUse,
  kShutDown,
  kDiskFull,
  kDamaged,
  kNoDatabase
};

class Dialect {
 public:
  static const Dialect& Sqlite();
  static const Dialect& Postgres();

  virtual ~Dialect() = default;

  // The text as the engine takes it.
  virtual QString Translate(const QString& text) const = 0;
  // A value as a driver binds it, and back. Throws a Failure for a stored value that is not of its type.
  QVariant Encode(const Value& value) const;
  Value Decode(const QVariant& stored, FieldType type) const;

  // What a new database needs before its first table.
  virtual QList<Sql> PrepareDatabase() const = 0;
  Sql CreateTable(const Table& table) const;
  QList<Sql> CreateIndexes(const Table& table) const;
  QList<Sql> DropIndexes(const Table& table) const;
  virtual Query CountTablesNamed(const QString& name) const = 0;

  // Removes all rows without visiting each. A rollback brings them back.
  virtual Sql EmptyTable(const Table& table) const = 0;
  // What a table needs after it was filled with rows that brought their own identities.
  virtual QList<Sql> FinishLoading(const Table& table) const = 0;
  // Statements, for outside a transaction, of which one fails while the database has another connection.
  virtual QList<Sql> RequireSoleConnection() const = 0;

  virtual Sql BeginWriting() const = 0;
  // A transaction that only reads, and sees the data of one moment throughout.
  virtual Sql BeginSnapshot() const = 0;
  // Makes other transactions that ask for the same name wait for this one. Empty where writers queue anyway.
  virtual Sql Lock(const QString& name) const = 0;

  virtual bool IsDuplicateKey(const QString& error_code) const = 0;
  // The server has ended the session, as it does when it is restarted in the ordinary way or an
  // administrator ends it: the connection is gone, whatever the driver still says of it.
  virtual bool EndsSession(const QString& error_code) const = 0;
  virtual Trouble TroubleOf(const QString& error_code) const = 0;

 private:
  virtual QString TypeName(FieldType type) const = 0;
  virtual QString IdentityDefinition() const = 0;
  virtual QVariant EncodeDecimal(Decimal number) const = 0;
  virtual std::optional<Decimal> DecodeDecimal(const QVariant& stored) const = 0;
};

}  // namespace quorvane
