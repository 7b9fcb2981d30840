/*
 * Drives the appointment window through choosing a file, uploading it, saving the record and
 * opening the attachment, once per database engine. An upload copies the chosen file into
 * data/rzfj under the record's number, and the record may name the copy only after that has
 * worked. Dialogs, messages and opened files are announced to the ui object before the click that
 * brings them up, so the order of those two lines matters.
 */
#include "platform/files.h"
#include "records/career/appointment_records_window.h"
#include "records/records_fixture.h"
#include "support/desktop_programs.h"

namespace quorvane::records {
namespace {

using testing::ElementsAre;

class AttachmentsTest : public RecordsTest {
 protected:
  void ChooseFile(QWidget& window, const QString& name, const QByteArray& content) {
    ReplaceFile(documents.filePath(name), content);
    ui.ExpectFileDialog(documents.filePath(name));
    Click(window, "按钮_选择");
  }

  void Upload(QWidget& window, const QString& message) {
    ui.ExpectMessage(message);
    Click(window, "按钮_上传");
  }

  void ExpectToOpen(QWidget& window, const QByteArray& content) {
    // Compares the content and not the path, so an outdated copy under the right name would be
    // noticed.
    ui.ExpectOpenedFile([=](const QString& path) { EXPECT_EQ(ReadFile(path), content); });
    Click(window, "按钮_打开文件");
  }

  QTemporaryDir documents;
};
QUORVANE_ON_BOTH_ENGINES(AttachmentsTest);

TEST_P(AttachmentsTest, ARecordNamesOnlyAFileThatWasCopiedForIt) {
  const auto window = Show<AppointmentRecordsWindow>();
  ui.ExpectMessage("请先选中或新增一条任职记录！");
  Click(*window, "按钮_选择");
  Click(*window, "按钮_新增");
  Upload(*window, "上传失败！");
  Enter(*window, {"起始时间=2026-3-2", "截止时间=2029-3-1", "所任职务=女工委员"});
  // The copy is named after the record, and just the ending of the chosen name survives, cleaned:
  // "p-df" becomes "pdf".
  ChooseFile(*window, "任职批复.v2.p-df", "first");
  EXPECT_EQ(TextOf(*window, "编辑框_批文附件"), R"(\data\rzfj\ZW20260001.pdf)");
  Upload(*window, "上传成功！");
  Snapshot(*window);
  // Takes the number ZW20260001 while the window still shows it. Saving then has to move on to
  // ZW20260002 and bring the uploaded file along, as the stored rows below show.
  Add(db::kAppointments, {{"记录编号", "ZW20260001"}, {"会员编号", "HY2"}});
  Click(*window, "按钮_保存");
  ExpectToOpen(*window, "first");

  Click(*window, "按钮_修改");
  ChooseFile(*window, "补充.doc", "second");
  // With the source gone between choosing and uploading, the copy fails. The record must keep its
  // earlier attachment.
  QFile::remove(documents.filePath("补充.doc"));
  Upload(*window, "上传失败！");
  ui.ExpectMessage("记录已保存，但所选文件尚未上传，未记为批文附件。");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kAppointments, {"记录编号", "批文附件"}),
              ElementsAre("ZW20260001|", R"(ZW20260002|\data\rzfj\ZW20260002.pdf)"));

  ChooseFile(*window, "更正.pdf", "third");
  // The new copy opens without another save in between.
  Upload(*window, "上传成功！");
  ExpectToOpen(*window, "third");
}

TEST_P(AttachmentsTest, OpensNothingOutsideItsFolder) {
  const QString outside = "批文附件不在附件文件夹中，不能打开！";
  QDir().mkpath(station.Folder.Path("data/rzfj"));
  // The link lies inside the folder but leads out of it, so looking at the text of the path would
  // not be enough.
  QFile::link(station.Folder.Path("conhelp.txt"), station.Folder.Path("data/rzfj/link.txt"));
  // The second path merely begins with the same letters as the folder's. The last one is inside,
  // but gone, and gets a message of its own.
  const std::pair<QString, QString> cases[] = {
      {R"(\data\rzfj\..\..\conhelp.txt)", outside},
      {R"(\data\rzfj2\a.pdf)", outside},
      {R"(\data\rzfj\link.txt)", outside},
      {R"(\data\rzfj\gone.pdf)", "批文附件不存在，可能已被删除，或是在另一台电脑上上传的！"},
  };
  for (const auto& [path, refusal] : cases) {
    // Leaves a single record, so row 0 is the one with this case's path.
    connection.Execute(DeleteAll(db::kAppointments));
    Add(db::kAppointments, {{"记录编号", "ZW1"}, {"会员编号", "HY1"}, {"批文附件", path}});
    const auto window = Show<AppointmentRecordsWindow>();
    ClickRow(*window, 0);
    ui.ExpectMessage(refusal);
    Click(*window, "按钮_打开文件");
  }
}

TEST_P(AttachmentsTest, WithoutAProgramForItsTypeTheOfficerIsToldWhichFileItIs) {
  DesktopPrograms programs;
  // The program registered here takes spreadsheets, so the PDF finds none until one is added
  // further down.
  programs.Add("表格", "application/vnd.ms-excel");
  const auto window = Show<AppointmentRecordsWindow>();
  Click(*window, "按钮_新增");
  Enter(*window, {"起始时间=2026-3-2", "截止时间=2029-3-1", "所任职务=女工委员"});
  ChooseFile(*window, "批复.pdf", "%PDF-1.4\n%%EOF\n");
  Upload(*window, "上传成功！");
  Click(*window, "按钮_保存");
  const QString copy = station.Folder.Path("data/rzfj/ZW20260001.pdf");
  ui.ExpectFileOpenedByTheDesktop();
  ui.ExpectMessage("没有可以打开此文件的程序！");
  Click(*window, "按钮_打开文件");
  EXPECT_EQ(ui.LastDetail(), copy);

  programs.Add("阅读器", "application/pdf");
  ui.ExpectFileOpenedByTheDesktop();
  Click(*window, "按钮_打开文件");
  EXPECT_EQ(programs.Opened(), copy);
}

}  // namespace
}  // namespace quorvane::records
