#include "platform/desktop.h"

#include <QTemporaryDir>

#include "platform/files.h"
#include "support/desktop_programs.h"

namespace quorvane {
namespace {

TEST(DesktopTest, AFileIsHandedOnlyToAProgramThatTakesItsType) {
  QTemporaryDir documents;
  const QString workbook = documents.filePath("导出 '1'.xlsx");
  QFile::copy(QUORVANE_TESTS_DIR "/platform/workbooks/members.xlsx", workbook);
  const QString letter = documents.filePath("批复.pdf");
  ReplaceFile(letter, "%PDF-1.4\n%%EOF\n");
  DesktopPrograms programs;
  programs.Add("表格", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

  Desktop desktop;
  EXPECT_FALSE(desktop.OpenFile(letter));
  EXPECT_FALSE(desktop.OpenFile(documents.filePath("已删除.xlsx")));
  EXPECT_TRUE(desktop.OpenFile(workbook));
  EXPECT_EQ(programs.Opened(), workbook);
}

}  // namespace
}  // namespace quorvane
