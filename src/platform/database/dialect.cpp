#include "platform/database/dialect.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include "platform/dates.h"
#include "platform/failure.h"

namespace quorvane {
namespace {

// Writes each kRoundedToFen(column) in the engine's own way, with \1 for the column.
QString WithFensRounded(QString text, const QString& rounded) {
  static const QString kCall = QString(kRoundedToFen) + u'(';
  static const QRegularExpression kRounded(QRegularExpression::escape(kCall) + R"(([^()]*)\))");
  return text.contains(kCall) ? text.replace(kRounded, rounded) : text;
}

// SQLite keeps a text that another program wrote into a column of amounts, and SUM would count it as
// nothing. Such a sum gives the text instead, read back as it is, so that it says why it has no figure.
QString WithWordsUnsummed(QString text) {
  static const QString kSum = QString("SUM(%1(").arg(kRoundedToFen);
  static const QRegularExpression kSummed(QRegularExpression::escape(kSum) + R"(([^()]*)\)\))");
  if (!text.contains(kSum)) return text;
  const QString words = R"((typeof(\1) = 'text' AND \1 <> ''))";
  return text.replace(kSummed, QString("(CASE WHEN MAX(%1) THEN '“' || MIN(CASE WHEN %1 THEN \\1 END) || "
                                       "'”不是数字' ELSE %2\\1)) END)")
                                   .arg(words, kSum));
}

// SQLite has no exact fractions, so a decimal is kept as a whole number of millionths. Dates are ISO texts.
class SqliteDialect : public Dialect {
 public:
  // The backticks stay: SQLite would take a misspelt name in double quotes for a text. A fen is 10,000
  // millionths, and a whole number divides towards zero.
  QString Translate(const QString& text) const override {
    return WithFensRounded(WithWordsUnsummed(text),
                           R"(((\1 + CASE WHEN \1 < 0 THEN -5000 ELSE 5000 END) / 10000 * 10000))");
  }
  QList<Sql> PrepareDatabase() const override { return {}; }
  Query CountTablesNamed(const QString& name) const override {
    return {Sql("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {name}),
            {{"数量", FieldType::kInteger}}};
  }
  Sql EmptyTable(const Table& table) const override { return "DELETE FROM " + Name(table.Name()); }
  QList<Sql> FinishLoading(const Table&) const override { return {}; }
  // Only the last connection to a file may give up the write-ahead log.
  QList<Sql> RequireSoleConnection() const override {
    return {"PRAGMA journal_mode = DELETE", "PRAGMA journal_mode = WAL"};
  }
  Sql BeginWriting() const override { return "BEGIN IMMEDIATE"; }
  Sql BeginSnapshot() const override { return "BEGIN"; }
  Sql Lock(const QString&) const override { return {}; }
  bool IsDuplicateKey(const QString& code) const override { return code == "2067" || code == "1555"; }
  bool EndsSession(const QString&) const override { return false; }
  // The codes may be extended ones, which keep the primary code in their low byte.
  Trouble TroubleOf(const QString& code) const override {
    switch (code.toInt() & 0xFF) {
      case 5:  // busy
      case 6:  // locked
        return Trouble::kInUse;
      case 3:   // no permission
      case 8:   // read-only
      case 14:  // cannot open
        return Trouble::kFileRights;
      case 13:
        return Trouble::kDiskFull;
      case 11:  // corrupt
      case 26:  // not a database, or the wrong key
        return Trouble::kDamaged;
      default:
        return Trouble::kOther;
    }
  }

 private:
  QString TypeName(FieldType type) const override {
    if (type == FieldType::kBytes) return "BLOB";
    return type == FieldType::kText || IsTemporal(type) ? "TEXT" : "INTEGER";
  }
  QString IdentityDefinition() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
  QVariant EncodeDecimal(Decimal number) const override { return number.Millionths(); }
  std::optional<Decimal> DecodeDecimal(const QVariant& stored) const override {
    if (stored.typeId() != QMetaType::LongLong) return std::nullopt;
    return Decimal::FromMillionths(stored.toLongLong());
  }
};

class PostgresDialect : public Dialect {
 public:
  QString Translate(const QString& text) const override {
    return WithFensRounded(QString(text).replace(u'`', u'"'), R"(ROUND(\1, 2))");
  }
  QList<Sql> PrepareDatabase() const override {
    return {"CREATE COLLATION IF NOT EXISTS pinyin (provider = icu, locale = 'zh')"};
  }
  Query CountTablesNamed(const QString& name) const override {
    return {Sql("SELECT COUNT(*) FROM pg_tables WHERE schemaname = ANY (current_schemas(false)) AND "
                "tablename = ?",
                {name}),
            {{"数量", FieldType::kInteger}}};
  }
  Sql EmptyTable(const Table& table) const override { return "TRUNCATE " + Name(table.Name()); }
  // A rollback does not undo setval, so the sequence only ever moves forward.
  QList<Sql> FinishLoading(const Table& table) const override {
    const Sql sequence =
        Sql("pg_get_serial_sequence(quote_ident(?), ?)", {table.Name(), table.Identity().name});
    return {"SELECT setval(" + sequence + ", GREATEST(MAX(" + table.EntryOrder() + "), nextval(" + sequence +
                "))) FROM " + Name(table.Name()),
            "ANALYZE " + Name(table.Name())};
  }
  // A connection that has just closed stays listed for a moment. The server's own workers have no user.
  QList<Sql> RequireSoleConnection() const override {
    return {R"(DO $$ BEGIN
      FOR attempt IN 1..20 LOOP
        PERFORM FROM pg_stat_activity
          WHERE datname = current_database() AND pid <> pg_backend_pid() AND usesysid IS NOT NULL;
        IF NOT FOUND THEN RETURN; END IF;
        PERFORM pg_sleep(0.05), pg_stat_clear_snapshot();
      END LOOP;
      RAISE object_in_use;
    END $$)"};
  }
  Sql BeginWriting() const override { return "BEGIN"; }
  Sql BeginSnapshot() const override { return "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"; }
  Sql Lock(const QString& name) const override {
    return Sql("SELECT pg_advisory_xact_lock(hashtext(?))", {name});
  }
  bool IsDuplicateKey(const QString& code) const override { return code == "23505"; }
  // Class 08 is the connection's own failure; 57P01 to 57P03 are a shut-down, a crash of another server
  // process and a server that is starting; 57P05 a session that sat idle for longer than the server allows.
  bool EndsSession(const QString& code) const override {
    return code.startsWith("08") || QStringList{"57P01", "57P02", "57P03", "57P05"}.contains(code);
  }
  Trouble TroubleOf(const QString& code) const override {
    static const std::pair<const char*, Trouble> kCodes[] = {
        {"28P01", Trouble::kLogin},    {"28000", Trouble::kLogin},     {"42501", Trouble::kRights},
        {"55P03", Trouble::kInUse},    {"55006", Trouble::kInUse},     {"40P01", Trouble::kInUse},
        {"40001", Trouble::kInUse},    {"57P01", Trouble::kShutDown},  {"57P02", Trouble::kShutDown},
        {"57P03", Trouble::kShutDown}, {"53100", Trouble::kDiskFull},  {"XX001", Trouble::kDamaged},
        {"XX002", Trouble::kDamaged},  {"3D000", Trouble::kNoDatabase}};
    const auto known =
        std::ranges::find(kCodes, code, [](const auto& entry) { return QString(entry.first); });
    return known == std::end(kCodes) ? Trouble::kOther : known->second;
  }

 private:
  QString TypeName(FieldType type) const override {
    switch (type) {
      case FieldType::kText:
        return "TEXT COLLATE `C`";  // compares and folds case as SQLite does, whatever the server's locale
      case FieldType::kInteger:
        return "BIGINT";
      case FieldType::kNumber:
      case FieldType::kMoney:
        return "NUMERIC(19, 6)";
      case FieldType::kDate:
        return "DATE";
      case FieldType::kDateTime:
        return "TIMESTAMP(0)";
      case FieldType::kBoolean:
        return "BOOLEAN";
      case FieldType::kBytes:
        return "BYTEA";
    }
    return {};
  }
  QString IdentityDefinition() const override {
    return "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
  }
  QVariant EncodeDecimal(Decimal number) const override { return number.Text(); }
  std::optional<Decimal> DecodeDecimal(const QVariant& stored) const override {
    return Decimal::Parse(stored.toString());
  }
};

QString Constraint(const Column& column) {
  if (column.key) return " NOT NULL";
  if (column.type == FieldType::kBytes) return {};
  QString initial = column.type == FieldType::kText ? column.default_text : "0";
  if (IsTemporal(column.type)) initial = EmptyDate().toString(Qt::ISODate);
  if (column.type == FieldType::kDateTime) initial += " 00:00:00";
  return QString(" DEFAULT '%1'").arg(initial);
}

Sql IndexName(const Table& table, qsizetype index) {
  return Name(QString("%1_%2").arg(table.Name()).arg(index + 1));
}

// Reads "2016-05-03" or "2016-05-03 09:05:00", many times faster than QDateTime does.
std::optional<Timestamp> DecodeTimestamp(const QVariant& stored) {
  if (stored.typeId() == QMetaType::QDate) return Timestamp{stored.toDate(), QTime(0, 0)};
  const QString text = stored.toString();
  const auto number = [&](qsizetype from, qsizetype to) {
    int value = 0;
    for (qsizetype at = from; at < std::min(to, text.size()); ++at)
      value = value * 10 + text[at].unicode() - u'0';
    return value;
  };
  const Timestamp moment{QDate(number(0, 4), number(5, 7), number(8, 10)),
                         QTime(number(11, 13), number(14, 16), number(17, 19))};
  if (text.size() < 10 || text[4] != u'-' || !moment.date.isValid() || !moment.time.isValid())
    return std::nullopt;
  return moment;
}

// A value that another program, a hand-made import or an earlier version stored where its column's type
// cannot take it, such as a date "2026-06-1", a count in words or a whole number beyond 64 bits. It shows as
// it is stored, so that one such row locks no list; whatever would compute with it refuses it.
QString StoredText(const QVariant& stored) {
  if (stored.typeId() == QMetaType::Double)
    return QString::number(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
  return stored.toString();
}

// SQLite keeps a figure that its column cannot hold as a whole number as a floating-point one, and gives a
// sum that met a text as one too.
std::optional<qint64> StoredWholeNumber(const QVariant& stored) {
  if (stored.typeId() == QMetaType::Double) return std::nullopt;
  bool whole = false;
  const qint64 number = stored.toLongLong(&whole);
  return whole ? std::optional(number) : std::nullopt;
}

}  // namespace

const Dialect& Dialect::Sqlite() {
  static const SqliteDialect kDialect;
  return kDialect;
}

const Dialect& Dialect::Postgres() {
  static const PostgresDialect kDialect;
  return kDialect;
}

QVariant Dialect::Encode(const Value& value) const {
  const Value::Variant& data = value.Data();
  // The drivers would bind a null QString as NULL.
  if (const auto* text = std::get_if<QString>(&data)) return text->isNull() ? QString("") : *text;
  if (const auto* whole = std::get_if<qint64>(&data)) return *whole;
  if (const auto* number = std::get_if<Decimal>(&data)) return EncodeDecimal(*number);
  if (const auto* truth = std::get_if<bool>(&data)) return *truth;
  if (const auto* date = std::get_if<QDate>(&data)) return date->toString(Qt::ISODate);
  if (const auto* moment = std::get_if<Timestamp>(&data)) {
    return QString(moment->date.toString(Qt::ISODate) + u' ' + moment->time.toString(Qt::ISODate));
  }
  return value.Bytes().isEmpty() ? QVariant() : QVariant(value.Bytes());
}

Value Dialect::Decode(const QVariant& stored, FieldType type) const {
  if (stored.isNull()) return {};
  switch (type) {
    case FieldType::kText:
      return stored.toString();
    case FieldType::kBoolean:
      return stored.toBool();
    case FieldType::kBytes:
      return stored.toByteArray();
    case FieldType::kInteger:
      if (const auto number = StoredWholeNumber(stored)) return *number;
      break;
    case FieldType::kNumber:
    case FieldType::kMoney:
      if (const auto number = DecodeDecimal(stored)) return *number;
      break;
    case FieldType::kDate:
    case FieldType::kDateTime:
      if (const auto moment = DecodeTimestamp(stored)) {
        return type == FieldType::kDate ? Value(moment->date) : Value(*moment);
      }
      break;
  }
  return StoredText(stored);
}

Sql Dialect::CreateTable(const Table& table) const {
  // Pictures go last in the stored row, so that reading the other columns need not step over them.
  QList<Column> columns = table.AllColumns();
  std::stable_partition(columns.begin(), columns.end(),
                        [](const Column& column) { return column.type != FieldType::kBytes; });
  QList<Sql> definitions;
  for (const Column& column : std::as_const(columns)) {
    definitions << Name(column.name) + " " +
                       Sql(column.identity ? IdentityDefinition()
                                           : TypeName(column.type) + Constraint(column));
  }
  return "CREATE TABLE " + Name(table.Name()) + " (" + Joined(definitions, ", ") + ")";
}

QList<Sql> Dialect::CreateIndexes(const Table& table) const {
  QList<Sql> statements;
  const auto add = [&](bool unique, const Sql& expressions) {
    statements << Sql(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                      IndexName(table, statements.size()) + " ON " + Name(table.Name()) + " (" + expressions +
                      ")";
  };
  const auto add_all = [&](bool folded) {
    for (const Index& index : table.Indexes()) {
      if (index.folded != folded) continue;
      QList<Sql> names;
      for (const QString& column : index.columns)
        names << (folded ? "UPPER(" + Name(column) + ")" : Name(column));
      add(index.unique, Joined(names, ", "));
    }
  };
  add_all(false);
  // Among keys of one length the text order is the order of their numbers: see db/numbering.h.
  for (const Column& column : table.AllColumns()) {
    if (column.key) add(false, "LENGTH(" + Name(column.name) + "), " + Name(column.name));
  }
  // Last, so that the indexes of a database set up before they were declared keep their names.
  add_all(true);
  return statements;
}

QList<Sql> Dialect::DropIndexes(const Table& table) const {
  QList<Sql> statements;
  for (qsizetype index = 0, count = CreateIndexes(table).size(); index < count; ++index) {
    statements << "DROP INDEX IF EXISTS " + IndexName(table, index);
  }
  return statements;
}

}  // namespace quorvane
