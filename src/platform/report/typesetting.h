// Fitting text into a report's boxes and drawing it, the same on the screen and on paper.
#pragma once

#include <QFont>
#include <QStringList>

#include "platform/report/report_template.h"

class QPainter;

namespace quorvane {

// Lengths are millimetres. Painters are those of a PagedDocument.
inline constexpr double kBoxPadding = 1.0;

struct TextLines {
  QStringList lines;
  QFont font;
  double line_height = 0;

  double Height() const { return static_cast<double>(lines.size()) * line_height; }
};

// No text is ever cut off: it shrinks or wraps. With `most_height` above zero it shrinks until it fits.
TextLines FitText(const QString& text, const BoxStyle& style, double width, double most_height = 0);
void DrawText(QPainter& painter, const TextLines& text, const BoxStyle& style, const QRectF& box);

double RichTextHeight(const RichText& text, const BoxStyle& style, double width);
// Smaller, where the box is too low for it.
void DrawRichText(QPainter& painter, const RichText& text, const BoxStyle& style, const QRectF& box);

// Centred and in proportion. Bytes that are no picture draw nothing.
void DrawPicture(QPainter& painter, const QByteArray& bytes, const QRectF& box);

void DrawGround(QPainter& painter, const BoxStyle& style, const QRectF& box);
void DrawBorder(QPainter& painter, const BoxStyle& style, const QRectF& box);

}  // namespace quorvane
