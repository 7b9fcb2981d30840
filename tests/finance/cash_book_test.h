// A union with a finance file of a few entries.
#pragma once

#include "finance/finance_file.h"
#include "finance/finance_window.h"
#include "support/workstation_test.h"

namespace quorvane::finance {

class CashBookTest : public WorkstationTest {
 protected:
  // Not entered in the order of their days. The balances are 5000, 3799.5 (twice), 3719.5 and 4019.5.
  CashBookTest() {
    CreateFinanceFile(station.Folder);
    OpenFinanceFile(file, station.Folder);
    Book("CW20250031", {2025, 12, 31}, kIncome, "拨缴经费收入", "四季度拨缴经费", "张敏", 5000);
    Book("CW20260001", {2026, 5, 1}, kExpense, "业务支出", "办公用品按50%结算", "李强", 80);
    Book("CW20260002", {2026, 4, 30}, kExpense, "职工活动支出", "春季运动会奖品", "张敏", 1000);
    Book("CW20260003", {2026, 4, 30}, kExpense, "职工活动支出", "运动会饮用水50箱", "陈静", 200.5_d);
    Book("CW20260004", {2026, 5, 31}, kIncome, "会费收入", "五月会费", "李强", 300);
  }

  void Book(const QString& number, QDate day, const QString& kind, const QString& category,
            const QString& summary, const QString& handler, Decimal amount) {
    file.Execute(Insert(db::kFinanceEntries, {{"财务编号", number},
                                              {"发生时间", day},
                                              {"收支类别", kind},
                                              {"经费类别", category},
                                              {"收支摘要", summary},
                                              {"经手人", handler},
                                              {kind, amount}}));
  }

  // Works in the window that a button of the ledger opens.
  void In(QWidget& ledger, const QString& button, const QString& window, std::function<void(QDialog&)> use) {
    ui.ExpectWindow(window, std::move(use));
    Click(ledger, button);
  }

  void ClickFor(QWidget& window, const QString& button, const QString& message) {
    ui.ExpectMessage(message);
    Click(window, button);
  }

  EncryptedConnection file;
};

}  // namespace quorvane::finance
