#include "common/chart_view.h"

#include <QBarSet>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "common/theme.h"

namespace quorvane {
namespace {

constexpr double kMargin = 10;
constexpr double kLine = 22;
constexpr double kTitleRoom = 36;
// Under the title: a line for the unit and the series' name, and one for the figure over the tallest bar.
constexpr double kHeadRoom = kTitleRoom + 32;
constexpr double kPieSize = 0.96;
constexpr int kCentred = Qt::AlignCenter | Qt::TextDontClip;

QFont Sized(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

QFont LabelFont(const QWidget& view) { return Sized(view.font(), view.height() < 600 ? 12 : 15); }

}  // namespace

ChartView::ChartView() {
  setRenderHint(QPainter::Antialiasing);
  setViewportUpdateMode(FullViewportUpdate);
  setBackgroundBrush(Qt::white);
  setMinimumSize(320, 240);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::Fill(ChartContent content) {
  content_ = std::move(content);
  // An axis that is taken out of a chart stays in sight until the event loop comes round.
  const std::unique_ptr<QChart> previous(chart());
  setChart(new QChart);
  chart()->setBackgroundVisible(false);
  chart()->legend()->hide();
  if (content_.kind == ChartKind::kBar) AddBars();
  if (content_.kind == ChartKind::kPie) AddPie();
  if (content_.kind == ChartKind::kLine) AddLine();
  PlacePlot();
}

// A set has one colour, so the bars are stacked from a set for each colour that is zero everywhere else.
void ChartView::AddBars() {
  QMap<QRgb, QList<qreal>> heights;
  for (int index = 0; index < content_.items.size(); ++index) {
    QList<qreal>& of_colour = heights[content_.items[index].colour.rgb()];
    of_colour.resize(index);
    of_colour << content_.items[index].value.ToDouble();
  }
  auto* series = new QStackedBarSeries;
  series->setBarWidth(std::min(0.7, 0.12 * content_.items.size()));
  for (const auto& [colour, values] : heights.asKeyValueRange()) {
    auto* set = new QBarSet({});
    set->append(values);
    set->setBrush(QColor(colour));
    set->setPen(EdgeOf(colour));
    series->append(set);
  }
  AddWithAxes(series, 10);
}

void ChartView::AddPie() {
  auto* series = new QPieSeries;
  series->setPieSize(kPieSize);
  QList<QPieSlice*> slices;
  for (const ChartItem& item : std::as_const(content_.items)) {
    // Only a positive value has a share of the whole. The legend still tells the others.
    if (item.value <= 0) continue;
    slices << new QPieSlice({}, item.value.ToDouble());
    slices.last()->setBrush(item.colour);
    slices.last()->setPen(QPen(EdgeOf(item.colour), 0.5));
  }
  series->append(slices);
  chart()->addSeries(series);
}

void ChartView::AddLine() {
  auto* series = new QLineSeries;
  series->setPen(QPen(kUnionRed, 2));
  for (const ChartItem& item : std::as_const(content_.items))
    series->append(series->count(), item.value.ToDouble());
  AddWithAxes(series, 5);
}

void ChartView::AddWithAxes(QAbstractSeries* series, int divisions) {
  auto* categories = new QValueAxis;
  categories->hide();
  auto* values = new QValueAxis;
  values->setTickCount(divisions + 1);
  values->setLabelFormat("%.12g");
  values->setLabelsFont(Sized(font(), 12));
  values->setTruncateLabels(false);
  chart()->addSeries(series);
  chart()->addAxis(categories, Qt::AlignBottom);
  chart()->addAxis(values, Qt::AlignLeft);
  series->attachAxis(categories);
  series->attachAxis(values);
  categories->setRange(-0.5, std::max<int>(content_.items.size(), 1) - 0.5);
  values->setRange(content_.axis_bottom.ToDouble(), content_.axis_top.ToDouble());
}

void ChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlacePlot();
}

double ChartView::AxisRoom() const {
  const qsizetype digits = std::max(content_.axis_top.Text().size(), content_.axis_bottom.Text().size());
  return 2 * kMargin + 7.0 * std::max<int>(digits + 1, 3);
}

CategoryLabels ChartView::Labels() const {
  return {content_.items, LabelFont(*this), {width() - AxisRoom() - kMargin, height() * 0.28}};
}

SliceLegend ChartView::Legend() const {
  return {content_.items, LabelFont(*this), {width() * 0.62, height() - kTitleRoom - kMargin}};
}

void ChartView::PlacePlot() {
  const double caption_room = content_.category_caption.isEmpty() ? 0 : kLine;
  const QMarginsF around =
      content_.kind == ChartKind::kPie
          ? QMarginsF(kMargin, kTitleRoom, Legend().Width() + 2 * kMargin, kMargin)
          : QMarginsF(AxisRoom(), kHeadRoom, kMargin, Labels().Height() + caption_room + 1.5 * kMargin);
  chart()->setPlotArea(QRectF(rect()) - around);
  // The bars move to the new plot area at once, but the axes and their grid only when the layout runs
  // again, and an active layout does not run by itself: a chart filled before its window took its size
  // would keep the grid of the size it was filled at.
  chart()->layout()->invalidate();
  chart()->layout()->activate();
  viewport()->update();
}

void ChartView::drawForeground(QPainter* painter, const QRectF&) {
  painter->save();
  painter->setPen(palette().color(QPalette::Active, QPalette::Text));
  QFont heading = Sized(font(), LabelFont(*this).pixelSize() + 4);
  heading.setBold(true);
  painter->setFont(heading);
  painter->drawText(QRectF(0, 0, width(), kTitleRoom), kCentred, content_.title);
  painter->setFont(LabelFont(*this));
  if (content_.items.isEmpty()) painter->drawText(chart()->plotArea(), kCentred, "没有数据");
  if (content_.kind == ChartKind::kPie) {
    PaintPieLettering(*painter);
  } else {
    PaintAxisLettering(*painter);
    PaintFigures(*painter);
  }
  painter->restore();
}

void ChartView::PaintAxisLettering(QPainter& painter) const {
  const QRectF plot = chart()->plotArea();
  const QRectF head(0, kTitleRoom - 6, plot.right(), kLine);
  painter.drawText(QRectF(head.topLeft(), QSizeF(plot.left() - 8, kLine)), Qt::AlignRight | Qt::AlignVCenter,
                   content_.unit);
  if (!content_.series_name.isEmpty()) {
    painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter,
                     (content_.kind == ChartKind::kBar ? "■ " : "● ") + content_.series_name);
  }
  Labels().Paint(painter, plot.bottomLeft() + QPointF(0, kMargin / 2));
  painter.drawText(QRectF(plot.left(), height() - kLine - kMargin / 2, plot.width(), kLine), kCentred,
                   content_.category_caption);
}

// The points of the line, and the figure over each bar or point unless it would run into its neighbour's.
void ChartView::PaintFigures(QPainter& painter) const {
  painter.setFont(Sized(font(), LabelFont(*this).pixelSize() - 1));
  const double slot = chart()->plotArea().width() / std::max<int>(content_.items.size(), 1);
  const bool figures_fit = std::ranges::all_of(content_.items, [&](const ChartItem& item) {
    return painter.fontMetrics().horizontalAdvance(item.caption) + 2 <= slot;
  });
  const QPen ink = painter.pen();
  for (int index = 0; index < content_.items.size(); ++index) {
    const ChartItem& item = content_.items[index];
    const bool line = content_.kind == ChartKind::kLine;
    const Decimal top = line ? item.value : std::max(item.value, Decimal());
    const QPointF at = chart()->mapToPosition(QPointF(index, top.ToDouble()));
    if (line) {
      painter.setPen(EdgeOf(item.colour));
      painter.setBrush(item.colour);
      painter.drawEllipse(at, 4, 4);
    }
    painter.setPen(ink);
    if (figures_fit) painter.drawText(QRectF(at - QPointF(0, 12), QSizeF(0, 0)), kCentred, item.caption);
  }
}

// The legend, and the label on every slice that is wide enough for it.
void ChartView::PaintPieLettering(QPainter& painter) const {
  const QRectF plot = chart()->plotArea();
  Legend().Paint(painter, {plot.right() + kMargin, plot.center().y()});

  double whole = 0;
  for (const ChartItem& item : content_.items) whole += std::max(item.value.ToDouble(), 0.0);
  const double radius = std::min(plot.width(), plot.height()) * kPieSize / 2;
  double passed = 0;
  for (const ChartItem& item : content_.items) {
    if (item.value <= 0) continue;
    const double share = item.value.ToDouble() / whole;
    QPainterPath slice(plot.center());
    slice.arcTo(QRectF(plot.center(), QSizeF(0, 0)) + QMarginsF(radius, radius, radius, radius),
                90 - 360 * passed, -360 * share);
    QRectF box(0, 0, painter.fontMetrics().horizontalAdvance(item.label), painter.font().pixelSize());
    box.moveCenter(plot.center() + QLineF::fromPolar(radius * 0.64, 90 - 360 * (passed + share / 2)).p2());
    painter.setPen(qGray(item.colour.rgb()) > 125 || item.colour.green() > 200 ? Qt::black : Qt::white);
    if (slice.contains(box)) painter.drawText(box, kCentred, item.label);
    passed += share;
  }
}

}  // namespace quorvane
