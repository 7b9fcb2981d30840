#include "common/theme.h"

#include <gtest/gtest.h>

#include <QFileIconProvider>
#include <QTemporaryDir>

namespace quorvane {
namespace {

// The type column of every file dialog.
TEST(ThemeTest, FileDialogsNameAFolderInChinese) {
  const QTemporaryDir folder;
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(folder.path())), "文件夹");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "打开");
}

}  // namespace
}  // namespace quorvane
