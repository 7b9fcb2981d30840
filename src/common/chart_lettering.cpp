/*
 * Fits a chart's texts into a given room and paints them. Each constructor does the measuring and
 * settles font, size and spacing; Paint then only draws with those results, so another room needs
 * a new object. Labels that cannot stand level turn downwards and may be thinned out, while the
 * legend first shrinks its letters, then shortens labels, and last counts what is left over.
 */
#include "common/chart_lettering.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace quorvane {
namespace {

constexpr int kSmallestLetters = 10;
constexpr double kSwatchRoom = 14;
constexpr double kGap = 6;

double Widest(const QList<ChartItem>& items, QString ChartItem::*text, const QFont& font) {
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const ChartItem& item : items) widest = std::max(widest, metrics.horizontalAdvance(item.*text));
  return std::ceil(widest);
}

// Labels mostly differ at their ends, as the months of a year and the branches of a union do.
QString Shortened(const QString& text, const QFont& font, double width) {
  return QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, width + 1);
}

}  // namespace

CategoryLabels::CategoryLabels(const QList<ChartItem>& items, QFont font, QSizeF room)
    : items_(items),
      font_(std::move(font)),
      slot_(room.width() / std::max<int>(items.size(), 1)),
      height_(QFontMetricsF(font_).height()) {
  level_ = Widest(items, &ChartItem::label, font_) + kGap <= slot_;
  if (level_) return;
  // 60 items in 300 pixels have slots of 5, so every second one is labelled, in letters of 10
  // pixels. The lower bound on the slot keeps the division valid when there is no width. The font
  // must come with a pixel size of at least 10, or the clamp below has crossed bounds.
  stride_ = qCeil(kSmallestLetters / std::max(slot_, 0.01));
  font_.setPixelSize(std::clamp(qFloor(slot_ * stride_), kSmallestLetters, font_.pixelSize()));
  height_ = std::min(Widest(items, &ChartItem::label, font_), room.height());
}

void CategoryLabels::Paint(QPainter& painter, QPointF top_left) const {
  for (int index = 0; index < items_.size(); index += stride_) {
    painter.save();
    painter.setFont(font_);
    painter.translate(top_left + QPointF((index + 0.5) * slot_, 0));
    if (level_) {
      painter.drawText(QRectF(-slot_ / 2, 0, slot_, height_), Qt::AlignCenter, items_[index].label);
    } else {
      PaintDownwards(painter, Shortened(items_[index].label, font_, height_));
    }
    painter.restore();
  }
}

// As in vertical print, Chinese characters stand upright and everything else lies on its side.
void CategoryLabels::PaintDownwards(QPainter& painter, const QString& label) const {
  const QFontMetricsF metrics(font_);
  for (const char32_t code : label.toUcs4()) {
    const QString letter = QString::fromUcs4(&code, 1);
    const double advance = metrics.horizontalAdvance(letter);
    painter.save();
    // The origin moves to the letter's middle first, so that a turned letter rotates about its own
    // centre. The restore undoes the turn before the step to the next letter, which must go
    // straight down.
    painter.translate(0, advance / 2);
    if (QChar::script(code) != QChar::Script_Han) painter.rotate(90);
    painter.drawText(QRectF(), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, letter);
    painter.restore();
    painter.translate(0, advance);
  }
}

SliceLegend::SliceLegend(const QList<ChartItem>& items, QFont font, QSizeF room)
    : items_(items), font_(std::move(font)) {
  // Rows and columns stay zero, so the width is zero and Paint never reaches its division by
  // rows_.
  if (items.isEmpty()) return;
  const int count = static_cast<int>(items.size());
  int most_rows = 1;
  // Smaller letters give more rows and so fewer columns: 20 items in a height of 100 need 4
  // columns of 6 rows at 12 pixels, but 3 of 8 at 10.
  for (int size = std::max(font_.pixelSize(), kSmallestLetters); size >= kSmallestLetters; --size) {
    font_.setPixelSize(size);
    most_rows = std::max(1, qFloor(room.height() / (size * 1.25)));
    columns_ = (count + most_rows - 1) / most_rows;
    column_width_ = std::min(Widest(items, &ChartItem::caption, font_) + kSwatchRoom + kGap, room.width());
    if (Width() <= room.width()) break;
  }
  if (Width() > room.width()) {
    // A long label may be shortened to eight letters, a figure never.
    const double spare = Widest(items, &ChartItem::label, font_) - 8 * kSmallestLetters;
    // With columns of 200 and a widest label of 130, 50 can be spared, leaving 150; a room of 480
    // then takes 3 columns of 160.
    const double narrowest = column_width_ - std::max(spare, 0.0);
    columns_ = std::clamp(qFloor(room.width() / narrowest), 1, columns_);
    column_width_ = room.width() / columns_;
  }
  rows_ = std::min(most_rows, (count + columns_ - 1) / columns_);
  row_height_ = std::min(room.height() / rows_, font_.pixelSize() * 1.8);
}

void SliceLegend::Paint(QPainter& painter, QPointF left_middle) const {
  painter.save();
  painter.setFont(font_);
  const QPen ink = painter.pen();
  const int places = rows_ * columns_;
  for (int index = 0; index < std::min<qsizetype>(places, items_.size()); ++index) {
    const int column = index / rows_;
    const QPointF at =
        left_middle + QPointF(column * column_width_, (index % rows_ - rows_ / 2.0) * row_height_);
    const QRectF line(at + QPointF(kSwatchRoom, 0), QSizeF(column_width_ - kSwatchRoom - kGap, row_height_));
    const ChartItem& item = items_[index];
    QString text = QString("另有 %1 项").arg(items_.size() - index);
    // The last place shows an item only if it is the last item. With 10 places for 14 items, it
    // reads 5 more, counting the one it displaces.
    if (index < places - 1 || items_.size() == places) {
      painter.setPen(EdgeOf(item.colour));
      painter.setBrush(item.colour);
      painter.drawRect(QRectF(at.x(), line.center().y() - 4.5, 9, 9));
      // Relies on the caption beginning with the label, as a pie's captions do; the rest is the
      // figure, which keeps its full width.
      const QString figure = item.caption.mid(item.label.size());
      const double figure_width = QFontMetricsF(font_).horizontalAdvance(figure);
      text = Shortened(item.label, font_, line.width() - figure_width) + figure;
    }
    painter.setPen(ink);
    painter.drawText(line, Qt::AlignVCenter | Qt::TextDontClip, text);
  }
  painter.restore();
}

}  // namespace quorvane
