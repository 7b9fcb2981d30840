#include "common/workbook_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <numeric>

#include "common/wait_cursor.h"
#include "platform/workbook/workbook_writer.h"

namespace quorvane {
namespace {

constexpr char kFilePrefix[] = "导出-";
constexpr char kStampFormat[] = "yyyyMMdd-HHmmss";
// Long enough that a workbook still open is not taken from under the user.
constexpr int kDaysKept = 7;
constexpr int kRepaintMilliseconds = 100;
constexpr QFileDevice::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A finished export has no write permission, so that the spreadsheet program asks for a new name when the
// officer saves his work, and it was last changed when its name says. A file that differs in either may hold
// his work, and stays. The permission is read from the file's mode: an administrator may write regardless.
bool Untouched(const QFileInfo& file) {
  const QDateTime written = QDateTime::fromString(file.completeBaseName().section(u'-', 1, 2), kStampFormat);
  return written.isValid() && !(file.permissions() & kAnyWrite) &&
         file.lastModified().toSecsSinceEpoch() == written.toSecsSinceEpoch();
}

// As a file's time and its name keep it.
QDateTime WholeSeconds(const QDateTime& time) { return time.addMSecs(-time.time().msec()); }

void RemoveOldExports(const Workstation& station) {
  const QDateTime limit = station.Time.Now().addDays(-kDaysKept);
  const QDir folder(station.Folder.Path("tmp"));
  for (const QFileInfo& file : folder.entryInfoList({QString(kFilePrefix) + "*.xlsx"}, QDir::Files)) {
    if (file.lastModified() < limit && Untouched(file)) QFile::remove(file.filePath());
  }
}

// Empty, and readable by its owner only.
QString NewExportFile(const Workstation& station, const QDateTime& written) {
  QDir().mkpath(station.Folder.Path("tmp"));
  QTemporaryFile file(
      station.Folder.Path("tmp/" + (kFilePrefix + written.toString(kStampFormat)) + "-XXXXXX.xlsx"));
  if (!file.open()) throw Failure(kExportFailed, station.Folder.Path("tmp") + "：" + file.errorString());
  file.setAutoRemove(false);
  return file.fileName();
}

void Seal(const QString& path, const QDateTime& written) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.setFileTime(written, QFileDevice::FileModificationTime) ||
      !file.setPermissions(QFile::ReadOwner)) {
    throw Failure(kExportFailed, QString("无法写入文件 %1：%2").arg(path, file.errorString()));
  }
}

// One export, from its progress window to the open workbook.
class Export {
 public:
  Export(Window& window, QList<Field> fields, int header_row, int row_count,
         WorkbookWriter::Amounts amounts = WorkbookWriter::Amounts::kWithCurrencySign)
      : window_(window),
        fields_(std::move(fields)),
        row_count_(row_count),
        written_(WholeSeconds(window.Station().Time.Now())),
        path_(NewExportFile(window.Station(), written_)),
        writer_(path_, "Sheet1", amounts),
        progress_(window.Station(), &window) {
    RemoveOldExports(window.Station());
    progress_.show();
    // Only now: later a query may be under way, which no other handler must disturb. The bars paint
    // themselves.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    writer_.WriteHeader(header_row, Result(fields_).FieldNames());
  }

  void WriteRow(int row, std::span<const Value> cells) {
    // Painting for every row would take longer than the export.
    const bool shown = !painted_.isValid() || painted_.hasExpired(kRepaintMilliseconds);
    const int count = static_cast<int>(cells.size());
    for (int index = 0; index < count; ++index) {
      const FieldType type = fields_.at(index).type;
      // As in the grids, a missing number stays a blank cell.
      writer_.Write(row, index + 1, cells[index], type);
      if (shown) progress_.ShowCellProgress(index + 1, count);
    }
    ++rows_written_;
    if (!shown) return;
    progress_.ShowRowProgress(rows_written_, row_count_);
    painted_.start();
  }

  void FinishAndOpen() {
    progress_.ShowRowProgress(row_count_, row_count_);
    writer_.Finish();
    Seal(path_, written_);
    const bool opened = window_.Station().Ui.OpenFile(path_);
    progress_.hide();
    busy_.reset();
    // The workbook was written all the same; told only of the failure, an officer would take the export for
    // lost, so where it lies is in the visible text and not behind a button.
    if (!opened) {
      window_.Station().Ui.InformDone(
          &window_, "Excel 程序创建失败！可能没有安装Excel\n数据已导出到下面的工作簿，可用其他表格程序打开：",
          QDir::toNativeSeparators(path_));
    }
  }

 private:
  Window& window_;
  const QList<Field> fields_;
  const int row_count_;
  const QDateTime written_;
  const QString path_;
  WorkbookWriter writer_;
  ExportProgressWindow progress_;
  std::optional<WaitCursor> busy_{std::in_place};
  QElapsedTimer painted_;
  int rows_written_ = 0;
};

// Records are data to work on, so their amounts are plain numbers.
constexpr auto kPlainAmounts = WorkbookWriter::Amounts::kPlain;

void CopyRows(Window& window, const Grid& grid, int header_row, const QList<int>& rows) {
  const GridModel& model = grid.Model();
  const int first = grid.isColumnHidden(0) ? 1 : 0;
  QList<Field> fields;
  for (int column = first; column < model.columnCount(); ++column) {
    fields << Field{model.headerData(column, Qt::Horizontal).toString(), model.TypeOf(column)};
  }
  Export sheet(window, fields, header_row, static_cast<int>(rows.size()));
  std::vector<Value> cells(fields.size());
  for (const int row : rows) {
    for (int column = 0; column < fields.size(); ++column) cells[column] = model.ValueAt(row, first + column);
    sheet.WriteRow(header_row + 1 + row, cells);
  }
  sheet.FinishAndOpen();
}

QProgressBar* Bar(const QString& name) {
  auto* bar = Named(name, new QProgressBar);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setFixedHeight(16);
  return bar;
}

}  // namespace

ExportProgressWindow::ExportProgressWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "ExportProgressWindow"),
      cell_bar_(Bar("进度条1")),
      row_bar_(Bar("进度条2")) {
  SetContent(Down({Grow(Label("正在努力导出数据，请稍候哈....", "透明标签1")), cell_bar_, row_bar_}),
             {600, 123});
}

void ExportRecordsetToExcel(Window& window, const Result& rows) {
  Export sheet(window, rows.Fields(), 1, rows.RowCount(), kPlainAmounts);
  for (int row = 0; row < rows.RowCount(); ++row) sheet.WriteRow(row + 2, rows.Cells(row));
  sheet.FinishAndOpen();
}

void ExportRecordsetToExcel(Window& window, const Query& query) {
  const Value count = window.Db().ReadValue(
      {"SELECT COUNT(*) FROM (" + query.sql + ") AS `记录`", {{"行数", FieldType::kInteger}}});
  Export sheet(window, query.fields, 1, static_cast<int>(count.Integer()), kPlainAmounts);
  int row = 1;
  window.Db().ForEachRow(query, [&](std::span<Value> cells) { sheet.WriteRow(++row, cells); });
  sheet.FinishAndOpen();
}

void CopyGridToExcel(Window& window, const Grid& grid) {
  QList<int> rows(grid.Model().rowCount());
  std::iota(rows.begin(), rows.end(), 0);
  CopyRows(window, grid, 2, rows);
}

void CopyGridToExcel(Window& window, const Grid& grid, QList<int> rows) {
  std::ranges::sort(rows);
  CopyRows(window, grid, 1, rows);
}

}  // namespace quorvane
