// One field of a form, declared once: its column, label, control and rules.
#pragma once

#include <QStringList>

#include <functional>

#include "platform/database/table.h"

namespace quorvane {

class Workstation;

// Gives a combo's items each time it drops down.
using ItemSource = std::function<QStringList(Workstation&)>;

struct FormField {
  enum class Control {
    kEdit,       // 编辑框_name
    kMemo,       // 编辑框_name, of several lines
    kPassword,   // 编辑框_name, masked
    kDate,       // 编辑框_name in 日期框_name
    kEditCombo,  // 编辑框_name on 组合框_name
    kCombo,      // 组合框_name
    kCheck,      // 选择框_name, whose text is "是" or "否"
  };

  // Each gives a changed copy, so that they can be chained.
  FormField Labelled(const QString& text) const { return With(&FormField::label, text); }
  FormField Named(const QString& text) const { return With(&FormField::name, text); }
  FormField Initially(const QString& text) const { return With(&FormField::initial, text); }
  FormField Suffix(const QString& text) const { return With(&FormField::suffix, text); }
  // The box takes only keys that keep its text a match.
  FormField Accepting(const QString& regular_expression) const {
    return With(&FormField::pattern, regular_expression);
  }
  // A text of figures, such as an ID number: full-width figures are taken as ASCII, and "x" as "X".
  FormField Digits() const { return With(&FormField::digits, true); }
  FormField Required() const { return With(&FormField::required, true); }
  // No typing: the program, the calendar or the list fills it.
  FormField ReadOnly() const { return With(&FormField::read_only, true); }
  FormField PickOnly() const { return ReadOnly(); }
  FormField Span(int columns) const { return With(&FormField::span, columns); }
  FormField Wide() const { return Span(kWholeRow); }
  FormField OnNewRow() const { return With(&FormField::starts_row, true); }
  // Taken as typed, blanks and all: a key that names what is stored, not a text that is stored.
  FormField AsTyped() const { return With(&FormField::trimmed, false); }
  FormField From(ItemSource items_now) const { return With(&FormField::source, std::move(items_now)); }

  static constexpr int kWholeRow = 99;

  QString column;
  Control control = Control::kEdit;
  FieldType type = FieldType::kText;
  QString label = column;
  QString name = column;
  QString initial;
  QString suffix;
  QString pattern;
  QStringList items;
  ItemSource source;
  // Bounds of a number field, both included. A form refuses a number field without them.
  std::optional<Decimal> least;
  std::optional<Decimal> most;
  // Decimal places of a figure, which a figure with more is refused for: rounded away, they would store
  // another figure than the one typed. Money takes fen.
  int places = 0;
  // A one-line text that the officer types is taken without blanks at its ends: pasted from a roster, a
  // name with a blank after it would list indented, escape a search for it and count as a second person.
  bool trimmed = true;
  bool digits = false;
  bool required = false;
  bool read_only = false;
  bool starts_row = false;
  int span = 1;

 private:
  template <class Member, class Argument>
  FormField With(Member FormField::*member, Argument value) const {
    FormField changed = *this;
    changed.*member = std::move(value);
    return changed;
  }
};

// Sums of a union of 100,000 members over fifty years of this still fit into every engine's numbers.
inline const Decimal kLargestMonthlyAmount = Decimal::FromMillionths(99'999'990'000);
// Any other amount that one box takes, such as an entry of the cash book.
inline const Decimal kLargestAmount = Decimal::FromMillionths(9'999'999'990'000);

// The least amount of a box whose rule takes only more than nothing.
inline const Decimal kOneFen = Decimal::FromMillionths(10'000);

// Patterns for Accepting().
inline constexpr char kAmountKeys[] = R"(\d*\.?\d*)";
inline constexpr char kDecimalKeys[] = R"(-?\d*\.?\d*)";

FormField TextField(const QString& column);
FormField MemoField(const QString& column);
FormField PasswordField(const QString& column);
// The bounds of what a number box takes, both included. Every number box has them: a figure that no union
// ever writes, such as a negative count or a score beyond any sum, would be stored and shown as it is.
struct NumberRange {
  Decimal least;
  Decimal most;
};

FormField WholeNumber(const QString& column, NumberRange range);
// A figure of up to `places` decimals.
FormField DecimalNumber(const QString& column, NumberRange range, int places);
// Yuan to the fen.
FormField AmountField(const QString& column, NumberRange range);
FormField DateField(const QString& column);
FormField CheckField(const QString& column);
// A list to choose from, which starts without a choice.
FormField ChoiceField(const QString& column, const QStringList& items = {});
// A box with a list of suggestions.
FormField EditCombo(const QString& column, const QStringList& items = {});
// A box that suggests the texts which that column of the shared database holds, in ascending order.
FormField HistoryCombo(const Table& table, const QString& column);

// What the user typed, as a value of that type. Any other text is refused in the name of `label`, and so
// is an amount with a part of a fen or one above kLargestAmount, a figure with more places than a decimal
// holds, and a day before 1900.
Value TypedValue(const QString& text, FieldType type, const QString& label);
// The same, within the field's bounds and places, which the refusal of a figure outside them names. A
// required date must be given.
Value TypedValue(const QString& text, const FormField& field);

// A text of blanks only, ASCII or full-width, says nothing: a required box that holds it is empty.
bool IsBlank(const QString& text);
// A one-line text as it is stored: without the ASCII and full-width blanks at its ends.
QString TrimmedLine(const QString& text);
// A search keyword as a search takes it: one of blanks only is none, as an empty box is, for no stored value
// would hold it and the list would empty without a word.
QString SearchKeyword(const QString& text);

// A value as an edit box of that type shows it, in a form that TypedValue reads back: money with two
// decimals.
QString EditText(const Value& value, FieldType type = FieldType::kText);

}  // namespace quorvane
