// The cash book's list, from which all other finance windows open.
#pragma once

#include "common/grid.h"
#include "common/search_bar.h"
#include "finance/cash_book.h"
#include "finance/finance_entry_edit_window.h"
#include "platform/database/encrypted_connection.h"

namespace quorvane::finance {

// The finance file is open for as long as this window lives.
class FinanceWindow : public Window {
 public:
  FinanceWindow(Workstation& workstation, QWidget* parent);

 private:
  QHBoxLayout* Commands();
  void Reload();
  void ShowFinanceBalance();
  void QueryFinanceList();
  void TakeSelection();
  void RequireSelection() const;
  void Edit(FinanceEditorOpenMode mode);
  void DeleteFinanceEntry();
  void PrintFinanceDetail();

  EncryptedConnection finance_connection_;
  CashBook book_{finance_connection_};
  SearchBar search_;
  ComboBox* shown_kind_;
  QLabel* balance_ = Styled("title", Label({}, "透明标签_余额"));
  Grid* grid_ = new Grid;
};

}  // namespace quorvane::finance
