/*
 * Drives the windows that edit lists of options, one for plain names and one for coded entries, by
 * clicks and typing, and compares what they show with what the tables store. Each message or
 * question is announced to ui before the click that brings it up. The tests run on both database
 * engines and cover repeated names, a failed write, a window where nothing is chosen yet, and
 * options that were deleted behind the window's back.
 */
#include <QListWidget>
#include <QTest>

#include "common/coded_option_window.h"
#include "common/option_list_window.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

using OptionListTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(OptionListTest);

// Two of the three options added have the same text, so renaming and deleting must act on the
// chosen row and not on every row with that text.
TEST_P(OptionListTest, AddsRenamesAndDeletesOneRowAtATime) {
  const Table& table = db::kInvestigationCategories;
  const auto window = Show<OptionListWindow>(OptionList{"Options", "考察类别设置", table, "考察类别"});
  // Nothing is chosen and the box is empty, so both buttons must answer with a message and change
  // nothing.
  ui.ExpectMessage("请先选中要删除的数据！");
  Click(*window, "按钮_删除");
  ui.ExpectMessage("请填写好需要保存的内容！");
  Click(*window, "按钮_保存");

  for (const char* text : {"任前考察", "年度考察", "任前考察"}) {
    Click(*window, "按钮_添加");
    EXPECT_FALSE(IsEnabled(*window, "按钮_删除"));
    Type(*window, "编辑框_考察类别", text);
    Click(*window, "按钮_保存");
  }
  // Two items bear this text; the order expected at the end shows that the first of them is
  // renamed.
  ClickItem(*window, "列表框1", "任前考察");
  Type(*window, "编辑框_考察类别", "入会考察");
  // The first click on 保存 fails, and the second must store the same text without its being typed
  // again, so the window has to keep both the text and the chosen row.
  BreakWrites(connection, table);
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  MendWrites(connection, table);
  Click(*window, "按钮_保存");

  ClickItem(*window, "列表框1", "年度考察");
  ui.ExpectQuestion("确定要删除当前选中的信息么？");
  Click(*window, "按钮_删除");
  // From 任前, 年度, 任前 the first was renamed to 入会 and the second deleted; the other 任前考察 stays as it
  // was.
  EXPECT_THAT(Stored(table, {"考察类别"}), ElementsAre("入会考察", "任前考察"));
  EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre("入会考察", "任前考察"));
}

// Opened as a command opens it, with the focus in the window, on a table that already holds options.
TEST_P(OptionListTest, NothingIsChosenBeforeTheOfficerChoosesIt) {
  for (const char* text : {"任前考察", "年度考察"}) Add(db::kInvestigationCategories, {{"考察类别", text}});
  for (const bool locks : {false, true}) {
    const auto window = Show<OptionListWindow>(OptionList{.window_name = "Options",
                                                          .caption = "考察类别设置",
                                                          .table = db::kInvestigationCategories,
                                                          .column = "考察类别",
                                                          .locks = locks});
    window->activateWindow();
    // Qt's item views may make their first item current when they receive the focus, so the checks
    // below mean something only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(TextOf(*window, "编辑框_考察类别"), "") << locks;
    EXPECT_EQ(Find<QListWidget>(*window, "列表框1").currentRow(), -1) << locks;
    ui.ExpectMessage("请先选中要删除的数据！");
    Click(*window, "按钮_删除");
    // Only a window that locks its box is asked for 修改 here; it too must refuse while no item is
    // chosen.
    if (locks) {
      ui.ExpectMessage("请先选中要修改的项目！");
      Click(*window, "按钮_修改");
    }
  }

  // The categories that a new database comes with.
  const QStringList categories = Stored(db::kMemberCategories, {"类别名称"});
  // On an empty table the last comparison would hold whatever the refused deletion did.
  ASSERT_FALSE(categories.isEmpty());
  const auto coded = Show<CodedOptionWindow>(CodedOptions{.window_name = "Codes",
                                                          .caption = "会员类别选项管理",
                                                          .codes = {db::kMemberCategories, "HL", 2},
                                                          .code = TextField("类别编号"),
                                                          .name = TextField("类别名称")});
  coded->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(coded.get()));
  EXPECT_EQ(TextOf(*coded, "编辑框_类别名称"), "");
  ui.ExpectMessage("当前没有数据被选择，不能执行此操作！");
  Click(*coded, "按钮_删除");
  EXPECT_EQ(Stored(db::kMemberCategories, {"类别名称"}), categories);
}

// Another workstation has deleted the option chosen here: neither 保存 nor 删除 finds it, and the list shows
// that it is gone.
TEST_P(OptionListTest, AnOptionDeletedElsewhereLeavesTheList) {
  const Table& table = db::kInvestigationCategories;
  // Deletes by a direct statement, so the open window still lists the row as it loaded it.
  const auto delete_elsewhere = [&](const QString& text) {
    connection.Execute(Delete(table, Equals(table["考察类别"], text)));
  };
  for (const bool locks : {false, true}) {
    SCOPED_TRACE(locks);
    // The first round leaves 入会考察 in the table, which would upset the lists expected in the
    // second.
    connection.Execute(DeleteAll(table));
    for (const char* text : {"任前考察", "年度考察", "入会考察"}) Add(table, {{"考察类别", text}});
    const auto window = Show<OptionListWindow>(OptionList{.window_name = "Options",
                                                          .caption = "考察类别设置",
                                                          .table = table,
                                                          .column = "考察类别",
                                                          .locks = locks});
    ClickItem(*window, "列表框1", "任前考察");
    delete_elsewhere("任前考察");
    // The officer confirms first; only then does the deletion find no row and report that the
    // record is gone.
    ui.ExpectQuestion("确定要删除当前选中的信息么？");
    ui.ExpectMessage(kRecordGone);
    Click(*window, "按钮_删除");
    EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre("年度考察", "入会考察"));
    EXPECT_EQ(TextOf(*window, "编辑框_考察类别"), "");

    ClickItem(*window, "列表框1", "年度考察");
    // With locks the box takes no typing until 修改 is clicked.
    if (locks) Click(*window, "按钮_修改");
    Type(*window, "编辑框_考察类别", "换届考察");
    delete_elsewhere("年度考察");
    ui.ExpectMessage(kRecordGone);
    Click(*window, "按钮_保存");
    EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre("入会考察"));
    // After the failed save nothing is being edited any more, so a locking window closes its box
    // again and the other leaves it open.
    EXPECT_EQ(IsEnabled(*window, "编辑框_考察类别"), !locks);
    // The new text 换届考察 must not be stored as a fresh row in place of the one that is gone.
    EXPECT_THAT(Stored(table, {"考察类别"}), ElementsAre("入会考察"));
  }

  const Table& codes = db::kMemberCategories;
  connection.Execute(DeleteAll(codes));
  for (const char* code : {"HL01", "HL02", "HL03"}) Add(codes, {{"类别编号", code}, {"类别名称", code}});
  const auto coded = Show<CodedOptionWindow>(CodedOptions{.window_name = "Codes",
                                                          .caption = "会员类别选项管理",
                                                          .codes = {codes, "HL", 2},
                                                          .code = TextField("类别编号"),
                                                          .name = TextField("类别名称")});
  ClickRow(*coded, 0);
  connection.Execute(Delete(codes, HasKey(codes, "HL01")));
  ui.ExpectMessage(kRecordGone);
  Click(*coded, "按钮_删除");
  EXPECT_THAT(GridColumn(*coded, "类别编号"), ElementsAre("HL02", "HL03"));
  EXPECT_EQ(TextOf(*coded, "编辑框_类别编号"), "");

  // HL01 has left the grid, so row 0 is now HL02.
  ClickRow(*coded, 0);
  Click(*coded, "按钮_修改");
  Type(*coded, "编辑框_类别名称", "劳动模范");
  connection.Execute(Delete(codes, HasKey(codes, "HL02")));
  ui.ExpectMessage(kRecordGone);
  Click(*coded, "按钮_保存");
  EXPECT_THAT(GridColumn(*coded, "类别编号"), ElementsAre("HL03"));
  EXPECT_EQ(TextOf(*coded, "编辑框_类别编号"), "");
  // The window must leave the editing state by itself, with the name closed and 新增 ready, or the
  // officer would be stuck editing a record that no longer exists.
  EXPECT_FALSE(IsEnabled(*coded, "编辑框_类别名称"));
  EXPECT_TRUE(IsEnabled(*coded, "按钮_新增"));
}

}  // namespace
}  // namespace quorvane
