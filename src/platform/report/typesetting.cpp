#include "platform/report/typesetting.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/picture.h"
#include "platform/report/paged_document.h"

namespace quorvane {
namespace {

constexpr double kUnit = kUnitsPerMillimetre;
constexpr double kUnitsPerPoint = kUnit * 25.4 / 72;
constexpr double kLineSpacing = 1.35;
// How far a single line shrinks before it wraps after all, and the smallest type of all.
constexpr double kLeastSingleLine = 0.72;
constexpr int kLeastPixels = 8;

QRectF InUnits(const QRectF& box) { return {box.topLeft() * kUnit, box.size() * kUnit}; }

// Sized in drawing units and unhinted, so that no device's resolution changes where a line breaks.
QFont FontOf(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPixelSize(std::max(kLeastPixels, qRound(points * kUnitsPerPoint)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

TextLines Lines(QStringList lines, const QFont& font) {
  return {std::move(lines), font, font.pixelSize() * kLineSpacing / kUnit};
}

TextLines Wrapped(const QString& text, const QFont& font, double room) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  QStringList lines;
  for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(room);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return Lines(lines, font);
}

// The share of the spare room that lies before the content.
double Lead(Qt::Alignment align) {
  if (align.testAnyFlags(Qt::AlignHCenter | Qt::AlignVCenter)) return 0.5;
  return align.testAnyFlags(Qt::AlignRight | Qt::AlignBottom) ? 1 : 0;
}

QTextBlockFormat BlockFormat(const ParagraphStyle& style) {
  QTextBlockFormat format;
  format.setAlignment(style.align);
  format.setTextIndent(style.first_indent * kUnitsPerPoint);
  format.setLeftMargin(style.left_indent * kUnitsPerPoint);
  format.setRightMargin(style.right_indent * kUnitsPerPoint);
  format.setTopMargin(style.space_before * kUnitsPerPoint);
  format.setBottomMargin(style.space_after * kUnitsPerPoint);
  if (style.least_line_height > 0) {
    format.setLineHeight(style.least_line_height * kUnitsPerPoint, QTextBlockFormat::MinimumHeight);
  } else {
    format.setLineHeight(style.line_factor * 100, QTextBlockFormat::ProportionalHeight);
  }
  return format;
}

// With `bold_apart`, bold type is composed in its place but left clear, to be drawn as its outline.
std::unique_ptr<QTextDocument> Composed(const RichText& text, const BoxStyle& style, double width,
                                        bool bold_apart = false) {
  auto document = std::make_unique<QTextDocument>();
  document->setUseDesignMetrics(true);
  document->setDocumentMargin(kBoxPadding * kUnit);
  QTextCursor cursor(document.get());
  for (const RichParagraph& paragraph : text) {
    if (&paragraph != &text.first()) cursor.insertBlock();
    cursor.setBlockFormat(BlockFormat(paragraph.style));
    for (const RichRun& run : paragraph.runs) {
      QFont font = FontOf(style.font, run.style.size, run.style.bold);
      font.setItalic(run.style.italic);
      font.setUnderline(run.style.underline);
      QTextCharFormat format;
      format.setFont(font);
      format.setForeground(bold_apart && run.style.bold ? QColor(Qt::transparent) : style.colour);
      format.setUnderlineColor(style.colour);
      cursor.setBlockCharFormat(format);
      cursor.insertText(QString(run.text).remove(u'\r').replace(u'\n', QChar::LineSeparator), format);
    }
  }
  document->setTextWidth(width * kUnit);
  return document;
}

// See DrawText: the outlines of the glyphs where the document has set them, made bold in proportion.
void FillBoldOutlines(QPainter& painter, const QTextDocument& document, const QColor& colour) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QPointF origin = block.layout()->position();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (!fragment.fragment().charFormat().font().bold()) continue;
      for (const QGlyphRun& run : fragment.fragment().glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QPainterPath outline;
        for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph)
          outline.addPath(run.rawFont().pathForGlyph(glyphs[glyph]).translated(origin + positions[glyph]));
        painter.fillPath(outline, colour);
      }
    }
  }
}

bool DrawsOnTheScreen(const QPainter& painter) {
  return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

}  // namespace

TextLines FitText(const QString& text, const BoxStyle& style, double width, double most_height) {
  QFont font = FontOf(style.font, style.size, style.bold);
  if (text.isEmpty()) return Lines({}, font);
  const double room = std::max(width - 2 * kBoxPadding, 1.0) * kUnit;
  std::optional<TextLines> fitted;
  if (!text.contains(u'\n')) {
    // No character is wider than it is high, so a short text needs no measuring.
    const bool short_text = static_cast<double>(text.size()) * font.pixelSize() <= room;
    const double share = short_text ? 1 : room / QFontMetricsF(font).horizontalAdvance(text);
    if (share >= 1) fitted = Lines({text}, font);
    if (!fitted && !style.wrap) {
      font.setPixelSize(
          std::max(kLeastPixels, static_cast<int>(font.pixelSize() * std::max(share, kLeastSingleLine))));
      if (share >= kLeastSingleLine) fitted = Lines({text}, font);
    }
  }
  if (!fitted) fitted = Wrapped(text, font, room);
  // A single line, too, where its box is lower than the line.
  while (most_height > 0 && fitted->Height() > most_height && font.pixelSize() > kLeastPixels) {
    font.setPixelSize(font.pixelSize() * 9 / 10);
    fitted = Wrapped(text, font, room);
  }
  return *fitted;
}

void DrawText(QPainter& painter, const TextLines& text, const BoxStyle& style, const QRectF& box) {
  if (text.lines.isEmpty()) return;
  const QRectF room = InUnits(box.adjusted(kBoxPadding, kBoxPadding / 2, -kBoxPadding, -kBoxPadding / 2));
  const QFontMetricsF metrics(text.font);
  const double line_height = text.line_height * kUnit;
  double baseline = room.top() + (room.height() - text.Height() * kUnit) * Lead(style.vertical_align) +
                    (line_height + metrics.ascent() - metrics.descent()) / 2;
  painter.setFont(text.font);
  painter.setPen(style.colour);
  // Type without a bold face of its own is made bold by the font renderer, which on the screen measures the
  // stroke by the size in drawing units before the page is scaled down to a few pixels to the millimetre,
  // and so draws blots. Its outline is made bold in proportion and scales whole, as the PDF's does; on paper
  // and in a PDF the type stays text.
  const bool as_outline = text.font.bold() && DrawsOnTheScreen(painter);
  for (const QString& line : text.lines) {
    const double spare = Lead(style.align) > 0 ? room.width() - metrics.horizontalAdvance(line) : 0;
    const QPointF start(room.left() + spare * Lead(style.align), baseline);
    if (as_outline) {
      QPainterPath outline;
      outline.addText(start, text.font, line);
      painter.fillPath(outline, style.colour);
    } else {
      painter.drawText(start, line);
    }
    baseline += line_height;
  }
}

double RichTextHeight(const RichText& text, const BoxStyle& style, double width) {
  return Composed(text, style, width)->size().height() / kUnit;
}

void DrawRichText(QPainter& painter, const RichText& text, const BoxStyle& style, const QRectF& box) {
  const bool bold_apart = DrawsOnTheScreen(painter);
  const std::unique_ptr<QTextDocument> document = Composed(text, style, box.width(), bold_apart);
  const double scale = std::clamp(box.height() * kUnit / document->size().height(), 0.05, 1.0);
  painter.save();
  painter.translate(InUnits(box).topLeft() + QPointF(box.width() * kUnit * (1 - scale) / 2, 0));
  painter.scale(scale, scale);
  document->drawContents(&painter);
  if (bold_apart) FillBoldOutlines(painter, *document, style.colour);
  painter.restore();
}

void DrawPicture(QPainter& painter, const QByteArray& bytes, const QRectF& box) {
  QImage picture = DecodedPicture(bytes);
  if (picture.isNull()) return;

  QRectF place({}, QSizeF(picture.size()).scaled(InUnits(box).size(), Qt::KeepAspectRatio));
  place.moveCenter(InUnits(box).center());
  // About 400 dots to the inch are all that a printer shows of a camera's megapixels.
  const int enough = std::max(1, qRound(place.width() * 1.6));
  if (picture.width() > enough) picture = picture.scaledToWidth(enough, Qt::SmoothTransformation);
  painter.drawImage(place, picture);
}

void DrawGround(QPainter& painter, const BoxStyle& style, const QRectF& box) {
  if (style.fill.isValid()) painter.fillRect(InUnits(box), style.fill);
}

void DrawBorder(QPainter& painter, const BoxStyle& style, const QRectF& box) {
  if (!style.border) return;
  const QRectF frame = InUnits(box);
  QPen pen(style.colour, 0.18 * kUnit);
  if (style.dashed) pen.setDashPattern({8, 6});
  painter.setPen(pen);
  if (style.border & Qt::TopEdge) painter.drawLine(frame.topLeft(), frame.topRight());
  if (style.border & Qt::BottomEdge) painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  if (style.border & Qt::LeftEdge) painter.drawLine(frame.topLeft(), frame.bottomLeft());
  if (style.border & Qt::RightEdge) painter.drawLine(frame.topRight(), frame.bottomRight());
}

}  // namespace quorvane
