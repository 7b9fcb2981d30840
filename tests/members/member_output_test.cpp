/*
 * Drives the member management window by its buttons, rows and menus, then checks what reaches the
 * print preview or an exported workbook. Expected previews, messages, dialogs and files are
 * registered on ui before the click or menu that sets them off, and a dialog's handler registers
 * further ones for the clicks made inside it. The tests share the fixture's seeded members HY1 to
 * HY6 and add rows or log in as someone else where a case needs it. Text is mostly compared
 * without regard to layout, while placed texts serve where position or size matters.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "members/small_union.h"
#include "platform/files.h"
#include "support/look_faults.h"
#include "support/workbooks.h"

namespace quorvane::members {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class MemberOutputTest : public RegisterTest {
 protected:
  // Registers the check for the next preview, which runs at a later click, after this function has
  // returned. The lambda therefore copies the matcher and the picture count; capturing them by
  // reference would leave it reading dead locals. It also demands a single page, so output that
  // may run longer needs its own ExpectPreview.
  template <class Matcher>
  void ExpectPrinted(Matcher matcher, int pictures = 0) {
    ui.ExpectPreview([=](const PrintOut& print) {
      EXPECT_THAT(print.Text().toStdString(), matcher);
      EXPECT_EQ(print.pages.size(), 1);
      EXPECT_EQ(print.pictures, pictures);
    });
  }

  // Fields go over one at a time, so the order of the list becomes the order of the columns:
  // picking 姓名 and then 会员编号 exports "姓名|会员编号".
  static void Pick(QWidget& window, const QStringList& fields) {
    for (const QString& field : fields) {
      ClickItem(window, "列表框_数据表字段", field);
      Click(window, "按钮_右移");
    }
  }
};
QUORVANE_ON_BOTH_ENGINES(MemberOutputTest);

TEST_P(MemberOutputTest, TheSheetHoldsOneMembersRecordResumeAndFamily) {
  // The null 毕业时间 and the one-decimal income are edge cases of formatting: an empty date must not
  // appear as some default date, and 186000.5 must print as 186000.50.
  connection.Execute(Update(db::kMembers,
                            {{"工会职务", "分会主席"},
                             {"任工会职务时间", QDate(2019, 3, 1)},
                             {"毕业时间", QDate()},
                             {"家庭年总收入", *Decimal::Parse(u"186000.5")}},
                            HasKey(db::kMembers, "HY1")));
  // J2 holds the earlier period and J1 the later one, so a sheet that sorted the resume by 记录编号
  // would print them the wrong way round.
  Add(db::kResumes, {{"记录编号", "J2"},
                     {"会员编号", "HY1"},
                     {"起始日期", QDate(1999, 9, 1)},
                     {"截止日期", QDate(2004, 6, 30)},
                     {"所在单位", "江州医学院"},
                     {"经历内容", "学习"}});
  // With no end date the period stays open: the sheet prints 2004年7月15日至 and goes straight on to
  // the workplace.
  Add(db::kResumes, {{"记录编号", "J1"},
                     {"会员编号", "HY1"},
                     {"起始日期", QDate(2004, 7, 15)},
                     {"截止日期", QDate()},
                     {"所在单位", "心内科"},
                     {"经历内容", "医师"}});
  Add(db::kFamilyMembers, {{"记录编号", "F1"},
                           {"会员编号", "HY1"},
                           {"称谓", "丈夫"},
                           {"姓名", "刘建军"},
                           {"出生时间", QDate(1978, 2, 3)},
                           {"工作单位及职务", "江州一中教师"}});
  // Belongs to HY2, so it must show on that member's sheet and be absent from HY1's.
  Add(db::kFamilyMembers, {{"记录编号", "F2"}, {"会员编号", "HY2"}, {"姓名", "陈小虎"}});
  const auto window = Show<MemberManagementWindow>();
  // Rows count from 0, so this is HY2. Printing HY2 first and HY1 next from the same window shows
  // that neither sheet carries over records of the other.
  ClickRow(*window, 1);
  ExpectPrinted(AllOf(HasSubstr("陈小虎"), Not(ContainsRegex("王芳|刘建军|江州医学院"))));
  Click(*window, "超级按钮_人个信息表");

  ClickRow(*window, 0);
  ExpectPrinted(
      AllOf(HasSubstr("姓名王芳"), HasSubstr("出生时间1980年5月19日"),
            HasSubstr("加入工会组织时间2004年9月1日"), HasSubstr("任职时间2019年3月1日"),
            HasSubstr("家庭年总收入186000.50家庭年人均收入0.00"),
            ContainsRegex("1999年9月1日至2004年6月30日，江州医学院，学习.*2004年7月15日至，心内科，医师"),
            HasSubstr("丈夫刘建军1978年2月3日江州一中教师"), Not(ContainsRegex("1899|陈小虎|[{}]"))),
      1);
  Click(*window, "超级按钮_人个信息表");
}

TEST_P(MemberOutputTest, CardsAndRosterCoverExactlyTheListedMembers) {
  auto window = Show<MemberManagementWindow>();
  ExpectPrinted(
      AllOf(ContainsRegex("HY1.*HY2.*HY3"), HasSubstr("医院工会外科分会"), Not(ContainsRegex("HY[456]"))), 1);
  Trigger(*window, "打印会员证牌");

  ChooseTab(*window, 1);
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    // The chosen and the available fields together make up the whole set: 14 + 70 = 84.
    EXPECT_EQ(TextOf(roster, "分组框6"), "要输出打印的字段(14)");
    EXPECT_EQ(TextOf(roster, "分组框5"), "可选字段(70)");
    Snapshot(roster);
    // With the list emptied, generating must end in the message; no preview is registered for that
    // click.
    Click(roster, "按钮_清空");
    ui.ExpectMessage("请加入要导出的字段！");
    Click(roster, "按钮_生成花名册");
    Pick(roster, {"姓名", "性别"});
    // The move acts on 姓名, the upper of the two, and puts it below 性别. The printed heads then read
    // 序号, 性别, 姓名, with 管理人 added at the end although it was not picked.
    Click(roster, "按钮_下移");
    ExpectPrinted(AllOf(HasSubstr("工会会员花名册（在职会员)"),
                        HasSubstr("序号性别姓名管理人1女王芳admin2男陈国强admin第")));
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");

  // This user sees only HY3, the member whose 管理人 he is. The window is shown anew after the login
  // so that its list is built for him.
  LogInAs("李干事", {});
  window = Show<MemberManagementWindow>();
  // The 管理人 column, present in the administrator's roster, must be missing from this user's
  // output. One matcher serves both the cards and the roster.
  const auto only_his_own = AllOf(HasSubstr("HY3"), Not(ContainsRegex("HY[12]|管理人")));
  ExpectPrinted(only_his_own);
  Trigger(*window, "打印会员证牌");
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    ExpectPrinted(only_his_own);
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
}

// Every field: too many for one page at a size that can be read, so the row goes on over tables side by side,
// each beginning with the member's number and name.
TEST_P(MemberOutputTest, ARosterOfEveryFieldKeepsItsTypeAndRepeatsTheKeysOnEachTable) {
  const auto window = Show<MemberManagementWindow>();
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    Click(roster, "按钮_全选");
    ASSERT_GT(ItemsOf(roster, "列表框_自定义导出字段").size(), 70);
    ui.ExpectPreview([&](const PrintOut& print) {
      // Takes one page per table, which holds while the few listed members fit on a page. With 5
      // tables, page index 0 must be titled 表 1，共 5 表 and index 4 must be titled 表 5，共 5 表.
      const int tables = static_cast<int>(print.pages.size());
      ASSERT_GT(tables, 2);
      ExpectNoPageFaults(print, {"序号", "会员编号", "姓名", "陈国强"});
      for (int table = 0; table < tables; ++table) {
        EXPECT_THAT(print.pages[table].toStdString(),
                    HasSubstr(QString("工会会员花名册（所有)（表 %1，共 %2 表）")
                                  .arg(table + 1)
                                  .arg(tables)
                                  .toStdString()));
      }
      // Fields from the first tables and the last.
      for (const char* value : {"江州市滨江区春晓路188号", "13857501234", "李干事"}) {
        EXPECT_THAT(print.Text(), HasText(value));
      }
      // The member's name stands in the type of the list, not in a page shrunk to hold every column.
      for (const PrintOut::Placed& text : print.placed_texts) {
        // Height is taken as a share of the page, so the limit does not depend on the preview's
        // units: on a page 1000 units high the name must be taller than 12.
        if (text.text.contains("陈国强")) {
          EXPECT_GT(text.place.height() / print.page_extent.height(), 0.012);
        }
      }
    });
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
}

// 内科分会 begins the path of its sibling 内科分会二组 without being above it.
TEST_P(MemberOutputTest, TheRosterOfAnOrganisationHoldsThoseBelowItAndNoOther) {
  AddOrganisation(5, 1, "内科分会二组");
  // The path 医院工会内科分会二组 starts with 医院工会内科分会, so a filter on the bare prefix would let HY7 into
  // the roster.
  AddMember("HY7", "钱进", {{"所属工会", "医院工会内科分会二组"}});
  const auto window = Show<MemberManagementWindow>();
  ClickItem(*window, "树型框1", "内科分会");
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    ExpectPrinted(AllOf(HasSubstr("王芳"), HasSubstr("阿依古丽"), Not(HasSubstr("钱进"))));
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
}

// Each page's text without white space.
QStringList PageTexts(const PrintOut& print) {
  QStringList pages;
  // remove() edits the string in place, hence the copy of the const page.
  for (const QString& page : print.pages) pages << QString(page).remove(QRegularExpression(R"(\s)"));
  return pages;
}

TEST_P(MemberOutputTest, ALongSheetRepeatsItsTitleAndHeadsOnEveryPage) {
  // Stage 1 runs from 1991-09-01 to 1992-06-30 and stage 24 starts on 2014-09-01, the date looked
  // for below to show that the last stage was printed.
  for (int stage = 1; stage <= 24; ++stage) {
    Add(db::kResumes, {{"记录编号", QString("J%1").arg(stage)},
                       {"会员编号", "HY1"},
                       {"起始日期", QDate(1990 + stage, 9, 1)},
                       {"截止日期", QDate(1991 + stage, 6, 30)},
                       {"所在单位", "江州市第一人民医院心内科"},
                       {"经历内容", "住院医师，负责病区日常诊疗"}});
  }
  for (int relative = 1; relative <= 30; ++relative) {
    Add(db::kFamilyMembers, {{"记录编号", QString("F%1").arg(relative)},
                             {"会员编号", "HY1"},
                             {"称谓", "亲属"},
                             {"姓名", QString("刘家%1").arg(relative)}});
  }
  const auto window = Show<MemberManagementWindow>();
  ClickRow(*window, 0);
  // On every page, in the sheet's own title or at the top.
  const auto expect_named = [&](const QString& every_page) {
    ui.ExpectPreview([every_page](const PrintOut& print) {
      const QStringList pages = PageTexts(print);
      ASSERT_GE(pages.size(), 3);
      EXPECT_THAT(pages, Each(AllOf(HasText(every_page), HasText("姓名王芳"))));
      for (const QString& page : pages) {
        // Only pages with family rows need the family heads. The expected text ends in 亲属, the
        // first cell of a family row, so the heads must stand directly above the rows.
        if (page.contains("刘家")) {
          EXPECT_THAT(page, HasText("称谓姓名出生时间民族政治面貌文化程度工作单位及职务亲属"));
        }
      }
      EXPECT_THAT(pages.join(QString()), AllOf(HasText("刘家1"), HasText("刘家30"), HasText("2014年9月1日")));
    });
    Click(*window, "超级按钮_人个信息表");
  };
  expect_named("工会会员登记表单位：江州市第一人民医院工会会员编号：HY1");

  // A program folder laid out before has the sheet's title and number in its header, at the top of the first
  // page only; the pages after it still name the member.
  const QString path = station.Folder.Path("report/hyxxb.grf");
  QJsonObject layout = QJsonDocument::fromJson(ReadFile(path)).object();
  // take() also removes page_header from the layout. Its bands go in front of those already in
  // header, so the title stays at the top, but now on the first page only; that is why the second
  // expectation leaves out 工会会员登记表.
  QJsonArray header = layout.take("page_header").toArray();
  for (const QJsonValue& band : layout["header"].toArray()) header.append(band);
  layout["header"] = header;
  ReplaceFile(path, QJsonDocument(layout).toJson());
  expect_named("单位：江州市第一人民医院工会会员编号：HY1");
}

TEST_P(MemberOutputTest, ARosterRowSplitAcrossPagesKeepsItsNumberAndName) {
  // The remark is far too long for one page, and the closing 完 marks its end.
  connection.Execute(
      Update(db::kMembers, {{"备注", QString(8000, u'谈') + "完"}}, HasKey(db::kMembers, "HY1")));
  const auto window = Show<MemberManagementWindow>();
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    Click(roster, "按钮_清空");
    Pick(roster, {"会员编号", "姓名", "备注"});
    ui.ExpectPreview([](const PrintOut& print) {
      const QStringList pages = PageTexts(print);
      ASSERT_GE(pages.size(), 3);
      EXPECT_THAT(pages, Each(HasText("序号会员编号姓名备注")));
      QList<QStringList> cells(pages.size());
      // Groups the trimmed cells by page, so that "1" has to be a cell of its own and is not found
      // inside HY1.
      for (const PrintOut::Placed& text : print.placed_texts) cells[text.page] << text.text.trimmed();
      EXPECT_THAT(cells, Each(IsSupersetOf({"1", "HY1", "王芳"})));
      // The next member's row must follow on the page where the long one ends.
      EXPECT_THAT(pages.back(), AllOf(HasText("完"), HasText("2HY2陈国强")));
      // An exact count shows that no character is lost or printed twice at a page break.
      EXPECT_EQ(pages.join(QString()).count(u'谈'), 8000);
    });
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*window, "打印会员名册");
}

TEST_P(MemberOutputTest, ExportsTheGridTheTickedRowsOrTheWholeTable) {
  StoreConfiguredItems(station.SystemSettings(), "所有", {"姓名"});
  const auto window = Show<MemberManagementWindow>();
  const QString header = "序号|会员编号|姓名|管理人|选择";
  ExpectExport(ui, {"", header, "1|HY1|王芳|admin|", "2|HY2|陈国强|admin|", "3|HY3|阿依古丽|李干事|"});
  Click(*window, "超级按钮_导出学生");

  // Index 1 is the second row; it keeps its grid number 2 in the export instead of being
  // renumbered from 1.
  TickRows(*window, {1});
  ExpectExport(ui, {header, "", "2|HY2|陈国强|admin|"});
  Click(*window, "超级按钮_表单选择导出");

  ui.ExpectOpenedFile([](const QString& path) {
    const QStringList rows = WorkbookRows(path);
    // One heading row and six members: unlike the grid export above, this one includes HY4 to HY6,
    // which the window does not list.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].split(u'|').size(), 34);
    EXPECT_EQ(rows[1].section(u'|', 0, 4), "HY1|王芳|330602198005190028|女|1980-05-19");
    EXPECT_EQ(rows[6].section(u'|', 0, 1), "HY6|周海");
    // So that the officer's edits are saved under a name of his own, never into the program folder.
    EXPECT_EQ(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
  });
  Click(*window, "超级按钮_从数据库导出");
}

TEST_P(MemberOutputTest, TheCustomExportTakesChosenColumnsAndALiteralKeyword) {
  // The underscore matches any single character in an SQL LIKE pattern. Searching for "_" must
  // find this name alone; left unescaped it would find all the names.
  AddMember("HY7", "百分_百");
  ui.ExpectWindow("MemberExportWindow", [&](QDialog& window) {
    EXPECT_EQ(TextOf(window, "分组框6"), "自定义导出字段");
    EXPECT_EQ(TextOf(window, "组合框_查询字段"), "所属工会");
    Pick(window, {"姓名", "会员编号"});
    // Two of the 84 fields have been moved over, which leaves 82.
    EXPECT_EQ(TextOf(window, "分组框5"), "数据表字段(82)");
    ExpectExport(ui, {"姓名|会员编号", "王芳|HY1", "陈国强|HY2", "阿依古丽|HY3", "赵德福|HY4", "孙丽|HY5",
                      "百分_百|HY7"});
    Click(window, "按钮_导出到EXCEL");

    Click(window, "选择框_附加");
    // Blanks count as no keyword, the full-width space U+3000 included.
    for (const char* nothing : {"", " \u3000"}) {
      Type(window, "编辑框_关键词", nothing);
      ui.ExpectMessage("你选择了附加查询条件，请输入查询关键词！");
      Click(window, "按钮_导出到EXCEL");
    }
    Choose(window, "组合框_查询字段", "姓名");
    Type(window, "编辑框_关键词", "_");
    ExpectExport(ui, {"姓名|会员编号", "百分_百|HY7"});
    Click(window, "按钮_导出到EXCEL");

    // Selecting all appends the remaining 82 fields behind the two already chosen, whose order is
    // kept.
    Click(window, "按钮_全选");
    EXPECT_THAT(ItemsOf(window, "列表框_自定义导出字段").mid(0, 3),
                ElementsAre("姓名", "会员编号", "自定义排序号"));
    EXPECT_EQ(TextOf(window, "分组框6"), "自定义导出字段(84)");
  });
  Click(*Show<MemberManagementWindow>(), "超级按钮_自定义导出");
}

}  // namespace
}  // namespace quorvane::members
