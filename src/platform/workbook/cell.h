// One cell of a workbook that was read, and what it means in a column of the database.
#pragma once

#include <optional>
#include <variant>

#include "platform/database/value.h"

namespace quorvane {

// The day from which a workbook counts its dates.
enum class Epoch : quint8 { k1900, k1904 };

// A formula's cell is its last result.
class Cell {
 public:
  // A date is a number of days that is formatted as a date.
  struct Number {
    double value = 0;
    bool shown_as_date = false;
    Epoch epoch = Epoch::k1900;
  };
  // Such as "#DIV/0!".
  struct Error {
    QString text;
  };

  Cell() = default;
  explicit Cell(QString text) : data_(std::move(text)) {}
  explicit Cell(Number number) : data_(number) {}
  explicit Cell(bool truth) : data_(truth) {}
  explicit Cell(Error error) : data_(std::move(error)) {}

  // Also when it holds nothing but white space.
  bool IsEmpty() const;
  // 13800138000, 1234.5, 2020-03-05, 2020-03-05 09:05:00, 是; never with an exponent.
  QString Text() const;
  // Of a number or a date, as the workbook holds it; nothing for any other cell.
  std::optional<double> PlainNumber() const;
  // An empty cell is the empty text, zero or the empty date. Nothing when such a column cannot take it.
  std::optional<Value> ValueAs(FieldType type) const;

 private:
  std::variant<QString, Number, bool, Error> data_;
};

// Whether a number format shows a date or a time. `code` is empty for a built-in format.
bool IsDateFormat(int id, const QString& code);

}  // namespace quorvane
