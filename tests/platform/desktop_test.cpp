#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "platform/files.h"
#include "platform/window_placement.h"
#include "support/desktop_programs.h"
#include "support/look_faults.h"
#include "support/scripted_desktop.h"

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

// Opens the detail, as an officer who wants to know more would, and gives the box and its detail's pane.
std::pair<QMessageBox*, QTextEdit*> OpenDetail() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return {};
  for (QAbstractButton* button : box->buttons()) {
    if (box->buttonRole(button) == QMessageBox::ActionRole) button->click();
  }
  QApplication::processEvents();
  return {box, box->findChild<QTextEdit*>()};
}

TEST(DesktopTest, AMessageBoxIsAsWideAndItsDetailAsTallAsTheirText) {
  const QString advice =
      "这个数据库登录名没有使用工作表的权限。请在“数据库连接设置”中改用建立数据库时的登录名，或请管理服务器的"
      "人为它授权。";
  const QString engine_text = "ERROR:  permission denied for table 数据库版本\n(42501)";
  Desktop desktop;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    const auto [box, pane] = OpenDetail();
    ASSERT_TRUE(box != nullptr && pane != nullptr && pane->isVisible());
    Snapshot(*box, "failure");
    const QFontMetrics metrics = pane->fontMetrics();
    // The engine's line is whole, and nothing of the detail lies beyond the pane.
    EXPECT_GE(pane->viewport()->width(), metrics.horizontalAdvance(engine_text.section(u'\n', 0, 0)));
    EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
    seen = true;
    box->accept();
  });
  desktop.Inform(nullptr, "数据读取失败！", advice + u'\n' + engine_text);
  EXPECT_TRUE(seen);

  // A path that names a success stays on one line, if the screen has room for it.
  const QString path = "/home/wangfang/桌面/工会备份/vozizevad_ivar2026年05月18日09时30分00秒.bak";
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box != nullptr);
    Snapshot(*box, "success");
    auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel");
    ASSERT_TRUE(label != nullptr);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(path));
    box->accept();
  });
  desktop.InformDone(nullptr, "数据备份成功！", path);

  // A long question is broken into lines that the screen holds.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box != nullptr);
    Snapshot(*box, "question");
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
    box->reject();
  });
  desktop.ConfirmRisk(
      nullptr,
      "执行恢复操作将使数据库中原有的数据被替换成备份文件中的数据，原数据不可再恢复，请务必谨慎操作"
      "！如果当前数据库中有需要的数据，请务必先执行备份！现在要继续执行恢复操作么？");
}

// A window asked to be larger than the screen is made to fit it, and kept in reach however far its parent was
// moved aside.
TEST(DesktopTest, AWindowOpensOverItsParentWithinTheScreen) {
  QDialog parent;
  parent.resize(900, 500);
  parent.show();
  const QRect free = parent.screen()->availableGeometry();
  const struct {
    QPoint parent_at;
    QSize asked;
  } cases[] = {{free.topLeft() + QPoint(200, 100), {400, 300}},
               {free.bottomRight() - QPoint(300, 200), {700, 500}},
               {free.topLeft(), free.size() + QSize(600, 400)}};
  for (const auto& [parent_at, asked] : cases) {
    SCOPED_TRACE(asked.width());
    parent.move(parent_at);
    QDialog window(&parent);
    window.resize(asked);
    PlaceOverParent(window);
    window.show();
    EXPECT_TRUE(free.contains(window.frameGeometry()));
    ExpectPlacedOverItsParent(window);
  }
}

}  // namespace
}  // namespace quorvane
