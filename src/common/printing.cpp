#include "common/printing.h"

#include <numeric>

#include "common/wait_cursor.h"
#include "platform/dates.h"
#include "platform/report/report_document.h"

namespace quorvane {
namespace {

// Millimetres. A column with a rule takes less from the budget than its width; the page is scaled to fit, or
// goes on in tables side by side where that would leave the type too small.
constexpr double kBudget = 280;
constexpr double kNarrowestShare = 16;

struct WidthRule {
  QStringList names;
  bool as_part_of_name;
  double width;
  double from_budget;

  bool Matches(const QString& name) const {
    return std::ranges::any_of(
        names, [&](const QString& each) { return as_part_of_name ? name.contains(each) : name == each; });
  }
};

const WidthRule kDates = {{"时间", "日期"}, true, 24, 20};
const WidthRule kWidthRules[] = {
    {{"性别", "年龄"}, false, 9, 0},
    {{"籍贯", "民族", "姓名"}, false, 15, 10},
    {{"管理人"}, false, 16, 10},
    {{"联系电话"}, false, 25, 20},
    {{"身份证号", "所属工会"}, false, 30, 30},
    {{"现居住地"}, false, 50, 50},
    kDates,
    {{"编号"}, true, 28, 20},
};

constexpr qsizetype kFirstColumnsRepeated = 3;

// The number of a row, the member's number and name, or the number of a record: what a loose page or part
// of a row is known by.
const QStringList kKeys = {"序号", "会员编号", "编号", "姓名", "会员姓名", "记录编号", "财务编号"};

bool IsKey(const QString& field) { return kKeys.contains(field); }

// A list somewhat wider than its page is made smaller to fit it, down to this share of its type's size; a
// wider one goes on over tables side by side, in its type's own size.
constexpr double kLeastListScale = 0.75;
constexpr double kTolerance = 0.01;

std::unique_ptr<ReportDocument> Paginate(Report report) {
  const WaitCursor wait;
  return std::make_unique<ReportDocument>(std::move(report));
}

double WidthOf(const QList<ReportColumn>& columns) {
  return std::accumulate(columns.begin(), columns.end(), 0.0,
                         [](double sum, const ReportColumn& column) { return sum + column.width; });
}

// The indexes of `columns` in tables of at most `room`, each filled before the next begins; a column wider
// than that has a table of its own.
QList<QList<qsizetype>> Pack(const QList<ReportColumn>& columns, const QList<qsizetype>& shared,
                             double room) {
  QList<QList<qsizetype>> tables(1);
  double filled = 0;
  for (const qsizetype index : shared) {
    if (!tables.last().isEmpty() && filled + columns[index].width > room + kTolerance) {
      tables.emplace_back();
      filled = 0;
    }
    tables.last() << index;
    filled += columns[index].width;
  }
  return tables;
}

// As many tables as packing needs, each near an even share of the width, so that the last is not left with a
// few columns stretched over its page: a table ends where the middle of its next column would pass its share.
QList<QList<qsizetype>> Share(const QList<ReportColumn>& columns, const QList<qsizetype>& shared,
                              double room) {
  const QList<QList<qsizetype>> packed = Pack(columns, shared, room);
  double total = 0;
  for (const qsizetype index : shared) total += columns[index].width;
  const double share = total / static_cast<double>(packed.size());
  QList<QList<qsizetype>> tables(1);
  double before = 0;
  double filled = 0;
  for (const qsizetype index : shared) {
    const double width = columns[index].width;
    if (!tables.last().isEmpty() && tables.size() < packed.size() &&
        before + width / 2 > share * static_cast<double>(tables.size())) {
      tables.emplace_back();
      filled = 0;
    }
    tables.last() << index;
    before += width;
    filled += width;
    if (filled > room + kTolerance && tables.last().size() > 1) return packed;
  }
  return tables;
}

// Several reports one after the other, as one document whose pages are counted through.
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

Report LoadReport(const Workstation& workstation, const QString& file) {
  Report report(workstation.Folder.Path("report/" + file));
  report.SetParameter("打印日期", DateText(workstation.Time.Today()));
  report.SetKeys(kKeys);
  return report;
}

void PreviewReport(Window& window, Report report) {
  window.Station().Ui.Preview(&window, *Paginate(std::move(report)));
}

void PrintReport(Window& window, Report report) {
  window.Station().Ui.Print(&window, *Paginate(std::move(report)));
}

QList<ReportColumn> ListColumns(const QList<Field>& fields) {
  QList<ReportColumn> columns = {{.title = "序号", .width = 10, .record_number = true, .repeated = true}};
  double budget = kBudget;
  qsizetype sharing = fields.size();
  for (const Field& field : fields) {
    ReportColumn column{.field = field.name, .width = 0, .align = Qt::AlignHCenter};
    for (const WidthRule& rule : kWidthRules) {
      if (!rule.Matches(field.name)) continue;
      column.width = rule.width;
      budget -= rule.from_budget;
      --sharing;
    }
    column.wrap = QStringList{"现居住地", "备注", "所属工会"}.contains(field.name);
    if (kDates.Matches(field.name)) {
      column.align = column.title_align = Qt::AlignLeft;
      column.date_format = "yyyy/MM/dd";
    }
    columns << column;
  }
  const double share =
      std::max(kNarrowestShare, budget / static_cast<double>(std::max<qsizetype>(sharing, 1)));
  for (ReportColumn& column : columns) {
    if (column.width == 0) column.width = share;
  }
  // A row too tall for one page goes on under its number and name, or else under its first columns.
  const bool named =
      std::ranges::any_of(columns, [](const ReportColumn& column) { return IsKey(column.field); });
  for (qsizetype index = 1; index < columns.size(); ++index) {
    ReportColumn& column = columns[index];
    column.repeated = named ? IsKey(column.field) : index < kFirstColumnsRepeated && !column.wrap;
  }
  return columns;
}

QList<QList<ReportColumn>> TablesAcross(const QList<ReportColumn>& columns, double width,
                                        double least_scale) {
  QList<qsizetype> shared;
  double keys = 0;
  for (qsizetype index = 0; index < columns.size(); ++index) {
    if (columns[index].repeated) {
      keys += columns[index].width;
    } else {
      shared << index;
    }
  }
  if (WidthOf(columns) * least_scale <= width + kTolerance || shared.isEmpty()) return {columns};
  QList<QList<ReportColumn>> tables;
  for (const QList<qsizetype>& own : Share(columns, shared, width - keys)) {
    QList<ReportColumn>& table = tables.emplace_back();
    for (qsizetype index = 0; index < columns.size(); ++index) {
      if (columns[index].repeated || own.contains(index)) table << columns[index];
    }
  }
  return tables;
}

void PreviewTables(Window& window, const Report& report, const QList<QList<ReportColumn>>& tables,
                   const std::function<void(Report&, const QString& table)>& name) {
  Series series;
  {
    const WaitCursor wait;
    for (qsizetype table = 0; table < tables.size(); ++table) {
      Report each = report;
      each.SetColumns(tables[table]);
      name(each,
           tables.size() > 1 ? QString("（表 %1，共 %2 表）").arg(table + 1).arg(tables.size()) : QString());
      series.Add(each);
    }
  }
  window.Station().Ui.Preview(&window, series);
}

void PrintQueryTable(Window& window, const Result& rows, const QString& title) {
  Report report = LoadReport(window.Station(), "mxbb.grf");
  report.SetTitle(title);
  report.SetText("单位名称", window.Station().Receipts.ReceiptIssuer);
  report.SetRows(rows);
  const QList<ReportColumn> columns = ListColumns(rows.Fields());
  PreviewTables(window, report, TablesAcross(columns, report.Layout().BodyWidth(), kLeastListScale),
                [&](Report& table, const QString& which) { table.SetText("表单标题", title + which); });
}

}  // namespace quorvane
