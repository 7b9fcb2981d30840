/*
 * Turns a JSON layout file into a ReportTemplate. Load reads and decodes the file, ReadTemplate
 * works out the page from paper and margins, and the readers for bands, grid and cards fill in the
 * parts. Styles flow inward: an object starts from the finished style of the one around it and
 * changes only what it sets. A number out of range or an unknown word or colour ends in Reject,
 * and Load wraps that Failure in one that names the file. Paper and margins come first, because
 * the widths of the bands derive from them.
 */
#include "platform/report/report_template.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quorvane {
namespace {

constexpr double kLongest = 2000;
constexpr double kLeastBody = 15;

[[noreturn]] void Reject(const QString& key) { throw Failure(QString("“%1”的值不正确。").arg(key)); }

// Both limits are allowed values. A missing key or array element is rejected as well, since an
// undefined value is no double.
double Number(const QJsonValue& value, const QString& key, double least = 0, double most = kLongest) {
  if (!value.isDouble() || value.toDouble() < least || value.toDouble() > most) Reject(key);
  return value.toDouble();
}

// The range applies to what the file gives; `usual` is returned unchecked.
double NumberOr(const QJsonObject& object, const QString& key, double usual, double least = 0,
                double most = kLongest) {
  return object.contains(key) ? Number(object[key], key, least, most) : usual;
}

template <class Meaning>
Meaning WordOr(const QJsonObject& object, const QString& key, Meaning usual,
               const QHash<QString, Meaning>& words) {
  if (!object.contains(key)) return usual;
  // A value that is no string reads as an empty one, which none of the tables lists, so it is
  // rejected too.
  if (!words.contains(object[key].toString())) Reject(key);
  return words[object[key].toString()];
}

QColor ColourOr(const QJsonObject& object, const QString& key, const QColor& usual) {
  if (!object.contains(key)) return usual;
  if (!QColor::isValidColorName(object[key].toString())) Reject(key);
  return QColor::fromString(object[key].toString());
}

QList<QJsonObject> Objects(const QJsonObject& object, const QString& key) {
  // A missing key means no objects, but a value of another type must be caught here: toArray()
  // would turn it into an empty list without a word.
  if (object.contains(key) && !object[key].isArray()) Reject(key);
  QList<QJsonObject> objects;
  for (const QJsonValue& item : object[key].toArray()) {
    if (!item.isObject()) Reject(key);
    objects << item.toObject();
  }
  return objects;
}

Qt::Alignment AlignOr(const QJsonObject& object, const QString& key, Qt::Alignment usual) {
  return WordOr(object, key, usual,
                {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}});
}

// What the object does not set, it takes from the one around it.
BoxStyle ReadStyle(const QJsonObject& object, BoxStyle style) {
  // A font or flag of the wrong JSON type is not rejected; it leaves the inherited value in place.
  style.font = object["font"].toString(style.font);
  style.size = NumberOr(object, "size", style.size, 3, 200);
  style.bold = object["bold"].toBool(style.bold);
  style.colour = ColourOr(object, "color", style.colour);
  style.fill = ColourOr(object, "fill", style.fill);
  style.align = AlignOr(object, "align", style.align);
  style.vertical_align =
      WordOr(object, "valign", style.vertical_align,
             {{"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}});
  // "none" lets an object switch off a border that it would otherwise inherit.
  style.border = WordOr(object, "border", style.border,
                        {{"none", {}},
                         {"all", Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge},
                         {"sides", Qt::LeftEdge | Qt::RightEdge},
                         {"top", Qt::TopEdge},
                         {"bottom", Qt::BottomEdge}});
  style.dashed = object["dashed"].toBool(style.dashed);
  style.wrap = object["wrap"].toBool(style.wrap);
  return style;
}

// `width` is what the boxes divide among themselves, and `around` the style that the band, and
// through it each box, starts from.
ReportBand ReadBand(const QJsonObject& object, double width, const BoxStyle& around) {
  using enum ReportBox::Kind;
  ReportBand band{.height = Number(object["height"], "height"), .fixed = object["fixed"].toBool()};
  const BoxStyle style = ReadStyle(object, around);
  const QList<QJsonObject> boxes = Objects(object, "boxes");

  // Boxes without an "x" follow each other, and those of them without a width share what is left.
  double spare = width;
  int sharing = 0;
  // The shares must be known before the first box is placed, hence two passes. In a band 190 wide,
  // boxes with widths 40, none and none leave 150 for two, so they stand at 0, 40 and 115, the
  // last two 75 wide.
  for (const QJsonObject& box : boxes) {
    if (box.contains("x")) continue;
    spare -= NumberOr(box, "width", 0);
    sharing += box.contains("width") ? 0 : 1;
  }
  double next_x = 0;
  for (const QJsonObject& box : boxes) {
    const bool follows = !box.contains("x");
    // A negative x is allowed, so a box may begin left of its band.
    const double x = NumberOr(box, "x", next_x, -kLongest);
    // A box with an "x" but no width reaches to the right edge: at 150 in a band of 190 it is 40
    // wide. Where the given widths already exceed the band, the sharing boxes get 0, not a
    // negative width. The default is computed even for a box that has a width, so the divisor must
    // not be 0.
    const double box_width =
        NumberOr(box, "width", std::max(0.0, follows ? spare / std::max(sharing, 1) : width - x));
    // Boxes with their own "x" stand outside the sequence and do not push the next one along.
    if (follows) next_x += box_width;
    band.boxes << ReportBox{
        .kind = WordOr(box, "kind", kText, {{"text", kText}, {"picture", kPicture}, {"rich", kRichText}}),
        .name = box["name"].toString(),
        .place = {x, NumberOr(box, "y", 0, -kLongest), box_width, NumberOr(box, "height", 0)},
        .style = ReadStyle(box, style),
        .field = box["field"].toString(),
        .date_format = box["date_format"].toString(),
        .text = box["text"].toString()};
  }
  return band;
}

DetailGrid ReadGrid(const QJsonObject& object, BoxStyle around) {
  // Set before ReadStyle, so a grid has all its lines whatever border the template sets, unless
  // "detail" names its own.
  around.border = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
  DetailGrid grid{.row_height = NumberOr(object, "height", 7, 2),
                  .style = ReadStyle(object, around),
                  .least_rows = static_cast<int>(NumberOr(object, "least_rows", 0, 0, 200))};
  for (const QJsonObject& column : Objects(object, "columns")) {
    const QString field = column["field"].toString();
    // The title falls back to the field's name only when it is absent; an empty title stays empty.
    // `align` stays unset without its key, which keeps the default that depends on the content.
    grid.columns << ReportColumn{
        .field = field,
        .title = column["title"].toString(field),
        .width = NumberOr(column, "width", 22, 1),
        .align = column.contains("align") ? std::optional(AlignOr(column, "align", {})) : std::nullopt,
        .wrap = column["wrap"].toBool(),
        .record_number = column["record_number"].toBool(),
        .total = column["total"].toBool(),
        .date_format = column["date_format"].toString()};
  }
  return grid;
}

// The card is a band read from the same object, so "cards" must hold a "height" next to its
// "width".
DetailCards ReadCards(const QJsonObject& object, const BoxStyle& around) {
  const double width = Number(object["width"], "width", 5);
  DetailCards cards{width, NumberOr(object, "gap", 0), ReadBand(object, width, around)};
  // Overrides any "fixed" in the file.
  cards.card.fixed = true;
  return cards;
}

ReportTemplate ReadTemplate(const QJsonObject& object) {
  const QJsonArray paper = object["paper"].toArray();
  const QJsonArray margins = object["margins"].toArray();
  // The order is that of QMarginsF: left, top, right, bottom. A list that is too short fails in
  // Number, as at() then gives an undefined value.
  const auto margin = [&](int side) { return Number(margins.at(side), "margins"); };
  ReportTemplate layout{
      .title = object["title"].toString(),
      .paper = {Number(paper.at(0), "paper", kLeastBody), Number(paper.at(1), "paper", kLeastBody)},
      .margins = {margin(0), margin(1), margin(2), margin(3)}};
  // Paper 210 wide with margins of 100 on both sides leaves 10 and is rejected.
  if (layout.BodyWidth() < kLeastBody) Reject("margins");

  const BoxStyle style = ReadStyle(object, {});
  const auto bands = [&](const QString& key) {
    QList<ReportBand> read;
    for (const QJsonObject& band : Objects(object, key)) read << ReadBand(band, layout.BodyWidth(), style);
    return read;
  };
  layout.page_header = bands("page_header");
  layout.header = bands("header");
  layout.footer = bands("footer");
  layout.page_footer = bands("page_footer");
  // The body height below is worked out from the heights these bands state, which holds only if
  // they cannot grow.
  for (auto* repeated : {&layout.page_header, &layout.page_footer}) {
    for (ReportBand& band : *repeated) band.fixed = true;
  }
  if (object.contains("detail")) layout.grid = ReadGrid(object["detail"].toObject(), style);
  if (object.contains("cards")) layout.cards = ReadCards(object["cards"].toObject(), style);

  double body_height = layout.paper.height() - layout.margins.top() - layout.margins.bottom();
  // Only the bands repeated on the pages count. Paper 297 high with margins of 20 and 20, a page
  // header of 25 and a page footer of 12 leaves 220.
  for (const ReportBand& band : layout.page_header + layout.page_footer) body_height -= band.height;
  if (body_height < kLeastBody) throw Failure("页边距、页眉和页脚没有给正文留下位置。");
  return layout;
}

}  // namespace

ReportTemplate ReportTemplate::Load(const QString& path) {
  try {
    QJsonParseError error;
    // fromJson expects UTF-8, so the decoded text is encoded again. Text that cannot be decoded
    // becomes an empty document and fails the next check.
    const QJsonDocument json =
        QJsonDocument::fromJson(DecodeText(ReadFile(path)).value_or(QString()).toUtf8(), &error);
    if (!json.isObject()) throw Failure(QString("第 %1 字节处不是有效的 JSON。").arg(error.offset));
    return ReadTemplate(json.object());
  } catch (const Failure& failure) {
    throw Failure(QString("报表模板 %1 不存在或已损坏，无法打印。").arg(path), failure.Cause());
  }
}

}  // namespace quorvane
