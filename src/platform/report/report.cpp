/*
 * Fills a loaded template by changing the report's own layout: values go into every box of a given
 * name, and key marks onto the grid's columns, ready for the document that is laid out from it.
 */
#include "platform/report/report.h"

#include "platform/files.h"

namespace quorvane {

void Report::SetText(const QString& box, const QString& text) {
  ForEachBoxNamed(box, [&](ReportBox& named) { named.given_text = text; });
}

void Report::SetPicture(const QString& box, const QByteArray& bytes) {
  ForEachBoxNamed(box, [&](ReportBox& named) { named.picture = bytes; });
}

void Report::LoadRichText(const QString& box, const QString& rtf_path) {
  try {
    // Read and parsed before a box is touched, so that a failure leaves the boxes as they were.
    const RichText text = ParseRtf(ReadFile(rtf_path));
    ForEachBoxNamed(box, [&](ReportBox& named) { named.rich_text = text; });
  } catch (const Failure& failure) {
    throw Failure(QString("函件正文 %1 不存在或已损坏，无法打印。").arg(rtf_path), failure.Cause());
  }
}

void Report::SetColumns(const QList<ReportColumn>& columns) {
  if (layout_.grid) layout_.grid->columns = columns;
  MarkKeyColumns();
}

void Report::SetKeys(const QStringList& keys) {
  keys_ = keys;
  MarkKeyColumns();
}

// Both setters call this, so columns and keys may come in either order. Marks are added and not
// taken away, and without keys not even a record number column is marked.
void Report::MarkKeyColumns() {
  if (!layout_.grid || keys_.isEmpty()) return;
  for (ReportColumn& column : layout_.grid->columns)
    column.repeated |= column.record_number || keys_.contains(column.field);
}

void Report::ForEachBoxNamed(const QString& name, const std::function<void(ReportBox&)>& change) {
  const auto visit = [&](ReportBand& band) {
    for (ReportBox& box : band.boxes) {
      if (box.name == name) change(box);
    }
  };
  for (auto* bands : {&layout_.page_header, &layout_.header, &layout_.footer, &layout_.page_footer}) {
    std::ranges::for_each(*bands, visit);
  }
  if (layout_.cards) visit(layout_.cards->card);
}

}  // namespace quorvane
