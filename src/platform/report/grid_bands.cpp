/*
 * Turns a grid's columns into head, record and totals bands whose boxes share the same horizontal
 * places.
 */
#include "platform/report/grid_bands.h"

namespace quorvane {

GridBands::GridBands(const DetailGrid& grid, const Result& rows, double width) {
  double natural_width = 0;
  for (const ReportColumn& column : grid.columns) natural_width += column.width;
  // Without any width there is nothing to divide by, so the bands stay empty.
  if (natural_width <= 0) return;
  scale = std::min(1.0, width / natural_width);
  heads.height = record.height = totals.height = grid.row_height;
  const bool totalled = std::ranges::any_of(grid.columns, &ReportColumn::total);

  double x = 0;
  for (const ReportColumn& column : grid.columns) {
    const int field = static_cast<int>(rows.FieldNames().indexOf(column.field));
    const FieldType type = field < 0 ? FieldType::kText : rows.Fields()[field].type;
    // Widths are shares of the paper: at width 180, a column of 60 in 240 gives scale 0.75 and
    // stays 60, while one of 30 in 90 is stretched to 60.
    ReportBox box{.place = {x, 0, column.width * width / scale / natural_width, 0}, .style = grid.style};
    x += box.place.width();

    ReportBox& head = heads.boxes.emplace_back(box);
    head.given_text = column.title;
    head.style.align = column.title_align;
    head.style.wrap = true;
    if (grid.style.border & Qt::LeftEdge) head.style.fill = QColor(0xEE, 0xEE, 0xEE);

    box.style.align =
        column.align.value_or(IsNumeric(type) && !column.record_number ? Qt::AlignRight : Qt::AlignHCenter);
    if (totalled) {
      ReportBox& total = totals.boxes.emplace_back(box);
      if (totals.boxes.size() == 1) total.given_text = "合计";
      // A totalled first column shows its sum in place of the label.
      if (column.total && field >= 0) total.given_text = DisplayText(rows.Total(field), type);
    }

    // Set only now, so that the head and total copies do not take the record's field.
    box.style.wrap = column.wrap;
    box.field = column.field;
    box.record_number = column.record_number;
    box.date_format = column.date_format;
    box.repeated = column.repeated;
    record.boxes << box;
  }
}

}  // namespace quorvane
