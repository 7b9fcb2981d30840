#include "common/form_field.h"

#include "common/workstation.h"
#include "platform/dates.h"

namespace quorvane {

using enum FormField::Control;

FormField TextField(const QString& column) { return {.column = column}; }

FormField MemoField(const QString& column) {
  return {.column = column, .control = kMemo, .span = FormField::kWholeRow};
}

FormField PasswordField(const QString& column) { return {.column = column, .control = kPassword}; }

FormField WholeNumber(const QString& column) { return {.column = column, .type = FieldType::kInteger}; }

FormField DecimalNumber(const QString& column) { return {.column = column, .type = FieldType::kNumber}; }

FormField DateField(const QString& column) {
  return {.column = column, .control = kDate, .type = FieldType::kDate};
}

FormField CheckField(const QString& column) { return {.column = column, .control = kCheck}; }

FormField ChoiceField(const QString& column, const QStringList& items) {
  return {.column = column, .control = kCombo, .items = items};
}

FormField EditCombo(const QString& column, const QStringList& items) {
  return {.column = column, .control = kEditCombo, .items = items};
}

FormField HistoryCombo(const Table& table, const QString& column) {
  return EditCombo(column).From([&table, column](Workstation& workstation) {
    return workstation.MainConnection.Read(DistinctValues(table, column)).Texts();
  });
}

Value TypedValue(const QString& text, FieldType type, const QString& label) {
  if (const std::optional<Value> value = ParseValue(text, type)) return *value;
  const QString expected = IsTemporal(type) ? "日期，请按“2020年3月5日”或“2020-3-5”的格式填写"
                           : type == FieldType::kInteger ? "整数，请重新填写"
                                                         : "数字，请重新填写";
  throw Refusal(QString("“%1”不是有效的%2！").arg(QString(label).remove(u'：').remove("--"), expected));
}

QString EditText(const Value& value) {
  if (std::holds_alternative<QDate>(value.Data())) return DateText(value.Date());
  if (std::holds_alternative<Timestamp>(value.Data())) return DateTimeText(value.DateTime());
  return value.Text();
}

}  // namespace quorvane
