/*
 * Lists the current member's payments of other fees and starts adding, changing, deleting and
 * printing them. The member's number is fixed when the window opens. The actions on an existing
 * payment take its number from the grid's selection, and the list is read again after an edit or a
 * deletion.
 */
#include "dues/member_fees_window.h"

#include "common/editor_buttons.h"
#include "common/form.h"
#include "db/members.h"
#include "dues/fee_payment_edit_window.h"
#include "dues/fee_payments.h"
#include "dues/fee_receipt.h"

namespace quorvane::dues {

MemberFeesWindow::MemberFeesWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberFeesWindow", "会员缴费管理"),
      member_(workstation.CurrentMemberNumber) {
  Form header(*this);
  QLayout* fields = header.Add(
      {TextField("姓名").ReadOnly(), TextField("移动电话").Named("联系电话").Labelled("联系电话").ReadOnly(),
       TextField("所属工会").Labelled("所属工会：").ReadOnly()},
      3);
  if (const auto member = db::FindMember(Db(), member_, header.Columns())) header.Load(*member);

  // 收款登记 passes an empty number, which opens the editor for a new payment. The buttons for
  // changing and printing ask for the selected number first, so without a selection they refuse
  // before anything opens.
  QLayout* buttons = Across(
      {Styled("primary", Button("按钮_收款登记", "收款登记", [this] { EditPayment({}); })),
       Button("按钮_修改记录", "修改记录", [this] { EditPayment(SelectedPaymentNumber()); }),
       Button(
           "按钮_删除记录", "删除记录", [this] { DeletePayment(); }, kDeleteFailed),
       Button("按钮_打印收据", "打印收据", [this] { PrintFeeReceipt(*this, SelectedPaymentNumber()); }),
       Button("按钮_打印缴费历史记录", "打印缴费历史记录", {}), Stretch()});
  SetContent(Down({Group("会员信息", fields), Grow(Group({}, Down({buttons, Grow(grid_)})))}), {1160, 560});
  LoadMemberFees();
}

void MemberFeesWindow::LoadMemberFees() {
  grid_->Load([this] { return Db().Read(MemberFeeList(member_)); }, {.totals = {"缴费周期数", "缴费金额"}});
  // Gives the buttons a payment to act on. Each reload goes back to the first row, not to the
  // payment last edited.
  if (grid_->RowCount() > 0) grid_->SetCurrentRow(0);
}

void MemberFeesWindow::EditPayment(const QString& number) {
  Open<FeePaymentEditWindow>(member_, number);
  LoadMemberFees();
}

void MemberFeesWindow::DeletePayment() {
  // Read before the question, so that a missing selection is refused without asking for a
  // confirmation.
  const QString number = SelectedPaymentNumber();
  if (!Confirm("确定要删除当前选择的记录么？")) return;
  WriteExisting([&] { DeleteFeePayment(Db(), number); }, [this] { LoadMemberFees(); });
  LoadMemberFees();
}

QString MemberFeesWindow::SelectedPaymentNumber() const {
  RefuseIf(grid_->CurrentKey().isEmpty(), "没有数据被选中，不能执行此操作！");
  return grid_->CurrentKey();
}

}  // namespace quorvane::dues
