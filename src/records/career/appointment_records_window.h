// A member's appointments, each with a copy of its approval document.
#pragma once

#include "records/member_record_window.h"

namespace quorvane::records {

class AppointmentRecordsWindow : public MemberRecordWindow {
 public:
  AppointmentRecordsWindow(Workstation& workstation, QWidget* parent);

 private:
  void EditorChanged() override;
  QString Store(Assignments values) override;
  void Saved() override;

  void ChooseFile();
  void Upload();
  void OpenAttachment();
  void RequireRecordNumber() const;

  QLineEdit* source_ = Named("编辑框_拟上传文件", new QLineEdit);
  // The path under which a copy was really made. The box shows a new one as soon as a file is chosen.
  QString copied_path_;
  bool awaits_upload_ = false;
};

}  // namespace quorvane::records
