/*
 * Builds reports from small templates and checks their printed text, pages, pictures and paper,
 * then drives the preview and the print and save dialogs. A template goes from Write through
 * Report, which takes texts, parameters and rows, into a ReportDocument, which PrintOut reads back
 * or a preview shows. A modal dialog blocks the call that opens it, so a test that answers a real
 * one first queues a zero timer, which fires inside the dialog's own event loop. ScriptedDesktop
 * needs its answers announced before the click instead.
 */
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_document.h"
#include "support/look_faults.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ReportTest : public testing::Test {
 protected:
  QString Write(const QString& name, const QByteArray& content) {
    ReplaceFile(folder.filePath(name), content);
    return folder.filePath(name);
  }
  // Puts sections unchanged inside the JSON object, so they are given as bare members without
  // outer braces. The margins leave 180 by 267 mm for the content.
  Report OnA4(const QByteArray& sections) {
    return Report(Write("t.grf", R"({"paper": [210, 297], "margins": [15, 15, 15, 15], )" + sections + "}"));
  }
  static PrintOut Print(const Report& report) { return PrintOut::Of(ReportDocument(report)); }

  QTemporaryDir folder;
};

// The first column has no field and prints the number of the row. The one marked as total is
// summed up after the last row.
constexpr char kList[] = R"(
  "detail": {"columns": [{"title": "序号", "record_number": true}, {"field": "内容", "wrap": true, "width": 90},
                         {"field": "日期", "date_format": "yyyy/MM/dd"}, {"field": "金额", "total": true}]},
  "page_footer": [{"height": 8, "boxes": [{"text": "{页码}/{总页数}"}]}])";

// The first row has a null date, so that the tests also see a date cell that prints nothing.
Result Entries(int count, const QString& content = "慰问") {
  Result rows({{"内容"}, {"日期", FieldType::kDate}, {"金额", FieldType::kMoney}});
  for (int row = 0; row < count; ++row)
    rows.AddRow({content, row == 0 ? QDate() : QDate(2026, 5, 3), 10.1_d});
  return rows;
}

TEST_F(ReportTest, FillsBoxesParametersAndPicturesOnItsOwnPaper) {
  Report report(
      Write("t.grf", R"({"paper": [241, 93], "margins": [5, 5, 5, 5], "header": [{"height": 30, "boxes": [
      {"name": "标题", "text": "被替换"}, {"text": "交款人：{姓名}"}, {"name": "图章", "kind": "picture"}]}]})"));
  // Braces in a text set by code are printed as they are, and so are those in a parameter's value
  // below: neither is filled in a second time. A text for a box that the template lacks is
  // ignored.
  report.SetText("标题", "工人{姓名}一日");
  report.SetText("没有的框", "不打印");
  report.SetParameter("姓名", "{页码}长龙");
  report.SetPicture("图章", SamplePhoto());
  const PrintOut print = Print(report);
  EXPECT_EQ(print.Text(), "工人{姓名}一日交款人：{页码}长龙");
  EXPECT_EQ(print.paper, QSizeF(241, 93));
  EXPECT_EQ(print.pictures, 1);
}

TEST_F(ReportTest, ThePrintDialogLeavesATicketOnItsOwnPaper) {
  const ReportDocument ticket(Report(Write("t.grf", R"({"paper": [80, 160], "margins": [5, 5, 5, 5],
      "header": [{"height": 10, "boxes": [{"text": "会费收据"}]}]})")));
  const QString path = folder.filePath("printed.pdf");
  // Here there is no printer, so the dialog offers to print into a file.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ADD_FAILURE() << "no print dialog";
    Find<QLineEdit>(*dialog, "filename").setText(path);
    dialog->accept();
  });
  // Returns only after the timer above has accepted the dialog, so the PDF can be examined next.
  Desktop().Print(nullptr, ticket);
  QProcess info;
  info.start("pdfinfo", {path});
  ASSERT_TRUE(info.waitForFinished());
  // The paper in points: 80 / 25.4 * 72 is about 227, and 160 mm gives about 454.
  EXPECT_THAT(QString(info.readAllStandardOutput()).toStdString(), HasSubstr("227 x 454 pts"));
}

TEST_F(ReportTest, AListRepeatsItsHeadsNumbersItsPagesAndEndsWithTotals) {
  Report report = OnA4(kList);
  report.SetRows(Entries(100));
  const PrintOut print = Print(report);
  ASSERT_EQ(print.pages.size(), 3);
  EXPECT_THAT(print.pages, Each(AllOf(HasText("序号"), HasText("/3"))));
  // The cells are joined without separators: row 1, its empty date and ￥10.10, then row 2. At the
  // end come row 100, the total of 100 * 10.10 and the footer of page 3.
  EXPECT_THAT(print.Text(), AllOf(HasText("1慰问￥10.102慰问2026/05/03"),
                                  HasText("100慰问2026/05/03￥10.10合计￥1,010.003/3")));
}

TEST_F(ReportTest, NoTextIsLostHoweverLongOrWide) {
  Report tall = OnA4(kList);
  // The closing mark shows whether the tail of a cell was cut off.
  tall.SetRows(Entries(2, QString(4000, u'谈') + "完"));
  const PrintOut print = Print(tall);
  EXPECT_EQ(print.Text().count(u'谈'), 8000);
  EXPECT_EQ(print.Text().count(u'完'), 2);

  Report wide = OnA4(kList);
  // Thirty columns of one field replace those of the template. Only the second row has a date, so
  // it is printed 30 times, and with dashes, as these columns set no date_format.
  wide.SetColumns(QList<ReportColumn>(30, {.field = "日期"}));
  wide.SetRows(Entries(2));
  EXPECT_EQ(Print(wide).Text().count("2026-05-03"), 30);
}

TEST_F(ReportTest, CardsFillRowsAndPages) {
  // Two cards fit across, 85 + 5 + 85 = 175 of 180 mm, and two down, 205 of 267 mm. Four fill a
  // page and the fifth starts another.
  Report report = OnA4(R"("cards": {"width": 85, "height": 100, "gap": 5, "boxes": [{"text": "证{内容}"}]})");
  report.SetRows(Entries(5));
  const PrintOut print = Print(report);
  ASSERT_EQ(print.pages.size(), 2);
  EXPECT_EQ(print.pages[0].count("证慰问"), 4);
}

TEST_F(ReportTest, ALetterBodyTakesItsValuesHoweverItWasSaved) {
  // GBK bytes, of which one is a backslash, Unicode escapes with fallbacks, and a placeholder in three runs.
  Report report = OnA4(R"("header": [{"height": 20, "boxes": [{"name": "正文", "kind": "rich"}]}])");
  report.LoadRichText(
      "正文",
      Write("a.rtf", R"({\rtf1\ansi\ansicpg936{\fonttbl{\f0 SimSun;}}{\*\generator x;}{\info{\title no}}
\pard\qc\b \'bd\'e9\'c9\'dc\'d0\'c5\'d5\\\b0\par
\pard\fi480\uc2\u20857\'d7\'c8 {\ul \{}{\b\uc1\u22995?}{\'c3\'fb\}} \{other\}\par})"));
  // {other} gets no value and therefore stays in the print as written.
  report.SetParameter("姓名", "王芳");
  EXPECT_EQ(Print(report).Text(), "介绍信誠兹王芳{other}");
}

TEST_F(ReportTest, MissingAndDamagedFilesAreNamed) {
  EXPECT_THAT([&] { Report(folder.filePath("none.grf")); }, ThrowsMessage<Failure>(HasSubstr("none.grf")));
  // The empty string leaves a comma before the closing brace, which is no valid JSON. A page
  // header of 290 mm is higher than the 267 mm between the margins.
  for (const char* sections : {"", R"("header": 3)", R"("size": -1)", R"("page_header": [{"height": 290}])",
                               R"("header": [{"height": 5, "boxes": [{"align": "up"}]}])"}) {
    EXPECT_THAT([&] { OnA4(sections); }, ThrowsMessage<Failure>(HasSubstr("t.grf"))) << sections;
  }
  for (const char* rtf : {"PK", R"({\rtf1 cut {short)"}) {
    EXPECT_THAT([&] { OnA4(kList).LoadRichText("正文", Write("b.rtf", rtf)); },
                ThrowsMessage<Failure>(HasSubstr("b.rtf")));
  }
}

TEST_F(ReportTest, ThePreviewTurnsPagesPrintsAndSaves) {
  Report report = OnA4(kList);
  report.SetRows(Entries(100));
  const ReportDocument document(report);
  ScriptedDesktop ui;
  PreviewWindow preview(ui, document, nullptr);
  preview.show();
  ExpectPlacedOverItsParent(preview);
  Click(preview, "按钮_末页");
  // A hundred rows take three pages, so one step back from the last is page 2.
  Click(preview, "按钮_上一页");
  EXPECT_EQ(Find<QSpinBox>(preview, "页码").value(), 2);
  Snapshot(preview);

  ui.ExpectPrint();
  Click(preview, "按钮_打印");
  ui.ExpectFileDialog(folder.filePath("list.pdf"));
  Click(preview, "按钮_保存为PDF");
  // An embedded TrueType font, without which the text would depend on the fonts of the reader's
  // machine.
  EXPECT_TRUE(ReadFile(folder.filePath("list.pdf")).contains("/FontFile2"));
  // The folder "none" does not exist, so writing fails and the message must follow the dialog.
  ui.ExpectFileDialog(folder.filePath("none/list.pdf"));
  ui.ExpectMessage("PDF文件保存失败！");
  Click(preview, "按钮_保存为PDF");
}

// Answers the save dialog that comes next with `path`, and tells in which folder it opened and what name it
// proposed.
std::pair<QString, QString> SaveThroughTheDialog(QWidget& window, const QString& path) {
  std::pair<QString, QString> proposed;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ADD_FAILURE() << "no file dialog";
    auto& name = Find<QLineEdit>(*dialog, "fileNameEdit");
    // Read before the name is overwritten below. The pair stays empty if no file dialog came.
    proposed = {dialog->directory().absolutePath(), name.text()};
    name.setText(path);
    QTest::keyClick(&name, Qt::Key_Return);
  });
  Click(window, "按钮_保存为PDF");
  return proposed;
}

// With no Documents folder, the dialog proposed the folder's name as the file's.
TEST_F(ReportTest, APdfIsProposedUnderThePrintsTitleInTheFolderUsedLast) {
  const QString home = folder.filePath("家");
  const QString kept = home + "/工会文件";
  ASSERT_TRUE(QDir().mkpath(kept));
  const QByteArray earlier_home = qgetenv("HOME");
  const QByteArray earlier_config = qgetenv("XDG_CONFIG_HOME");
  // Puts the environment back even when an ASSERT leaves the test early, as later tests run in the
  // same process.
  const auto restore = qScopeGuard([&] {
    qputenv("HOME", earlier_home);
    qputenv("XDG_CONFIG_HOME", earlier_config);
  });
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());

  Report report = OnA4(kList);
  report.SetRows(Entries(3));
  // A title may hold what a file name cannot.
  report.SetTitle("会费缴纳汇总 2026/05");
  const ReportDocument document(report);
  Desktop desktop;
  // Each save opens a new preview, so the folder used last cannot be remembered by the window
  // itself.
  const auto save = [&](const QString& path) {
    PreviewWindow preview(desktop, document, nullptr);
    preview.show();
    return SaveThroughTheDialog(preview, path);
  };
  // Nothing has been saved yet, so the dialog begins in the home folder. The slash of the title
  // would part folders in a path and becomes "_".
  EXPECT_EQ(save(kept + "/五月.pdf"), std::pair(home, QString("会费缴纳汇总 2026_05.pdf")));
  EXPECT_TRUE(QFile::exists(kept + "/五月.pdf"));
  EXPECT_EQ(save(kept + "/六月.pdf").first, kept);

  // A folder that has since gone is no place to begin.
  ASSERT_TRUE(QDir(kept).removeRecursively());
  EXPECT_EQ(save(home + "/七月.pdf").first, home);
  EXPECT_TRUE(QFile::exists(home + "/七月.pdf"));
}

// Bold type is what an officer checks first on a receipt: its title and its amount.
TEST_F(ReportTest, ThePreviewDrawsBoldTypeAsCleanlyAsThePdf) {
  // Bold type in two sizes, with Chinese characters, digits and signs, so that the comparison does
  // not rest on one kind of glyph.
  const Report report = OnA4(R"("header": [
      {"height": 14, "boxes": [{"text": "医院工会收款收据", "size": 16, "bold": true, "align": "center"}]},
      {"height": 10, "boxes": [{"text": "￥1,234.50　壹仟贰佰叁拾肆元伍角", "size": 11, "bold": true}]}])");
  ExpectPreviewInkedAsThePdf(ReportDocument(report));
}

}  // namespace
}  // namespace quorvane
