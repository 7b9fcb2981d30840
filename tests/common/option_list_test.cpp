#include "common/option_list_window.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

using OptionListTest = WorkstationTest;
QUORVANE_ON_BOTH_ENGINES(OptionListTest);

TEST_P(OptionListTest, AddsRenamesAndDeletesOneRowAtATime) {
  const Table& table = db::kInvestigationCategories;
  const auto window = Show<OptionListWindow>(OptionList{"Options", "考察类别设置", table, "考察类别"});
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
  ClickItem(*window, "列表框1", "任前考察");
  Type(*window, "编辑框_考察类别", "入会考察");
  BreakWrites(connection, table);
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  MendWrites(connection, table);
  Click(*window, "按钮_保存");

  ClickItem(*window, "列表框1", "年度考察");
  ui.ExpectQuestion("确定要删除当前选中的信息么？");
  Click(*window, "按钮_删除");
  EXPECT_THAT(Stored(table, {"考察类别"}), ElementsAre("入会考察", "任前考察"));
  EXPECT_THAT(ItemsOf(*window, "列表框1"), ElementsAre("入会考察", "任前考察"));
}

}  // namespace
}  // namespace quorvane
