#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

// Presses Enter in the question as an officer would, on whatever has the focus, and tells what it had.
struct Answered {
  bool ok = false;
  QString default_button;
  QString focused;
};

Answered PressEnter(const std::function<bool()>& ask) {
  Answered answered;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    box->activateWindow();
    QApplication::processEvents();
    if (box->defaultButton() != nullptr) answered.default_button = box->defaultButton()->text();
    QWidget* focused = box->focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focused)) answered.focused = button->text();
    QTest::keyClick(focused != nullptr ? focused : box, Qt::Key_Return);
  });
  answered.ok = ask();
  return answered;
}

TEST(DesktopTest, EnterTakesTheSafeAnswerOnlyWhereOkCannotBeUndone) {
  Desktop desktop;
  const Answered ordinary = PressEnter([&] { return desktop.Confirm(nullptr, "确定要退出程序么？"); });
  EXPECT_TRUE(ordinary.ok);

  const Answered risky = PressEnter([&] { return desktop.ConfirmRisk(nullptr, "确定要执行初始化么？"); });
  EXPECT_FALSE(risky.ok);
  EXPECT_EQ(risky.default_button, "取消");
  EXPECT_EQ(risky.focused, "取消");
}

}  // namespace
}  // namespace quorvane
