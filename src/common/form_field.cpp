#include "common/form_field.h"

#include <QRegularExpression>

#include <algorithm>

#include "common/workstation.h"
#include "platform/dates.h"

namespace quorvane {

using enum FormField::Control;

FormField TextField(const QString& column) { return {.column = column}; }

FormField MemoField(const QString& column) {
  return {.column = column, .control = kMemo, .trimmed = false, .span = FormField::kWholeRow};
}

// A password is what was typed, blanks and all: trimmed, one typed with a blank would be another password.
FormField PasswordField(const QString& column) {
  return {.column = column, .control = kPassword, .trimmed = false};
}

FormField WholeNumber(const QString& column, NumberRange range) {
  return {.column = column, .type = FieldType::kInteger, .least = range.least, .most = range.most};
}

FormField DecimalNumber(const QString& column, NumberRange range, int places) {
  return {.column = column,
          .type = FieldType::kNumber,
          .least = range.least,
          .most = range.most,
          .places = std::clamp(places, 0, Decimal::kPlaces)};
}

FormField AmountField(const QString& column, NumberRange range) {
  return {.column = column, .type = FieldType::kMoney, .least = range.least, .most = range.most, .places = 2};
}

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

namespace {

QString Named(const QString& label) { return QString(label).remove(u'：').remove("--"); }

[[noreturn]] void Refuse(const QString& label, const QString& what) {
  throw Refusal(QString("“%1”%2，请重新填写！").arg(Named(label), what));
}

// A bound as a refusal names it: money with two decimals, any other figure with the places it was given.
QString BoundText(Decimal bound, FieldType type) {
  return bound.GroupedText(type == FieldType::kMoney ? 2 : int(bound.Text().section(u'.', 1).size()));
}

// Figures that no number of the program can hold: a number, only too long, and not some other text.
bool IsTooLong(const QString& text, FieldType type) {
  static const QRegularExpression kWhole(R"(^[+-]?\d+$)");
  static const QRegularExpression kDecimal(R"(^[+-]?\d+(\.\d*)?$)");
  const QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
  return (type == FieldType::kInteger ? kWhole : kDecimal).match(plain).hasMatch();
}

// Places written beyond `places`, whichever figures they are: a figure keeps only so many, so the text
// decides. A zero at the end is no place.
bool HasMorePlaces(const QString& text, int places) {
  static const QRegularExpression kFraction(R"(\.(\d*[1-9]))");
  const QRegularExpressionMatch fraction = kFraction.match(text.normalized(QString::NormalizationForm_KC));
  return fraction.hasMatch() && fraction.capturedLength(1) > places;
}

// A figure outside `range` is refused in the range's name; without one, money beyond kLargestAmount.
Value Checked(const QString& text, FieldType type, const QString& label, std::optional<NumberRange> range,
              int places) {
  const auto refuse_outside = [&] {
    Refuse(label, QString("应在%1至%2之间").arg(BoundText(range->least, type), BoundText(range->most, type)));
  };
  const std::optional<Value> value = ParseValue(text, type);
  if (!value) {
    if (range && IsNumeric(type) && IsTooLong(text, type)) refuse_outside();
    const QString expected = IsTemporal(type) ? "日期，请按“2020年3月5日”或“2020-3-5”的格式填写"
                             : type == FieldType::kInteger ? "整数，请重新填写"
                                                           : "数字，请重新填写";
    throw Refusal(QString("“%1”不是有效的%2！").arg(Named(label), expected));
  }
  // Rounding them away would store another figure than the one typed: an amount other than the one the
  // collector took, a score other than the one the sheet prints.
  // Money is kept to the fen, however the field was put together.
  if (type == FieldType::kMoney && HasMorePlaces(text, 2)) Refuse(label, "只能精确到分（最多两位小数）");
  if (type == FieldType::kNumber && HasMorePlaces(text, places))
    Refuse(label, places == 0 ? QString("只能是整数") : QString("最多只能有%1位小数").arg(places));
  if (type == FieldType::kMoney && !range) {
    if (value->Number() > kLargestAmount) Refuse(label, "不能大于" + kLargestAmount.GroupedText(2));
    if (value->Number() < -kLargestAmount) Refuse(label, "不能小于" + (-kLargestAmount).GroupedText(2));
  }
  if (range && IsNumeric(type) && (value->Number() < range->least || value->Number() > range->most))
    refuse_outside();
  // The text of the empty date reads as no date: taken, the record would vanish from every search by date.
  if (IsTemporal(type) && !text.trimmed().isEmpty() && !value->Date().isValid())
    Refuse(label, "不能早于1900年1月1日");
  return *value;
}

}  // namespace

Value TypedValue(const QString& text, FieldType type, const QString& label) {
  return Checked(text, type, label, std::nullopt, Decimal::kPlaces);
}

Value TypedValue(const QString& text, const FormField& field) {
  // An empty box reads as the empty date, which no search by date finds.
  if (field.required && IsTemporal(field.type) && IsBlank(text))
    throw Refusal(QString("“%1”必须填写！").arg(Named(field.label)));
  std::optional<NumberRange> range;
  if (field.least && field.most) range = NumberRange{*field.least, *field.most};
  return Checked(text, field.type, field.label, range, field.places);
}

bool IsBlank(const QString& text) { return TrimmedLine(text).isEmpty(); }

QString TrimmedLine(const QString& text) { return text.trimmed(); }

QString SearchKeyword(const QString& text) { return IsBlank(text) ? QString() : text; }

QString EditText(const Value& value, FieldType type) {
  if (std::holds_alternative<QDate>(value.Data())) return DateText(value.Date());
  if (std::holds_alternative<Timestamp>(value.Data())) return DateTimeText(value.DateTime());
  // A figure kept as its text, because no decimal holds it, shows as it is stored.
  if (std::holds_alternative<QString>(value.Data())) return value.Text();
  if (type == FieldType::kMoney && !value.IsNull()) return value.Number().FixedText(2);
  if (type == FieldType::kNumber && !value.IsNull()) return value.Number().Text(2);
  return value.Text();
}

}  // namespace quorvane
