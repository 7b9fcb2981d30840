// A filled report, broken into pages: the one renderer behind preview, printer and PDF.
#pragma once

#include <optional>
#include <vector>

#include "platform/report/grid_bands.h"
#include "platform/report/paged_document.h"
#include "platform/report/report.h"
#include "platform/report/typesetting.h"

namespace quorvane {

// Keeps only where each band falls; a page's texts are set again when it is drawn.
class ReportDocument : public PagedDocument {
 public:
  explicit ReportDocument(Report report);
  ReportDocument(const ReportDocument&) = delete;
  ReportDocument& operator=(const ReportDocument&) = delete;

  QString Title() const override { return report_.Layout().title; }
  QSizeF PaperSize() const override { return report_.Layout().paper; }
  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void PaintPage(QPainter& painter, int page) const override;

  // For a report printed as part of a longer document: its pages are numbered on from `first`, of `total`.
  void NumberPagesWithin(int first, int total) {
    first_page_number_ = first;
    total_pages_ = total;
  }

 private:
  // A band on a page. One that is taller than a page goes on over several, a slice on each.
  struct Placed {
    const ReportBand* band;
    int record = -1;
    double scale = 1;
    QPointF position;
    double height = 0;
    // Where each box's lines were taken up to on the pages before; set for a slice only.
    std::optional<QList<qsizetype>> first_lines;
  };

  // How the detail rows are set.
  struct Arrangement {
    // Columns of rows side by side.
    int across = 1;
    // Of each row's height; the type shrinks with it.
    double squeeze = 1;
    // Every sheet starts with the header and the sheet's number.
    bool headed_sheets = false;
  };

  void LayOut(const Arrangement& arrangement);
  bool OnOneSheet() const { return pages_.size() == 1 && !overflows_; }
  int MostAcross() const;
  QList<Arrangement> OneSheetArrangements() const;
  ReportBand SheetNumberBand() const;
  QList<std::pair<qsizetype, ReportBand>> RunningHead() const;

  void StartPage();
  void Place(Placed band);
  void PlaceInSlices(Placed band);
  void PlaceGrid(const DetailGrid& grid);
  void PlaceGridAcross(int rows, double width);
  void PlaceCards(const DetailCards& cards);
  void KeepWithFooter(double last_rows);

  double NaturalHeight(const Placed& band) const;
  std::optional<Value> FieldValue(const QString& name, int record, FieldType* type = nullptr) const;
  PlaceholderValues Placeholders(int record, int page) const;
  TextLines LinesOf(const ReportBox& box, const Placed& band, int page) const;
  void PaintBand(QPainter& painter, const Placed& band, int page) const;

  const Report report_;
  const QStringList field_names_;
  const ReportBand sheet_number_;
  // The header's bands that say whose the report is, for the top of every further page, each with the index
  // of the header band that it repeats.
  const QList<std::pair<qsizetype, ReportBand>> running_head_;
  Arrangement arrangement_;
  std::optional<GridBands> grid_;
  std::optional<ReportBand> card_;
  std::vector<std::vector<Placed>> pages_;
  int first_page_number_ = 1;
  std::optional<int> total_pages_;
  // While the pages are being made.
  bool repeat_heads_ = false;
  // The header's bands that are on the pages so far.
  qsizetype header_placed_ = 0;
  // Rows set side by side that reach below the page.
  bool overflows_ = false;
  double top_ = 0;
  double y_ = 0;
  double bottom_ = 0;
};

}  // namespace quorvane
