#include "finance/member_statistics_print.h"

#include "common/printing.h"
#include "platform/report/report_document.h"

namespace quorvane::finance {
namespace {

// Millimetres.
constexpr double kNameWidth = 50;
constexpr double kCountWidth = 14;

// Several reports, one after the other, as one document whose pages are counted through.
class Series : public PagedDocument {
 public:
  void Add(const Report& report) {
    ReportDocument& table = *tables_.emplace_back(std::make_unique<ReportDocument>(report));
    for (int page = 0; page < table.PageCount(); ++page) pages_.emplace_back(&table, page);
    int first = 1;
    for (const auto& each : tables_) {
      each->NumberPagesWithin(first, PageCount());
      first += each->PageCount();
    }
  }

  QString Title() const override { return tables_.front()->Title(); }
  QSizeF PaperSize() const override { return tables_.front()->PaperSize(); }
  int PageCount() const override { return static_cast<int>(pages_.size()); }
  void PaintPage(QPainter& painter, int page) const override {
    pages_[page].first->PaintPage(painter, pages_[page].second);
  }

 private:
  std::vector<std::unique_ptr<ReportDocument>> tables_;
  std::vector<std::pair<const ReportDocument*, int>> pages_;
};

}  // namespace

void PrintMemberStatistics(Window& window, const Result& counts) {
  // A report finds a field by its name, and two of these may have the same.
  Result rows = counts;
  QList<ReportColumn> columns;
  for (int index = 0; index < counts.FieldCount(); ++index) {
    const Field& field = counts.Fields()[index];
    rows.SetField(index, {QString::number(index), field.type});
    columns << ReportColumn{.field = QString::number(index),
                            .title = field.name,
                            .width = index == 0 ? kNameWidth : kCountWidth,
                            .align = index == 0 ? Qt::AlignLeft : Qt::AlignHCenter};
  }
  const ReportColumn names = columns.takeFirst();

  Report report = LoadReport(window.Station(), "hytjb.grf");
  report.SetParameter("单位名称", window.Station().UseUnitName);
  report.SetRows(rows);
  const qsizetype most =
      std::max(1, static_cast<int>((report.Layout().BodyWidth() - kNameWidth) / kCountWidth));
  const qsizetype tables = (columns.size() + most - 1) / most;
  const qsizetype each = (columns.size() + tables - 1) / tables;
  Series series;
  for (qsizetype table = 0; table < tables; ++table) {
    report.SetParameter("分表", tables > 1 ? QString("（表 %1，共 %2 表）").arg(table + 1).arg(tables) : "");
    report.SetColumns(QList{names} + columns.mid(table * each, each));
    series.Add(report);
  }
  window.Station().Ui.Preview(&window, series);
}

}  // namespace quorvane::finance
