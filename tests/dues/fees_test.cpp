/*
 * Drives the fee item and member payment windows through their named controls, then compares
 * grids, print-outs and stored rows. The fixture supplies the current member HY1 and one quarterly
 * item at 12.50. An expected message, question or window is queued before the click that raises
 * it, and the body given for an editor window acts on it while that click is still running.
 */
#include "dues/fee_items_window.h"
#include "dues/member_fees_window.h"
#include "support/workstation_test.h"

namespace quorvane::dues {
namespace {

using testing::AllOf;
using testing::ElementsAre;

class FeesTest : public WorkstationTest {
 protected:
  FeesTest() {
    AddMember("HY1", "王芳", {{"移动电话", "13857501234"}, {"所属工会", "医院工会内科分会"}});
    Add(db::kFeeItems,
        {{"项目编号", "JF001"}, {"项目名称", "职工医疗互助金"}, {"缴费周期", "季度"}, {"缴费标准", 12.5_d}});
    station.CurrentMemberNumber = "HY1";
  }
};
QUORVANE_ON_BOTH_ENGINES(FeesTest);

TEST_P(FeesTest, AnItemsNumberIsNotGivenAgainWhilePaymentsReferToIt) {
  Add(db::kFeePayments, {{"缴费编号", "1"}, {"缴费项目", "JF002"}});
  const auto window = Show<FeeItemsWindow>();
  ClickRow(*window, 0);
  Click(*window, "按钮_新增");
  // Only the name is typed: the new item keeps the 季度 and 12.50 of the row that was selected, and
  // its number skips JF002 because a stored payment refers to it.
  Type(*window, "编辑框_项目名", "活动费");
  Click(*window, "按钮_保存");
  ClickRow(*window, 0);
  Click(*window, "按钮_修改");
  Choose(*window, "组合框_缴费周期", "周年");
  Type(*window, "编辑框_缴费标准", "1200.5");
  Click(*window, "按钮_保存");
  // A figure left in the editor would read as the standard of an item that is no longer shown.
  EXPECT_EQ(QStringList({TextOf(*window, "编辑框_项目号"), TextOf(*window, "编辑框_项目名"),
                         TextOf(*window, "组合框_缴费周期"), TextOf(*window, "编辑框_缴费标准")})
                .join(u'|'),
            "||月份|");
  Snapshot(*window);
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|JF001|职工医疗互助金|周年|￥1,200.50", "2|JF003|活动费|季度|￥12.50"));
}

TEST_P(FeesTest, APaymentIsEnteredOnceThenChangedPrintedAndDeleted) {
  for (const char* number : {"JF2026050009", "JF2026050003"})
    Add(db::kFeePayments, {{"缴费编号", number}, {"缴费会员", "别人"}});
  const auto window = Show<MemberFeesWindow>();
  ui.ExpectMessage("没有数据被选中，不能执行此操作！");
  Click(*window, "按钮_打印收据");

  ui.ExpectWindow("FeePaymentEditWindow", [&](QDialog& editor) {
    const auto refused = [&](const char* message) {
      ui.ExpectMessage(message);
      Click(editor, "按钮_保存");
    };
    // This number is only a proposal. Another payer takes it while the editor is open, and the
    // save then stores JF2026050010, past the highest one in use, JF2026050009.
    EXPECT_EQ(TextOf(editor, "编辑框_收款编号"), "JF2026050004");
    refused("请选择缴费项目！");
    Choose(editor, "组合框_缴费项目", "JF001*职工医疗互助金");
    refused("请填写交款人！");
    // An ideographic space and a plain one count as no name at all.
    Type(editor, "编辑框_交款人", "\u3000 ");
    refused("请填写交款人！");
    Type(editor, "编辑框_交款人", "王建国");
    refused("“缴费周期数”应在1至9,999之间，请重新填写！");
    Type(editor, "编辑框_缴费周期数", "2");
    Type(editor, "编辑框_起始周期", "第一季度");
    Add(db::kFeePayments, {{"缴费编号", "JF2026050004"}, {"缴费会员", "别人"}});
    Click(editor, "按钮_保存");
    Click(editor, "按钮_修改");
    // Four periods at 12.50 make the 50.00 that the list and the receipt show later.
    Type(editor, "编辑框_缴费周期数", "4");
    Click(editor, "按钮_保存");
  });
  Click(*window, "按钮_收款登记");

  // Time moves on before the change, yet the row keeps its 09:30:00: a change does not renew the
  // time of payment.
  clock.now = clock.now.addSecs(4000);
  ui.ExpectWindow("FeePaymentEditWindow", [](QDialog& editor) {
    EXPECT_EQ(TextOf(editor, "编辑框_缴费周期"), "季度");
    Type(editor, "编辑框_截止周期", "第四季度");
    Snapshot(editor, "FeePaymentEditWindow-editing");
    Click(editor, "按钮_保存");
  });
  Click(*window, "按钮_修改记录");
  EXPECT_THAT(GridRows(*window),
              ElementsAre("1|JF2026050010|2026-05-18 "
                          "09:30:00|王建国|职工医疗互助金|季度|第一季度|第四季度|4|￥12.50|￥50.00|",
                          "合计||||||||4||￥50.00|"));
  Snapshot(*window);
  ui.ExpectPreview([](const PrintOut& print) {
    EXPECT_THAT(print.Text(),
                AllOf(HasText("2026年5月18日"), HasText("NO：JF2026050010"),
                      HasText("缴费会员王芳交款人王建国"), HasText("职工医疗互助金"), HasText("￥50.00"),
                      HasText("收费员：admin"), HasText(QString("收款单位（盖章）：") + kUnitName)));
  });
  Click(*window, "按钮_打印收据");

  ui.ExpectQuestion("确定要删除当前选择的记录么？");
  Click(*window, "按钮_删除记录");
  // Three rows stay: the two from the start and the one stored while the editor was open.
  EXPECT_THAT(Stored(db::kFeePayments, {"缴费会员"}), ElementsAre("别人", "别人", "别人"));
}

// Another workstation has deleted the payment: 删除记录 says so, and the list no longer shows it.
TEST_P(FeesTest, APaymentDeletedElsewhereLeavesTheList) {
  Add(db::kFeePayments, {{"缴费编号", "JF2026050001"}, {"缴费会员", "HY1"}, {"缴费金额", 25}});
  const auto window = Show<MemberFeesWindow>();
  // The payment and the 合计 row, which stays even when no payment is left.
  ASSERT_EQ(GridRows(*window).size(), 2);
  connection.Execute(DeleteAll(db::kFeePayments));
  ui.ExpectQuestion("确定要删除当前选择的记录么？");
  ui.ExpectMessage(kRecordGone);
  Click(*window, "按钮_删除记录");
  EXPECT_THAT(GridRows(*window), ElementsAre(HasText("合计")));
}

}  // namespace
}  // namespace quorvane::dues
