#include "common/printing.h"

#include "common/wait_cursor.h"
#include "platform/dates.h"
#include "platform/report/report_document.h"

namespace quorvane {
namespace {

// Millimetres. A column with a rule takes less from the budget than its width; the page is scaled to fit.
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

std::unique_ptr<ReportDocument> Paginate(Report report) {
  const WaitCursor wait;
  return std::make_unique<ReportDocument>(std::move(report));
}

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

void PrintQueryTable(Window& window, const Result& rows, const QString& title) {
  Report report = LoadReport(window.Station(), "mxbb.grf");
  report.SetTitle(title);
  report.SetText("表单标题", title);
  report.SetText("单位名称", window.Station().Receipts.ReceiptIssuer);
  report.SetColumns(ListColumns(rows.Fields()));
  report.SetRows(rows);
  PreviewReport(window, std::move(report));
}

}  // namespace quorvane
