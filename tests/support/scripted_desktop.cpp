/*
 * Plays the user from a queue of steps. The Expect functions append steps, and a call from the
 * program takes the front one if its prompt, the kind and the text in one string, is the same. The
 * step then supplies the answer, the path or the check to run. A document to be checked as a
 * print-out is saved as a PDF and read back through pdftotext, pdfimages and pdftohtml. Steps
 * still queued when a modal window closes or the desktop is destroyed fail the test.
 */
#include "support/scripted_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "support/printers.h"

namespace quorvane {
namespace {

// An empty result means that nothing is kept, because no folder is set or it cannot be made.
// Slashes become dashes, since a parameterised test has them in its name: "Works/0" would
// otherwise point into a subfolder.
QString SnapshotPath(const QString& name) {
  const QString folder = qEnvironmentVariable("QUORVANE_SNAPSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
  return folder + u'/' + QString(name + u'-' + (running ? running->name() : "")).replace(u'/', u'-');
}

QString OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot be started fails here too, as waitForFinished() then returns false. The
  // test goes on with whatever output there is.
  EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0) << program;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the lines of text and the pictures with their places, as the PDF's own converter to XML finds them.
void ReadPlaces(const QString& pdf, const QString& scratch, PrintOut& print) {
  QXmlStreamReader xml(OutputOf("pdftohtml", {"-xml", "-stdout", "-q", pdf, scratch}));
  int page = 0;
  // atEnd() also turns true on malformed XML, so the loop ends with what was read until then.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes at = xml.attributes();
    const auto place = [&] {
      return QRectF(at.value("left").toDouble(), at.value("top").toDouble(), at.value("width").toDouble(),
                    at.value("height").toDouble());
    };
    if (xml.name() == u"page") {
      // The XML counts pages from 1, Placed from 0, so that a page number is also an index into
      // `pages`.
      page = at.value("number").toInt() - 1;
      print.page_extent = place().size();
    } else if (xml.name() == u"image") {
      print.placed_pictures.append({page, place(), {}});
    } else if (xml.name() == u"text") {
      // Taken before the text, because readElementText() moves the reader on. Including child
      // elements keeps words that stand in bold or italic tags.
      const QRectF line = place();
      print.placed_texts.append({page, line, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
  }
}

}  // namespace

// The lists come in the order of placed_pictures, with an empty one for a picture that no text
// touches. Rectangles that merely share an edge do not intersect.
QList<QStringList> PrintOut::TextsUnderPictures() const {
  QList<QStringList> under;
  for (const Placed& picture : placed_pictures) {
    QStringList texts;
    for (const Placed& text : placed_texts) {
      if (text.page == picture.page && text.place.intersects(picture.place)) texts << text.text;
    }
    under << texts;
  }
  return under;
}

PrintOut PrintOut::Of(const PagedDocument& document) {
  const QTemporaryDir folder;
  QString kept = SnapshotPath("print-" + document.Title());
  // A test that prints one document in several forms keeps each of them.
  for (int copy = 2; !kept.isEmpty() && QFile::exists(kept + ".pdf"); ++copy)
    kept = SnapshotPath(QString("print-%1-%2").arg(document.Title()).arg(copy));
  // The temporary folder goes when this function returns, so everything wanted from the PDF is
  // read before that.
  const QString path = kept.isEmpty() ? folder.filePath("print.pdf") : kept + ".pdf";
  SavePdf(document, path);
  QStringList pages = OutputOf("pdftotext", {"-layout", path, "-"}).split(u'\f');
  // pdftotext ends each page with a form feed, so three pages split into four pieces, the last of
  // them empty.
  pages.removeLast();
  PrintOut print{document.Title(), document.PaperSize(), pages,
                 // A picture with a clear ground also lists its mask.
                 static_cast<int>(OutputOf("pdfimages", {"-list", path})
                                      .count(QRegularExpression(R"(^\s*\d+\s+\d+\s+image\s)",
                                                                QRegularExpression::MultilineOption)))};
  ReadPlaces(path, folder.filePath("placed"), print);
  return print;
}

QString PrintOut::Text() const { return pages.join(QString()).remove(QRegularExpression(R"(\s)")); }

void Snapshot(QWidget& widget, const QString& name) {
  const QString path = SnapshotPath(name.isEmpty() ? widget.objectName() : name);
  if (path.isEmpty()) return;
  // Pending layout work is done first, so that the picture shows the widget settled.
  QApplication::processEvents();
  widget.grab().save(path + ".png");
}

ScriptedDesktop::~ScriptedDesktop() { RequireAllTaken(); }

void ScriptedDesktop::ExpectMessage(const QString& message) { steps_.push_back({"message " + message}); }

void ScriptedDesktop::ExpectQuestion(const QString& question, bool answer) {
  steps_.push_back({"question " + question, answer});
}

// The kind is part of the prompt, so a question asked through Confirm() does not satisfy a step
// queued here, even with the same words.
void ScriptedDesktop::ExpectRiskyQuestion(const QString& question, bool answer) {
  steps_.push_back({"risky question " + question, answer});
}

void ScriptedDesktop::ExpectFileDialog(const QString& path) {
  steps_.push_back({.prompt = "file dialog", .path = path});
}

void ScriptedDesktop::ExpectWindow(const QString& name, std::function<void(QDialog&)> use) {
  steps_.push_back({.prompt = "window " + name, .use = std::move(use)});
}

void ScriptedDesktop::ExpectPreview(std::function<void(const PrintOut&)> check) {
  steps_.push_back({.prompt = "preview", .check_print = std::move(check)});
}

// Shares its prompt with ExpectPreview(), but leaves check_print empty, so Receive() passes the
// document on without making a PDF.
void ScriptedDesktop::ExpectPreviewOf(std::function<void(const PagedDocument&)> check) {
  steps_.push_back({.prompt = "preview", .check_document = std::move(check)});
}

void ScriptedDesktop::ExpectPrint(std::function<void(const PrintOut&)> check) {
  steps_.push_back({.prompt = "print", .check_print = std::move(check)});
}

void ScriptedDesktop::ExpectOpenedFile(std::function<void(const QString&)> check, bool opens) {
  steps_.push_back({.prompt = "opened file", .answer = opens, .check_file = std::move(check)});
}

void ScriptedDesktop::ExpectFileOpenedByTheDesktop() {
  steps_.push_back({.prompt = "opened file", .by_the_desktop = true});
}

// The detail takes no part in the matching. It is kept before Take(), so LastDetail() is right
// even for an unexpected message.
void ScriptedDesktop::Inform(QWidget*, const QString& message, const QString& detail) {
  last_detail_ = detail;
  last_detail_shown_ = false;
  Take("message " + message, detail);
}

// A success's detail is read by LastDetail(), like a failure's.
void ScriptedDesktop::InformDone(QWidget* parent, const QString& message, const QString& detail) {
  Inform(parent, message, detail);
  // Must follow Inform(), which clears it.
  last_detail_shown_ = true;
}

bool ScriptedDesktop::Confirm(QWidget*, const QString& question) {
  return Take("question " + question).answer;
}

bool ScriptedDesktop::ConfirmRisk(QWidget*, const QString& question) {
  return Take("risky question " + question).answer;
}

void ScriptedDesktop::ShowModal(QDialog& window) {
  const Step step = Take("window " + window.objectName());
  // What was queued for the time after this window waits until it has closed.
  std::deque<Step> later = std::exchange(steps_, {});
  // A guard, so that the outer steps come back even if `use` throws. Steps left from inside the
  // window are reported first, since the assignment would drop them unseen. It runs after the
  // reject() below, so prompts raised by closing still belong to this window.
  const auto resume = qScopeGuard([&] {
    RequireAllTaken();
    steps_ = std::move(later);
  });
  window.show();
  if (step.use) step.use(window);
  Snapshot(window);
  if (window.isVisible()) window.reject();
}

// From "表格 (*.xls *.xlsx);;全部 (*)" the first section is "表格 (*.xls *.xlsx)", the part after its
// last bracket "*.xls *.xlsx)", and without the final character the two patterns remain. A dialog
// with a filter must have come before, as there has to be a character to cut.
bool ScriptedDesktop::FirstFilterShows(const QString& file_name) const {
  // "名称 (*.a *.b);;…", as the file dialogs take it.
  const QString patterns = last_filter_.section(";;", 0, 0).section(u'(', -1).chopped(1);
  return QDir::match(patterns.split(u' ', Qt::SkipEmptyParts), file_name);
}

bool ScriptedDesktop::OpenFile(const QString& path) {
  const Step step = Take("opened file", path);
  // To be looked at in the program that the officer opens it with.
  const QFileInfo file(path);
  if (const QString kept = SnapshotPath("opened-" + file.completeBaseName()); !kept.isEmpty()) {
    // QFile::copy() does not overwrite, so the copy of an earlier run has to go first.
    QFile::remove(kept + u'.' + file.suffix());
    QFile::copy(path, kept + u'.' + file.suffix());
  }
  if (step.by_the_desktop) return Desktop::OpenFile(path);
  if (step.check_file) step.check_file(path);
  return step.answer;
}

// On a mismatch the queued step stays where it is, and the caller gets an empty one: answer false,
// no path, no callbacks. The program then goes on as if the user had cancelled.
ScriptedDesktop::Step ScriptedDesktop::Take(const QString& prompt, const QString& detail) {
  if (steps_.empty() || steps_.front().prompt != prompt) {
    ADD_FAILURE() << "Unexpected " << prompt << ' ' << detail << "\nExpected "
                  << (steps_.empty() ? "nothing" : steps_.front().prompt);
    return {};
  }
  // Moved out before the pop, so that the caller owns the step while its callbacks change the
  // queue.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void ScriptedDesktop::Receive(const QString& prompt, const PagedDocument& document) {
  const Step step = Take(prompt, document.Title());
  if (step.check_print) step.check_print(PrintOut::Of(document));
  if (step.check_document) step.check_document(document);
}

void ScriptedDesktop::RequireAllTaken() {
  for (const Step& step : steps_) ADD_FAILURE() << "Never came: " << step.prompt;
  // Cleared so that the destructor does not report the same steps again.
  steps_.clear();
}

}  // namespace quorvane
