/*
 * Follows records through adding, changing, deleting and batch saving, mostly on the training
 * records, and checks the grid, the editor and its buttons as well as the stored rows. The member
 * window moves between showing a selected record and entering one; the tests pin down what ends an
 * entry and what must leave it untouched. Changes from another workstation are made through
 * `connection`, behind the window's back. Failing writes are set up with BreakWrites and have to
 * be mended before a later save can succeed.
 */
#include "records/batch_record_window.h"
#include "records/career/appointment_records_window.h"
#include "records/career/career_records.h"
#include "records/career/transfer_out_window.h"
#include "records/conduct/conduct_records.h"
#include "records/member_record_window.h"
#include "records/records_fixture.h"

namespace quorvane::records {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The pattern, tested on the training records.
class RecordWindowsTest : public RecordsTest {
 protected:
  // Serves the member window and the batch window alike, since both give these fields the same
  // names. The record number is left to the window, and the column before 施训单位 stays blank, which
  // shows as two bars in a row in the expected grid.
  static void Fill(QWidget& window, const QString& content) {
    PickDate(window, "日期框_起始时间", {2026, 3, 2});
    PickDate(window, "日期框_截止时间", {2026, 3, 6});
    Type(window, "编辑框_施训单位", "市总工会");
    Type(window, "编辑框_培训内容", content);
    Type(window, "编辑框_培训学时", "12");
  }

  // Reads the whole table, not just the current member's rows, so a change that spills over to
  // another member is noticed.
  QStringList Records() { return Stored(db::kTraining, {"记录编号", "会员编号", "培训内容"}); }
};
QUORVANE_ON_BOTH_ENGINES(RecordWindowsTest);

TEST_P(RecordWindowsTest, AddsChangesAndDeletesTheMembersOwnRecords) {
  // A record of HY2 must not count as one of HY1: the list starts empty and 修改 finds nothing. Nor
  // does its 0007 of 2025 carry over into 2026, where the numbers begin at PX20260001.
  Add(db::kTraining, {{"记录编号", "PX20250007"}, {"会员编号", "HY2"}, {"培训内容", "别人的"}});
  const auto window = Show<MemberRecordWindow>(TrainingRecords());
  EXPECT_EQ(TextOf(*window, "编辑框_姓名"), "王芳");
  ui.ExpectMessage("当前没有数据可修改，请点【新增】按钮添加新数据！");
  Click(*window, "按钮_修改");

  Click(*window, "按钮_新增");
  EXPECT_EQ(TextOf(*window, "编辑框_记录编号"), "PX20260001");
  Fill(*window, "劳动法");
  Click(*window, "按钮_保存");
  Click(*window, "按钮_修改");
  Type(*window, "编辑框_培训内容", "工会法");
  Click(*window, "按钮_保存");
  EXPECT_THAT(GridRows(*window), ElementsAre("1|PX20260001|HY1|2026-03-02|2026-03-06||市总工会|工会法|12|"));

  Click(*window, "按钮_新增");
  ClickRow(*window, 0);
  // The click on row 0 during the entry is ignored: the editor keeps the proposed number and does
  // not load PX20260001.
  EXPECT_EQ(TextOf(*window, "编辑框_记录编号"), "PX20260002");
  // The unit saved with the first record is now offered for choice, after a blank entry.
  EXPECT_THAT(ItemsOf(*window, "组合框_施训单位"), ElementsAre("", "市总工会"));
  Fill(*window, "心理健康");
  Snapshot(*window);
  Click(*window, "按钮_保存");

  ClickRow(*window, 0);
  EXPECT_EQ(TextOf(*window, "编辑框_起始时间"), "2026年3月2日");
  ui.ExpectQuestion(kDeleteQuestion);
  Click(*window, "按钮_删除");
  EXPECT_THAT(Records(), ElementsAre("PX20250007|HY2|别人的", "PX20260002|HY1|心理健康"));
}

// Where 删除 works while a record is changed, deleting that record ends the change: nothing is left to save.
TEST_P(RecordWindowsTest, DeletingTheRecordBeingChangedLocksTheEditor) {
  for (const RecordKind& kind :
       {InvestigationRecords(), TrainingRecords(), AppointmentRecords(), EvaluationRecords(), ResumeRecords(),
        FamilyMemberRecords(), PoliticalReviewRecords(), TransferOutRecords(), DisciplineRecords(),
        AttendanceRecords(), InterviewRecords(), RewardPunishmentRecords(), CondolenceRecords(),
        AssistanceRecords()}) {
    SCOPED_TRACE(kind.window_name.toStdString());
    // Starts each kind with exactly R1 and R2, so the checks on the table can name what is left.
    connection.Execute(DeleteAll(kind.table));
    Add(kind.table, {{"记录编号", "R1"}, {"会员编号", "HY1"}});
    Add(kind.table, {{"记录编号", "R2"}, {"会员编号", "HY1"}});
    const auto window = Show<MemberRecordWindow>(kind);
    ClickRow(*window, 0);
    Click(*window, "按钮_修改");
    // Some kinds may disable 删除 during a change; for these the rest of the round does not apply.
    if (!IsEnabled(*window, "按钮_删除")) continue;
    ui.ExpectQuestion(kDeleteQuestion);
    Click(*window, "按钮_删除");
    EXPECT_THAT(Stored(kind.table, {"记录编号"}), ElementsAre("R2"));
    EXPECT_TRUE(IsEnabled(*window, "按钮_新增"));
    EXPECT_TRUE(IsEnabled(*window, "按钮_修改"));
    EXPECT_FALSE(IsEnabled(*window, "按钮_保存"));
    // R2 is still listed, yet 修改 has nothing to work on: the deletion leaves no record chosen
    // until a row is clicked.
    ui.ExpectMessage(kind.nothing_to_modify);
    Click(*window, "按钮_修改");

    // A new record is kept in the editor while another one is deleted.
    ClickRow(*window, 0);
    Click(*window, "按钮_新增");
    // The form of the number differs by kind, so it is read from the editor. The deletion takes
    // the selected R2, while the new entry must keep its number and can still be saved.
    const QString added = TextOf(*window, "编辑框_记录编号");
    ui.ExpectQuestion(kDeleteQuestion);
    Click(*window, "按钮_删除");
    EXPECT_THAT(Stored(kind.table, {"记录编号"}), IsEmpty());
    EXPECT_TRUE(IsEnabled(*window, "按钮_保存"));
    EXPECT_EQ(TextOf(*window, "编辑框_记录编号"), added);
  }
}

// Another workstation has deleted the record being changed or deleted here: there is nothing left to save or
// delete, and the list shows that it is gone. Tried on the plain pattern and on both kinds that store more
// with their records; the transfers are deleted while they are changed, and their editor then shows the first
// record left, as after a deletion made here, never the texts of the gone one.
TEST_P(RecordWindowsTest, ARecordDeletedElsewhereEndsItsChangeAndItsDeletion) {
  // `left` must still be listed, which tells a reloaded list from an emptied one. `shown` is the
  // number the editor holds afterwards, empty when no record is loaded.
  const auto expect_gone = [&](QWidget& window, const QString& gone, const char* left, const char* shown) {
    EXPECT_THAT(GridColumn(window, "记录编号"), AllOf(Not(Contains(gone)), Contains(left)));
    EXPECT_EQ(TextOf(window, "编辑框_记录编号"), shown);
    EXPECT_FALSE(IsEnabled(window, "按钮_保存"));
    for (const char* button : {"按钮_新增", "按钮_修改", "按钮_删除"}) EXPECT_TRUE(IsEnabled(window, button));
  };
  // The row is loaded first and deleted in the table afterwards, so the window still shows a
  // record that no longer exists. Its number is returned because the editor will soon have dropped
  // it.
  const auto deleted_elsewhere = [&](QWidget& window, const Table& table) {
    ClickRow(window, 0);
    const QString gone = TextOf(window, "编辑框_记录编号");
    connection.Execute(Delete(table, Equals(table["记录编号"], gone)));
    return gone;
  };
  // Expects a table with R1, R2 and R3. The first loses its record during a change and the second
  // before a deletion, so R3 alone remains at the end.
  const auto changed_after_deletion = [&](auto window, const Table& table, bool delete_while_editing,
                                          const char* shown_after_deletion = "") {
    SCOPED_TRACE(table.Name().toStdString());
    QString gone = deleted_elsewhere(*window, table);
    // With an empty number the later check that it is gone would prove nothing. ASSERT returns
    // from the lambda, which must therefore return void.
    ASSERT_FALSE(gone.isEmpty());
    Click(*window, "按钮_修改");
    ui.ExpectMessage(kRecordGone);
    Click(*window, "按钮_保存");
    expect_gone(*window, gone, "R3", "");

    gone = deleted_elsewhere(*window, table);
    if (delete_while_editing) Click(*window, "按钮_修改");
    // One click brings up both: the question first, then, once it is confirmed, the message that
    // the record is gone.
    ui.ExpectQuestion(kDeleteQuestion);
    ui.ExpectMessage(kRecordGone);
    Click(*window, "按钮_删除");
    expect_gone(*window, gone, "R3", shown_after_deletion);
    EXPECT_THAT(Stored(table, {"记录编号"}), ElementsAre("R3"));
  };
  const QDate day(2026, 3, 2);
  const auto add_three = [&](const Table& table, const Assignments& values) {
    for (const char* number : {"R1", "R2", "R3"}) {
      Assignments record = {{"记录编号", number}, {"会员编号", "HY1"}};
      Add(table, record + values);
    }
  };
  add_three(db::kTraining, {{"起始时间", day}, {"截止时间", day}, {"培训学时", 12}, {"培训内容", "劳动法"}});
  changed_after_deletion(Show<MemberRecordWindow>(TrainingRecords()), db::kTraining, false);
  add_three(db::kAppointments, {{"起始时间", day}, {"截止时间", day}, {"所任职务", "女工委员"}});
  changed_after_deletion(Show<AppointmentRecordsWindow>(), db::kAppointments, false);
  add_three(db::kTransfersOut,
            {{"转出时间", day}, {"接收组织名称", "市总工会"}, {"转出组织名称", "机关工会"}});
  changed_after_deletion(Show<TransferOutWindow>(), db::kTransfersOut, true, "R3");
}

// The form is filled only once. After each refusal just the faulty value is put right, so the
// final save succeeds only if the window has kept the rest.
TEST_P(RecordWindowsTest, ASaveThatCannotBeMadeKeepsTheInput) {
  const auto window = Show<MemberRecordWindow>(TrainingRecords());
  Click(*window, "按钮_新增");
  ui.ExpectMessage("标红的信息必须录入，请录入后再保存！");
  Click(*window, "按钮_保存");
  Fill(*window, "劳动法");
  Type(*window, "编辑框_培训学时", "十二");
  ui.ExpectMessage("“培训学时”不是有效的整数，请重新填写！");
  Click(*window, "按钮_保存");
  Type(*window, "编辑框_培训学时", "12");
  BreakWrites(connection, db::kTraining);
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  // The message itself stays general; the text of the database error goes into its detail.
  EXPECT_THAT(ui.LastDetail(), HasText("broken"));
  MendWrites(connection, db::kTraining);

  // Another member's record takes the proposed number before the save. No message is expected: the
  // save moves on to PX20260002 by itself.
  Add(db::kTraining, {{"记录编号", "PX20260001"}, {"会员编号", "HY2"}});
  Click(*window, "按钮_保存");
  EXPECT_EQ(TextOf(*window, "编辑框_记录编号"), "PX20260002");

  // The record just saved is still selected, so 修改 opens it, and only the save finds out that it
  // is gone.
  connection.Execute(DeleteAll(db::kTraining));
  Click(*window, "按钮_修改");
  ui.ExpectMessage(kRecordGone);
  Click(*window, "按钮_保存");
}

TEST_P(RecordWindowsTest, ABatchIsStoredForAllOrForNone) {
  station.CheckedMemberNumbers = {"HY2", "HY1"};
  const auto window = Show<BatchRecordWindow>(TrainingRecords());
  Fill(*window, "消防演练");
  Snapshot(*window);
  // HY2 is checked first, so its record is written before the one for HY1 fails. The empty table
  // below shows that the first write was taken back.
  BreakWrites(connection, db::kTraining, "ROW.`会员编号` = 'HY1'");
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Records(), IsEmpty());

  MendWrites(connection, db::kTraining);
  ui.ExpectMessage("批量保存完成！如要修改已录入的信息，请选择一条数据进入培训记录管理。");
  Click(*window, "按钮_保存");
  // The second click needs no new input, and the failed attempt has used up no numbers. They
  // follow the order of checking, HY2 before HY1.
  EXPECT_THAT(Records(), ElementsAre("PX20260001|HY2|消防演练", "PX20260002|HY1|消防演练"));
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace quorvane::records
