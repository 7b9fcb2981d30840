/*
 * Exports results, queries and grids to workbooks and reads the files back to check cells,
 * formats, row heights and permissions. What is to happen when a file is opened is announced to ui
 * before each export, and a callback given there inspects the file while the export is still under
 * way. The later tests move the clock forward to see which older files in the folder tmp a new
 * export removes.
 */
#include "common/workbook_export.h"

#include "platform/files.h"
#include "support/desktop_programs.h"
#include "support/workbooks.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

class WorkbookExportTest : public WorkstationTest {
 protected:
  WorkbookExportTest() {
    dues.AddRow({"007", 1234.5_d, true, QDate(2026, 3, 5)});
    // The awkward row: a text that looks like a formula, a null amount, false and a date that is
    // not valid.
    dues.AddRow({"=1+1", Value(), false, QDate()});
  }

  QStringList Files() { return QDir(station.Folder.Path("tmp")).entryList(QDir::Files); }
  // Opened for reading only, because exports carry no write permission, while Qt sets the time of
  // a file only when it is open.
  static void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(time, QFileDevice::FileModificationTime));
  }

  Window window{station, nullptr, "Window"};
  Result dues{
      {{"编号"}, {"金额", FieldType::kMoney}, {"已缴", FieldType::kBoolean}, {"日期", FieldType::kDate}}};
};
QUORVANE_ON_BOTH_ENGINES(WorkbookExportTest);

TEST_P(WorkbookExportTest, RecordsFollowTheirFieldNamesInAPrivateFile) {
  ui.ExpectOpenedFile([&](const QString& path) {
    // 007 must keep its zeros and =1+1 must come back as text, not as 2; null and the invalid date
    // give empty cells.
    EXPECT_THAT(WorkbookRows(path),
                testing::ElementsAre("编号|金额|已缴|日期", "007|1234.5||2026-03-05", "=1+1|||"));
    // Amounts are figures to reckon with, but read as amounts.
    EXPECT_EQ(WorkbookFormats(path, 2).join(u'|'), "@|#,##0.00;-#,##0.00||yyyy-mm-dd");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    // The progress window still stands at 100 while the file is being opened and must be gone once
    // the export returns.
    auto& progress = Find(window, "ExportProgressWindow");
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(Find<QProgressBar>(progress, "进度条2").value(), 100);
    Snapshot(progress);
  });
  ExportRecordsetToExcel(window, dues);
  EXPECT_EQ(window.findChild<QWidget*>("ExportProgressWindow"), nullptr);
}

TEST_P(WorkbookExportTest, AmountsGoOutToTheFenBlanksStayBlankAndLinesWrap) {
  Result rows({{"备注"}, {"金额", FieldType::kMoney}, {"得分", FieldType::kNumber}});
  rows.AddRow({"补缴\n零头免收", 20.055_d, Value()});
  rows.AddRow({"一行", 0.125_d, 85.5_d});
  ui.ExpectOpenedFile([](const QString& path) {
    // Amounts are rounded to two places with halves away from zero, so 20.055 gives 20.06 and
    // 0.125 gives 0.13. The number 85.5 is left alone, and the null score stays blank instead of
    // becoming 0.
    EXPECT_THAT(WorkbookRows(path),
                testing::ElementsAre("备注|金额|得分", "补缴\n零头免收|20.06|", "一行|0.13|85.5"));
    // Only the cell that has a line break is set to wrap; the one-line text in the next row keeps
    // the plain text format.
    EXPECT_EQ(WorkbookFormats(path, 2).join(u'|'), "@ wrap|#,##0.00;-#,##0.00");
    EXPECT_EQ(WorkbookFormats(path, 3).join(u'|'), "@|#,##0.00;-#,##0.00|");
  });
  ExportRecordsetToExcel(window, rows);
}

// A spreadsheet keeps a row at the height of one line unless told otherwise, and shows no more of a cell.
TEST_P(WorkbookExportTest, ARowIsAsHighAsTheLinesOfItsLongestCell) {
  // Each line of 60 characters is expected to take three lines in the widest column, so the two of
  // them make the six lines of the last case.
  const QString long_line = QString(60, u'谈');
  const struct {
    QStringList cells;
    int lines;
  } cases[] = {
      {{"谈工作安排\n第二行：注意身体", "一行"}, 2},
      {{"一行", "甲\n乙\n丙"}, 3},
      {{"一行", "另一行"}, 0},
      // Wider than the widest column, its line wraps once more.
      {{long_line + "\n" + long_line, "短"}, 6},
  };
  // However many lines, no higher than a spreadsheet keeps a row.
  const QString many_lines = QStringList(400, "行").join(u'\n');
  Result rows({{"谈话内容"}, {"其他说明"}});
  for (const auto& each : cases) rows.AddRow({each.cells[0], each.cells[1]});
  rows.AddRow({many_lines, Value()});
  ui.ExpectOpenedFile([&](const QString& path) {
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
      // Rows count from 1 and the first holds the headings, so case 0 lies in row 2.
      const double height = WorkbookRowHeight(path, row + 2);
      // Zero lines stands for a row that is given no height of its own.
      if (cases[row].lines == 0) {
        EXPECT_EQ(height, 0) << row;
      } else {
        // Each line may take from 16 to 18, so a row of two lines must be between 32 and 36 high.
        EXPECT_GE(height, cases[row].lines * 16.0) << row;
        EXPECT_LE(height, cases[row].lines * 18.0) << row;
      }
    }
    // The row after the cases has 400 lines, which at 16 each would need 6400; it is held at 409.
    EXPECT_EQ(WorkbookRowHeight(path, static_cast<int>(std::size(cases)) + 2), 409);
  });
  ExportRecordsetToExcel(window, rows);
}

TEST_P(WorkbookExportTest, AQueryIsExportedUnlessItFails) {
  const Query query = Select(db::kMembers).Columns({"姓名", "身份证号"}).Where(Equals(Name("性别"), "女"));
  // A query without rows still gives a workbook with its headings.
  ExpectExport(ui, {"姓名|身份证号"});
  ExportRecordsetToExcel(window, query);

  AddMember("HY1", "欧阳春兰", {{"性别", "女"}, {"身份证号", "110101198003051224"}});
  AddMember("HY2", "张三", {{"性别", "男"}});
  ExpectExport(ui, {"姓名|身份证号", "欧阳春兰|110101198003051224"});
  ExportRecordsetToExcel(window, query);

  BreakTable(connection, db::kMembers);
  EXPECT_THROW(ExportRecordsetToExcel(window, query), Failure);
  // The two files come from the exports above; the failed query must not leave a third.
  EXPECT_EQ(Files().size(), 2);
}

TEST_P(WorkbookExportTest, AGridIsCopiedWholeOrInPart) {
  Grid grid;
  grid.FillGridFromRecordset(dues, {.totals = {"金额"}, .ticks = true});
  grid.CheckAllGridRows();
  const QString header = "序号|编号|金额|已缴|日期|选择";
  ui.ExpectOpenedFile([&](const QString& path) {
    // The whole grid starts with an empty row before its headings and ends with the totals, where
    // the null amount adds nothing to 1234.5. The column 选择 stays empty although all rows are
    // ticked.
    EXPECT_THAT(WorkbookRows(path), testing::ElementsAre("", header, "1|007|1234.5||2026-03-05|",
                                                         "2|=1+1||||", "合计||1234.5|||"));
    EXPECT_EQ(WorkbookFormats(path, 5).join(u'|'), R"(@||"￥"#,##0.00;"￥"-#,##0.00)");
  });
  CopyGridToExcel(window, grid);
  // Rows of the grid count from 0, so {1} picks the one numbered 2. A copy of chosen rows has its
  // empty row after the headings and no totals.
  ExpectExport(ui, {header, "", "2|=1+1||||"});
  CopyGridToExcel(window, grid, {1});

  // Load keeps the failure to itself; it comes out when the grid is copied.
  grid.Load([]() -> Result { throw Failure("连接中断"); });
  EXPECT_THROW(CopyGridToExcel(window, grid), Failure);
}

// The workbook was written all the same: the officer reads that, and where it lies, without opening a detail.
constexpr char kWrittenButNotOpened[] =
    "Excel 程序创建失败！可能没有安装Excel\n数据已导出到下面的工作簿，可用其他表格程序打开：";

TEST_P(WorkbookExportTest, AFileThatDoesNotOpenIsNamedAndKeptForAWeek) {
  // A file that does not bear the name of an export; it must outlast the clearing of old ones
  // below.
  ReplaceFile(station.Folder.Path("tmp/其他.xlsx"), {});
  // The second argument makes the opening fail, after the workbook has been written.
  ui.ExpectOpenedFile({}, false);
  ui.ExpectMessage(kWrittenButNotOpened);
  ExportRecordsetToExcel(window, dues);
  const QString path = ui.LastDetail();
  EXPECT_TRUE(ui.LastDetailShown());
  EXPECT_TRUE(QFileInfo(path).isAbsolute()) << qPrintable(path);

  const QDateTime written = QFileInfo(path).lastModified();
  // Six days after it was written the file survives the next export, and after eight days it is
  // removed by it.
  for (const int days : {6, 8}) {
    clock.now = written.addDays(days);
    ui.ExpectOpenedFile();
    ExportRecordsetToExcel(window, dues);
    EXPECT_EQ(QFile::exists(path), days == 6);
  }
  EXPECT_TRUE(Files().contains("其他.xlsx"));
}

// Four old files lie in the folder, and only the one that is still write-protected and unchanged
// since its export may go. Write permission or a later time of change marks a file as possibly the
// officer's work.
TEST_P(WorkbookExportTest, NoExportThatMayHoldTheOfficersWorkIsRemoved) {
  constexpr QFileDevice::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  // As the exports of earlier versions lie in the folder: writable, and perhaps saved over.
  const QString earlier = station.Folder.Path("tmp/导出-20260301-080000-Ab12Cd.xlsx");
  ReplaceFile(earlier, "工作");
  SetModified(earlier, {{2026, 3, 1}, {8, 0}});
  QStringList exports;
  for (int each = 0; each < 3; ++each) {
    ui.ExpectOpenedFile([&](const QString& path) {
      // The missing write permission is what later tells an untouched export from one that was
      // opened up for saving.
      EXPECT_FALSE(QFile::permissions(path) & kAnyWrite);
      exports << path;
    });
    ExportRecordsetToExcel(window, dues);
  }
  ASSERT_EQ(exports.size(), 3);
  // Saved by one who may write where the permission does not let him, and saved after allowing it.
  SetModified(exports[1], clock.now.addSecs(600));
  QFile::setPermissions(exports[2], QFile::ReadOwner | QFile::WriteOwner);

  // Thirty days is well past the week, so age alone would condemn all four files.
  clock.now = clock.now.addDays(30);
  ui.ExpectOpenedFile();
  ExportRecordsetToExcel(window, dues);
  EXPECT_FALSE(QFile::exists(exports[0]));
  for (const QString& kept : {earlier, exports[1], exports[2]}) EXPECT_TRUE(QFile::exists(kept)) << kept;
  EXPECT_EQ(ReadFile(earlier), "工作");
}

TEST_P(WorkbookExportTest, WithoutASpreadsheetProgramTheOfficerIsToldWhereTheFileLies) {
  DesktopPrograms programs;
  // A program is present, but only for another type of file, so the workbook finds none to open
  // it.
  programs.Add("阅读器", "application/pdf");
  ui.ExpectFileOpenedByTheDesktop();
  ui.ExpectMessage(kWrittenButNotOpened);
  ExportRecordsetToExcel(window, dues);
  EXPECT_TRUE(ui.LastDetailShown());
  EXPECT_EQ(QFileInfo(ui.LastDetail()).absolutePath(), station.Folder.Path("tmp"));
  EXPECT_EQ(WorkbookRows(ui.LastDetail()).value(0), "编号|金额|已缴|日期");

  // With a program for this type the same export opens, and no message is expected any more.
  programs.Add("表格", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  ui.ExpectFileOpenedByTheDesktop();
  ExportRecordsetToExcel(window, dues);
  EXPECT_EQ(WorkbookRows(programs.Opened()).value(1), "007|1234.5||2026-03-05");
}

}  // namespace
}  // namespace quorvane
