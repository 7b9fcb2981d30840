// A report's layout as its .grf file gives it. docs/templates.md describes the format.
#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QSizeF>

#include <optional>

#include "platform/report/rich_text.h"

namespace quorvane {

// All lengths are millimetres, and type sizes points.
struct BoxStyle {
  QString font = "WenQuanYi Micro Hei";
  double size = 10;
  bool bold = false;
  QColor colour = Qt::black;
  QColor fill;
  Qt::Alignment align = Qt::AlignLeft;
  Qt::Alignment vertical_align = Qt::AlignVCenter;
  Qt::Edges border;
  bool dashed = false;
  // Without it, a text that is too long first gets smaller, and wraps only when that is not enough.
  bool wrap = false;
};

struct ReportBox {
  enum class Kind { kText, kPicture, kRichText };

  Kind kind = Kind::kText;
  QString name;
  QRectF place;  // within its band; a height of 0 is the band's, however that grows
  BoxStyle style;

  // The content: the first of these that is set.
  bool record_number = false;
  QString field;
  QString date_format;
  std::optional<QString> given_text;  // from the program, printed as it is
  QString text;                       // from the template, with {placeholders}
  QByteArray picture;
  RichText rich_text;

  // Printed again on every page that a band too tall for one page goes on to, so that it keeps its name
  // there.
  bool repeated = false;
};

// A strip across the page.
struct ReportBand {
  double height = 0;
  // A band grows with its content unless it is fixed; then the content shrinks.
  bool fixed = false;
  QList<ReportBox> boxes;
};

struct ReportColumn {
  QString field;
  QString title = field;
  double width = 22;
  // By default numbers stand on the right and all else in the centre.
  std::optional<Qt::Alignment> align;
  Qt::Alignment title_align = Qt::AlignHCenter;
  bool wrap = false;
  bool record_number = false;
  bool total = false;
  QString date_format;
  // A key of the row, such as its number or name: see ReportBox::repeated.
  bool repeated = false;
};

// The columns keep their proportions and fill the width; where they are too wide, the type shrinks with them.
struct DetailGrid {
  double row_height = 7;
  BoxStyle style;
  // Blank rows fill a form up to this many.
  int least_rows = 0;
  QList<ReportColumn> columns;
};

struct DetailCards {
  double width = 0;
  double gap = 0;
  ReportBand card;
};

struct ReportTemplate {
  // Throws a Failure that names the file when it is missing or damaged.
  static ReportTemplate Load(const QString& path);

  double BodyWidth() const { return paper.width() - margins.left() - margins.right(); }

  QString title;
  QSizeF paper;
  QMarginsF margins;
  QList<ReportBand> page_header;
  QList<ReportBand> header;
  std::optional<DetailGrid> grid;
  std::optional<DetailCards> cards;
  QList<ReportBand> footer;
  QList<ReportBand> page_footer;
};

}  // namespace quorvane
