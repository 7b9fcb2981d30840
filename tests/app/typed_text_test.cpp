/*
 * Types text with blanks around it into several windows, presses their buttons and reads the
 * tables back. A one-line text must lose the blanks at its ends, while a memo and a password keep
 * theirs. The fixture supplies one member and opens the finance file as a second connection beside
 * the main one. Messages and questions are announced to ui before the click that raises them. The
 * last test applies the rule to searches: a keyword of nothing but blanks counts as none.
 */
#include "app/login.h"
#include "app/user_edit_window.h"
#include "common/option_list_window.h"
#include "dues/dues_statistics_window.h"
#include "dues/payment_registration_window.h"
#include "finance/finance_entry_edit_window.h"
#include "finance/finance_file.h"
#include "finance/member_statistics_chart_window.h"
#include "members/deleted_members_window.h"
#include "members/member_batch_edit_window.h"
#include "members/person_edit_window.h"
#include "records/career/career_records.h"
#include "records/conduct/conduct_summaries.h"
#include "records/member_record_window.h"
#include "records/record_summary_window.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

// Blanks as a roster pasted from a workbook or a Chinese input method leave them.
constexpr char kBlanks[] = " \u3000";

// The two kinds of blank stand in the same order at both ends, so 外科 becomes space, U+3000, 外科,
// space, U+3000. Stripping only plain spaces would take the first character and leave the other
// three.
QString Padded(const QString& text) { return kBlanks + text + kBlanks; }

class TypedTextTest : public WorkstationTest {
 protected:
  // HY1 is both the current member, for the person form, and the only checked one, for the batch
  // edit. The finance file has to be created before it can be opened.
  TypedTextTest() {
    AddMember("HY1", "王芳", {{"入会时间", QDate(2020, 3, 5)}});
    station.CurrentMemberNumber = "HY1";
    station.CheckedMemberNumbers = {"HY1"};
    finance::CreateFinanceFile(station.Folder);
    finance::OpenFinanceFile(file, station.Folder);
  }

  EncryptedConnection file;
};
QUORVANE_ON_BOTH_ENGINES(TypedTextTest);

TEST_P(TypedTextTest, AOneLineTextIsStoredWithoutTheBlanksAtItsEnds) {
  {
    const auto person = Show<members::PersonEditWindow>(members::PersonEditMode::kModify);
    Type(*person, "编辑框_姓名", Padded("林小梅"));
    Type(*person, "编辑框_工作单位", Padded("江州市第一人民医院"));
    Click(*person, "按钮_保存");
    EXPECT_EQ(RowTexts(connection.Read(
                  Select(db::kMembers).Columns({"姓名", "工作单位"}).Where("会员编号", "HY1"))),
              QStringList{"林小梅|江州市第一人民医院"});
  }
  {
    auto training = Show<records::MemberRecordWindow>(records::TrainingRecords());
    Click(*training, "按钮_新增");
    Enter(*training, {"起始时间=2026-3-2", "截止时间=2026-3-6", "培训学时=8"});
    Type(*training, "编辑框_施训单位", Padded("市总工会"));
    Type(*training, "编辑框_培训地点", Padded("职工之家"));
    // A memo keeps its lines as they were typed, the blanks that indent them too.
    Type(*training, "编辑框_培训内容", "  一、劳动法\n  二、工会法\n");
    Click(*training, "按钮_保存");
    EXPECT_THAT(Stored(db::kTraining, {"施训单位", "培训地点", "培训内容"}),
                ElementsAre("市总工会|职工之家|  一、劳动法\n  二、工会法\n"));
  }
  {
    const auto options =
        Show<OptionListWindow>(OptionList{"Options", "档案所在选项管理", db::kArchiveLocations, "档案所在"});
    Click(*options, "按钮_添加");
    Type(*options, "编辑框_档案所在", Padded("人事科"));
    Click(*options, "按钮_保存");
    EXPECT_EQ(Stored(db::kArchiveLocations, {"档案所在"}).last(), "人事科");
  }
  {
    // The batch edit of a text column takes what the person form takes.
    const auto batch = Show<members::MemberBatchEditWindow>();
    Type(*batch, "编辑框_修改值", Padded("外科"));
    // The question already quotes 外科 without blanks, so the text is trimmed before it is asked
    // about, not just when it is stored. No column is picked here: the window starts on 工作单位.
    ui.ExpectQuestion("确定要将当前所选全部会员的【工作单位】信息都改为【外科】么？");
    ui.ExpectMessage("批量修改完毕！");
    Click(*batch, "按钮_确定");
    EXPECT_THAT(Stored(db::kMembers, {"工作单位"}), ElementsAre("外科"));
  }
}

// One handler with a blank after his name would be a second handler in the statistics and the drop-down.
TEST_P(TypedTextTest, TheCashBookKeepsOneNameForOneHandler) {
  // Written straight to the table as CW20260001, so the entry saved from the editor has to become
  // CW20260002.
  file.Execute(Insert(db::kFinanceEntries, {{"财务编号", "CW20260001"},
                                            {"发生时间", QDate(2026, 5, 2)},
                                            {"收支类别", "收入"},
                                            {"经费类别", "会费收入"},
                                            {"经手人", "李出纳"},
                                            {"收入", 10}}));
  const auto editor = Show<finance::FinanceEntryEditWindow>(file, finance::FinanceEditorOpenMode::kNewEntry);
  Type(*editor, "编辑框_发生日期", "2026-5-18");
  Choose(*editor, "组合框_收支类别", "收入");
  Type(*editor, "编辑框_经费类别", Padded("会费收入"));
  Type(*editor, "编辑框_收支摘要", Padded("五月会费"));
  Type(*editor, "编辑框_经手人", "李出纳 ");
  Type(*editor, "编辑框_发生金额", "20");
  ui.ExpectMessage("数据保存成功！");
  Click(*editor, "按钮_保存");
  EXPECT_THAT(RowTexts(file.Read(Select(db::kFinanceEntries)
                                     .Columns({"财务编号", "经费类别", "收支摘要", "经手人"})
                                     .OrderBy("财务编号"))),
              ElementsAre("CW20260001|会费收入||李出纳", "CW20260002|会费收入|五月会费|李出纳"));
  EXPECT_THAT(ItemsOf(*editor, "组合框_经手人"), ElementsAre("李出纳"));
}

// A stored row stays as it is until the officer changes that box; a password is what was typed.
TEST_P(TypedTextTest, StoredBlanksStayUntilTakenAwayAndAPasswordKeepsItsOwn) {
  connection.Execute(Update(db::kMembers, {{"姓名", " 王芳"}}, HasKey(db::kMembers, "HY1")));
  const auto person = Show<members::PersonEditWindow>(members::PersonEditMode::kModify);
  Type(*person, "编辑框_移动电话", "13857501234");
  Click(*person, "按钮_保存");
  // Only the phone box was typed in, so the name keeps its blank: saving trims what was changed,
  // not each box it finds.
  EXPECT_THAT(Stored(db::kMembers, {"姓名", "移动电话"}), ElementsAre(" 王芳|13857501234"));
  Click(*person, "按钮_修改");
  // The officer takes the blank away, and the box then reads as it did when it was loaded.
  Type(*person, "编辑框_姓名", "王芳");
  Click(*person, "按钮_保存");
  // A save that merely compared the text in the box with the text loaded would see no change and
  // leave the blank in the table.
  EXPECT_THAT(Stored(db::kMembers, {"姓名"}), ElementsAre("王芳"));

  Add(db::kUsers, {{"用户编号", "YH001"}, {"用户名称", "王芳"}, {"用户职位", "工会干事"}});
  const auto user = Show<app::UserEditWindow>(app::UserEditMode::kAdd, QString(), [] {});
  // The padded name has to be trimmed before it is looked up among the users, or it would pass as
  // new beside the 王芳 added above.
  Type(*user, "编辑框_用户名称", Padded("王芳"));
  Type(*user, "编辑框_用户密码", " 口令 ");
  ui.ExpectMessage("当前用户名称在系统中已经存在，请更换用户名称！");
  Click(*user, "按钮_保存");
  // The window stays open after the refusal, and the password typed before it is the one saved
  // with 李强.
  Type(*user, "编辑框_用户名称", Padded("李强"));
  Click(*user, "按钮_保存");
  EXPECT_THAT(Stored(db::kUsers, {"用户名称"}), ElementsAre("王芳", "李强"));
  EXPECT_EQ(app::Authenticate(connection, "李强", " 口令 ").CurrentUserName, "李强");
  // Both logins are needed: if the blanks were dropped on saving and again on login, the first
  // would still succeed, and only this one would show it.
  EXPECT_THROW(app::Authenticate(connection, "李强", "口令"), Refusal);
}

// One search box of each kind: where the keyword is typed, the button, and the refusal of no keyword.
struct SearchBox {
  QString window;
  std::function<std::unique_ptr<QWidget>()> open;
  QString box;
  QString button;
  QString refusal;
};

TEST_P(TypedTextTest, EverySearchBoxRefusesAKeywordOfBlanks) {
  const QList<SearchBox> boxes = {
      {"DeletedMembersWindow", [this] { return Show<members::DeletedMembersWindow>(); }, "编辑框_关键词",
       "按钮_关键词查询", "请填写关键词！"},
      {"RecordSummaryWindow",
       [this] { return Show<records::RecordSummaryWindow>(records::DisciplineSummary()); }, "编辑框_关键词",
       "按钮_关键词查询", "请输入关键词"},
      {"DuesStatisticsWindow", [this] { return Show<dues::DuesStatisticsWindow>(); }, "编辑框_关键词",
       "按钮_查询", "请输入要查询的关键词！"},
      {"DuesStatisticsWindow",
       [this] {
         // The first keyword is filled in beforehand, so that the refusal can only concern the
         // second.
         auto window = Show<dues::DuesStatisticsWindow>();
         Type(*window, "编辑框_关键词", "HY1");
         return window;
       },
       "编辑框_关键词2", "按钮_查询2", "请输入第二个要查询的关键词！"},
      {"MemberStatisticsChartWindow", [this] { return Show<finance::MemberStatisticsChartWindow>(); },
       "编辑框_条件关键词", "按钮_关键词查询", "请输入条件关键词"},
  };
  for (const SearchBox& box : boxes) {
    SCOPED_TRACE((box.window + " " + box.box).toStdString());
    const std::unique_ptr<QWidget> window = box.open();
    // Two blanks are not an empty string, so a bare test for emptiness would let them through.
    Type(*window, box.box, kBlanks);
    ui.ExpectMessage(box.refusal);
    Click(*window, box.button);
    // Asked inside the loop, so that a refusal that never came fails its own case and is not left
    // waiting for the next window.
    ui.RequireAllTaken();
  }
}

}  // namespace
}  // namespace quorvane
