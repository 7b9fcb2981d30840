// A chart on paper and in a picture file.
#pragma once

#include "common/statistics_chart.h"
#include "common/window.h"

namespace quorvane::finance {

void PrintChart(Window& window, const StatisticsChart& chart);
// As JPEG, where the user chooses.
void SaveChartImage(Window& window, const StatisticsChart& chart);

}  // namespace quorvane::finance
