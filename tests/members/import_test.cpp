/*
 * Tests the three windows that bring Excel rosters into the member register: one adds new members,
 * one appends a range, and one updates by a key and inserts the rows whose key it does not find.
 * Helpers of the fixture write a workbook to one fixed path, take a window through choosing it,
 * reading its columns and pairing them with fields, and read the outcome from messages, the log
 * and the stored members. Whatever a click will bring up, be it a message, a file dialog or a
 * window, is announced to `ui` before that click. Messages name a row by its number in the sheet,
 * headings included.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "members/import/excel_member_import_window.h"
#include "members/import/excel_new_data_import_window.h"
#include "members/import/excel_update_import_window.h"
#include "members/small_union.h"
#include "platform/files.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_source.h"
#include "support/workbooks.h"

namespace quorvane::members {
namespace {

using testing::ElementsAre;
using Rows = QList<QList<Value>>;

// Added skips this many rows, so it relies on the register starting with HY1 to HY6 and on new
// members being listed after them. A member that a test adds by hand counts as added too.
constexpr int kMembersBefore = 6;

// A number cell, as a workbook holds one that was typed without the text format.
Value Number(const char* digits) { return *Decimal::Parse(QString(digits)); }

class ImportTest : public RegisterTest {
 protected:
  void ChooseWorkbook(QWidget& window, const Rows& rows) {
    WriteWorkbook(path, rows);
    ChooseWorkbook(window);
  }
  void ChooseWorkbook(QWidget& window) {
    ui.ExpectFileDialog(path);
    Click(window, "按钮_选择");
  }

  // "学生名>姓名", or one name for both sides.
  static void Pair(QWidget& window, const QStringList& pairs) {
    // Without a > both calls of section give the whole text. Export columns and receiving fields
    // are matched by their position in the two lists, so both sides have to be chosen in the same
    // order.
    for (const QString& pair : pairs) {
      ClickItem(window, "列表框_可导出字段", pair.section(u'>', 0, 0));
      Click(window, "按钮_导出字段选择");
      ClickItem(window, "列表框_可接收字段", pair.section(u'>', -1));
      Click(window, "按钮_接收字段选择");
    }
  }

  void PrepareRange(QWidget& window, const Rows& rows, const QStringList& pairs) {
    WriteWorkbook(path, rows);
    PrepareRange(window, pairs);
  }
  // The two reading buttons fill the lists in which Pair clicks, so they come first. A caller who
  // needs another sheet or range types it beforehand, since reading the columns already goes by
  // those boxes.
  void PrepareRange(QWidget& window, const QStringList& pairs) {
    ChooseWorkbook(window);
    Click(window, "按钮_读入表列");
    Click(window, "按钮_读入接收字段");
    Pair(window, pairs);
  }

  auto PrepareMemberImport(const QString& renumber, const Rows& rows, const QStringList& pairs,
                           int header_row = 1) {
    WriteWorkbook(path, rows);
    return PrepareMemberImport(renumber, pairs, header_row);
  }
  // The order of the steps matters: the workbook button is disabled until 是否重新编号 is chosen, and
  // the source fields are read from the header row that stands in its box at that moment.
  std::unique_ptr<ExcelMemberImportWindow> PrepareMemberImport(const QString& renumber,
                                                               const QStringList& pairs, int header_row = 1) {
    auto window = Show<ExcelMemberImportWindow>();
    EXPECT_FALSE(IsEnabled(*window, "按钮_选择"));
    Choose(*window, "组合框_是否重新编号", renumber);
    ChooseWorkbook(*window);
    Type(*window, "编辑框_列名行号", QString::number(header_row));
    Click(*window, "按钮_读入源字段");
    Click(*window, "按钮_读入接收字段");
    Pair(*window, pairs);
    return window;
  }

  void ExpectRefusal(QWidget& window, const QString& message, const QString& button = "按钮_执行导入") {
    ui.ExpectMessage(message);
    Click(window, button);
  }

  // Rows of 会员编号, 姓名 and 备注 through the update import by the number, which keeps the numbers it is
  // given.
  std::unique_ptr<ExcelUpdateImportWindow> UpdateByNumber(const Rows& rows) {
    auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
    // With the headings put in front, the first of `rows` is row 2 in the log.
    PrepareRange(*window, Rows{{"会员编号", "姓名", "备注"}} + rows, {"会员编号", "姓名", "备注"});
    Choose(*window, "组合框_是否自动编号", "否");
    Click(*window, "按钮_执行导入");
    return window;
  }

  // The rows come in the order in which the members were added, not in that of their numbers.
  QStringList Added(const QStringList& columns) { return Stored(db::kMembers, columns).mid(kMembersBefore); }
  static QStringList Log(const QWidget& window) { return TextOf(window, "编辑框_状态输出").split(u'\n'); }

  // A workbook of tests/platform/workbooks in place of the one at `path`.
  void UseSample(const QString& name) {
    // The file keeps its .xlsx name even when the sample is an .xls, so such a test also shows
    // that a workbook is read by its content and not by its name.
    ReplaceFile(path, ReadFile(QUORVANE_TESTS_DIR "/platform/workbooks/" + name));
  }

  // "第 3 行：没有姓名" for each row of the log that failed.
  static QStringList RefusalsInLog(const QWidget& window) {
    // The greedy .* runs to the last full-width bracket of the line, so a cause with brackets of
    // its own, such as one that quotes （以下空白）, comes out whole. Failed updates, insertions and
    // lookups all match.
    static const QRegularExpression kRefusal("失败（(第 \\d+ 行：.*)）$");
    QStringList refusals;
    for (const QString& line : Log(window)) {
      if (const QRegularExpressionMatch match = kRefusal.match(line); match.hasMatch())
        refusals << match.captured(1);
    }
    return refusals;
  }

  // Brings the workbook at `path` in as new members with new numbers through each of the three windows in
  // turn. The first column holds the row numbers and is not imported. Each window must refuse the same rows
  // for the same causes, in sheet order or in the order of that column, and count them. Gives the members
  // that each window added, as `columns` of them read, in the order of their texts.
  QList<QStringList> ImportThroughEachWindow(const QStringList& pairs, const QStringList& refusals,
                                             const QStringList& columns, int header_row = 1) {
    QList<QStringList> added;
    // The register keeps what the earlier windows brought in, so only the part after `before`
    // belongs to this one. New numbers are what lets the same roster in three times.
    const auto added_since = [&](qsizetype before) {
      QStringList rows = Added(columns).mid(before);
      rows.sort();
      added << rows;
    };
    qsizetype before = Added(columns).size();
    {
      const auto window = PrepareMemberImport("是", pairs, header_row);
      if (!refusals.isEmpty()) {
        // The message names the first ten; its details name them all.
        QStringList shown = refusals.mid(0, 10);
        // With 12 refusals the message says 12, lists ten and closes with ……; with ten or fewer it
        // lists them all.
        if (shown.size() < refusals.size()) shown << "……";
        ui.ExpectMessage(QString("导入结束，以下 %1 行未能导入：\n").arg(refusals.size()) +
                         shown.join(u'\n'));
      }
      Click(*window, "按钮_执行导入");
      added_since(before);
    }
    for (const QString name : {"ExcelNewDataImportWindow", "ExcelUpdateImportWindow"}) {
      before = Added(columns).size();
      std::unique_ptr<RangeImportWindow> window;
      if (name == u"ExcelNewDataImportWindow") {
        window = Show<ExcelNewDataImportWindow>(MemberImportTarget());
      } else {
        window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
      }
      // The range has to be typed before the columns are read, and its end has to lie past the
      // last row and column of the sheet, or rows would be missing without a refusal.
      Type(*window, "编辑框_工作表名称", Workbook(path).SheetNames().first());
      Type(*window, "编辑框_起始行", QString::number(header_row));
      Type(*window, "编辑框_终止行", "99");
      Type(*window, "编辑框_终止列", "Z");
      ChooseWorkbook(*window);
      Click(*window, "按钮_读入表列");
      const QString numbers = ItemsOf(*window, "列表框_可导出字段").value(0);
      // The row numbers serve as the key here. No member has such a number, so each row that
      // passes is inserted, and the outcome can be compared with that of the other two windows.
      if (name == u"ExcelUpdateImportWindow") Choose(*window, "组合框_条件供值列", numbers);
      Click(*window, "按钮_读入接收字段");
      // 会员编号 goes first, because the range import refuses pairs that begin with another field.
      // Automatic numbering then puts new numbers in place of those from the sheet.
      Pair(*window, QStringList{numbers + ">会员编号"} + pairs);
      Click(*window, "按钮_执行导入");
      Snapshot(*window);
      // The order is left open, but the number of lines is not: a row that was refused twice would
      // fail the match.
      EXPECT_THAT(RefusalsInLog(*window), testing::UnorderedElementsAreArray(refusals)) << name;
      added_since(before);
      EXPECT_EQ(TextOf(*window, "标签_导入结果"),
                QString("成功 %1 行，失败 %2 行").arg(added.last().size()).arg(refusals.size()))
          << name;
    }
    return added;
  }

  const QString path = home.filePath("会员名单.xlsx");
};
QUORVANE_ON_BOTH_ENGINES(ImportTest);

TEST_P(ImportTest, NewMembersGetConsecutiveFreeNumbersAndRefusedRowsAreListed) {
  // A number of the current month that is already taken. The import goes on from it with 0008 and
  // 0009, and the refused row between the two members uses up no number.
  AddMember("HY2026050007", "本月入会");
  // Opened before the import, because the test also expects an open list to show the new members.
  const auto list = Show<MemberManagementWindow>();
  const auto window =
      PrepareMemberImport("是",
                          {{"2026年新会员"},
                           {"学生名", "生日", "电话", "电话", "状态"},
                           {"林 晓", QDate(1991, 2, 3), "旧", qint64{13800138000}, "在册"},
                           {},
                           {"何平", "不详"},
                           {"高远", "", "", "", "转出"}},
                          {"学生名>姓名", "生日>出生日期", "电话>联系电话", "状态>在册状态"}, 2);
  EXPECT_FALSE(ItemsOf(*window, "列表框_可接收字段").contains("会员编号"));
  // The headings are in row 2 and have been read by now. Changing the box afterwards must have no
  // effect; if the import went by it, the row of headings would be taken for a member.
  Type(*window, "编辑框_列名行号", "1");
  // The list may have a message to show, which nobody could answer while the import is busy.
  QObject::connect(&station, &Workstation::RefreshMemberList,
                   [] { EXPECT_EQ(QApplication::overrideCursor(), nullptr); });
  ExpectRefusal(*window, "导入结束，以下 1 行未能导入：\n第 5 行：出生日期的值“不详”不是有效的日期");
  Snapshot(*window);
  // Of the two columns called 电话 the later one supplies the value, and its number, too large for
  // 32 bits, is stored as plain digits. The empty row 4 is passed over without a refusal. mid(1)
  // drops the member added by hand.
  EXPECT_THAT(Added({"会员编号", "姓名", "出生日期", "联系电话", "在册状态"}).mid(1),
              ElementsAre("HY2026050008|林 晓|1991-02-03|13800138000|在册", "HY2026050009|高远|||转出"));
  EXPECT_TRUE(Names(*list).contains("林 晓"));
  // Once an import has run the button is disabled, so a second click cannot bring the same rows in
  // again.
  EXPECT_FALSE(IsEnabled(*window, "按钮_执行导入"));
}

TEST_P(ImportTest, MembersWhoKeepTheirNumbersNeedAFreeOne) {
  const auto window = PrepareMemberImport("否",
                                          {{"会员编号", "姓名", "在册状态"},
                                           {"A1", "甲", "转出"},
                                           {"HY1", "乙"},
                                           {"", "丙"},
                                           {"A1", "丁"},
                                           {"A2", "戊"}},
                                          {});
  ExpectRefusal(*window, "请选择 拟导入的字段 和 拟接收的字段！");
  Pair(*window, {"姓名", "在册状态"});
  ExpectRefusal(
      *window,
      "在不需要系统自动重新编号的情况下，【会员编号】字段是必须要导入并且要有值的字段。请在拟出导 和 拟接收 "
      "两列表中都保持有 会员编号字段，且确保 EXCEL中会员编号字段有符合系统编号规则的值存在。");
  Pair(*window, {"会员编号"});
  // The path is changed after the columns were read and paired, so this refusal shows that the
  // import opens the workbook anew when it starts.
  Type(*window, "编辑框_EXCEL文档", path + ".没有");
  ExpectRefusal(*window, kWorkbookUnreadable);
  Type(*window, "编辑框_EXCEL文档", path);
  // Rows 3 and 5 have the same cause for different reasons: HY1 was in the register before, while
  // A1 came in from row 2 of this workbook. A row is thus checked against what the rows above it
  // have added.
  ExpectRefusal(*window,
                "导入结束，以下 3 行未能导入：\n第 3 行：会员编号已存在\n第 4 行：没有会员编号\n第 5 "
                "行：会员编号已存在");
  // For members who keep their numbers 在册状态 ends as 在册, even for 甲, whose row says 转出. With new
  // numbers the value of the row is kept, as 高远 in the test above shows.
  EXPECT_THAT(Added({"会员编号", "姓名", "在册状态"}), ElementsAre("A1|甲|在册", "A2|戊|在册"));
  EXPECT_EQ(StoredOf("HY1", {"姓名"}), "王芳");
}

TEST_P(ImportTest, ARangeAndItsPairsAreCheckedFirst) {
  const auto window = Show<ExcelNewDataImportWindow>(MemberImportTarget());
  ExpectRefusal(*window, "请选择要导入的 EXCEL文档！");
  ChooseWorkbook(*window, {{"编号", "姓名", "", "姓名", "E", "F", "G"}, {"1", "甲"}});
  const QString bad_rows = "数据起始行 和 终止行 均必须大于 1 ，并且 起始行号 不能大于 终止行号！";
  // Each case spoils one box and is followed by putting the old text back, so a refusal can only
  // come from that box. 11 exceeds the last row that the window starts with, row 3 is empty in a
  // workbook of two rows, and a column given as a small letter is refused.
  const std::tuple<QString, QString, QString> cases[] = {
      {"起始行", "x", bad_rows},
      {"起始行", "11", bad_rows},
      {"起始行", "3", "EXCEL表第 3 行没有列名，请核对列名所在的行号！"},
      {"起始列", "A1", "输入的数据 起始列 不符合要求！"},
      {"终止列", "f", "输入的 数据 终止列 不符合要求！"},
      {"工作表名称", "名单", "Excel文件中没有名为“名单”的工作表！"},
  };
  for (const auto& [box, text, refusal] : cases) {
    const QString before = TextOf(*window, "编辑框_" + box);
    Type(*window, "编辑框_" + box, text);
    ExpectRefusal(*window, refusal, "按钮_读入表列");
    Type(*window, "编辑框_" + box, before);
  }
  Click(*window, "按钮_读入表列");
  Click(*window, "按钮_读入接收字段");
  // The empty heading is left out, the second 姓名 gets a 1 appended, and G lies beyond F, the last
  // column that the window starts with.
  EXPECT_THAT(ItemsOf(*window, "列表框_可导出字段"), ElementsAre("编号", "姓名", "姓名1", "E", "F"));
  EXPECT_FALSE(ItemsOf(*window, "列表框_可接收字段").contains("会员ID"));
  EXPECT_THROW(Type(*window, "编辑框_目标表名", "用户权限信息表"), Failure);
  ExpectRefusal(*window, "拟供值表列 和 拟修改字段 均必须至少有一项！");
  Pair(*window, {"姓名"});
  ExpectRefusal(*window, "拟接收字段中第一项必须为 会员编号字段！");
  // Chooses one more column without a field to receive it, so that the two lists differ in length.
  Click(*window, "按钮_导出字段选择");
  ExpectRefusal(*window, "当前拟供值表列数 和 拟修改字段数 不一致，请确保一致后再执行导入！");

  Click(*window, "按钮_读入表列");
  // 姓名 was chosen before and is chosen again here, yet the list below has it once.
  ClickItem(*window, "列表框_可导出字段", "姓名");
  Click(*window, "按钮_导出字段选择");
  EXPECT_THAT(ItemsOf(*window, "列表框_拟导出字段"), ElementsAre("姓名", "姓名1"));
  EXPECT_EQ(TextOf(*window, "分组框6"), "拟供值的EXCEL列数(2)");
  EXPECT_THAT(Added({"姓名"}), ElementsAre());
}

TEST_P(ImportTest, AppendsTheRangeInSortedOrderAndLogsOnlyWhatWasCommittedAsStored) {
  // Has the database itself refuse one row, so that this failure arises in the writing and not in
  // the check of the values.
  BreakWrites(connection, db::kMembers, "ROW.`姓名` = '被拒'");
  // The body runs while the window is open, which is during the click on 超级按钮_导入会员 further down.
  ui.ExpectWindow("ExcelNewDataImportWindow", [&](QDialog& window) {
    // Ends the range at row 5 and so leaves out row 6, whose 序号 of 1 would otherwise put it first.
    Type(window, "编辑框_终止行", "5");
    PrepareRange(window,
                 {{"序号", "姓名", "入会时间", "人口"},
                  {10, " 欧阳 明 ", "2020年3月5日", 3},
                  {9, "被拒"},
                  {2, "O'Neil"},
                  {11, "何平", "", "abc"},
                  {1, "区域之外"}},
                 {"序号>会员编号", "姓名", "入会时间", "人口>家庭人口数"});
    Click(window, "按钮_执行导入");
    const QString insert = "语句：INSERT INTO 会员信息表 (会员编号,姓名,入会时间,家庭人口数) VALUES ";
    const QStringList log = Log(window);
    // The rows go in by 序号 taken as a number: 2, 9, 10, 11. As texts they would run 10, 11, 2, 9.
    // The failed 9 uses up no number, so the row with 10 gets HY2026050002.
    ASSERT_EQ(log.size(), 4);
    // An empty date is logged as 1899-12-30 and an empty whole number as 0, but the date reads
    // back as empty from the register.
    EXPECT_EQ(log[0], insert + "('HY2026050001','O'Neil','1899-12-30 0:0:0','0')  结果：插入成功");
    EXPECT_THAT(log[1].toStdString(), testing::ContainsRegex("结果：插入失败（第 3 行：.*broken"));
    EXPECT_EQ(log[2], insert + "('HY2026050002','欧阳明','2020-3-5 0:0:0','3')  结果：插入成功");
    EXPECT_TRUE(log[3].endsWith("插入失败（第 5 行：家庭人口数的值“abc”不是有效的整数）"));
    EXPECT_EQ(TextOf(window, "标签_导入结果"), "成功 2 行，失败 2 行");
  });
  Click(*Show<MemberManagementWindow>(), "超级按钮_导入会员");
  EXPECT_THAT(Added({"会员编号", "姓名", "入会时间"}),
              ElementsAre("HY2026050001|O'Neil|", "HY2026050002|欧阳明|2020-03-05"));
}

TEST_P(ImportTest, UpdatesByKeyWholeRowsAndInsertsTheOthers) {
  ui.ExpectWindow("ExcelUpdateImportWindow", [&](QDialog& window) {
    PrepareRange(window,
                 {{"序号", "姓名", "会员编号", "入会时间", "照片"},
                  {1, "王 小芳", "HY1", ""},
                  {2, "半途", "HY2", "某日"},
                  {3, "新 人", "别处的编号", "2021/1/2"},
                  {4, "同号", "HY2026050001"},
                  {5, "同号", "HY2026050001"}},
                 {"姓名", "会员编号", "入会时间", "照片"});
    Click(window, "按钮_执行导入");
    // An empty cell empties the date but leaves the photo as it is. The last line shows that a row
    // is written whole or not at all: the bad date fails the name too, so HY2 is still called 陈国强
    // below.
    EXPECT_THAT(Log(window).mid(0, 5),
                ElementsAre("姓名  更新成功", "会员编号  更新成功", "入会时间  更新成功", "照片  保持不变",
                            "姓名  更新失败（第 3 行：入会时间的值“某日”不是有效的日期）"));
    EXPECT_LE(window.minimumSizeHint().height(), 700);
  });
  Click(*Show<MemberManagementWindow>(), "超级按钮_导入更新数据");
  EXPECT_EQ(StoredOf("HY1", {"姓名", "入会时间"}), "王 小芳|");
  EXPECT_FALSE(
      connection.ReadValue(Select(db::kMembers).Columns({"照片"}).Where("会员编号", "HY1")).IsNull());
  EXPECT_EQ(StoredOf("HY2", {"姓名"}), "陈国强");
  // Automatic numbering gives HY2026050001 to the row with the unknown number. The two rows after
  // it have that same text as their key, yet they are inserted as members of their own and do not
  // overwrite the one just numbered. An inserted name loses its inner blank, while the updated 王
  // 小芳 keeps it.
  EXPECT_THAT(Added({"会员编号", "姓名"}),
              ElementsAre("HY2026050001|新人", "HY2026050002|同号", "HY2026050003|同号"));
}

TEST_P(ImportTest, AnotherKeyNeverRenumbersNorMatchesBlanksAndSeesEarlierRows) {
  // HY1 and HY2 share card 7 and HY3 has an empty one, for two rules: a key updates each member
  // that it fits, and an empty key fits nobody.
  connection.Execute(
      Update(db::kMembers, {{"服务卡号1", "7"}}, In(db::kMembers["会员编号"], {"HY1", "HY2"})));
  connection.Execute(Update(db::kMembers, {{"服务卡号1", ""}}, HasKey(db::kMembers, "HY3")));
  const auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  PrepareRange(*window,
               {{"序号", "卡号", "号码", "备注", "姓名"},
                {1, "007", "X1", "两人", "王芳"},
                {2, 8, "X2", "先", "甲"},
                {3, 8, "X3", "后", "甲"},
                {4, "abc", "X4", "查不到", "乙"},
                {5, "", "X5", "无卡", "丙"}},
               {"号码>会员编号", "备注", "卡号>服务卡号1", "姓名"});
  Choose(*window, "组合框_条件供值列", "卡号");
  Choose(*window, "组合框_接收条件列", "服务卡号1");
  // As whole numbers 007 and 7 are equal. The text abc is no whole number, so its row fails in the
  // lookup and is not inserted either.
  Choose(*window, "组合框_字段类型", "整数型");
  Choose(*window, "组合框_是否自动编号", "否");
  Click(*window, "按钮_执行导入");
  // X1 is absent because a member found by another key keeps its number. X3 is absent because its
  // card 8 finds X2, inserted from the row above, and changes the remark from 先 to 后. X5 is there
  // because its empty card does not match the empty one of HY3.
  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "备注"}),
              ElementsAre("HY1|两人", "HY2|两人", "HY3|", "HY4|", "HY5|", "HY6|", "X2|后", "X5|无卡"));
  EXPECT_EQ(Log(*window).first(), "会员编号  保持不变");
  EXPECT_TRUE(Log(*window).contains("查找失败（第 5 行：服务卡号1的值“abc”不是有效的整数）"));
}

TEST_P(ImportTest, ALongImportLosesNoRowAndIgnoresInputMeanwhile) {
  Rows rows = {{"序号", "姓名"}};
  for (int row = 1; row <= 2100; ++row) rows << QList<Value>{row, QString("会员%1").arg(row)};
  const auto window = Show<ExcelNewDataImportWindow>(MemberImportTarget());
  Type(*window, "编辑框_终止行", "99999");
  PrepareRange(*window, rows, {"序号>会员编号", "姓名"});
  // Space on the button would start a second import, and the close event would take the window
  // away. Both are queued before the click, so they come up while the import lets events through,
  // or at the latest in processEvents. postEvent takes ownership of an event, which therefore has
  // to be made with new.
  for (const auto key : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QApplication::postEvent(&Find(*window, "按钮_执行导入"), new QKeyEvent(key, Qt::Key_Space, {}));
  }
  QApplication::postEvent(window.get(), new QCloseEvent);
  Click(*window, "按钮_执行导入");
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  const QStringList added = Added({"会员编号", "姓名"});
  EXPECT_EQ(added.size(), 2100);
  // With 2100 members and 2100 as the last number, no number was skipped. A second import would
  // have raised both.
  EXPECT_EQ(added.last(), "HY2026052100|会员2100");
}

TEST_P(ImportTest, TheFileDialogShowsOurOwnExportsAndOlderWorkbooksAtOnce) {
  QString exported;
  ui.ExpectOpenedFile([&](const QString& path) { exported = path; });
  Click(*Show<MemberManagementWindow>(), "超级按钮_从数据库导出");
  const auto window = Show<ExcelNewDataImportWindow>(MemberImportTarget());
  ui.ExpectFileDialog(exported);
  Click(*window, "按钮_选择");
  // A file dialog starts with its first filter, so a workbook which that one does not cover would
  // seem to be missing until the user picks another.
  EXPECT_TRUE(ui.FirstFilterShows(QFileInfo(exported).fileName())) << exported;
  EXPECT_TRUE(ui.FirstFilterShows("2015年会员名单.xls"));
  EXPECT_EQ(TextOf(*window, "编辑框_EXCEL文档"), exported);
}

TEST_P(ImportTest, ARowWithoutANameAddsNoMemberInAnyImport) {
  // The four refused rows lack a name in different ways: blanks only, nothing but a row number,
  // and a total and a note that stand in the first column.
  WriteWorkbook(path, {{"序号", "姓名", "性别", "备注"},
                       {1, "林晓", "女"},
                       {2, " ", "男", "名字只有空格"},
                       {3},
                       {"合计：1人", "", "", "制表人：张三"},
                       {"注：性别按身份证填写。"}});
  const QStringList nameless = {"第 3 行：没有姓名", "第 4 行：没有姓名", "第 5 行：没有姓名",
                                "第 6 行：没有姓名"};
  for (const QStringList& added :
       ImportThroughEachWindow({"姓名", "性别", "备注"}, nameless, {"姓名", "性别"}))
    EXPECT_THAT(added, ElementsAre("林晓|女"));
}

TEST_P(ImportTest, AnUpdateCannotEmptyANameNorInsertAMemberWithout) {
  const auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  PrepareRange(
      *window,
      {{"会员编号", "姓名", "备注"}, {"HY1", "", "清空姓名"}, {"HY2", "陈强", "改名"}, {"HY9", " ", "新来"}},
      {"会员编号", "姓名", "备注"});
  Click(*window, "按钮_执行导入");
  // Row 2 is an update, so its refusal is logged once for each of the three fields; row 4 would be
  // an insertion and has a single line. The label counts rows, hence 2 failures and not 4.
  EXPECT_THAT(RefusalsInLog(*window), ElementsAre("第 2 行：没有姓名", "第 2 行：没有姓名",
                                                  "第 2 行：没有姓名", "第 4 行：没有姓名"));
  EXPECT_EQ(TextOf(*window, "标签_导入结果"), "成功 1 行，失败 2 行");
  EXPECT_EQ(StoredOf("HY1", {"姓名", "备注"}), "王芳|");
  EXPECT_EQ(StoredOf("HY2", {"姓名", "备注"}), "陈强|改名");
  // Without a name among the pairs, an update leaves the name as it is, and nothing can be inserted.
  const auto again = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  PrepareRange(*again, {{"会员编号", "备注"}, {"HY1", "只改备注"}, {"HY9", "新来"}}, {"会员编号", "备注"});
  Click(*again, "按钮_执行导入");
  EXPECT_THAT(RefusalsInLog(*again), ElementsAre("第 3 行：没有姓名"));
  EXPECT_EQ(StoredOf("HY1", {"姓名", "备注"}), "王芳|只改备注");
  EXPECT_THAT(Added({"姓名"}), ElementsAre());
}

TEST_P(ImportTest, ANumberThatHasLostDigitsIsRefusedWithHowToMendIt) {
  // Saved by an office suite from long_numbers.fods. It keeps 15 digits of a number, as every spreadsheet
  // does.
  UseSample("long_numbers.xlsx");
  const QString lost =
      "身份证号的值“%1”是数字，EXCEL的数字只有15位有效，后面几位已经丢失，请将该列设为文本格式后重新录入";
  // The refused numbers have 18 and 16 digits, more than a number cell can hold. One of 15 digits
  // comes in, as does the one ending in X, which can only be a text.
  for (const QStringList& added : ImportThroughEachWindow(
           {"姓名", "身份证号"},
           {"第 2 行：" + lost.arg("110101198507152000"), "第 5 行：" + lost.arg("1234567890123460")},
           {"姓名", "身份证号"})) {
    EXPECT_THAT(added, ElementsAre("丙|110101850715201", "乙|11010119850715201X"));
  }
  // Neither an update nor a lookup by such a number goes through.
  const auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  Type(*window, "编辑框_工作表名称", "更新");
  PrepareRange(*window, {"身份证号", "备注"});
  Click(*window, "按钮_执行导入");
  const QString refused = "第 2 行：" + lost.arg("110101198507152000");
  EXPECT_THAT(RefusalsInLog(*window), ElementsAre(refused, refused));
  Choose(*window, "组合框_条件供值列", "身份证号");
  Choose(*window, "组合框_接收条件列", "身份证号");
  Click(*window, "按钮_执行导入");
  // The log goes on from the first run, whose two lines, one for each field, are still there. The
  // second run adds one line, since a failed lookup is logged once for the row.
  EXPECT_THAT(RefusalsInLog(*window), ElementsAre(refused, refused, refused));
  EXPECT_TRUE(Log(*window).contains("查找失败（" + refused + "）"));
  EXPECT_EQ(StoredOf("HY1", {"身份证号", "备注"}), "330602198005190028|找到");
  EXPECT_EQ(StoredOf("HY2", {"身份证号", "备注"}), "|");
  // Two members for each of the three windows; the updates after them added nobody.
  EXPECT_EQ(Added({"姓名"}).size(), 6);
}

TEST_P(ImportTest, AKeyIsMatchedAndStoredWithoutTheBlanksAroundIt) {
  AddMember("HY2026120004", "赵磊");
  // The blanks are ASCII, full-width and a tab, in front or behind. The first three rows find
  // their members in spite of them; the fourth finds none and is inserted.
  const auto window = UpdateByNumber({{" HY2026120004 ", "赵磊", "两头空格"},
                                      {"HY1\u3000", "王芳", "全角空格"},
                                      {"\tHY2", "陈国强", "制表符"},
                                      {"HY2026120099\u3000", "新人", "新编号"}});
  EXPECT_EQ(TextOf(*window, "标签_导入结果"), "成功 4 行，失败 0 行");
  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "备注"}).mid(kMembersBefore),
              ElementsAre("HY2026120004|两头空格", "HY2026120099|新编号"));
  EXPECT_EQ(StoredOf("HY1", {"备注"}), "全角空格");
  EXPECT_EQ(StoredOf("HY2", {"备注"}), "制表符");
  // A number that a member keeps is one that is free, blanks or not.
  const auto members = PrepareMemberImport(
      "否", {{"会员编号", "姓名"}, {" HY1 ", "又一个王芳"}, {"HY7\u3000", "新人"}}, {"会员编号", "姓名"});
  ExpectRefusal(*members, "导入结束，以下 1 行未能导入：\n第 2 行：会员编号已存在");
  // Skips two rows more than Added does, those of HY2026120004 and HY2026120099.
  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "姓名"}).mid(kMembersBefore + 2), ElementsAre("HY7|新人"));
}

TEST_P(ImportTest, AKeyInFullWidthLettersAndDigitsIsTheSameKey) {
  AddMember("HY2026120005", "赵磊");
  // The lookup disregards both the width and the case of letters, so ｈｙ１ finds HY1. HY2 is found
  // as well, but its row has a footer in place of the name and changes nothing.
  const auto window = UpdateByNumber({{"ＨＹ2026120005", "赵磊", "全角字母"},
                                      {"ｈｙ１", "王芳", "全角小写字母和数字"},
                                      {"ＨＹ２", "以下空白", "表尾"},
                                      {"ＨＹ2026120099", "新人", "新编号"},
                                      {"HY2026120099", "新人", "先导入"}});
  // The log tells of a refused update once for each of its fields.
  const QString footer = "第 4 行：姓名的值“以下空白”是表尾的落款、合计或注释，不是姓名";
  EXPECT_THAT(RefusalsInLog(*window), ElementsAre(footer, footer, footer));
  EXPECT_EQ(TextOf(*window, "标签_导入结果"), "成功 4 行，失败 1 行");
  // A stored key keeps its letters. Sorted by the key, the new number in ASCII comes first, and the same one
  // in full width updates that member.
  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "备注"}),
              ElementsAre("HY1|全角小写字母和数字", "HY2|", "HY3|", "HY4|", "HY5|", "HY6|",
                          "HY2026120005|全角字母", "HY2026120099|新编号"));
  // Nor does a member who keeps his number come in under it in full-width letters.
  const auto members = PrepareMemberImport(
      "否", {{"会员编号", "姓名"}, {"ＨＹ１", "又一个王芳"}, {"ｈｙ７", "新人"}, {"HY7", "同号"}},
      {"会员编号", "姓名"});
  ExpectRefusal(*members, "导入结束，以下 2 行未能导入：\n第 2 行：会员编号已存在\n第 4 行：会员编号已存在");
  // Full-width characters are stored as ASCII while the case is kept, so ｈｙ７ becomes hy7. HY7 in
  // the row after it is then refused as the same number.
  EXPECT_THAT(Stored(db::kMembers, {"会员编号", "姓名"}).mid(kMembersBefore + 2), ElementsAre("hy7|新人"));
}

TEST_P(ImportTest, AYearAndMonthIsTheFirstDayOfThatMonth) {
  const QString not_a_date = "出生日期的值“%1”不是有效的日期";
  // As a number cell 1980.03 still shows its month, but 1980.10 is the same number as 1980.1,
  // which may mean January or October, and is refused. 198003, without a separator, is refused
  // both as text and as a number. A full date such as 1980.3.5 keeps its day.
  WriteWorkbook(path, {{"序号", "姓名", "出生年月"},
                       {1, "甲", "1980.03"},
                       {2, "乙", "1980-03"},
                       {3, "丙", "1980/3"},
                       {4, "丁", "1980年3月"},
                       {5, "戊", Number("1980.03")},
                       {6, "己", "1980.3.5"},
                       {7, "庚", "198003"},
                       {8, "辛", 198003},
                       {9, "壬", Number("1980.10")},
                       {10, "癸", "1980.13"}});
  for (const QStringList& added : ImportThroughEachWindow(
           {"姓名", "出生年月>出生日期"},
           {"第 8 行：" + not_a_date.arg("198003"), "第 9 行：" + not_a_date.arg("198003"),
            "第 10 行：出生日期的值“1980.1”是数字，分不清是1月还是10月，请将该列设为文本格式后重新录入",
            "第 11 行：" + not_a_date.arg("1980.13")},
           {"姓名", "出生日期"})) {
    EXPECT_THAT(added, ElementsAre("丁|1980-03-01", "丙|1980-03-01", "乙|1980-03-01", "己|1980-03-05",
                                   "戊|1980-03-01", "甲|1980-03-01"));
  }
  const auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  // 会员编号 is not among the pairs and still serves as the key, because the window chooses it for
  // that by itself.
  PrepareRange(*window, {{"会员编号", "出生年月"}, {"HY2", "1979年12月"}}, {"出生年月>出生日期"});
  Click(*window, "按钮_执行导入");
  EXPECT_EQ(StoredOf("HY2", {"出生日期"}), "1979-12-01");
}

TEST_P(ImportTest, TheLinesThatRostersEndWithAreNoMembersInAnyImport) {
  // Saved by an office suite from roster_footers.fods: three members, then one footer a row in the column of
  // the names, with blanks of either width and no colon.
  const QStringList footers = {"总计",      "累 计",        "共计3人",    "共计　３　人",
                               "以下空白",  "（以下空白）", "以下无正文", "制表人 王五",
                               "填表 李四", "审核人 赵六",  "负责人钱七", "经办人 孙八"};
  QStringList refusals;
  // A cause shows each blank as an ASCII one.
  for (qsizetype index = 0; index < footers.size(); ++index) {
    refusals << QString("第 %1 行：姓名的值“%2”是表尾的落款、合计或注释，不是姓名")
                    .arg(index + 5)
                    .arg(footers[index].simplified());
  }
  for (const char* name : {"roster_footers.xls", "roster_footers.xlsx"}) {
    UseSample(name);
    // 审慧 and 计春华 begin with characters that also occur in 审核人 and 总计, and have to pass as names
    // all the same.
    for (const QStringList& added : ImportThroughEachWindow({"姓名", "性别"}, refusals, {"姓名", "性别"}))
      EXPECT_THAT(added, ElementsAre("审慧|女", "林晓|女", "计春华|男")) << name;
  }
}

TEST_P(ImportTest, AnOfficesOwnRosterBringsInItsMembersAndNothingElse) {
  // Saved by an office suite from office_roster.fods: a merged title, headings on two rows, a numbered blank
  // row, a footer and notes.
  const QString lost =
      "第 9 行：身份证号的值“330102197512010000”是数字，EXCEL的数字只有15位有效，后面几位已经丢失，"
      "请将该列设为文本格式后重新录入";
  // Row 2 is given as the row of headings, so row 3, the second row of them, is read as data and
  // refused for want of a name.
  const QStringList refusals = {"第 3 行：没有姓名", lost, "第 10 行：没有姓名", "第 11 行：没有姓名",
                                "第 12 行：没有姓名"};
  for (const char* name : {"office_roster.xls", "office_roster.xlsx"}) {
    UseSample(name);
    for (const QStringList& added : ImportThroughEachWindow(
             {"姓名", "性别", "出生年月>出生日期", "身份证号", "联系方式>移动电话", "备注"}, refusals,
             {"姓名", "出生日期", "身份证号", "移动电话", "备注"}, 2)) {
      EXPECT_THAT(added, ElementsAre("孙悦|1988-05-01|330102198805010027|13800138005|",
                                     "林晓|1985-07-01|330102198507150022|13800138001|",
                                     "王建国|1978-11-01|330102197811020031|13800138002|工会小组长",
                                     "赵磊|1982-10-01|330102198210170016|13800138004|",
                                     "陈静|1990-03-01|33010219900308004X|13800138003|"))
          << name;
    }
  }
  const auto list = Show<MemberManagementWindow>();
  Choose(*list, "组合框_在册状态", "全部");
  Snapshot(*list);
  // Two workbooks, each brought in through three windows.
  EXPECT_EQ(Names(*list).count("林晓"), 6);
}

// Saved by an office suite from two_heading_rows.fods: 序号, 联系电话 and 备注 merged down from the upper of
// two heading rows, keys in small and mixed letters, and a footer in the column of the names.
class OfficeRosterTest : public ImportTest {
 protected:
  static QString Footer(int row, const QString& text) {
    return QString("第 %1 行：姓名的值“%2”是表尾的落款、合计或注释，不是姓名").arg(row).arg(text);
  }
  // The headings end in row 2 and three members follow, so the footers start in row 6.
  const QStringList footers = {Footer(6, "合 计"), Footer(7, "小计"), Footer(8, "填表人：李四"),
                               Footer(9, "制表人:王五"), Footer(10, "注：联系电话请填写手机号码。")};
};
// googletest does not hand the parameters of a base fixture down, so the line for ImportTest does
// not cover the tests of this class.
QUORVANE_ON_BOTH_ENGINES(OfficeRosterTest);

TEST_P(OfficeRosterTest, HeadingsMergedDownCanBeChosenAndTheFooterIsNoMember) {
  for (const char* name : {"two_heading_rows.xls", "two_heading_rows.xlsx"}) {
    UseSample(name);
    {
      // Row 2 is the lower of the heading rows. The text of a merged cell belongs to row 1, and
      // the three merged columns are nevertheless listed by it.
      const auto window = PrepareMemberImport("是", {}, 2);
      EXPECT_THAT(ItemsOf(*window, "列表框_可导出字段"),
                  ElementsAre("序号", "会员编号", "姓名", "性别", "身份证号", "工作单位", "行政职务",
                              "联系电话", "备注"))
          << name;
      Snapshot(*window, "ExcelMemberImportWindow-two-heading-rows");
    }
    for (const QStringList& added : ImportThroughEachWindow({"姓名", "联系电话>移动电话", "备注"}, footers,
                                                            {"姓名", "移动电话", "备注"}, 2)) {
      EXPECT_THAT(added, ElementsAre("李四光|13800138010|编号写成了小写", "竺可桢|13800138011|",
                                     "茅以升|13800138012|"))
          << name;
    }
  }
}

TEST_P(OfficeRosterTest, AKeyInSmallLettersIsTheMembersOwn) {
  // Two of the three numbers in the sheet are taken and HY2026120003 is free, so two rows update
  // and one is inserted.
  AddMember("HY2026120002", "李四光");
  AddMember("HY2026120004", "茅以升");
  UseSample("two_heading_rows.xlsx");
  const auto window = Show<ExcelUpdateImportWindow>(MemberImportTarget());
  Type(*window, "编辑框_工作表名称", "会员名单");
  Type(*window, "编辑框_起始行", "2");
  Type(*window, "编辑框_终止列", "I");
  PrepareRange(*window, {"会员编号", "姓名", "工作单位", "行政职务"});
  EXPECT_EQ(TextOf(*window, "组合框_条件供值列"), "会员编号");
  Choose(*window, "组合框_是否自动编号", "否");
  Click(*window, "按钮_执行导入");
  EXPECT_THAT(RefusalsInLog(*window), testing::UnorderedElementsAreArray(footers));
  EXPECT_EQ(TextOf(*window, "标签_导入结果"), "成功 3 行，失败 5 行");
  // One line for each updated member: a key that differs from the stored number only in the case
  // of its letters leaves that number unchanged.
  EXPECT_EQ(Log(*window).count("会员编号  保持不变"), 2);
  // The numbers stay as the program wrote them.
  EXPECT_THAT(Added({"会员编号", "姓名", "工作单位", "行政职务"}),
              ElementsAre("HY2026120002|李四光|地质研究所|所长", "HY2026120004|茅以升|桥梁工程处|处长",
                          "HY2026120003|竺可桢|气象研究所|所长"));

  // Nor does a member who keeps his number come in a second time under it in small letters.
  const auto members = PrepareMemberImport("否", {"会员编号", "姓名"}, 2);
  // By now all three numbers of the sheet are in the register, so nothing is left to import: 3
  // taken numbers and 5 footers. Eight lines are fewer than ten, so the message lists them in
  // full.
  ExpectRefusal(*members,
                "导入结束，以下 8 行未能导入：\n第 3 行：会员编号已存在\n第 4 行：会员编号已存在\n第 5 "
                "行：会员编号已存在\n" +
                    footers.join(u'\n'));
  EXPECT_EQ(Added({"姓名"}).size(), 3);
}

}  // namespace
}  // namespace quorvane::members
