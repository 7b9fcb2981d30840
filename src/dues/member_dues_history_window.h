// The current member's dues registrations, each with its months and its receipt.
#pragma once

#include <QListWidget>

#include "common/form.h"
#include "common/grid.h"

namespace quorvane::dues {

class MemberDuesHistoryWindow : public Window {
 public:
  MemberDuesHistoryWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadDuesHistoryMember();
  void LoadDuesLedgerList();
  void ShowDuesLedger();
  void ReprintDuesReceipt();
  // Empty while no ledger is chosen.
  QString SelectedLedgerNumber() const;

  Form member_{*this};
  Form ledger_{*this};
  QListWidget* list_;
  Grid* months_ = new Grid;
  // One row for each item of the list.
  Result ledgers_;
};

}  // namespace quorvane::dues
