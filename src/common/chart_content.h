// What goes into a statistics chart, worked out from a grouped result.
#pragma once

#include <QColor>

#include <array>

#include "platform/database/result.h"

namespace quorvane {

enum class ChartKind { kBar, kPie, kLine };

struct ChartKindNames {
  ChartKind kind;
  const char* control;
  const char* choice;
  const char* title_word;
};

// In the order of ChartKind.
inline constexpr std::array<ChartKindNames, 3> kChartKinds = {{
    {ChartKind::kBar, "柱状图控件1", "柱状图", "柱状图"},
    {ChartKind::kPie, "饼形图控件1", "饼形图", "饼状图"},
    {ChartKind::kLine, "曲线图控件1", "曲线图", "曲线图"},
}};

inline constexpr std::array<QRgb, 28> ChartPalette = {
    0x800000, 0x808000, 0x808080, 0xFF0000, 0x80A080, 0xFFFF00, 0xC06000, 0x0000FF, 0x00FF00, 0x8080FF,
    0x80E000, 0xD8D800, 0x000080, 0x800080, 0x5830E0, 0x9000FF, 0xFFA8FF, 0xFF80C0, 0x00E080, 0x0060C0,
    0xC0C0C0, 0x008080, 0x606060, 0x00FFFF, 0xECECEC, 0xFF00FF, 0x008000, 0xFF8000};

struct ChartRequest {
  ChartKind kind = ChartKind::kBar;
  // Field 0 holds the labels.
  Result result;
  int value_column = 1;
  QString title_prefix;
  QString unit;
  qint64 axis_maximum = 0;
  QString series_name;
  QString pie_word;
  int divisor = 1;
};

// `largest` times `factor`, rounded half up at the place of the leading digit of `largest`, and at least
// `floor`. It may lie below `largest`; the chart then lengthens its axis.
qint64 ChartAxisMaximum(Decimal largest, Decimal factor, qint64 floor);
// The largest value of a field, and at least zero.
Decimal LargestValue(const Result& rows, int field);

struct ChartItem {
  // The figure over a bar or point; for a slice of the pie, "女:合计为：12人".
  QString caption;
  QString label;
  Decimal value;
  QColor colour;
};

struct ChartContent {
  // Draws the colours anew. None comes again until the palette is used up.
  static ChartContent Of(const ChartRequest& request);

  ChartKind kind = ChartKind::kBar;
  QString title;
  QString unit;
  QString series_name;
  QString category_caption;
  // Long enough for every item.
  Decimal axis_bottom;
  Decimal axis_top = 1;
  QList<ChartItem> items;
};

}  // namespace quorvane
