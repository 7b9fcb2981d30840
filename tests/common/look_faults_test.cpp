/*
 * Runs the layout checker over small windows, most of them wrong in one way and the others right,
 * and the page checker over report pages given as plain strings. Place puts child controls at
 * fixed positions, and Faults shows the window and joins what LookFaults returns into one string,
 * so an empty string means that the window passed. The page test calls PageFaults directly and
 * needs no window.
 */
#include "support/look_faults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Places a control by hand, as a window whose layout went wrong would have it.
template <typename Control, typename... Arguments>
Control& Place(QWidget& window, QRect where, Arguments&&... arguments) {
  // The window goes last as the parent, so it owns the control; the returned reference is good
  // only while the window lives.
  auto* control = new Control(std::forward<Arguments>(arguments)..., &window);
  control->setObjectName("控件");
  control->setGeometry(where);
  return *control;
}

std::string Faults(QWidget& window) {
  window.show();
  return LookFaults(window).join('\n').toStdString();
}

// A case with a fault only needs that text somewhere in the joined faults, while an empty one
// demands that there be no fault at all.
TEST(LookFaultsTest, FindsWhatIsCutOffOverlapsOrInEnglishAndLetsTheRestPass) {
  const struct {
    const char* what;
    std::function<void(QWidget&)> build;
    // Empty for a window that looks right.
    const char* fault;
  } cases[] = {
      {"room to spare",
       [](QWidget& window) {
         Place<QLabel>(window, {10, 10, 200, 30}, "从EXCEL导入会员");
         Place<QPushButton>(window, {10, 50, 120, 30}, "执行导入");
         Place<QCheckBox>(window, {10, 90, 200, 30}, "已婚");
         Place<QComboBox>(window, {10, 130, 200, 30}).setEditable(true);
         // The text is far wider than 60 pixels, yet this passes because the box is read-only and
         // its tooltip holds the whole text; a later case leaves the tooltip out and is a fault.
         auto& edit = Place<QLineEdit>(window, {10, 170, 60, 30}, "江州港务集团有限公司工会委员会");
         edit.setReadOnly(true);
         edit.setToolTip(edit.text());
       },
       ""},
      {"too tall to open", [](QWidget& window) { window.resize(600, kWindowRoom.height() + 1); },
       "first size"},
      {"too wide to shrink", [](QWidget& window) { window.setMinimumSize(kWindowRoom.width() + 1, 100); },
       "least size"},
      {"a narrow label",
       [](QWidget& window) {
         Place<QLabel>(window, {10, 10, 30, 30}, "所属工会名称");
       },
       "cuts off 「所属工会名称」"},
      {"a flat label",
       [](QWidget& window) {
         // Here the width is ample and the height of 6 pixels does the cutting.
         Place<QLabel>(window, {10, 10, 200, 6}, "所属工会");
       },
       "cuts off"},
      {"a narrow button",
       [](QWidget& window) {
         Place<QPushButton>(window, {10, 10, 40, 30}, "执行导入");
       },
       "cuts off 「执行导入」"},
      {"a narrow check box",
       [](QWidget& window) {
         Place<QCheckBox>(window, {10, 10, 30, 30}, "是否自动编号");
       },
       "cuts off"},
      {"a read-only box without its tooltip",
       [](QWidget& window) {
         Place<QLineEdit>(window, {10, 10, 60, 30}, "江州港务集团有限公司工会委员会").setReadOnly(true);
       },
       "cuts off"},
      {"a narrow column",
       [](QWidget& window) {
         auto& table = Place<QTableWidget>(window, {10, 10, 300, 200}, 1, 2);
         table.setHorizontalHeaderLabels({"会员编号", "所属工会及职务"});
         // Sections count from 0, so this narrows the second column, whose heading has seven
         // characters.
         table.horizontalHeader()->resizeSection(1, 30);
       },
       "cuts off 「所属工会及职务」"},
      {"two buttons on each other",
       [](QWidget& window) {
         // This button covers x from 10 to 109 and the next begins at 100, so they share ten pixel
         // columns.
         Place<QPushButton>(window, {10, 10, 100, 30}, "确定");
         Place<QPushButton>(window, {100, 10, 100, 30}, "取消");
       },
       "overlap"},
      {"a word of English",
       [](QWidget& window) {
         Place<QPushButton>(window, {10, 10, 200, 30}, "Cancel");
       },
       "speaks English"},
  };
  for (const auto& [what, build, fault] : cases) {
    SCOPED_TRACE(what);
    QWidget window;
    window.resize(400, 300);
    build(window);
    if (*fault) {
      EXPECT_THAT(Faults(window), HasSubstr(fault));
    } else {
      EXPECT_EQ(Faults(window), "");
    }
  }
}

TEST(LookFaultsTest, ControlsThatOnlyTouchDoNotOverlap) {
  QWidget window;
  window.resize(400, 300);
  Place<QPushButton>(window, {10, 10, 100, 30}, "确定");
  // The first button ends at pixel 109, where this one begins; a single shared pixel column must
  // not count as an overlap.
  Place<QPushButton>(window, {109, 10, 100, 30}, "取消");
  EXPECT_EQ(Faults(window), "");
}

TEST(LookFaultsTest, EveryPageNeedsItsHeadsAndItsNumbers) {
  EXPECT_THAT(
      PageFaults({.title = "名册", .pages = {"序号 姓名 第 1 页　共 2 页", "序号 姓名 第 2 页　共 2 页"}},
                 {"序号", "姓名"}),
      IsEmpty());
  // The first page passes with an ordinary space in its page number where the pages above have a
  // wide one. The second lacks a heading and the total of pages, and the heading is reported
  // first.
  EXPECT_THAT(
      PageFaults({.title = "名册", .pages = {"序号 姓名 第 1 页 共 2 页", "姓名 第 2 页"}}, {"序号", "姓名"}),
      ElementsAre("名册, page 2 lacks 序号", "名册, page 2 lacks 第2页共2页"));
  EXPECT_THAT(PageFaults({.title = "名册"}, {}), ElementsAre("名册 has no page"));
}

}  // namespace
}  // namespace quorvane
