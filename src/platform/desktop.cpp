#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QUrl>

#include <optional>

#include "platform/report/preview_window.h"

namespace quorvane {
namespace {

// A title may hold a "/" or a character that the file systems of a stick or of another computer refuse.
QString FileNameFrom(QString proposed) {
  for (QChar& letter : proposed) {
    if (letter.category() == QChar::Other_Control || QStringView(u"\\/:*?\"<>|").contains(letter))
      letter = u'_';
  }
  return proposed.trimmed();
}

// A shell script that reads a few small files; it has long finished unless something hangs.
constexpr int kAskingMilliseconds = 10000;
// What xdg-mime says when the file is not there.
constexpr int kNoSuchFile = 2;

// The desktop entry of the program that the desktop's own file opener chooses for the file, or empty where it
// has none; nothing where the desktop cannot be asked.
std::optional<QString> AssociatedProgram(const QString& path) {
  const QString tool = QStandardPaths::findExecutable("xdg-mime");
  if (tool.isEmpty()) return std::nullopt;
  const auto ask = [&](const QStringList& question) -> std::optional<QString> {
    QProcess process;
    process.start(tool, QStringList{"query"} + question);
    if (!process.waitForFinished(kAskingMilliseconds) || process.exitStatus() != QProcess::NormalExit) {
      process.kill();
      process.waitForFinished();
      return std::nullopt;
    }
    if (process.exitCode() == kNoSuchFile) return QString();
    if (process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  };
  const std::optional<QString> type = ask({"filetype", path});
  if (!type || type->isEmpty()) return type;
  // As the opener takes it: "text/plain; charset=utf-8" is text/plain.
  return ask({"default", type->section(u';', 0, 0).trimmed()});
}

// Qt sizes a box for its first text alone and gives the detail a pane of four lines, so an advice under a
// short message, or a path, was broken into a narrow column. The box is made as wide as its longest line,
// within a width that leaves room around it on a small screen, and the detail's pane as tall as its text,
// within a part of the screen's height.
void FitToText(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QRect screen = box.screen()->availableGeometry();
  const int widest_text = std::min(640, screen.width() - 160);
  int widest_line = 0;
  for (const QString& text : {box.text(), box.informativeText(), box.detailedText()}) {
    for (const QString& line : text.split(u'\n'))
      widest_line = std::max(widest_line, box.fontMetrics().horizontalAdvance(line));
  }
  const int width = std::min(widest_text, widest_line) + 100;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                1, grid->columnCount());

  auto* pane = box.findChild<QTextEdit*>();
  if (pane == nullptr) return;
  QTextDocument& document = *pane->document();
  document.setTextWidth(width - 2 * pane->frameWidth() - 30);
  const int height = static_cast<int>(document.size().height()) + 2 * pane->frameWidth() + 8;
  pane->setFixedHeight(std::clamp(height, pane->fontMetrics().lineSpacing() * 3, screen.height() / 3));
}

}  // namespace

void Desktop::Inform(QWidget* parent, const QString& message, const QString& detail) {
  QMessageBox box(detail.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, "提示", message,
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDetailedText(detail);
  FitToText(box);
  box.exec();
}

void Desktop::InformDone(QWidget* parent, const QString& message, const QString& detail) {
  QMessageBox box(QMessageBox::Information, "提示", message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(detail);
  FitToText(box);
  box.exec();
}

bool Desktop::Confirm(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, "请确认", question, QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  FitToText(box);
  return box.exec() == QMessageBox::Ok;
}

bool Desktop::ConfirmRisk(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Warning, "请确认", question, QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  FitToText(box);
  return box.exec() == QMessageBox::Ok;
}

QString Desktop::ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

QString Desktop::ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix, const QString& proposed_name) {
  // The desktop's Documents folder need not exist, and a dialog opened in a missing folder proposes the
  // folder's name as the file's.
  const QString start = QFileInfo(last_save_folder_).isDir() ? last_save_folder_ : QDir::homePath();
  QFileDialog dialog(parent, title, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(default_suffix);
  dialog.selectFile(FileNameFrom(proposed_name));
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  last_save_folder_ = QFileInfo(path).absolutePath();
  return path;
}

QString Desktop::ChooseFolder(QWidget* parent, const QString& title, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, title, start);
}

void Desktop::ShowModal(QDialog& window) { window.exec(); }

void Desktop::Preview(QWidget* parent, const PagedDocument& document) {
  PreviewWindow preview(*this, document, parent);
  ShowModal(preview);
}

void Desktop::Print(QWidget* parent, const PagedDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document.Title());
  printer.setFullPage(true);
  const QPageLayout layout = PageLayoutOf(document);
  printer.setPageSize(layout.pageSize());
  printer.setPageOrientation(layout.orientation());

  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, document.PageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog gives the printer the paper that it uses by default, but the pages are laid out for their own.
  printer.setPageSize(layout.pageSize());
  printer.setPageOrientation(layout.orientation());
  const int last =
      printer.toPage() > 0 ? std::min(printer.toPage(), document.PageCount()) : document.PageCount();
  PaintPages(document, printer, std::clamp(printer.fromPage(), 1, last) - 1, last - 1);
}

bool Desktop::OpenFile(const QString& path) {
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  const std::optional<QString> program = AssociatedProgram(path);
  if (opener.isEmpty() || !program) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  // The opener would start, and so succeed, even where it then finds no program for the file.
  return !program->isEmpty() && QProcess::startDetached(opener, {path});
}

}  // namespace quorvane
