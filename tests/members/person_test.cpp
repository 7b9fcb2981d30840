/*
 * Drives the member forms and the transfer-out window as a user would, by control name, and then
 * reads the rows behind them. A test that edits a member sets station.CurrentMemberNumber before
 * it opens the form, and registers with ui the message, file dialog, window or preview that the
 * next step must bring up. StoredOf and PhotoOf bypass the forms and look at the database. The
 * tests with two transfers follow one rule through both windows: a correction stays with its
 * transfer record, while the member row tells of the latest transfer.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "members/family_status_window.h"
#include "members/person_edit_window.h"
#include "members/small_union.h"
#include "platform/files.h"
#include "records/career/transfer_out_window.h"

namespace quorvane::members {
namespace {

using testing::ElementsAre;

class PersonTest : public RegisterTest {
 protected:
  // Writes content to photo.jpg and picks it with the form's photo button. The name stays .jpg
  // whatever the bytes are, so PNG bytes that are accepted and plain text that is refused show
  // that the content decides. Both expectations must stand before the click that brings them up.
  void AddPhoto(QWidget& window, const QByteArray& content, const QString& refusal = {}) {
    ReplaceFile(home.filePath("photo.jpg"), content);
    ui.ExpectFileDialog(home.filePath("photo.jpg"));
    if (!refusal.isEmpty()) ui.ExpectMessage(refusal);
    Click(window, "按钮_加入照片");
  }

  QByteArray PhotoOf(const QString& number) {
    return connection.ReadValue(Select(db::kMembers).Columns({"照片"}).Where("会员编号", number)).Bytes();
  }
  // HY5 left for 甲工会 on 2026-12-20 (ZC1), and again for 乙工会 on 2027-01-05 (ZC2).
  void AddTwoTransfers() {
    // The order of this array is the order of entry, and the transfer window lists the records so:
    // ZC1 is row 0 and ZC2 row 1, which the tests rely on when they click a row.
    const std::tuple<const char*, QDate, const char*> transfers[] = {{"ZC1", {2026, 12, 20}, "甲工会"},
                                                                     {"ZC2", {2027, 1, 5}, "乙工会"}};
    for (const auto& [number, day, receiver] : transfers) {
      Add(db::kTransfersOut, {{"记录编号", number},
                              {"会员编号", "HY5"},
                              {"转出时间", day},
                              {"接收组织名称", receiver},
                              {"转出组织名称", "医院工会"}});
    }
  }
};
QUORVANE_ON_BOTH_ENGINES(PersonTest);

TEST_P(PersonTest, AddsMembersOneAfterTheOther) {
  LogInAs("李干事", {});
  const auto window = Show<PersonEditWindow>(PersonEditMode::kAdd);
  // The proposed number is HY, the station's year and month, and a four-digit count.
  EXPECT_EQ(TextOf(*window, "编辑框_会员编号"), "HY2026050001");
  ui.ExpectMessage("姓名 和 当前身份 必须填写才能保存！");
  Click(*window, "按钮_保存");
  Type(*window, "编辑框_姓名", "刘建军");
  Choose(*window, "组合框_当前身份", "S01*在职会员");
  ui.ExpectMessage("当前所编辑处理的人员为会员身份，需填写入会时间！");
  Click(*window, "按钮_保存");
  Type(*window, "编辑框_入会时间", "2020年2月30日");
  ui.ExpectMessage("“入会时间”不是有效的日期，请按“2020年3月5日”或“2020-3-5”的格式填写！");
  Click(*window, "按钮_保存");
  // The text of the empty date is no day that a member joined.
  for (const char* day : {"1899-12-30", "1899年12月30日"}) {
    Type(*window, "编辑框_入会时间", day);
    ui.ExpectMessage("“入会时间”不能早于1900年1月1日，请重新填写！");
    Click(*window, "按钮_保存");
  }
  Type(*window, "编辑框_入会时间", "2020.3.5");

  // Seventeen characters are refused once the box is left. The next entry has 19, and the surplus
  // 9 must be dropped, as the stored number shows.
  Type(*window, "编辑框_身份证号", "33060219850307001");
  ui.ExpectMessage("请输入18位身份证号！");
  Leave(*window, "编辑框_身份证号");
  Type(*window, "编辑框_身份证号", "33060219850307001X9");
  // The rate is a percentage: 3456.78 × 0.5 / 100 = 17.2839, stored as 17.28.
  Type(*window, "编辑框_会费计算基数", "3456.78");
  Type(*window, "编辑框_会费计算比例", "0.5");
  Type(*window, "编辑框_服务卡号1", "8801");
  Choose(*window, "组合框_民族", "回族");
  Click(*window, "按钮_选择组织");
  Snapshot(*window, "PersonEditWindow-tree");
  ClickItem(*window, "树型框1", "心内科");
  EXPECT_EQ(window->focusWidget()->objectName(), "按钮_选择组织");
  AddPhoto(*window, "不是图片", "所选文件不是图片，请选择 JPG、BMP 或 PNG 格式的照片！");
  AddPhoto(*window, SamplePhoto("PNG"));
  // Another member takes the proposed number while the form is open. The save must neither fail
  // nor overwrite that row, but move on to HY2026050002.
  AddMember("HY2026050001", "抢先一步");
  Snapshot(*window);
  Click(*window, "按钮_保存");

  EXPECT_EQ(TextOf(*window, "编辑框_会员编号"), "HY2026050002");
  // 性别 and 出生日期 were not typed but come from 身份证号: digits 7 to 14 are the birthday, and the 17th
  // digit, 1, is odd and so means 男.
  EXPECT_EQ(StoredOf("HY2026050002", {"身份证号", "性别", "出生日期", "民族", "当前身份", "每月应缴会费",
                                      "所属工会", "登记时间", "管理人", "在册状态"}),
            "33060219850307001X|男|1985-03-07|回族|S01|17.28|医院工会内科分会心内科|2026-05-18|李干事|在册");
  EXPECT_EQ(PhotoOf("HY2026050002"), SamplePhoto("PNG"));
  EXPECT_FALSE(IsEnabled(*window, "编辑框_姓名"));

  Click(*window, "按钮_修改");
  Type(*window, "编辑框_曾用名", "刘军");
  Click(*window, "按钮_保存");
  Click(*window, "按钮_新增");
  Type(*window, "编辑框_姓名", "何静");
  Choose(*window, "组合框_当前身份", "S02*在职非会员");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY2026050002", {"曾用名"}), "刘军");
  // The next new member keeps the 入会时间 of the one before, but the former name, card number, dues
  // and photo must not pass on.
  EXPECT_EQ(StoredOf("HY2026050003", {"姓名", "曾用名", "入会时间", "服务卡号1", "每月应缴会费"}),
            "何静||2020-03-05||0");
  EXPECT_TRUE(PhotoOf("HY2026050003").isEmpty());
}

TEST_P(PersonTest, TheMonthlyDuesAreWorkedOutToTheFen) {
  station.CurrentMemberNumber = "HY1";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  // No keystroke pops a message, even where the product would be out of range.
  for (const auto& [base, rate, dues] : {std::tuple("4011", "0.5", "20.06"),
                                         {"4186.25", "0.5", "20.93"},
                                         {"4010.99", "0.5", "20.05"},
                                         {"99999999999999", "0.5", "0.00"},
                                         {"4000", "99999999999999", "0.00"}}) {
    // The dues are base × rate / 100, rounded to the fen with halves going up: 4011 gives 20.055
    // and so 20.06, while 4010.99 gives 20.05495 and so 20.05. Binary floating point could hold
    // 20.055 a little low and lose a fen. The two huge entries show 0.00.
    Type(*window, "编辑框_会费计算基数", base);
    Type(*window, "编辑框_会费计算比例", rate);
    EXPECT_EQ(TextOf(*window, "编辑框_每月应缴会费"), dues) << base << " × " << rate;
  }
  Type(*window, "编辑框_会费计算比例", "0.5");
  Type(*window, "编辑框_会费计算基数", "4011");
  // A third decimal is refused on saving, not rounded away.
  Type(*window, "编辑框_月固定收入", "5200.555");
  ui.ExpectMessage("“月固定收入”只能精确到分（最多两位小数），请重新填写！");
  Click(*window, "按钮_保存");
  Type(*window, "编辑框_月固定收入", "5200.5");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY1", {"会费计算基数", "月固定收入", "每月应缴会费"}), "4011|5200.5|20.06");
}

TEST_P(PersonTest, FullWidthFiguresAreTakenAsDigits) {
  station.CurrentMemberNumber = "HY1";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  for (const auto& [typed, read] :
       {std::pair("11010119800305124x", "11010119800305124X|女|1980年03月05日"),
        {"１１０１０１１９８００３０５１２３ｘ", "11010119800305123X|男|1980年03月05日"}}) {
    // The box turns x into X and full-width characters into plain ones, then fills in sex and
    // birthday. The 17th digit is 4 in the first number, even and so 女, and 3 in the second, odd
    // and so 男; the second entry must replace what the first filled in.
    Type(*window, "编辑框_身份证号", typed);
    EXPECT_EQ(TextOf(*window, "编辑框_身份证号") + "|" + TextOf(*window, "组合框_性别") + "|" +
                  TextOf(*window, "编辑框_出生日期"),
              read);
  }
  for (const auto& [box, typed, shown] : {std::tuple("自定义排序号", "３２", "32"),
                                          {"会费计算基数", "４０１１．５", "4011.5"},
                                          {"邮政编码", "３１４０００", "314000"},
                                          {"入会时间", "２０２０－３－５", "2020-3-5"}}) {
    // The text changes in the box itself, full-width stop and hyphens included. The date keeps its
    // short form there and gains its zeros only in the row.
    Type(*window, QString("编辑框_") + box, typed);
    EXPECT_EQ(TextOf(*window, QString("编辑框_") + box), shown);
  }
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY1", {"身份证号", "性别", "自定义排序号", "会费计算基数", "邮政编码", "入会时间"}),
            "11010119800305123X|男|32|4011.5|314000|2020-03-05");
}

TEST_P(PersonTest, AnUpdateWritesOnlyWhatTheUserChanged) {
  const Sql her = HasKey(db::kMembers, "HY1");
  // These values contradict what the form would work out: 3000 × 0.5 / 100 is 15, not 20, and the
  // 17th digit of HY1's 身份证号 is even, which means 女. Loading must show the row as it stands.
  connection.Execute(Update(db::kMembers,
                            {{"会费计算基数", 3000},
                             {"会费计算比例", 0.5_d},
                             {"每月应缴会费", 20},
                             {"性别", "男"},
                             {"会员类别", "劳动模范\\旧类别"},
                             {"到当前单位时间", QDate(1900, 1, 1)}},
                            her));
  station.CurrentMemberNumber = "HY1";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  EXPECT_EQ(TextOf(*window, "编辑框_当前身份"), "S01*在职会员");
  // The three texts are joined, so the expected value also says that the last box is empty: the
  // first day of 1900 is shown as no date.
  EXPECT_EQ(TextOf(*window, "编辑框_每月应缴会费") + TextOf(*window, "组合框_性别") +
                TextOf(*window, "编辑框_到当前单位时间"),
            "20.00男");

  // Another user changes the row after the form has loaded it. A save that wrote back all loaded
  // values would undo both changes.
  connection.Execute(Update(db::kMembers, {{"籍贯", "别处改的"}, {"照片", SamplePhoto("BMP")}}, her));
  Type(*window, "编辑框_移动电话", "139");
  Click(*window, "按钮_选择会员类别");
  // The opened list has the focus, so Home and Space tick its first entry, 普通会员, which is stored
  // ahead of the two categories already there.
  QTest::keyClick(window->focusWidget(), Qt::Key_Home);
  QTest::keyClick(window->focusWidget(), Qt::Key_Space);
  Snapshot(*window);
  Click(*window, "按钮_确定选择");
  EXPECT_EQ(window->focusWidget()->objectName(), "按钮_选择会员类别");
  PressEnter(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY1", {"籍贯", "移动电话", "会员类别"}), "别处改的|139|普通会员\\劳动模范\\旧类别");
  EXPECT_EQ(PhotoOf("HY1"), SamplePhoto("BMP"));
}

TEST_P(PersonTest, RowPhotoAndTransferRecordAreSavedTogether) {
  // Neither record has a 转出时间, so the latest is the one entered last: ZC1, despite its lower
  // number. Only its receiver changes below.
  for (const char* number : {"ZC2", "ZC1"})
    Add(db::kTransfersOut, {{"记录编号", number}, {"会员编号", "HY2"}, {"接收组织名称", "原来"}});
  station.CurrentMemberNumber = "HY2";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  Type(*window, "编辑框_去向工会", "市三院工会");
  AddPhoto(*window, SamplePhoto());
  // The transfer record is the part made to fail. The member row and the photo belong to the same
  // save, so neither may stay behind.
  BreakWrites(connection, db::kTransfersOut);
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY2", {"去向工会"}) + PhotoOf("HY2"), "");

  MendWrites(connection, db::kTransfersOut);
  Click(*window, "按钮_保存");
  EXPECT_EQ(PhotoOf("HY2"), SamplePhoto());
  EXPECT_THAT(Stored(db::kTransfersOut, {"接收组织名称"}), ElementsAre("原来", "市三院工会"));

  // An update that meets no row raises no error in SQL, so the form has to notice by itself that
  // the member is gone.
  connection.Execute(DeleteAll(db::kMembers));
  Click(*window, "按钮_修改");
  ui.ExpectMessage("数据保存失败！");
  Click(*window, "按钮_保存");
}

// The member's latest transfer follows the form: the latest 转出时间, and of those the last entered. The
// records before it are history and stay as they are.
TEST_P(PersonTest, SavingCorrectsTheLatestTransferAndKeepsTheEarlierOnes) {
  // ZC3 and ZC2 share the latest day, and ZC2 was entered after ZC3, so ZC2 is the record to
  // correct. Neither the highest number nor the first match on that day would find it.
  const std::tuple<const char*, QDate, const char*> transfers[] = {
      {"ZC3", {2023, 6, 1}, "原三"}, {"ZC1", {2020, 1, 1}, "原一"}, {"ZC2", {2023, 6, 1}, "原二"}};
  for (const auto& [number, day, receiver] : transfers) {
    Add(db::kTransfersOut,
        {{"记录编号", number}, {"会员编号", "HY5"}, {"转出时间", day}, {"接收组织名称", receiver}});
  }
  // The fixture gives HY5 no 入会时间, which the form demands of a member before it saves.
  connection.Execute(Update(db::kMembers, {{"入会时间", QDate(2001, 3, 1)}, {"转出时间", QDate(2023, 6, 1)}},
                            HasKey(db::kMembers, "HY5")));
  station.CurrentMemberNumber = "HY5";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  Type(*window, "编辑框_去向工会", "省人民医院工会");
  Type(*window, "编辑框_转出时间", "2023年6月2日");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"记录编号", "转出时间", "接收组织名称"}),
              ElementsAre("ZC3|2023-06-01|原三", "ZC1|2020-01-01|原一", "ZC2|2023-06-02|省人民医院工会"));

  Click(*window, "按钮_修改");
  // An emptied date is cleared in the member row only. The transfer record keeps the day it had,
  // while the new receiver goes into both.
  Type(*window, "编辑框_转出时间", "");
  Type(*window, "编辑框_去向工会", "市人民医院工会");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会"}), "|市人民医院工会");
  EXPECT_THAT(Stored(db::kTransfersOut, {"转出时间", "接收组织名称"}),
              ElementsAre("2023-06-01|原三", "2020-01-01|原一", "2023-06-02|市人民医院工会"));
}

// The member row tells of his latest transfer whichever record is saved, and the form corrects in that
// record only what was changed in it, so that no date of one record ends up in another.
TEST_P(PersonTest, SavingEitherOfTwoTransfersKeepsEachItsOwnDate) {
  AddTwoTransfers();
  station.CurrentMemberNumber = "HY5";
  const auto transfer_window = Show<records::TransferOutWindow>();
  // Row 0 is the older transfer. If the member row simply copied the record just saved, it would
  // tell of 甲工会 in the first and third rounds.
  for (const int row : {0, 1, 0}) {
    ClickRow(*transfer_window, row);
    Click(*transfer_window, "按钮_修改");
    Type(*transfer_window, "编辑框_备注", "补记");
    Click(*transfer_window, "按钮_保存");
    EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会", "在册状态"}), "2027-01-05|乙工会|转出") << row;
  }

  // A member row written before, or elsewhere, from the older record.
  connection.Execute(
      Update(db::kMembers,
             {{"入会时间", QDate(2001, 3, 1)}, {"转出时间", QDate(2026, 12, 20)}, {"去向工会", "甲工会"}},
             HasKey(db::kMembers, "HY5")));
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  // Only the receiver is typed, so ZC2 takes 丙工会 and keeps its own day. Writing the whole form
  // would carry the member row's day, which is ZC1's, into ZC2.
  Type(*window, "编辑框_去向工会", "丙工会");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"转出时间", "接收组织名称"}),
              ElementsAre("2026-12-20|甲工会", "2027-01-05|丙工会"));
  Click(*window, "按钮_修改");
  Type(*window, "编辑框_转出时间", "2027年1月6日");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"记录编号", "转出时间", "接收组织名称"}),
              ElementsAre("ZC1|2026-12-20|甲工会", "ZC2|2027-01-06|丙工会"));

  const auto reopened = Show<records::TransferOutWindow>();
  ClickRow(*reopened, 1);
  ui.ExpectPreview([](const PrintOut& print) {
    const QString text = print.Text();
    EXPECT_TRUE(text.contains("丙工会：") && text.contains("2027年1月6日")) << text;
  });
  Click(*reopened, "按钮_打印介绍信");
}

// A correction that makes another transfer the latest: the form goes on correcting the record that it loaded,
// and the member row tells of the latest one, whichever window saved last.
TEST_P(PersonTest, ACorrectedTransferStaysWithItsRecordInEitherWindow) {
  AddTwoTransfers();
  connection.Execute(
      Update(db::kMembers,
             {{"入会时间", QDate(2001, 3, 1)}, {"转出时间", QDate(2027, 1, 5)}, {"去向工会", "乙工会"}},
             HasKey(db::kMembers, "HY5")));
  station.CurrentMemberNumber = "HY5";
  const auto window = Show<PersonEditWindow>(PersonEditMode::kModify);
  // This puts ZC2 before ZC1, and the member row switches to ZC1. The open form stays with ZC2 all
  // the same: if it looked up the latest record again, the next save would put 丙工会 into ZC1.
  Type(*window, "编辑框_转出时间", "2026年12月1日");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会"}), "2026-12-20|甲工会");
  Click(*window, "按钮_修改");
  Type(*window, "编辑框_去向工会", "丙工会");
  Click(*window, "按钮_保存");
  EXPECT_THAT(Stored(db::kTransfersOut, {"记录编号", "转出时间", "接收组织名称"}),
              ElementsAre("ZC1|2026-12-20|甲工会", "ZC2|2026-12-01|丙工会"));
  EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会"}), "2026-12-20|甲工会");

  // The transfer window makes the corrected record the latest again, and then deletes it.
  const auto transfer_window = Show<records::TransferOutWindow>();
  // Row 1 is still ZC2, since the grid keeps the order of entry whatever the dates say.
  ClickRow(*transfer_window, 1);
  Click(*transfer_window, "按钮_修改");
  Type(*transfer_window, "编辑框_转出时间", "2027年1月8日");
  Click(*transfer_window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会"}), "2027-01-08|丙工会");
  for (const auto& [row, receiver] : {std::pair(0, "甲工会："), {1, "丙工会："}}) {
    ClickRow(*transfer_window, row);
    ui.ExpectPreview([receiver](const PrintOut& print) { EXPECT_THAT(print.Text(), HasText(receiver)); });
    Click(*transfer_window, "按钮_打印介绍信");
  }
  ClickRow(*transfer_window, 1);
  ui.ExpectQuestion("确定要删除当前选中的数据么？");
  Click(*transfer_window, "按钮_删除");
  // With ZC2 deleted the member row falls back on ZC1, and 在册状态 stays 转出 because a transfer is
  // still on record.
  EXPECT_EQ(StoredOf("HY5", {"转出时间", "去向工会", "在册状态"}), "2026-12-20|甲工会|转出");

  // The record that the form loaded is gone: its correction has nowhere to go, and nothing of it is saved.
  Click(*window, "按钮_修改");
  // The form must not turn to ZC1 instead, which would make the correction of one transfer a
  // change to another.
  Type(*window, "编辑框_去向工会", "丁工会");
  ui.ExpectMessage("这条转出记录已不存在，可能已被其他用户删除，请关闭窗口后重新打开再修改。");
  Click(*window, "按钮_保存");
  EXPECT_EQ(StoredOf("HY5", {"去向工会"}), "甲工会");
  EXPECT_THAT(Stored(db::kTransfersOut, {"接收组织名称"}), ElementsAre("甲工会"));
}

TEST_P(PersonTest, ArchiveLocationsAreKeptFromTheForm) {
  const auto window = Show<PersonEditWindow>(PersonEditMode::kAdd);
  // The handler works the options window that the click further down opens. The text box is locked
  // until 按钮_修改, and the form's own list must then show the new text without being reopened.
  ui.ExpectWindow("ArchiveLocationOptionsWindow", [](QDialog& options) {
    EXPECT_FALSE(IsEnabled(options, "编辑框_档案所在"));
    ClickItem(options, "列表框1", "人才服务中心");
    Click(options, "按钮_修改");
    Type(options, "编辑框_档案所在", "市档案馆");
    Click(options, "按钮_保存");
  });
  Click(*window, "按钮_档案所在选项管理");
  EXPECT_THAT(ItemsOf(*window, "组合框_档案所在"), ElementsAre("本单位人事部门", "上级主管单位", "市档案馆"));
}

TEST_P(PersonTest, ADoubleClickShowsTheDetails) {
  const auto window = Show<MemberManagementWindow>();
  ui.ExpectWindow("PersonDetailsWindow", [](QDialog& details) {
    EXPECT_EQ(TextOf(details, "编辑框_出生日期"), "1980-05-19");
    // The fixture sets no 毕业时间 for HY1, so the box has to be empty rather than show some default
    // day.
    EXPECT_EQ(TextOf(details, "编辑框_毕业时间"), "");
    EXPECT_EQ(Find<PhotoBox>(details, "图片框_照片").Photo(), SamplePhoto());
  });
  DoubleClickRow(*window, 0);
}

TEST_P(PersonTest, TheIncomePerHeadFollowsUntilItIsTyped) {
  station.CurrentMemberNumber = "HY1";
  const auto window = Show<FamilyStatusWindow>();
  Click(*window, "按钮_修改");
  Type(*window, "编辑框_家庭年总收入", "50000元");
  // Leaving the box works out the quotient, 50000 / 3 = 16666.67, from an income typed with its
  // unit. Zero persons gives 0.00 instead of a division by zero.
  for (const auto& [persons, per_head] : {std::pair("0", "0.00"), {"3", "16666.67"}}) {
    Type(*window, "编辑框_家庭人口数", persons);
    Leave(*window, "编辑框_家庭人口数");
    EXPECT_EQ(TextOf(*window, "编辑框_家庭年人均收入"), per_head);
  }
  // From here the typed figure stands, and saving must not work out 16666.67 again.
  Type(*window, "编辑框_家庭年人均收入", "8000");
  Type(*window, "编辑框_致困原因", "配偶长期患病");
  Click(*window, "按钮_保存");
  Snapshot(*window);
  EXPECT_EQ(StoredOf("HY1", {"家庭年总收入", "家庭人口数", "家庭年人均收入", "致困原因"}),
            "50000|3|8000|配偶长期患病");
}

TEST_P(PersonTest, ANewUnionsPickerSaysWhereOrganisationsAreSetUp) {
  connection.Execute(DeleteAll(db::kOrganisations));
  const auto window = Show<PersonEditWindow>(PersonEditMode::kAdd);
  Choose(*window, "组合框_当前身份", "S01*在职会员");
  Click(*window, "按钮_选择组织");
  const QWidget& hint = Find(*window, "标签_无机构提示");
  EXPECT_TRUE(hint.isVisible());
  EXPECT_THAT(TextOf(*window, "标签_无机构提示").toStdString(),
              testing::AllOf(testing::HasSubstr("“基础信息管理”"), testing::HasSubstr("“工会机构设置”")));
  Snapshot(*window, "PersonEditWindow-no-organisations");

  Click(*window, "按钮_选择组织");
  // The organisation is added while the form stays open, so the picker must read the list anew
  // when it opens; a list read once with the form would go on showing the hint.
  AddOrganisation(1, 0, "医院工会");
  Click(*window, "按钮_选择组织");
  EXPECT_FALSE(hint.isVisible());
  ClickItem(*window, "树型框1", "医院工会");
  EXPECT_EQ(TextOf(*window, "编辑框_所属工会"), "医院工会");
}

// A birthday lies decades back: the year is typed, and the day then picked by keyboard.
TEST_P(PersonTest, TheCalendarKeepsATypedYearUntilADayIsPicked) {
  const auto window = Show<PersonEditWindow>(PersonEditMode::kAdd);
  QTest::keyClick(&Find(*window, "编辑框_出生日期"), Qt::Key_Down);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  auto* calendar = popup->findChild<QCalendarWidget*>();
  // The qt_calendar names are those that QCalendarWidget gives its own parts. Its year box stays
  // hidden until the year button is clicked.
  QTest::mouseClick(calendar->findChild<QToolButton*>("qt_calendar_yearbutton"), Qt::LeftButton);
  auto* year = calendar->findChild<QSpinBox*>("qt_calendar_yearedit");
  ASSERT_TRUE(year->isVisible());
  year->selectAll();
  QTest::keyClicks(year, "1980");
  // Return only ends the typing of the year here. The popup must stay open with the focus inside
  // the calendar, because the next keys go to whichever widget has it.
  QTest::keyClick(year, Qt::Key_Return);
  ASSERT_EQ(QApplication::activePopupWidget(), popup);
  EXPECT_EQ(calendar->yearShown(), 1980);
  EXPECT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
  // Up moves one week back, from the 18th, the station's day, to the 11th in the typed year.
  // Return then picks that day and closes the popup.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(TextOf(*window, "编辑框_出生日期"), "1980年5月11日");
}

}  // namespace
}  // namespace quorvane::members
