/*
 * Keeps one ChartView for each entry of kChartKinds and shows the one that the request's kind
 * selects. A request fills that page alone, and Content() and ChartPicture() read from the page
 * now visible.
 */
#include "common/statistics_chart.h"

#include <QRadioButton>

#include "common/chart_view.h"
#include "common/layout.h"

namespace quorvane {

StatisticsChart::StatisticsChart(const QString& name) {
  setObjectName(name);
  // The pages are later selected by the number of their ChartKind, so kChartKinds must list the
  // kinds in the order of the enum.
  for (const ChartKindNames& kind : kChartKinds) addWidget(Named(kind.control, new ChartView));
  FillStatisticsChart({});
}

void StatisticsChart::FillStatisticsChart(const ChartRequest& request) {
  setCurrentIndex(static_cast<int>(request.kind));
  static_cast<ChartView*>(currentWidget())->Fill(ChartContent::Of(request));
}

const ChartContent& StatisticsChart::Content() const {
  return static_cast<const ChartView*>(currentWidget())->Content();
}

QImage StatisticsChart::ChartPicture(QSize size) const {
  ChartView view;
  // Qt lays a widget out when it is shown; with this attribute no window appears for it.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.setFixedSize(size);
  view.show();
  view.Fill(Content());
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  view.QWidget::render(&picture);
  return picture;
}

ChartKindButtons::ChartKindButtons() {
  QList<LayoutItem> row;
  for (const ChartKindNames& kind : kChartKinds) {
    auto* button = Named(QString("单选框_") + kind.choice, new QRadioButton(kind.choice));
    // With no button checked, checkedId() would be -1 and Kind() no valid kind.
    button->setChecked(kind.kind == ChartKind::kBar);
    buttons_.addButton(button, static_cast<int>(kind.kind));
    row << button;
  }
  setLayout(Across(row));
  layout()->setContentsMargins({});
  connect(&buttons_, &QButtonGroup::idClicked, this, &ChartKindButtons::Clicked);
}

QStringList ChartKindChoices() {
  QStringList choices;
  for (const ChartKindNames& kind : kChartKinds) choices << kind.choice;
  return choices;
}

}  // namespace quorvane
