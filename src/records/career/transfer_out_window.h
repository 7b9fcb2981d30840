// A member's transfers to other unions. Saving one also takes him out of the register.
#pragma once

#include "records/member_record_window.h"

namespace quorvane::records {

class TransferOutWindow : public MemberRecordWindow {
 public:
  TransferOutWindow(Workstation& workstation, QWidget* parent);

 private:
  void EditorChanged() override { picked_organisation_id_.reset(); }
  QString Store(Assignments values) override;
  void Erase(const QString& number) override;
  void Saved() override { Q_EMIT Station().RefreshMemberList(); }
  void Removed() override {
    ChooseFirstRecord();
    // His row may now tell of another transfer.
    Q_EMIT Station().RefreshMemberList();
  }

  // Without a pick, the record keeps the organisation that it has.
  std::optional<qint64> picked_organisation_id_;
};

}  // namespace quorvane::records
