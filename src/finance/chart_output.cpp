/*
 * Puts a statistics chart on a single page or into a JPEG file. PrintChart() hands over a
 * ChartPage, which takes its texts and the picture from the chart when it is made and later draws
 * from these alone. SaveChartImage() stores the bare picture, without the heading, date and frame
 * of the page, under a proposed name that equals the page's title.
 */
#include "finance/chart_output.h"

#include <QBuffer>
#include <QPainter>

#include "platform/dates.h"
#include "platform/files.h"
#include "platform/report/typesetting.h"

namespace quorvane::finance {
namespace {

// In drawing units, unlike the millimetres of the constants below. PaintPage() divides by
// kUnitsPerMillimetre before it places the texts.
constexpr QRect kPictureArea(200, 200, 2570, 1700);
constexpr int kJpegQuality = 95;
// Millimetres from the top: the heading and the day of printing above the picture, the page number below.
constexpr double kHeadingTop = 5;
constexpr double kPrintedTop = 14;
constexpr double kFooterTop = 194;

// The kind serves as an index, so kChartKinds must keep the order of its values. A choice of 饼图
// would give 饼统计图.
QString PictureName(const StatisticsChart& chart) {
  return QString(kChartKinds[static_cast<size_t>(chart.Content().kind)].choice).replace("图", "统计图");
}

// Headed and numbered like the other prints of the office, so that a chart in a file is recognised.
class ChartPage : public PagedDocument {
 public:
  ChartPage(const Window& window, const StatisticsChart& chart)
      : title_(PictureName(chart)),
        heading_(window.Station().UseUnitName + "财务" + title_),
        printed_("打印日期：" + DateText(window.Station().Time.Today())),
        picture_(chart.ChartPicture()) {}

  QString Title() const override { return title_; }
  QSizeF PaperSize() const override { return {297, 210}; }
  int PageCount() const override { return 1; }
  void PaintPage(QPainter& painter, int) const override {
    // In its own proportions, so that a pie stays round.
    QRect place({}, picture_.size().scaled(kPictureArea.size(), Qt::KeepAspectRatio));
    place.moveCenter(kPictureArea.center());
    painter.drawImage(place, picture_);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(place);
    // The texts take the left edge and width of the scaled picture, not of the whole area, so they
    // stay aligned with a picture that is narrower.
    const double left = place.left() / double(kUnitsPerMillimetre);
    const double width = place.width() / double(kUnitsPerMillimetre);
    Write(painter, heading_, {.size = 16, .bold = true, .align = Qt::AlignHCenter},
          {left, kHeadingTop, width, 9});
    Write(painter, printed_, {.size = 9, .align = Qt::AlignRight}, {left, kPrintedTop, width, 5});
    Write(painter, "第 1 页   共 1 页", {.size = 9, .align = Qt::AlignHCenter}, {left, kFooterTop, width, 6});
  }

 private:
  static void Write(QPainter& painter, const QString& text, const BoxStyle& style, const QRectF& box) {
    DrawText(painter, FitText(text, style, box.width()), style, box);
  }

  QString title_;
  QString heading_;
  QString printed_;
  QImage picture_;
};

}  // namespace

void PrintChart(Window& window, const StatisticsChart& chart) {
  window.Station().Ui.Print(&window, ChartPage(window, chart));
}

void SaveChartImage(Window& window, const StatisticsChart& chart) {
  const QString path = window.Station().Ui.ChooseFileToSave(&window, "保存统计图", "JPG图片 (*.jpg)", "jpg",
                                                            PictureName(chart));
  if (path.isEmpty()) return;
  // Encoded in memory first, so that a failure here is thrown before the chosen file is touched.
  QBuffer encoded;
  if (!chart.ChartPicture().save(&encoded, "JPG", kJpegQuality)) throw Failure("无法生成 JPG 图片。");
  ReplaceFile(path, encoded.data());
}

}  // namespace quorvane::finance
