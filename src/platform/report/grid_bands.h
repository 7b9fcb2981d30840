// A detail grid as the bands that print it.
#pragma once

#include "platform/database/result.h"
#include "platform/report/report_template.h"

namespace quorvane {

struct GridBands {
  GridBands(const DetailGrid& grid, const Result& rows, double width);

  // Below 1 where the columns are wider than the paper.
  double scale = 1;
  ReportBand heads;
  ReportBand record;
  // Without boxes when no column is totalled.
  ReportBand totals;
};

}  // namespace quorvane
