/*
 * Keeps the path that a record stores in step with the file that was really copied. ChooseFile
 * only shows the path that a copy would get; Upload makes the copy and then accepts that path
 * through EditorChanged. Store writes the accepted path whatever the box shows, and Saved puts it
 * back into the box and tells the user when a chosen file was left out. copied_path_ and
 * awaits_upload_ carry this state from one call to the next.
 */
#include "records/career/appointment_records_window.h"

#include "records/career/attachments.h"
#include "records/career/career_records.h"

namespace quorvane::records {
namespace {

constexpr char kAttachment[] = "批文附件";

}  // namespace

AppointmentRecordsWindow::AppointmentRecordsWindow(Workstation& workstation, QWidget* parent)
    : MemberRecordWindow(workstation, parent, AppointmentRecords()) {
  source_->setReadOnly(true);
  source_->setPalette(Editor().Edit(kAttachment)->palette());
  Editor().AddBeside(kAttachment, Button("按钮_打开文件", "打开文件", [this] { OpenAttachment(); }));
  AddEditorRow("拟上传文件", Across({Grow(source_), Button("按钮_选择", "选择文件", [this] { ChooseFile(); }),
                                     Button(
                                         "按钮_上传", "上传文件", [this] { Upload(); }, "上传失败！")}));
}

// Accepts the path in the box as that of an existing copy. Calling it between ChooseFile and
// Upload would let Store record a file that was never copied.
void AppointmentRecordsWindow::EditorChanged() {
  copied_path_ = Editor().Text(kAttachment);
  awaits_upload_ = false;
}

QString AppointmentRecordsWindow::Store(Assignments values) {
  // The iterator is used directly, so values must hold an assignment for this column.
  std::ranges::find(values, QString(kAttachment), &Assignment::column)->value = copied_path_;
  Transaction transaction(Db());
  const QString number = MemberRecordWindow::Store(values);
  QString path = copied_path_;
  // Under the number that another record has taken, that record's next upload would replace the file.
  if (number != NumberInEditor() && !path.isEmpty()) {
    // Example: the copy was made as ZW20260003.pdf, but the record was saved as ZW20260004. The
    // first file is copied to ZW20260004.pdf and the record is changed to name that one. If the
    // copying throws, the commit is not reached.
    const QString file = AttachmentFile(Station().Folder, path);
    path = AttachmentPath(number, file);
    CopyAttachment(Station().Folder, file, path);
    Records().Change(Member(), number, {{kAttachment, path}});
  }
  transaction.Commit();
  // Set only after the commit, so a failed save still leaves the path of the earlier copy here.
  copied_path_ = path;
  return number;
}

void AppointmentRecordsWindow::Saved() {
  Editor().SetText(kAttachment, copied_path_);
  if (std::exchange(awaits_upload_, false)) Inform("记录已保存，但所选文件尚未上传，未记为批文附件。");
}

void AppointmentRecordsWindow::ChooseFile() {
  RequireRecordNumber();
  const QString chosen = Station().Ui.ChooseFileToOpen(this, {}, {});
  if (chosen.isEmpty()) return;
  source_->setText(chosen);
  Editor().SetText(kAttachment, AttachmentPath(NumberInEditor(), chosen));
  awaits_upload_ = true;
}

void AppointmentRecordsWindow::Upload() {
  if (source_->text().isEmpty()) throw Failure("请先选择要上传的文件。");
  RequireRecordNumber();
  KeepNumberFree();
  // Never the path in the box: since the file was chosen, a record may have put any other there.
  const QString path = AttachmentPath(NumberInEditor(), source_->text());
  CopyAttachment(Station().Folder, source_->text(), path);
  Editor().SetText(kAttachment, path);
  // Must follow the copying: it clears awaits_upload_, after which Store and OpenAttachment use
  // the new path.
  EditorChanged();
  Inform("上传成功！");
}

void AppointmentRecordsWindow::OpenAttachment() {
  const QString path = Editor().Text(kAttachment);
  if (path.isEmpty()) return;
  RefuseIf(awaits_upload_, "所选文件尚未上传，请先点【上传文件】！");
  const QString file = AttachmentFile(Station().Folder, path);
  if (!Station().Ui.OpenFile(file)) throw Failure("没有可以打开此文件的程序！", file);
}

void AppointmentRecordsWindow::RequireRecordNumber() const {
  RefuseIf(NumberInEditor().isEmpty(), "请先选中或新增一条任职记录！");
}

}  // namespace quorvane::records
