#include "finance/chart_output.h"

#include <QBuffer>
#include <QPainter>

#include "platform/files.h"

namespace quorvane::finance {
namespace {

constexpr QRect kPictureArea(200, 200, 2570, 1700);
constexpr int kJpegQuality = 95;

QString PictureName(const StatisticsChart& chart) {
  return QString(kChartKinds[static_cast<size_t>(chart.Content().kind)].choice).replace("图", "统计图");
}

class ChartPage : public PagedDocument {
 public:
  explicit ChartPage(const StatisticsChart& chart)
      : title_(PictureName(chart)), picture_(chart.ChartPicture()) {}

  QString Title() const override { return title_; }
  QSizeF PaperSize() const override { return {297, 210}; }
  int PageCount() const override { return 1; }
  void PaintPage(QPainter& painter, int) const override {
    // In its own proportions, so that a pie stays round.
    QRect place({}, picture_.size().scaled(kPictureArea.size(), Qt::KeepAspectRatio));
    place.moveCenter(kPictureArea.center());
    painter.drawImage(place, picture_);
  }

 private:
  QString title_;
  QImage picture_;
};

}  // namespace

void PrintChart(Window& window, const StatisticsChart& chart) {
  window.Station().Ui.Print(&window, ChartPage(chart));
}

void SaveChartImage(Window& window, const StatisticsChart& chart) {
  const QString path = window.Station().Ui.ChooseFileToSave(&window, "保存统计图", "JPG图片 (*.jpg)", "jpg",
                                                            PictureName(chart));
  if (path.isEmpty()) return;
  QBuffer encoded;
  if (!chart.ChartPicture().save(&encoded, "JPG", kJpegQuality)) throw Failure("无法生成 JPG 图片。");
  ReplaceFile(path, encoded.data());
}

}  // namespace quorvane::finance
