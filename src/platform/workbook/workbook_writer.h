// Writes an .xlsx file of one sheet, row by row, in memory that does not grow with the rows.
#pragma once

#include <QStringList>

#include <memory>

#include "platform/database/value.h"

namespace quorvane {

inline constexpr char kExportFailed[] = "数据导出失败！";

// Rows and columns count from 1, and rows must be written from the top down. Every operation throws a
// Failure when it cannot be done. Without Finish() no file is left.
class WorkbookWriter {
 public:
  // Amounts always show two decimals; with the sign they read as on the screen, without it they are figures
  // to work on.
  enum class Amounts { kWithCurrencySign, kPlain };

  explicit WorkbookWriter(const QString& path, const QString& sheet_name = "Sheet1",
                          Amounts amounts = Amounts::kWithCurrencySign);
  ~WorkbookWriter();

  // It stays in sight while the rows scroll, and heads every printed page.
  void WriteHeader(int row, const QStringList& names);
  // A text stays a text whatever it looks like; numbers and dates are typed, and in a column of money they
  // are amounts. NULL, the empty date, truth values and bytes leave the cell empty.
  void Write(int row, int column, const Value& value, FieldType type = FieldType::kText);
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvane
