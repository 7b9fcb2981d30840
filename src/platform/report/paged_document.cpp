/*
 * Paints a document's pages onto a printer or into a PDF, and works out the page layout that the
 * device needs.
 */
#include "platform/report/paged_document.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "platform/failure.h"
#include "platform/files.h"

namespace quorvane {

QPageLayout PageLayoutOf(const PagedDocument& document) {
  // A standard sheet lies on its side; a form of its own size is fed as it is read.
  const QSizeF size = document.PaperSize();
  const QPageSize turned(size.transposed(), QPageSize::Millimeter);
  // A sheet of 297 x 210 turns into 210 x 297, which is A4, so it becomes A4 landscape; a wide
  // size that matches neither stays portrait.
  if (size.width() > size.height() && (turned.id() == QPageSize::A4 || turned.id() == QPageSize::A3)) {
    return {turned, QPageLayout::Landscape, {}};
  }
  return {QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait, {}};
}

void PaintPages(const PagedDocument& document, QPagedPaintDevice& device, int first, int last) {
  const QSizeF paper = document.PaperSize();
  const QSizeF available = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
  // Pages shrink to fit but are never enlarged: 210 x 297 on paper of 148 x 210 gives about 0.705.
  const double fit = std::min({1.0, available.width() / paper.width(), available.height() / paper.height()});
  const double scale = fit * device.logicalDpiX() / 25.4 / kUnitsPerMillimetre;

  QPainter painter;
  if (!painter.begin(&device)) throw Failure("打印失败！", "无法开始打印。");
  for (int page = first; page <= last; ++page) {
    // The painter begins on a fresh page, so only the later ones are asked for.
    if (page > first && !device.newPage()) throw Failure("打印失败！", "无法开始新的一页。");
    painter.save();
    painter.scale(scale, scale);
    document.PaintPage(painter, page);
    painter.restore();
  }
  if (!painter.end()) throw Failure("打印失败！", "打印任务未能完成。");
}

void SavePdf(const PagedDocument& document, const QString& path) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setTitle(document.Title());
  writer.setCreator("Quorvane");
  writer.setPageLayout(PageLayoutOf(document));
  PaintPages(document, writer, 0, document.PageCount() - 1);
  // The pages were painted in memory, so a failure there leaves the file at the path untouched.
  ReplaceFile(path, pdf.data());
}

}  // namespace quorvane
