/*
 * Shows the current member's dues ledgers in a list, and the chosen one with its fields, its
 * months and a reprint of its receipt. The ledgers are read once, when the window opens, and later
 * looked up by the list's row, so the list and `ledgers_` must keep the same order and length.
 */
#include "dues/member_dues_history_window.h"

#include "db/members.h"
#include "dues/dues_receipt.h"
#include "dues/ledger_store.h"

namespace quorvane::dues {

MemberDuesHistoryWindow::MemberDuesHistoryWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberDuesHistoryWindow", "个人会费缴纳记录"),
      list_(Named("列表框1", new QListWidget)) {
  const auto shown = [](const QString& column) { return TextField(column).ReadOnly(); };
  QLayout* member =
      member_.Add({shown("会员编号").Labelled("编号"), shown("姓名"), shown("当前身份"),
                   shown("会费计算基数"), shown("会费计算比例").Suffix("%"), shown("每月应缴会费")},
                  3);
  QLayout* ledger = ledger_.Add(
      {shown("发生时间"), shown("起始年月"), shown("截止年月"), shown("缴费月数"), shown("月缴金额"),
       shown("合计金额"), shown("收款人"), shown("备注").Labelled("备注说明").Span(2)},
      3);
  ledger_.AddBeside("备注", Styled("primary", Button("按钮_打印会费收据", "打印当前记录收据",
                                                     [this] { ReprintDuesReceipt(); })));
  QGroupBox* ledgers = Group("缴费总账列表", Down({list_}), "分组框2");
  ledgers->setFixedWidth(290);
  QWidget* chosen =
      Pane(Down({Group({}, ledger, "分组框4"), Grow(Group("缴费明细列表", Down({months_}), "分组框5"))}),
           "分组框3");
  SetContent(Down({Group("基本信息", member, "分组框1"), Grow(Across({ledgers, Grow(chosen)}))}),
             {1120, 660});

  // Connected before the list is filled, so that the row chosen at the end of LoadDuesLedgerList
  // already shows its ledger. The member is loaded before the list, which takes the member's
  // number from that form.
  On(list_, &QListWidget::currentRowChanged, [this] { ShowDuesLedger(); });
  LoadDuesHistoryMember();
  LoadDuesLedgerList();
}

void MemberDuesHistoryWindow::LoadDuesHistoryMember() {
  // Set apart from the lookup, so the ledgers can still be listed when the member is not found.
  member_.SetText("会员编号", Station().CurrentMemberNumber);
  if (const auto member = db::FindMember(Db(), Station().CurrentMemberNumber, member_.Columns()))
    member_.Load(*member);
}

void MemberDuesHistoryWindow::LoadDuesLedgerList() {
  ledgers_ = ReadLedgers(Db(), member_.Text("会员编号"));
  for (const Row& ledger : ledgers_) {
    list_->addItem(QString("%1(%2-%3)")
                       .arg(ledger["总账编号"].Text(), ledger["起始年月"].Text(), ledger["截止年月"].Text()));
  }
  // The ledgers come oldest first, so the last row is the newest. For an empty list this is row
  // -1, which leaves nothing chosen.
  list_->setCurrentRow(list_->count() - 1);
}

void MemberDuesHistoryWindow::ShowDuesLedger() {
  // The row is -1 while nothing is chosen, and must not be used as an index.
  if (list_->currentRow() < 0) return;
  ledger_.Load(ledgers_[list_->currentRow()]);
  // The number is looked up when the loader runs, so it follows the list's current row.
  months_->Load([this] { return ReadLedgerMonths(Db(), SelectedLedgerNumber()); },
                {.totals = {"应缴金额", "实缴金额"}, .ticks = true});
}

void MemberDuesHistoryWindow::ReprintDuesReceipt() {
  RefuseIf(SelectedLedgerNumber().isEmpty(), "请先在缴费总账列表中选择一条记录！");
  PrintDuesReceipt(*this, SelectedLedgerNumber(), member_.Text("姓名"));
}

QString MemberDuesHistoryWindow::SelectedLedgerNumber() const {
  return list_->currentRow() < 0 ? QString() : ledgers_[list_->currentRow()]["总账编号"].Text();
}

}  // namespace quorvane::dues
