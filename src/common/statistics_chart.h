// The chart of a statistics window, and the choice of its kind.
#pragma once

#include <QButtonGroup>
#include <QImage>
#include <QStackedWidget>

#include "common/chart_content.h"

namespace quorvane {

// The bar, pie and line controls, of which one is visible. Mouse events and menu requests come to this
// widget.
class StatisticsChart : public QStackedWidget {
 public:
  explicit StatisticsChart(const QString& name = "统计图");

  void FillStatisticsChart(const ChartRequest& request);

  // Of the visible control.
  const ChartContent& Content() const;
  // The visible chart in the same colours, laid out anew for that size.
  QImage ChartPicture(QSize size = {1024, 768}) const;
};

// The radio buttons 单选框_柱状图, 单选框_饼形图 and 单选框_曲线图, with the first selected.
class ChartKindButtons : public QWidget {
  Q_OBJECT

 public:
  ChartKindButtons();

  ChartKind Kind() const { return static_cast<ChartKind>(buttons_.checkedId()); }

 Q_SIGNALS:
  // Also for the button that was selected already.
  void Clicked();

 private:
  QButtonGroup buttons_;
};

// For a combo: the captions in the order of ChartKind.
QStringList ChartKindChoices();

}  // namespace quorvane
