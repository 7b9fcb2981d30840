#include "records/career/transfer_out_window.h"

#include "common/organisation_tree.h"
#include "db/members.h"
#include "records/career/career_records.h"

namespace quorvane::records {

TransferOutWindow::TransferOutWindow(Workstation& workstation, QWidget* parent)
    : MemberRecordWindow(workstation, parent, TransferOutRecords()) {
  Named("TransferOrganisationPicker",
        new OrganisationPicker(*this, Editor(), "转出组织名称", {.root_text = "无"},
                               [this](const OrganisationChoice& choice) {
                                 Editor().SetText("转出组织名称", choice.path_text);
                                 picked_organisation_id_ = choice.row_id;
                               }));
  ChooseFirstRecord();
  Buttons().modify->setEnabled(!NumberInEditor().isEmpty());
}

QString TransferOutWindow::Store(Assignments values) {
  if (picked_organisation_id_) values << Assignment{"转出组织ID", *picked_organisation_id_};
  Transaction transaction(Db());
  const QString number = MemberRecordWindow::Store(values);
  // Saving an older record, to add a remark, must not make the member seem to have left at that time.
  db::UpdateMembers(Db(), {Member()},
                    db::FollowingLatestTransferOut(Db(), Member())
                        << Assignment{"在册状态", db::kTransferred});
  transaction.Commit();
  return number;
}

void TransferOutWindow::Erase(const QString& number) {
  Transaction transaction(Db());
  MemberRecordWindow::Erase(number);
  // His row must not go on naming a transfer that is no longer kept. Without any left, he stays as he is:
  // taking him back into the register is a decision of its own.
  const Assignments latest = db::FollowingLatestTransferOut(Db(), Member());
  if (!latest.isEmpty()) db::UpdateMembers(Db(), {Member()}, latest);
  transaction.Commit();
}

}  // namespace quorvane::records
