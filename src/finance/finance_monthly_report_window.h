// The window that prints the cash book's report for a month or any other period.
#pragma once

#include "common/form.h"
#include "finance/cash_book.h"

namespace quorvane::finance {

class FinanceMonthlyReportWindow : public Window {
 public:
  FinanceMonthlyReportWindow(Workstation& workstation, QWidget* parent, Connection& finance_connection);

 private:
  void SetMonthlyReportDefaults();
  void PrintMonthlyFinanceReport();

  CashBook book_;
  Form form_{*this};
};

}  // namespace quorvane::finance
