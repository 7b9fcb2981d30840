/*
 * Takes a command through its checks in a fixed order; a check that fails ends it before a handler
 * runs.
 */
#include "members/member_command.h"

#include "members/member_management_window.h"

namespace quorvane::members {

void MemberCommand::Run(MemberManagementWindow& window) const {
  Workstation& station = window.Station();
  if (access) RefuseIf(!station.Login.MemberAreaRight(access->right), access->refusal);
  if (admits && !admits(window)) return;

  // This must stay a reference, so that it shows the ticks which CollectCheckedMembers gathers
  // below.
  const QStringList& ticked = station.CheckedMemberNumbers;
  if (needs.kind == Needs::kTickedMembers || needs.kind == Needs::kOneOrMany) window.CollectCheckedMembers();
  const bool batch = needs.kind == Needs::kOneOrMany && ticked.size() > 1;
  // A single tick replaces the current member. With no tick the current one stands and is checked
  // below.
  if (needs.kind == Needs::kOneOrMany && ticked.size() == 1) window.MakeCurrent(ticked.first());

  if (batch || needs.kind == Needs::kTickedMembers) {
    RefuseIf(ticked.isEmpty(), needs.missing);
    if (!question.isEmpty() && !window.Confirm(question)) return;
  } else if (needs.kind != Needs::kNothing) {
    RefuseIf(station.CurrentMemberNumber.isEmpty(), needs.missing);
  }

  (batch ? run_batch : run)(window);
  if (refreshes) Q_EMIT station.RefreshMemberList();
}

}  // namespace quorvane::members
