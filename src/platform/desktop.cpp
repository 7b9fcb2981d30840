#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

#include "platform/report/preview_window.h"

namespace quorvane {
namespace {

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

}  // namespace

void Desktop::Inform(QWidget* parent, const QString& message, const QString& detail) {
  QMessageBox box(detail.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, "提示", message,
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDetailedText(detail);
  box.exec();
}

void Desktop::InformDone(QWidget* parent, const QString& message, const QString& detail) {
  QMessageBox box(QMessageBox::Information, "提示", message, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(detail);
  // The box takes its width from the short message, and would break a path into pieces on four lines.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    constexpr int kWidest = 640;
    const int width = std::min(kWidest, box.fontMetrics().horizontalAdvance(detail) + 100);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
  box.exec();
}

bool Desktop::Confirm(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, "请确认", question, QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Ok;
}

bool Desktop::ConfirmRisk(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Warning, "请确认", question, QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

QString Desktop::ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

QString Desktop::ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix, const QString& proposed_name) {
  QFileDialog dialog(parent, title, DocumentsFolder(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(default_suffix);
  dialog.selectFile(proposed_name);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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

bool Desktop::OpenFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace quorvane
