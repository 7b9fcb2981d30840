// The labels and the legend of a chart, fitted to the room there is.
//
// Qt Charts reads its labels as markup, merges equal ones and drops those that touch, so we letter ourselves.
#pragma once

#include <QFont>
#include <QRectF>

#include "common/chart_content.h"

class QPainter;

namespace quorvane {

// The labels under the bars or points: level where they fit, and else in columns read downwards.
class CategoryLabels {
 public:
  CategoryLabels(const QList<ChartItem>& items, QFont font, QSizeF room);

  double Height() const { return height_; }
  void Paint(QPainter& painter, QPointF top_left) const;

 private:
  void PaintDownwards(QPainter& painter, const QString& label) const;

  QList<ChartItem> items_;
  QFont font_;
  double slot_;
  double height_;
  bool level_ = false;
  // Where even the smallest legible letters would touch, only every so many items are labelled.
  int stride_ = 1;
};

// The captions of a pie's slices in columns. What finds no room is counted in the last line.
class SliceLegend {
 public:
  SliceLegend(const QList<ChartItem>& items, QFont font, QSizeF room);

  double Width() const { return columns_ * column_width_; }
  void Paint(QPainter& painter, QPointF left_middle) const;

 private:
  QList<ChartItem> items_;
  QFont font_;
  int rows_ = 0;
  int columns_ = 0;
  double row_height_ = 0;
  double column_width_ = 0;
};

// A darker edge keeps the palest colours in sight on white.
inline QColor EdgeOf(const QColor& colour) { return colour.darker(135); }

}  // namespace quorvane
