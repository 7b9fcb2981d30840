// One chart control: bars, a pie or a line.
#pragma once

#include <QChartView>

#include "common/chart_lettering.h"

namespace quorvane {

class ChartView : public QChartView {
 public:
  ChartView();

  void Fill(ChartContent content);
  const ChartContent& Content() const { return content_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& exposed) override;

 private:
  void AddBars();
  void AddPie();
  void AddLine();
  void AddWithAxes(QAbstractSeries* series, int divisions);

  // Leaves the room around the plot that the lettering needs.
  void PlacePlot();
  CategoryLabels Labels() const;
  SliceLegend Legend() const;
  double AxisRoom() const;
  void PaintAxisLettering(QPainter& painter) const;
  void PaintFigures(QPainter& painter) const;
  void PaintPieLettering(QPainter& painter) const;

  ChartContent content_;
};

}  // namespace quorvane
