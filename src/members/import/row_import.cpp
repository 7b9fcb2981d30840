#include "members/import/row_import.h"

#include <QRegularExpression>
#include <QSet>

namespace quorvane::members {
namespace {

using Step = RowOutcome::Step;

// Enough to make a commit cheap, and few enough that other workstations do not wait long for the table.
constexpr size_t kRowsPerTransaction = 1000;

// A workbook keeps 15 digits of a number. One with 16 or more, such as an identity card number typed
// without the text format, arrives with its last digits turned into noughts.
bool HasLostDigits(const Cell& cell, FieldType type) {
  constexpr double kSixteenDigits = 1e15;
  const std::optional<double> number = cell.PlainNumber();
  return type == FieldType::kText && number && std::abs(*number) >= kSixteenDigits;
}

// A number keeps no nought at its end, so 1980.1 may have been typed as 1980.10.
bool IsJanuaryOrOctober(const Cell& cell, FieldType type) {
  static const QRegularExpression kYearPointOne(R"(^\d{4}\.1$)");
  return IsTemporal(type) && cell.PlainNumber() && kYearPointOne.match(cell.Text()).hasMatch();
}

// Sheets write a month of birth or of joining as 1980.03, 1980-03, 1980/3 or 1980年3月.
std::optional<Value> FirstOfMonth(const Cell& cell, FieldType type) {
  static const QRegularExpression kYearMonth(R"(^(\d{4}) *(?|[-/.] *(\d{1,2})|年 *(\d{1,2}) *月?)$)");
  const QRegularExpressionMatch match =
      kYearMonth.match(cell.Text().normalized(QString::NormalizationForm_KC).trimmed());
  if (!match.hasMatch() || IsJanuaryOrOctober(cell, type)) return std::nullopt;
  return ParseValue(match.captured(1) + u'-' + match.captured(2) + "-1", type);
}

// The same in a lookup, an update and an insert.
std::optional<Value> ValueOf(const Cell& cell, FieldType type) {
  if (HasLostDigits(cell, type)) return std::nullopt;
  std::optional<Value> value = cell.ValueAs(type);
  if (!value && IsTemporal(type)) value = FirstOfMonth(cell, type);
  return value;
}

// Full-width letters and digits, as a Chinese input method types them, are the same key as their ASCII forms,
// which the program writes.
QString AsciiKey(QString text) {
  for (QChar& character : text) {
    const char16_t code = character.unicode();
    if ((code >= u'Ａ' && code <= u'Ｚ') || (code >= u'ａ' && code <= u'ｚ') ||
        (code >= u'０' && code <= u'９'))
      character = QChar(code - u'Ａ' + u'A');
  }
  return text;
}

// Blanks around a key cannot be seen in a cell, so they must not make it another key; nor may the width of
// its letters.
Cell KeyCell(const Cell& cell) {
  if (cell.PlainNumber()) return cell;
  const QString text = cell.Text();
  const QString key = AsciiKey(text.trimmed());
  return key == text ? cell : Cell(key);
}

// Keys are written in capitals, and an officer who types one in small letters means the same record.
QString MatchedText(const Value& value) {
  QString text = AsciiKey(value.Text());
  for (QChar& character : text) {
    if (character >= u'a' && character <= u'z') character = QChar(character.unicode() - u'a' + u'A');
  }
  return text;
}

// A sheet's footer stands in the columns of its records: "制表人：王五", "合  计", "共计3人", "以下空白" or
// "审核人 赵六" under the names. No person's name holds a colon, is a word of sums or an end mark, or begins
// with the title of whoever drew up, checked or answers for the sheet.
bool IsFooter(const QString& text) {
  if (text.contains(u'：') || text.contains(u':')) return true;
  static const QRegularExpression kBlanks(R"(\s)");
  static const QRegularExpression kFooter(
      R"(^(?:(?:合计|小计|总计|累计|共计)(?:(?:\d[\d.,]*|[〇零一二两三四五六七八九十百千万]+)[人名位户元]?)?)"
      R"(|[(【]?以下(?:空白|无正文)[)】]?[。.]?|(?:制表|填表|审核|负责人|经办人).*)$)");
  return kFooter.match(text.normalized(QString::NormalizationForm_KC).remove(kBlanks)).hasMatch();
}

// Why a row cannot give `value` to a field that it must fill; nothing when it can. The cause shows the cell
// as the sheet does. A key may hold a colon, the fields that every record needs may not.
std::optional<QString> Refused(const QString& field, const QString& value, const Cell& cell, bool required) {
  if (value.trimmed().isEmpty()) return "没有" + field;
  if (required && IsFooter(value))
    return QString("%1的值“%2”是表尾的落款、合计或注释，不是%1").arg(field, cell.Text().trimmed());
  return std::nullopt;
}

QString CannotTake(const QString& field, FieldType type, const Cell& cell) {
  const QString value = QString("%1的值“%2”").arg(field, cell.Text());
  if (HasLostDigits(cell, type)) {
    return value + "是数字，EXCEL的数字只有15位有效，后面几位已经丢失，请将该列设为文本格式后重新录入";
  }
  if (IsJanuaryOrOctober(cell, type))
    return value + "是数字，分不清是1月还是10月，请将该列设为文本格式后重新录入";
  const char* wanted = IsTemporal(type)              ? "日期"
                       : type == FieldType::kInteger ? "整数"
                       : IsNumeric(type)             ? "数字"
                                                     : "内容";
  return value + "不是有效的" + wanted;
}

class Importer {
 public:
  Importer(Connection& connection, const Sheet& sheet, const ImportPlan& plan, const OutcomeHandler& tell)
      : connection_(connection), sheet_(sheet), plan_(plan), tell_(tell), key_(plan.table.Key().name) {
    const QStringList inserted = plan.InsertedFields();
    for (const QString& name : inserted) fields_ << Field{name, plan.table.Get(name).type};
    key_index_ = inserted.indexOf(key_);
    // A row without a name says more by that than by a missing number.
    for (const QString& field : plan.required) needed_ << std::pair(field, inserted.indexOf(field));
    if (!plan.new_numbers) needed_ << std::pair(key_, key_index_);
  }

  void Run(std::span<const int> rows) {
    while (!rows.empty()) {
      const size_t count = IndependentRows(rows.first(std::min(rows.size(), kRowsPerTransaction)));
      Store(rows.first(count));
      rows = rows.subspan(count);
    }
  }

 private:
  // The keys of the stored rows, by the matched text of the value that was looked for.
  using Matches = QHash<QString, QStringList>;

  // How many of the first rows can be looked up at once, as none looks for what an earlier one writes.
  size_t IndependentRows(std::span<const int> rows) const {
    if (!plan_.lookup) return rows.size();
    const auto writer = std::ranges::find(plan_.pairs, plan_.lookup->field, &ImportPlan::Pair::field);
    if (writer == plan_.pairs.end()) return rows.size();
    const FieldType type = plan_.table.Get(writer->field).type;
    QSet<QString> touched;
    for (size_t count = 0; count < rows.size(); ++count) {
      const QString sought = MatchedText(SoughtValue(rows[count]).value_or(Value()));
      if (!sought.isEmpty() && touched.contains(sought)) return count;
      const Cell written = CellOf(rows[count], writer->column, writer->field);
      touched << sought << MatchedText(ValueOf(written, type).value_or(Value()))
              << MatchedText(InsertedValue(written, type).value_or(Value()));
    }
    return rows.size();
  }

  // Tries the rows together, and halves them until those that the database refuses stand alone.
  void Store(std::span<const int> rows) {
    QList<RowOutcome> outcomes;
    for (const int row : rows) outcomes << RowOutcome{.sheet_row = row};
    if (const std::optional<QString> cause = TryInOneTransaction(outcomes)) {
      if (rows.size() > 1) {
        Store(rows.first(rows.size() / 2));
        Store(rows.subspan(rows.size() / 2));
        return;
      }
      outcomes.first().cause = *cause;
    }
    tell_(outcomes);
  }

  // Gives the cause when nothing was stored. A transaction that cannot begin or end is no row's fault, and
  // trying again might store rows twice, so that ends the import.
  std::optional<QString> TryInOneTransaction(QList<RowOutcome>& outcomes) {
    Transaction transaction(connection_);
    transaction.Lock(plan_.table);
    QStringList numbers;
    try {
      const Matches matches = FindMatches(outcomes);
      QList<RowOutcome*> new_rows;
      for (RowOutcome& outcome : outcomes) {
        if (plan_.lookup && !IsNew(outcome, matches)) continue;
        FormNewRow(outcome);
        if (outcome.cause.isEmpty()) new_rows << &outcome;
      }
      RefuseStoredKeys(new_rows);
      if (plan_.new_numbers) numbers = db::ClaimNumbers(transaction, *plan_.new_numbers, new_rows.size());
      InsertNewRows(new_rows, numbers);
    } catch (const DuplicateKey&) {
      return key_ + "已存在";
    } catch (const Failure& failure) {
      return QString::fromUtf8(failure.what()).simplified();
    }
    transaction.Commit();
    if (plan_.lookup && plan_.lookup->field == key_) {
      for (const QString& number : numbers) given_numbers_ << MatchedText(number);
    }
    return std::nullopt;
  }

  // The engines tell only of a key that is stored in the same letters.
  void RefuseStoredKeys(QList<RowOutcome*>& new_rows) const {
    if (plan_.new_numbers || new_rows.isEmpty() || plan_.table.Key().type != FieldType::kText) return;
    QList<Sql> keys;
    for (const RowOutcome* row : new_rows) keys << Bound(MatchedText(row->values[key_index_]));
    QSet<QString> taken;
    connection_.ForEachRow(Select(plan_.table)
                               .Columns({key_})
                               .Where("UPPER(" + plan_.table[key_] + ") IN (" + Joined(keys, ", ") + ")"),
                           [&](std::span<Value> cells) { taken << MatchedText(cells[0]); });
    new_rows.removeIf([&](RowOutcome* row) {
      const QString key = MatchedText(row->values[key_index_]);
      if (taken.contains(key)) row->cause = key_ + "已存在";
      taken << key;
      return !row->cause.isEmpty();
    });
  }

  bool IsKey(const QString& field) const {
    return field == key_ || (plan_.lookup && field == plan_.lookup->field);
  }
  Cell CellOf(int row, int column, const QString& field) const {
    const Cell& cell = sheet_.At(row, column);
    return IsKey(field) ? KeyCell(cell) : cell;
  }

  // NULL for an empty cell, and nothing for one that cannot be looked for.
  std::optional<Value> SoughtValue(int row) const {
    const Cell cell = CellOf(row, plan_.lookup->column, plan_.lookup->field);
    if (cell.IsEmpty()) return Value();
    const FieldType type = plan_.table.Get(plan_.lookup->field).type;
    if (!plan_.lookup->as_whole_number || HasLostDigits(cell, type)) return ValueOf(cell, type);
    const std::optional<Value> whole = ValueOf(cell, FieldType::kInteger);
    return whole ? ParseValue(whole->Text(), type) : std::nullopt;
  }

  Matches FindMatches(const QList<RowOutcome>& outcomes) const {
    if (!plan_.lookup) return {};
    const QString& field = plan_.lookup->field;
    // The sought texts are matched texts already. The engines' UPPER folds at least the ASCII letters, and an
    // index on it (db/schema.cpp) serves the member numbers.
    const bool text = plan_.table.Get(field).type == FieldType::kText;
    QList<Sql> sought;
    for (const RowOutcome& outcome : outcomes) {
      const Value value = SoughtValue(outcome.sheet_row).value_or(Value());
      // A number that this import gave to one person says nothing about another who bears it in the workbook.
      if (value.IsNull() || given_numbers_.contains(MatchedText(value))) continue;
      sought << (text ? Bound(MatchedText(value)) : Bound(value));
    }
    Matches matches;
    if (sought.isEmpty()) return matches;
    const Sql stored = text ? "UPPER(" + plan_.table[field] + ")" : plan_.table[field];
    connection_.ForEachRow(
        Select(plan_.table).Columns({field, key_}).Where(stored + " IN (" + Joined(sought, ", ") + ")"),
        [&](std::span<Value> cells) { matches[MatchedText(cells[0])] << cells[1].Text(); });
    return matches;
  }

  // Updates the rows that match, if any.
  bool IsNew(RowOutcome& outcome, const Matches& matches) {
    const auto& [column, field, as_whole_number] = *plan_.lookup;
    const std::optional<Value> sought = SoughtValue(outcome.sheet_row);
    if (!sought) {
      const Cell cell = CellOf(outcome.sheet_row, column, field);
      const FieldType type = plan_.table.Get(field).type;
      outcome.cause =
          CannotTake(field, as_whole_number && !HasLostDigits(cell, type) ? FieldType::kInteger : type, cell);
      return false;
    }
    if (sought->IsNull() || !matches.contains(MatchedText(*sought))) return true;
    UpdateRows(outcome, matches[MatchedText(*sought)]);
    return false;
  }

  void UpdateRows(RowOutcome& outcome, const QStringList& keys) {
    outcome.step = Step::kUpdate;
    Assignments changes;
    for (const auto& [column, field] : plan_.pairs) {
      const Cell cell = CellOf(outcome.sheet_row, column, field);
      const FieldType type = plan_.table.Get(field).type;
      if (field == key_) {
        if (keys != QStringList{cell.Text()}) outcome.kept_fields << field;
      } else if (type == FieldType::kBytes) {
        // No cell holds a picture, so it could only wipe one out.
        outcome.kept_fields << field;
      } else if (const std::optional<Value> value = ValueOf(cell, type)) {
        if (plan_.required.contains(field)) {
          if (const std::optional<QString> refused = Refused(field, value->Text(), cell, true)) {
            outcome.cause = *refused;
            return;
          }
        }
        changes << Assignment{field, *value};
      } else {
        outcome.cause = CannotTake(field, type, cell);
        return;
      }
    }
    if (changes.isEmpty()) return;
    for (const QString& key : keys)
      connection_.Execute(Update(plan_.table, changes, HasKey(plan_.table, key)));
  }

  std::optional<Value> InsertedValue(const Cell& cell, FieldType type) const {
    // A space parts a day from its time.
    if (plan_.removes_spaces && !IsTemporal(type)) {
      if (QString text = cell.Text(); text.contains(u' ')) return ParseValue(text.remove(u' '), type);
    }
    return ValueOf(cell, type);
  }

  void FormNewRow(RowOutcome& outcome) const {
    outcome.step = Step::kInsert;
    outcome.values.resize(fields_.size());
    qsizetype index = 0;
    for (; index < plan_.pairs.size(); ++index) {
      if (index == key_index_ && plan_.new_numbers) continue;
      const auto& [field, type] = fields_[index];
      const Cell cell = CellOf(outcome.sheet_row, plan_.pairs[index].column, field);
      std::optional<Value> value = InsertedValue(cell, type);
      if (!value && outcome.cause.isEmpty()) outcome.cause = CannotTake(field, type, cell);
      outcome.values[index] = value ? std::move(*value) : cell.Text();
    }
    for (const Assignment& fixed : plan_.fixed) outcome.values[index++] = fixed.value;
    for (const auto& [field, at] : needed_) {
      const Cell cell = at >= 0 && at < plan_.pairs.size()
                            ? sheet_.At(outcome.sheet_row, plan_.pairs[at].column)
                            : Cell(outcome.values.value(at).Text());
      if (const std::optional<QString> refused =
              Refused(field, outcome.values.value(at).Text(), cell, plan_.required.contains(field))) {
        outcome.cause = *refused;
        return;
      }
    }
  }

  void InsertNewRows(const QList<RowOutcome*>& new_rows, const QStringList& numbers) {
    Result rows(fields_);
    for (qsizetype index = 0; index < new_rows.size(); ++index) {
      if (plan_.new_numbers) new_rows[index]->values[key_index_] = numbers[index];
      rows.AddRow(new_rows[index]->values);
    }
    connection_.InsertRows(plan_.table, rows);
  }

  Connection& connection_;
  const Sheet& sheet_;
  const ImportPlan& plan_;
  const OutcomeHandler& tell_;
  const QString key_;
  QList<Field> fields_;
  qsizetype key_index_;
  // What an inserted row must hold, and where among its values; -1 for a field that it does not set.
  QList<std::pair<QString, qsizetype>> needed_;
  QSet<QString> given_numbers_;
};

}  // namespace

QStringList ImportPlan::InsertedFields() const {
  QStringList fields;
  for (const Pair& pair : pairs) fields << pair.field;
  for (const Assignment& each : fixed) fields << each.column;
  if (new_numbers && !fields.contains(table.Key().name)) fields << table.Key().name;
  return fields;
}

void ImportRows(Connection& connection, const Sheet& sheet, const QList<int>& rows, const ImportPlan& plan,
                const OutcomeHandler& tell) {
  Importer(connection, sheet, plan, tell).Run({rows.constData(), static_cast<size_t>(rows.size())});
}

}  // namespace quorvane::members
