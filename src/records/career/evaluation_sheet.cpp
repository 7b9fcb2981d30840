/*
 * Prints one member's evaluations under his particulars and photo. The member's row is read first
 * and fills the boxes of the template, while the evaluations are handed to the report as a query,
 * without a limit on dates. A copy of the photo is also put into the tmp folder on the way.
 */
#include "records/career/evaluation_sheet.h"

#include <QUrl>

#include "common/form_field.h"
#include "common/printing.h"
#include "db/members.h"
#include "platform/files.h"

namespace quorvane::records {
namespace {

// A member number such as 12/7 gives tmp/12%2F7.jpg. Only a Failure is swallowed; any other
// exception still stops the printing.
void KeepScratchPhoto(const ProgramFolder& folder, const QString& member_number, const QByteArray& photo) {
  try {
    // Encoded, so that no member number can name a file outside the folder.
    ReplaceFile(folder.Path("tmp/" + QString::fromLatin1(QUrl::toPercentEncoding(member_number)) + ".jpg"),
                photo);
  } catch (const Failure&) {
    // The sheet prints from the stored photo, and does without the copy.
  }
}

}  // namespace

void PrintEvaluationSheet(Window& window, const QString& member_number) {
  // Each of these is both a column and the name of a box in the template. 姓名 is kept apart because
  // its box is called 会员姓名.
  const QStringList particulars = {"会员编号", "身份证号", "当前身份", "性别",
                                   "出生日期", "工作单位", "工作岗位"};
  const Row member = db::ReadMember(window.Db(), member_number, particulars + QStringList{"姓名", "照片"});
  KeepScratchPhoto(window.Station().Folder, member_number, member["照片"].Bytes());

  Report report = LoadReport(window.Station(), "hygrkpmx.grf");
  for (const QString& column : particulars) report.SetText(column, EditText(member[column]));
  report.SetText("会员姓名", member["姓名"].Text());
  report.SetPicture("照片", member["照片"].Bytes());
  report.SetQuery(window.Db(), Select(db::kEvaluations)
                                   .Columns({"记录编号", "考评执行日期", "考评起始日期", "考评截止日期",
                                             "考评项目", "考评结果", "考评得分"})
                                   .Where("会员编号", member_number));
  PreviewReport(window, std::move(report));
}

}  // namespace quorvane::records
