// The editor in which an entry of the cash book is made or changed.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"
#include "finance/cash_book.h"

namespace quorvane::finance {

enum class FinanceEditorOpenMode { kSelectedEntry, kNewEntry };

class FinanceEntryEditWindow : public Window {
 public:
  FinanceEntryEditWindow(Workstation& workstation, QWidget* parent, Connection& finance_connection,
                         FinanceEditorOpenMode mode);

 private:
  void PrepareNewFinanceEntry();
  void LoadFinanceEntry();
  void StartFinanceEntryModify();
  void SaveFinanceEntry();
  void SetStoredNumber(const QString& number);
  void ShowAmountColours();

  CashBook book_;
  Form form_{*this};
  EditorButtons buttons_;
  // Empty until the entry is in the book. From then on saving changes it, so no money is booked twice.
  QString stored_number_;
};

}  // namespace quorvane::finance
