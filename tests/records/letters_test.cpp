/*
 * Prints the introduction letter of a transfer and the letter of a political review, and checks
 * that their texts come from the saved records. Data is entered through the windows, goes into the
 * database, and returns in a preview that is searched for given fragments. Expected previews,
 * questions and messages are announced before the click that causes them. The letter's body is
 * also tried in a form saved again by a word processor, both in print and as parsed runs.
 */
#include "platform/files.h"
#include "platform/report/rich_text.h"
#include "records/career/career_records.h"
#include "records/career/transfer_out_window.h"
#include "records/records_fixture.h"
#include "support/look_faults.h"

namespace quorvane::records {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 介绍信主体.rtf as LibreOffice saves it.
constexpr char kResavedBody[] = QUORVANE_TESTS_DIR "/records/letters/resaved_introduction.rtf";

class LettersTest : public RecordsTest {
 protected:
  // The branch 8 hangs under the union 7, so its full name joins both. Contact details are given
  // to the branch alone, which shows that the letter takes them from the organisation chosen.
  LettersTest() {
    AddOrganisation(7, 0, "医院工会");
    AddOrganisation(8, 7, "外科分会");
    connection.Execute(Update(db::kOrganisations,
                              {{"通讯地址", "江州市解放路88号"},
                               {"联系电话", "0571-87001234"},
                               {"传真号码", "0571-87005678"},
                               {"邮政编码", "310009"}},
                              Equals(db::kOrganisations["本ID"], 8)));
  }

  static void EnterTransfer(QWidget& window, const QString& receiver, const QString& organisation) {
    Click(window, "按钮_新增");
    Enter(window, {"转出时间=2026-5-3", "接收组织名称=" + receiver});
    Click(window, "按钮_选择组织");
    Snapshot(window);
    ClickItem(window, "树型框1", organisation);
  }

  // Joins three fields of the first stored member with bars, so one comparison covers the state,
  // the destination and the date.
  QString MemberState() { return Stored(db::kMembers, {"在册状态", "去向工会", "转出时间"}).first(); }
};
QUORVANE_ON_BOTH_ENGINES(LettersTest);

TEST_P(LettersTest, ATransferIsSavedWithItsMemberAndPrintsItsOwnLetter) {
  // Compared as text, ZZ2026100 sorts before ZZ202699. The letter must still find April, the later
  // of the two months paid.
  Add(db::kDuesLedgers, {{"总账编号", "ZZ2026100"}, {"人员编号", "HY1"}, {"截止年月", "2026年4月"}});
  Add(db::kDuesLedgers, {{"总账编号", "ZZ202699"}, {"人员编号", "HY1"}, {"截止年月", "2026年1月"}});
  const auto window = Show<TransferOutWindow>();
  EXPECT_FALSE(IsEnabled(*window, "按钮_修改"));
  EnterTransfer(*window, "市中医院工会", "无");
  // Saving a transfer writes to two tables. When the member's row cannot be written, the transfer
  // must not stay behind either.
  BreakWrites(connection, db::kMembers);
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"记录编号"}), IsEmpty());
  MendWrites(connection, db::kMembers);
  // The failed save left the entries in the window, so clicking again is enough.
  Click(*window, "按钮_保存");
  EXPECT_EQ(MemberState(), "转出|市中医院工会|2026-05-03");

  EnterTransfer(*window, "省人民医院工会", "外科分会");
  Click(*window, "按钮_保存");
  // The age counts completed years on the day of the transfer, 3 May 2026: with a birthday in
  // September 1986, as in the identity number of the review letter below, that is 39 and not 40.
  const QStringList letter = {"编号：ZC20260002",
                              "省人民医院工会：",
                              "王芳同志（性别：女，民族：汉族，年龄：39",
                              "身份类别：在职会员",
                              "由医院工会外科分会转往你处",
                              "会费已交至2026年4月",
                              "2026年5月3日",
                              "13805710001",
                              "江州市解放路88号邮编：310009",
                              "0571-87001234传真：0571-87005678"};
  ExpectPreviewWith(letter);
  Click(*window, "按钮_打印介绍信");
  // From here on the letter uses the body that a word processor has saved, and the same fragments
  // have to appear.
  ReplaceFile(station.Folder.Path("report/介绍信主体.rtf"), ReadFile(kResavedBody));
  ExpectPreviewWith(letter);
  Click(*window, "按钮_打印介绍信");

  // Saves the older transfer once more without changing it, so that the order of saving differs
  // from the order of entry.
  ClickRow(*window, 0);
  Click(*window, "按钮_修改");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"转出组织名称", "转出组织ID"}),
              ElementsAre("无|0", "医院工会外科分会|2"));
  // Of two transfers on one day, the one entered last is his latest, whichever was saved last.
  EXPECT_EQ(MemberState(), "转出|省人民医院工会|2026-05-03");
  EXPECT_EQ(TextOf(*Show<TransferOutWindow>(), "编辑框_记录编号"), "ZC20260001");

  // No row is clicked between the two rounds, so after the first deletion the window has to select
  // the remaining record by itself.
  for (int left = 2; left > 0; --left) {
    ui.ExpectQuestion(kDeleteQuestion);
    Click(*window, "按钮_删除");
  }
  ui.ExpectMessage("当前表单中没有被选中的数据，不能执行此操作！");
  Click(*window, "按钮_打印介绍信");
  // Deleting the transfers does not take back what they wrote to the member.
  EXPECT_EQ(MemberState(), "转出|省人民医院工会|2026-05-03");
}

TEST_P(LettersTest, TheReviewLetterPrintsTheSavedSubjectUnderTheLetterhead) {
  // The condition holds for all rows, so the letterhead is changed whatever its key is.
  connection.Execute(Update(db::kLetterhead,
                            {{"所在地址", "江州市解放路88号"},
                             {"联系电话", "0571-87001234"},
                             {"传真号码", "0571-87005678"},
                             {"联系人", "李干事"}},
                            "1 = 1"));
  const auto window = Show<MemberRecordWindow>(PoliticalReviewRecords());
  ui.ExpectMessage("当前没有政审对象被选中，不能打印政审表！");
  Click(*window, "按钮_打印政审表");
  AddRecord(*window,
            {"政审对象=王建国", "与被考察人关系=父女", "性别=男", "民族=汉族", "出生日期=1958-4-6",
             "文化程度=大专", "政治面貌=群众", "现居住地=江州市滨江区春晓路12号", "政审单位=江州港务局工会"});
  // Typed after saving and not saved itself. The letter below must still show the stored 大专.
  Enter(*window, {"文化程度=本科"});
  ExpectPreviewWith({"编号：ZS20260001", "江州港务局工会：",
                     "王芳同志（性别：女，身份证号：330102198609011228", "王建国与其系父女关系",
                     QString(kUnitName) + "（盖章）2026年5月18日", "解放路88号",
                     "李干事电话：0571-87001234传真：0571-87005678", "性别男文化程度大专政治面貌群众",
                     "1958年4月6日", "春晓路12号"});
  Click(*window, "按钮_打印政审表");

  // Removes the record behind the open window, which still shows it. Printing has to look in the
  // database and say that it is gone.
  connection.Execute(DeleteAll(db::kPoliticalReviews));
  ui.ExpectMessage("记录 ZS20260001 已不存在，可能已被其他用户删除。");
  Click(*window, "按钮_打印政审表");
}

// The addressee, in bold, is the first line that the receiving union reads.
TEST_P(LettersTest, BothLettersPreviewTheirBoldAddresseeAsCleanlyAsThePdf) {
  const auto expect_clean = [&](const QString& addressee) {
    // The addressee is captured by value because the check runs at a later click, when the
    // parameter no longer exists.
    ui.ExpectPreviewOf([addressee](const PagedDocument& document) {
      const PrintOut print = PrintOut::Of(document);
      const auto line = std::ranges::find_if(print.placed_texts, [&](const PrintOut::Placed& text) {
        return text.page == 0 && text.text.trimmed() == addressee;
      });
      // Stops here if the line is missing, since the end iterator must not be read below.
      ASSERT_NE(line, print.placed_texts.end()) << addressee;
      const QSizeF page = print.page_extent;
      // The place is turned into fractions of the page, so it fits a rendering of whatever size.
      // On a page 600 wide, a text at 60 starts at 0.1, and the margin of 0.01 adds 6 on either
      // side.
      const QRectF part(line->place.x() / page.width(), line->place.y() / page.height(),
                        line->place.width() / page.width(), line->place.height() / page.height());
      ExpectPreviewInkedAsThePdf(document, part.adjusted(-0.01, -0.005, 0.01, 0.005));
    });
  };
  const auto transfers = Show<TransferOutWindow>();
  EnterTransfer(*transfers, "省人民医院工会", "外科分会");
  Click(*transfers, "按钮_保存");
  expect_clean("省人民医院工会：");
  Click(*transfers, "按钮_打印介绍信");

  const auto reviews = Show<MemberRecordWindow>(PoliticalReviewRecords());
  AddRecord(*reviews,
            {"政审对象=王建国", "与被考察人关系=父女", "性别=男", "民族=汉族", "出生日期=1958-4-6",
             "文化程度=大专", "政治面貌=群众", "现居住地=江州市滨江区春晓路12号", "政审单位=江州港务局工会"});
  expect_clean("江州港务局工会：");
  Click(*reviews, "按钮_打印政审表");
}

TEST(LetterBodyTest, ChineseTextKeepsItsSizeThroughAWordProcessor) {
  RichText body = ParseRtf(ReadFile(kResavedBody));
  // Empty runs show no text but may carry some other style, which would fail the comparison
  // without being visible.
  for (RichParagraph& paragraph : body)
    paragraph.runs.removeIf([](const RichRun& run) { return run.text.isEmpty(); });
  for (const RichRun& run : body.first().runs)
    EXPECT_EQ(run.style, (RunStyle{.size = 12, .bold = true})) << run.text;
  // Fields not named here keep their defaults, so the comparison covers the whole style and not
  // just the size.
  for (const RichRun& run : body.last().runs) EXPECT_EQ(run.style, RunStyle{.size = 10.5}) << run.text;
}

}  // namespace
}  // namespace quorvane::records
