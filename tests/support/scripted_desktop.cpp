#include "support/scripted_desktop.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "support/printers.h"

namespace quorvane {
namespace {

QString SnapshotPath(const QString& name) {
  const QString folder = qEnvironmentVariable("QUORVANE_SNAPSHOTS");
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
  return folder + u'/' + QString(name + u'-' + (running ? running->name() : "")).replace(u'/', u'-');
}

QString OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0) << program;
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PrintOut PrintOut::Of(const PagedDocument& document) {
  const QTemporaryDir folder;
  const QString kept = SnapshotPath("print-" + document.Title());
  const QString path = kept.isEmpty() ? folder.filePath("print.pdf") : kept + ".pdf";
  SavePdf(document, path);
  QStringList pages = OutputOf("pdftotext", {"-layout", path, "-"}).split(u'\f');
  pages.removeLast();
  return {document.Title(), document.PaperSize(), pages,
          static_cast<int>(OutputOf("pdfimages", {"-list", path}).count(" image "))};
}

QString PrintOut::Text() const { return pages.join(QString()).remove(QRegularExpression(R"(\s)")); }

void Snapshot(QWidget& widget, const QString& name) {
  const QString path = SnapshotPath(name.isEmpty() ? widget.objectName() : name);
  if (path.isEmpty()) return;
  QApplication::processEvents();
  widget.grab().save(path + ".png");
}

ScriptedDesktop::~ScriptedDesktop() { RequireAllTaken(); }

void ScriptedDesktop::ExpectMessage(const QString& message) { steps_.push_back({"message " + message}); }

void ScriptedDesktop::ExpectQuestion(const QString& question, bool answer) {
  steps_.push_back({"question " + question, answer});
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

void ScriptedDesktop::ExpectPrint(std::function<void(const PrintOut&)> check) {
  steps_.push_back({.prompt = "print", .check_print = std::move(check)});
}

void ScriptedDesktop::ExpectOpenedFile(std::function<void(const QString&)> check, bool opens) {
  steps_.push_back({.prompt = "opened file", .answer = opens, .check_file = std::move(check)});
}

void ScriptedDesktop::Inform(QWidget*, const QString& message, const QString& detail) {
  last_detail_ = detail;
  Take("message " + message, detail);
}

bool ScriptedDesktop::Confirm(QWidget*, const QString& question) {
  return Take("question " + question).answer;
}

void ScriptedDesktop::ShowModal(QDialog& window) {
  const Step step = Take("window " + window.objectName());
  // What was queued for the time after this window waits until it has closed.
  std::deque<Step> later = std::exchange(steps_, {});
  const auto resume = qScopeGuard([&] {
    RequireAllTaken();
    steps_ = std::move(later);
  });
  window.show();
  if (step.use) step.use(window);
  Snapshot(window);
  if (window.isVisible()) window.reject();
}

bool ScriptedDesktop::OpenFile(const QString& path) {
  const Step step = Take("opened file", path);
  if (step.check_file) step.check_file(path);
  return step.answer;
}

ScriptedDesktop::Step ScriptedDesktop::Take(const QString& prompt, const QString& detail) {
  if (steps_.empty() || steps_.front().prompt != prompt) {
    ADD_FAILURE() << "Unexpected " << prompt << ' ' << detail << "\nExpected "
                  << (steps_.empty() ? "nothing" : steps_.front().prompt);
    return {};
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void ScriptedDesktop::Receive(const QString& prompt, const PagedDocument& document) {
  const Step step = Take(prompt, document.Title());
  if (step.check_print) step.check_print(PrintOut::Of(document));
}

void ScriptedDesktop::RequireAllTaken() {
  for (const Step& step : steps_) ADD_FAILURE() << "Never came: " << step.prompt;
  steps_.clear();
}

}  // namespace quorvane
