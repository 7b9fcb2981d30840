#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quorvane {
namespace {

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
