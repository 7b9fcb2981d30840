// Anything that can be drawn page by page, and its way onto paper and into a PDF.
#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace quorvane {

// Pages are drawn in units of a tenth of a millimetre, from the top left corner of the paper.
inline constexpr int kUnitsPerMillimetre = 10;

class PagedDocument {
 public:
  virtual ~PagedDocument() = default;

  virtual QString Title() const = 0;
  // Width and height in millimetres, as the page is read.
  virtual QSizeF PaperSize() const = 0;
  virtual int PageCount() const = 0;
  virtual void PaintPage(QPainter& painter, int page) const = 0;
};

QPageLayout PageLayoutOf(const PagedDocument& document);

// Draws the pages `first` to `last`, counted from 0, made smaller where the device's paper is.
void PaintPages(const PagedDocument& document, QPagedPaintDevice& device, int first, int last);

// With embedded fonts and selectable text. The file appears whole or not at all.
void SavePdf(const PagedDocument& document, const QString& path);

}  // namespace quorvane
