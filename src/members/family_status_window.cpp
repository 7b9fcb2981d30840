#include "members/family_status_window.h"

#include "common/member_header.h"
#include "db/members.h"

namespace quorvane::members {

FamilyStatusWindow::FamilyStatusWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "FamilyStatusWindow", "家庭状况"),
      member_(workstation.CurrentMemberNumber),
      buttons_(*this, {.modify = [this] { SetEditing(true); }, .save = [this] { SaveFamilyStatus(); }}) {
  QLayout* fields =
      form_.Add({TextField("经济状况"), WholeNumber("家庭人口数", {0, 99}),
                 AmountField("家庭年总收入", {0, kLargestAmount}).Accepting(kAmountKeys).Suffix("元"),
                 AmountField("家庭年人均收入", {0, kLargestAmount}).Accepting(kAmountKeys).Suffix("元"),
                 TextField("致困原因").Wide(), MemoField("家庭状况说明")},
                2);
  for (const char* column : {"家庭年总收入", "家庭人口数"})
    form_.OnLeave(column, [this] { ComputeIncomePerHead(); });
  SetContent(Down({MemberHeader(*this, member_), Grow(Group({}, fields)), buttons_.Row()}), {660, 400});
  LoadFamilyStatus();
  SetEditing(false);
}

void FamilyStatusWindow::LoadFamilyStatus() {
  if (const auto member = db::FindMember(Db(), member_, form_.Columns())) form_.Load(*member);
}

void FamilyStatusWindow::ComputeIncomePerHead() {
  const Decimal persons = form_.NumberOrZero("家庭人口数");
  form_.Set("家庭年人均收入",
            persons > 0 ? (form_.NumberOrZero("家庭年总收入") / persons).Rounded(2) : Decimal());
}

void FamilyStatusWindow::SaveFamilyStatus() {
  const Assignments changes = form_.Changes();
  if (!changes.isEmpty()) db::UpdateMembers(Db(), {member_}, changes);
  SetEditing(false);
}

void FamilyStatusWindow::SetEditing(bool editing) {
  form_.SetEnabled(editing);
  buttons_.SetEditing(editing);
  form_.MarkUnchanged();
  form_.Focus();
}

}  // namespace quorvane::members
