#include "common/chart_content.h"

#include <QRandomGenerator>

#include <algorithm>

namespace quorvane {
namespace {

// 1000 for 1234.5, and 1 for anything below ten.
qint64 LeadingPlace(Decimal number) {
  qint64 place = 1;
  while (number.WholePart() / place >= 10) place *= 10;
  return place;
}

// The next round figure that is not below `number`: 1500 for 1234.
Decimal RoundedUp(Decimal number) {
  const qint64 step = (Decimal(LeadingPlace(number)) / (number < 10 ? 1 : 2)).Millionths();
  return Decimal::FromMillionths((number.Millionths() + step - 1) / step * step);
}

QList<QRgb> DrawColours(int count) {
  QList<QRgb> colours;
  while (colours.size() < count) {
    QList<QRgb> round(ChartPalette.begin(), ChartPalette.end());
    std::shuffle(round.begin(), round.end(), *QRandomGenerator::global());
    // Neighbours of one colour would look like one slice.
    if (!colours.isEmpty() && colours.last() == round.first()) std::swap(round.first(), round.last());
    colours += round;
  }
  return colours;
}

}  // namespace

qint64 ChartAxisMaximum(Decimal largest, Decimal factor, qint64 floor) {
  const qint64 place = LeadingPlace(largest);
  return std::max(floor, (largest * factor + Decimal(place) / 2).WholePart() / place * place);
}

Decimal LargestValue(const Result& rows, int field) {
  Decimal largest;
  for (int row = 0; row < rows.RowCount(); ++row) largest = std::max(largest, rows.At(row, field).Number());
  return largest;
}

ChartContent ChartContent::Of(const ChartRequest& request) {
  ChartContent content{
      .kind = request.kind,
      .title = request.title_prefix + kChartKinds[static_cast<size_t>(request.kind)].title_word,
      .unit = request.unit,
      .series_name = request.series_name,
      .category_caption = request.kind == ChartKind::kLine ? "月份" : "",
      .axis_top = std::max<qint64>(request.axis_maximum, 1)};
  const QList<QRgb> colours = DrawColours(request.result.RowCount());
  for (int row = 0; row < request.result.RowCount(); ++row) {
    const QString label = request.result.At(row, 0).Text().simplified();
    const bool money = request.result.Fields()[request.value_column].type == FieldType::kMoney;
    // A bar stands for the amount that the list beside it shows, which is to the fen.
    Decimal value = request.result.At(row, request.value_column).Number();
    value = (money ? value.Rounded(2) : value) / request.divisor;
    // Four places keep an amount in 万元 right to the yuan.
    const QString figure = money && request.divisor == 1 ? value.FixedText(2) : value.Rounded(4).Text();
    const QString caption = request.kind == ChartKind::kPie
                                ? label + ":" + request.pie_word + "合计为：" + figure + request.unit
                                : figure;
    content.items << ChartItem{caption, label, value, QColor(colours[row])};
    if (value > content.axis_top) content.axis_top = RoundedUp(value);
    if (value < content.axis_bottom) content.axis_bottom = -RoundedUp(-value);
  }
  return content;
}

}  // namespace quorvane
