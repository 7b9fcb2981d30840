/*
 * Breaks a filled report into pages once, on construction, and paints any of them later from the
 * stored positions. The constructor runs LayOut with one arrangement after another until the
 * result is acceptable; each run starts afresh and places header, grid, cards and footer in that
 * order. The placing methods share a cursor: y_ is the next free height, top_ the height where the
 * page's body begins and bottom_ its end, and StartPage resets all three. Placed bands point into
 * the report, the running head, grid_ and card_, so those must stay put as long as the pages do.
 * Measuring and painting both set their text through LinesOf, which keeps the two in step.
 */
#include "platform/report/report_document.h"

#include <QPainter>

#include "platform/dates.h"

namespace quorvane {
namespace {

using enum ReportBox::Kind;

// Keeps a form that fills its page exactly from being pushed over by a rounding error.
constexpr double kTolerance = 0.01;
// Between columns of rows set side by side.
constexpr double kColumnGap = 4;
// Rows lower than this share of their height would be too small to read.
constexpr double kLeastSqueeze = 0.5;
constexpr double kSqueezeStep = 0.05;
constexpr double kSheetNumberHeight = 5;

// A height of 0 in the template marks a box that stretches with its band and may make it grow.
bool FollowsBandHeight(const ReportBox& box) { return box.place.height() == 0; }

// At least one, so that slicing always comes to an end.
qsizetype LinesThatFit(const TextLines& text, double height) {
  // With 10 mm left after the padding and lines of 5 mm this gives 2, and the tolerance keeps it 2
  // when rounding has left 1.999.
  return std::max<qsizetype>(1,
                             static_cast<qsizetype>((height - kBoxPadding) / text.line_height + kTolerance));
}

}  // namespace

// The helpers in the initialiser list read report_, so it must stay declared before the members
// that they fill. The plain layout is kept if no sheet limit is set or it fits one sheet. With a
// limit of 10, a report of 8 rows then tries the one-sheet arrangements, while one of 12 goes
// straight to headed sheets.
ReportDocument::ReportDocument(Report report)
    : report_(std::move(report)),
      field_names_(report_.Rows().FieldNames()),
      sheet_number_(SheetNumberBand()),
      running_head_(RunningHead()) {
  LayOut({});
  const int whole = report_.OneSheetRows();
  if (whole <= 0 || OnOneSheet()) return;
  if (report_.Rows().RowCount() <= whole) {
    for (const Arrangement& arrangement : OneSheetArrangements()) {
      LayOut(arrangement);
      if (OnOneSheet()) return;
    }
  }
  // On further sheets too the rows stand side by side where the paper is wide enough for them.
  LayOut({.across = MostAcross(), .headed_sheets = true});
  // Columns side by side cannot slice a tall row, so if they ran below a page the rows go back to
  // a single column, where Place can.
  if (overflows_) LayOut({.headed_sheets = true});
}

void ReportDocument::LayOut(const Arrangement& arrangement) {
  const ReportTemplate& layout = report_.Layout();
  arrangement_ = arrangement;
  // Cleared before grid_ and card_ are built again, as the old pages point into them. The flags
  // and the count must be reset before StartPage, which reads them.
  pages_.clear();
  repeat_heads_ = overflows_ = false;
  header_placed_ = 0;
  StartPage();
  if (arrangement_.headed_sheets) Place({&sheet_number_});
  for (const ReportBand& band : layout.header) {
    Place({&band});
    ++header_placed_;
  }
  if (layout.grid) PlaceGrid(*layout.grid);
  if (layout.cards) PlaceCards(*layout.cards);
  for (const ReportBand& band : layout.footer) Place({&band});
}

// As many columns of the grid as stand side by side at their own width. A totalled grid keeps one.
int ReportDocument::MostAcross() const {
  const ReportTemplate& layout = report_.Layout();
  int most_across = 1;
  if (layout.grid && std::ranges::none_of(layout.grid->columns, &ReportColumn::total)) {
    double natural_width = 0;
    for (const ReportColumn& column : layout.grid->columns) natural_width += column.width;
    // With a body of 190 mm and columns 60 mm wide in all, three stand side by side, as (190 - 8)
    // / 3 is 60.7; four would have only 44.5 each.
    while (natural_width > 0 &&
           (layout.BodyWidth() - most_across * kColumnGap) / (most_across + 1) >= natural_width) {
      ++most_across;
    }
  }
  return most_across;
}

// Columns first, so that the type keeps its size where the paper is wide enough for them.
QList<ReportDocument::Arrangement> ReportDocument::OneSheetArrangements() const {
  QList<Arrangement> arrangements;
  // Eleven steps from 1 down to 0.5; the tolerance lets the last one in despite rounding. With
  // room for two columns the order is one and two at full height, then one and two at 0.95, and
  // the first that fits is used.
  for (double squeeze = 1; squeeze >= kLeastSqueeze - kTolerance; squeeze -= kSqueezeStep) {
    for (int across = 1; across <= MostAcross(); ++across) arrangements.push_back({across, squeeze});
  }
  return arrangements;
}

// Over the header, on the right, in the type of the header's last line.
ReportBand ReportDocument::SheetNumberBand() const {
  const ReportTemplate& layout = report_.Layout();
  ReportBox box{.place = {0, 0, layout.BodyWidth(), 0}, .text = "第 {页码} 页 共 {总页数} 页"};
  for (const ReportBand& band : layout.header) {
    // Each band with boxes overwrites the style, so that of the last one stays.
    if (!band.boxes.isEmpty()) box.style = band.boxes.first().style;
  }
  box.style.bold = false;
  box.style.fill = QColor();
  box.style.border = {};
  box.style.align = Qt::AlignRight;
  return {.height = kSheetNumberHeight, .boxes = {box}};
}

QList<std::pair<qsizetype, ReportBand>> ReportDocument::RunningHead() const {
  QList<std::pair<qsizetype, ReportBand>> bands;
  const QList<ReportBand>& header = report_.Layout().header;
  // The index in the header is kept with each band, so that StartPage can tell whether the
  // original has been placed yet.
  for (qsizetype index = 0; index < header.size(); ++index) {
    const ReportBand& band = header[index];
    const auto names_key = [&](const ReportBox& box) {
      return box.kind == kText && std::ranges::any_of(report_.Keys(), [&](const QString& key) {
               return box.name == key || box.text.contains("{" + key + "}");
             });
    };
    if (std::ranges::none_of(band.boxes, names_key)) continue;
    // A photo beside the member's name would take a quarter of every page. The box before it takes its room.
    ReportBand& head = bands.emplace_back(index, band).second;
    for (const ReportBox& picture : band.boxes) {
      if (picture.kind != kPicture) continue;
      for (ReportBox& box : head.boxes) {
        // A box from 0 to 150 beside a picture from 150 to 180 is widened to 180. The pictures are
        // read from the untouched band while its copy is changed.
        if (std::abs(box.place.right() - picture.place.left()) < kTolerance)
          box.place.setRight(picture.place.right());
      }
    }
    head.boxes.removeIf([](const ReportBox& box) { return box.kind == kPicture; });
  }
  return bands;
}

// Opens a page and narrows its body from both ends: page header, repeated header bands and column
// heads push y_ down, page footers pull bottom_ up.
void ReportDocument::StartPage() {
  const ReportTemplate& layout = report_.Layout();
  std::vector<Placed>& page = pages_.emplace_back();
  const double left = layout.margins.left();
  y_ = layout.margins.top();
  bottom_ = layout.paper.height() - layout.margins.bottom();
  for (const ReportBand& band : layout.page_header) {
    page.push_back({.band = &band, .position = {left, y_}, .height = band.height});
    y_ += band.height;
  }
  // From the last band upwards, so that the last one ends at the bottom margin and the order on
  // paper is the template's.
  for (auto band = layout.page_footer.rbegin(); band != layout.page_footer.rend(); ++band) {
    bottom_ -= band->height;
    page.push_back({.band = &*band, .position = {left, bottom_}, .height = band->height});
  }
  const auto head = [&](const ReportBand& band) {
    Placed placed{.band = &band, .position = {left, y_}};
    placed.height = std::min(NaturalHeight(placed), bottom_ - y_);
    page.push_back(placed);
    y_ += placed.height;
  };
  if (arrangement_.headed_sheets && pages_.size() > 1) {
    head(sheet_number_);
    std::ranges::for_each(layout.header, head);
  } else {
    // Once a band is placed, and not while it goes on over this page.
    for (const auto& [index, band] : running_head_) {
      // If the page breaks while header band 2 is being placed, bands 0 and 1 can be repeated
      // here, but not 2 itself. On the first page the count is 0 and nothing is repeated.
      if (index < header_placed_) head(band);
    }
  }
  if (repeat_heads_) {
    Placed heads{.band = &grid_->heads, .scale = grid_->scale, .position = {left, y_}};
    // At most half of the room left, so that tall heads cannot crowd out the rows. The height is
    // kept before scaling, hence the division.
    heads.height = std::min(NaturalHeight(heads), (bottom_ - y_) / 2 / heads.scale);
    page.push_back(heads);
    y_ += heads.height * heads.scale;
  }
  // From here on y_ > top_ means that the body of this page already holds something. The placing
  // methods test it before they break, so as not to leave a page with an empty body.
  top_ = y_;
}

// Heights are in the band's own units, and times the scale they are millimetres on paper. A band
// of text too tall even for an empty body is sliced; another that does not fit moves to a new
// page, and is cut to the room there if it is still too tall.
void ReportDocument::Place(Placed band) {
  band.height = NaturalHeight(band);
  const auto fits = [&](double from) { return from + band.height * band.scale <= bottom_ + kTolerance; };
  const bool of_text =
      std::ranges::all_of(band.band->boxes, [](const ReportBox& box) { return box.kind == kText; });
  if (!fits(top_) && of_text && !band.band->fixed) return PlaceInSlices(band);

  if (!fits(y_) && y_ > top_) StartPage();
  band.height = std::min(band.height, (bottom_ - y_) / band.scale);
  band.position = {report_.Layout().margins.left(), y_};
  pages_.back().push_back(band);
  y_ += band.height * band.scale;
}

void ReportDocument::PlaceInSlices(Placed band) {
  QList<TextLines> texts;
  for (const ReportBox& box : band.band->boxes) texts << LinesOf(box, band, 0);
  QList<qsizetype> taken(texts.size(), 0);
  // With less than a quarter of the body left, the first slice would be a mere scrap.
  if (bottom_ - y_ < (bottom_ - top_) / 4) StartPage();
  while (true) {
    const double room = (bottom_ - y_) / band.scale;
    band.first_lines = taken;
    band.position = {report_.Layout().margins.left(), y_};
    band.height = std::min(band.band->height, room);
    bool more = false;
    for (qsizetype box = 0; box < texts.size(); ++box) {
      const qsizetype count = texts[box].lines.size();
      const bool again = taken[box] == count && band.band->boxes[box].repeated;
      const qsizetype first = again ? 0 : taken[box];
      const qsizetype lines = std::min(LinesThatFit(texts[box], room), count - first);
      band.first_lines->replace(box, first);
      band.height = std::max(band.height, static_cast<double>(lines) * texts[box].line_height + kBoxPadding);
      if (!again) taken[box] += lines;
      // Repeated cells do not count as unfinished, or the slices would never end.
      more |= taken[box] < count;
    }
    pages_.back().push_back(band);
    y_ += band.height * band.scale;
    if (!more) return;
    StartPage();
  }
}

void ReportDocument::PlaceGrid(const DetailGrid& grid) {
  const int records = report_.Rows().RowCount();
  const int across = arrangement_.across;
  const double width = (report_.Layout().BodyWidth() - (across - 1) * kColumnGap) / across;
  DetailGrid squeezed = grid;
  squeezed.row_height *= arrangement_.squeeze;
  // Built anew for each arrangement, since the width differs: two columns on a body of 190 mm get
  // 93 mm each.
  grid_.emplace(squeezed, report_.Rows(), width);
  // Fixed bands do not grow with their text, so a squeezed row keeps its lower height and LinesOf
  // passes that height on as the limit for the type.
  if (arrangement_.squeeze < 1) grid_->heads.fixed = grid_->record.fixed = grid_->totals.fixed = true;
  if (grid.columns.isEmpty()) return;
  if (across > 1) return PlaceGridAcross(std::max(records, grid.least_rows), width);
  // Column heads never stand alone at the foot of a page.
  if (y_ > top_ && y_ + 2 * squeezed.row_height * grid_->scale > bottom_ + kTolerance) StartPage();
  Place({.band = &grid_->heads, .scale = grid_->scale});
  // Set only after the first heads are placed, or a page begun for them would carry them twice. It
  // is cleared after the totals, so that a page begun for the footer has none.
  repeat_heads_ = true;
  const int rows = std::max(records, grid.least_rows);
  for (int record = 0; record < rows; ++record) {
    // Rows beyond the records, up to the template's least number, have record -1 and come out
    // without field values.
    const Placed row{.band = &grid_->record, .record = record < records ? record : -1, .scale = grid_->scale};
    if (record == rows - 1) {
      const bool totalled = !grid_->totals.boxes.isEmpty();
      // Breaks before the last row if that row, the totals and the footer would not all fit on a
      // headed sheet.
      KeepWithFooter((NaturalHeight(row) + (totalled ? NaturalHeight({&grid_->totals}) : 0)) * row.scale);
    }
    Place(row);
  }
  if (!grid_->totals.boxes.isEmpty()) Place({.band = &grid_->totals, .scale = grid_->scale});
  repeat_heads_ = false;
}

// Down the first column, then down the next, each under heads of its own. A headed sheet takes as many rows
// as it has room for; the last keeps room for the footer, and at least one row goes over with it.
void ReportDocument::PlaceGridAcross(int rows, double width) {
  const int across = arrangement_.across;
  const double heads = NaturalHeight({.band = &grid_->heads}) * grid_->scale;
  // Measured without a record. A row whose text wraps is taller, which is why overflow is judged
  // below by where the rows really end.
  const double row = NaturalHeight({.band = &grid_->record}) * grid_->scale;
  double footer = 0;
  for (const ReportBand& band : report_.Layout().footer) footer += NaturalHeight({&band});
  const auto rows_down = [&](double below) {
    return static_cast<int>((bottom_ - y_ - heads - below + kTolerance) / row);
  };
  for (int first = 0;;) {
    const int rest = rows - first;
    // Rounded up, so that 45 rows in two columns stand 23 and 22 deep.
    int down = (rest + across - 1) / across;
    if (arrangement_.headed_sheets && down > rows_down(footer)) {
      // Holding back one row leaves something to go over with the footer. With 30 rows in two
      // columns and room for 16 down, but only 14 above the footer, this takes 14: 28 rows stay
      // and 2 go over.
      down = std::min(rows_down(0), (rest - 1) / across);
      if (down < 1 && y_ > top_) {
        // Tries the same rows again on a fresh page. There y_ equals top_, so the next round takes
        // at least one row down and the loop moves on.
        StartPage();
        continue;
      }
      down = std::max(down, 1);
    }
    double lowest = y_;
    for (int column = 0; column < across; ++column) {
      double y = y_;
      const auto put = [&](Placed band) {
        band.position = {report_.Layout().margins.left() + column * (width + kColumnGap), y};
        band.height = NaturalHeight(band);
        pages_.back().push_back(band);
        y += band.height * band.scale;
      };
      put({.band = &grid_->heads, .scale = grid_->scale});
      const int start = first + column * down;
      for (int record = start; record < std::min(rows, start + down); ++record) {
        put({.band = &grid_->record,
             .record = record < report_.Rows().RowCount() ? record : -1,
             .scale = grid_->scale});
      }
      // The columns may differ in depth, so what follows starts below the deepest.
      lowest = std::max(lowest, y);
    }
    y_ = lowest;
    // Off headed sheets the depth is not limited, and this is how the constructor learns that an
    // arrangement does not fit.
    overflows_ |= y_ > bottom_ + kTolerance;
    first += down * across;
    if (first >= rows) return;
    StartPage();
  }
}

void ReportDocument::PlaceCards(const DetailCards& cards) {
  const ReportTemplate& layout = report_.Layout();
  const double step = cards.width + cards.gap;
  // The gap is added once because the last card needs none after it: on a body of 190 mm, cards 50
  // wide with gaps of 5 give 195 / 55, so three, and the spare 30 is split to 15 on each side.
  const int across = std::max(1, static_cast<int>((layout.BodyWidth() + cards.gap) / step + kTolerance));
  const double left = layout.margins.left() + (layout.BodyWidth() + cards.gap - across * step) / 2;
  // A copy, as its height changes with the arrangement. Cards keep this height whatever their
  // text, for NaturalHeight is not asked.
  card_ = cards.card;
  card_->height *= arrangement_.squeeze;
  card_->fixed = arrangement_.squeeze < 1;
  for (int first = 0; first < report_.Rows().RowCount(); first += across) {
    if (first + across >= report_.Rows().RowCount()) KeepWithFooter(card_->height);
    if (y_ > top_ && y_ + card_->height > bottom_ + kTolerance) StartPage();
    for (int record = first; record < std::min(first + across, report_.Rows().RowCount()); ++record) {
      pages_.back().push_back({.band = &*card_,
                               .record = record,
                               .position = {left + (record - first) * step, y_},
                               .height = card_->height});
    }
    y_ += card_->height + cards.gap;
  }
}

// On a headed sheet the footer never stands alone: the last rows go over with it.
void ReportDocument::KeepWithFooter(double last_rows) {
  if (!arrangement_.headed_sheets) return;
  double footer = 0;
  for (const ReportBand& band : report_.Layout().footer) footer += NaturalHeight({&band});
  if (y_ > top_ && y_ + last_rows + footer > bottom_ + kTolerance) StartPage();
}

// The height before scaling that the band needs for its content. Only stretching boxes of text or
// rich text can raise it above the template's, and a fixed band keeps the template's. An empty box
// does not count, so it cannot raise a low band.
double ReportDocument::NaturalHeight(const Placed& band) const {
  double height = band.band->height;
  for (const ReportBox& box : band.band->boxes) {
    if (band.band->fixed || !FollowsBandHeight(box) || box.kind == kPicture) continue;
    const double content = box.kind == kText
                               ? LinesOf(box, band, 0).Height() + kBoxPadding
                               : RichTextHeight(FillPlaceholders(box.rich_text, Placeholders(band.record, 0)),
                                                box.style, box.place.width());
    if (content > kBoxPadding) height = std::max(height, box.place.top() + content);
  }
  return height;
}

// Empty for an unknown field or a row without a record. `type` is then left alone, so callers set
// it beforehand.
std::optional<Value> ReportDocument::FieldValue(const QString& name, int record, FieldType* type) const {
  const int field = static_cast<int>(field_names_.indexOf(name));
  if (record < 0 || field < 0) return std::nullopt;
  if (type) *type = report_.Rows().Fields()[field].type;
  return report_.Rows().At(record, field);
}

// A field of the record comes before a parameter, and both before the page numbers. The total is
// looked up when a text is set, so it is the final one by the time a page is painted. After
// NumberPagesWithin(5, 12), page 0 reads as 5 of 12.
PlaceholderValues ReportDocument::Placeholders(int record, int page) const {
  return [this, record, page](const QString& name) -> std::optional<QString> {
    FieldType type = FieldType::kText;
    if (const auto value = FieldValue(name, record, &type)) return DisplayText(*value, type);
    if (report_.Parameters().contains(name)) return report_.Parameters()[name];
    if (name == "页码") return QString::number(page + first_page_number_);
    if (name == "总页数") return QString::number(total_pages_.value_or(PageCount()));
    return std::nullopt;
  };
}

// The text comes from the first source that applies: the record's number, counted from 1, the
// field, the text given by the program, then the template's. Only the template's has its
// placeholders filled; a given text is printed as it stands.
TextLines ReportDocument::LinesOf(const ReportBox& box, const Placed& band, int page) const {
  QString text;
  FieldType type = FieldType::kText;
  if (box.record_number) {
    if (band.record >= 0) text = QString::number(band.record + 1);
  } else if (const std::optional<Value> value = FieldValue(box.field, band.record, &type)) {
    text = DisplayText(*value, type);
    // A value that does not parse as a date keeps its display text, and an empty date prints as
    // nothing.
    const std::optional<QDate> day = box.date_format.isEmpty() ? std::nullopt : ParseDate(text);
    if (day) text = IsEmptyDate(*day) ? QString() : day->toString(box.date_format);
  } else {
    text = box.given_text ? *box.given_text : FillPlaceholders(box.text, Placeholders(band.record, page));
  }
  // The limit is 0 where the band may grow with its text.
  const double limit = band.band->fixed ? band.band->height - box.place.top() : 0;
  return FitText(text, box.style, box.place.width(), FollowsBandHeight(box) ? limit : box.place.height());
}

void ReportDocument::PaintPage(QPainter& painter, int page) const {
  for (const Placed& band : pages_[page]) {
    painter.save();
    // Moved before scaling, since the position is in millimetres on the paper while the band's
    // content is in its own scale. `page` indexes pages_ directly, so it must be from 0 to
    // PageCount() - 1.
    painter.translate(band.position * kUnitsPerMillimetre);
    painter.scale(band.scale, band.scale);
    PaintBand(painter, band, page);
    painter.restore();
  }
}

void ReportDocument::PaintBand(QPainter& painter, const Placed& band, int page) const {
  const QList<ReportBox>& boxes = band.band->boxes;
  const auto place_of = [&](const ReportBox& box) {
    return FollowsBandHeight(box) ? QRectF(box.place.topLeft(), QPointF(box.place.right(), band.height))
                                  : box.place;
  };
  for (qsizetype index = 0; index < boxes.size(); ++index) {
    const ReportBox& box = boxes[index];
    const QRectF place = place_of(box);
    DrawGround(painter, box.style, place);
    if (box.kind == kPicture) {
      const double inset = box.style.border ? kBoxPadding : 0;
      // A picture in the record's field wins over the one that the program set for the box.
      DrawPicture(painter, FieldValue(box.field, band.record).value_or(box.picture).Bytes(),
                  place.adjusted(inset, inset, -inset, -inset));
    } else if (box.kind == kRichText) {
      DrawRichText(painter, FillPlaceholders(box.rich_text, Placeholders(band.record, page)), box.style,
                   place);
    } else {
      TextLines text = LinesOf(box, band, page);
      if (band.first_lines)
        text.lines = text.lines.mid(band.first_lines->at(index), LinesThatFit(text, band.height));
      DrawText(painter, text, box.style, place);
    }
  }
  // Last, so that no box's ground covers its neighbour's rule.
  for (const ReportBox& box : boxes) DrawBorder(painter, box.style, place_of(box));
}

}  // namespace quorvane
