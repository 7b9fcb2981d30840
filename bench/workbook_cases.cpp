// Members on their way into and out of workbooks.

#include <xlsxwriter.h>

#include "bench.h"
#include "members/import/excel_new_data_import_window.h"
#include "members/import/excel_update_import_window.h"
#include "members/member_exports.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_writer.h"

namespace quorvane::bench {
namespace {

constexpr int kRuns = 3;

// The least that an export can do: every cell goes from the database into the sheet as plain text,
// without formats.
void WritePlainly(Floor& floor, const Query& query, const QString& path) {
  // In this mode libxlsxwriter keeps only the current row in memory, so rows must be written from
  // top to bottom, as the counter below does.
  lxw_workbook_options options{.constant_memory = LXW_TRUE};
  lxw_workbook* workbook = workbook_new_opt(qUtf8Printable(path), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_row_t row = 0;
  floor.Read(query.sql, [&](std::span<const char* const> cells) {
    for (lxw_col_t column = 0; column < cells.size(); ++column) {
      // A null pointer stands for NULL and leaves its cell blank. The column still advances, so
      // later values stay under their own field.
      if (cells[column]) worksheet_write_string(sheet, row, column, cells[column], nullptr);
    }
    ++row;
  });
  // Closing is what writes the file, and it also frees the workbook, which must not be used
  // afterwards.
  if (workbook_close(workbook) != LXW_NO_ERROR) throw Failure("Cannot write " + path);
}

Comparison Export(Bench& bench) {
  Window window(bench.Union(), nullptr, "Window");
  Floor floor(window.Station());
  const QTemporaryDir folder;
  return {
      MedianSeconds([&] { members::ExportAllMembers(window); }, kRuns),
      MedianSeconds([&] { WritePlainly(floor, members::AllMembersQuery(), folder.filePath("plain.xlsx")); },
                    kRuns)};
}

void WriteRows(const Result& rows, const QString& path) {
  WorkbookWriter writer(path);
  writer.WriteHeader(1, rows.FieldNames());
  for (int row = 0; row < rows.RowCount(); ++row) {
    // The writer counts rows and columns from 1 and the header has row 1, so record 0, field 0
    // goes to row 2, column 1.
    for (int field = 0; field < rows.FieldCount(); ++field)
      writer.Write(row + 2, field + 1, rows.At(row, field));
  }
  writer.Finish();
}

// Chooses the workbook at `path` in a range import, and pairs each of `fields` with the field of its name.
void PrepareRange(members::RangeImportWindow& window, const QString& path, int rows,
                  const QStringList& fields) {
  // Must be set before 按钮_选择 is clicked, because the desktop answers the file dialog with this
  // path.
  DesktopOf(window.Station()).chosen_path = path;
  Type(window, "编辑框_终止列", "Z");
  // The header takes one row, so 1,000 records end at row 1001. The last column Z leaves room for
  // 26 fields; the sheets here have 15 and 12.
  Type(window, "编辑框_终止行", QString::number(rows + 1));
  for (const char* button : {"按钮_选择", "按钮_读入表列", "按钮_读入接收字段"}) Click(window, button);
  for (const QString& field : fields) {
    DoubleClickItem(window, "列表框_可导出字段", field);
    DoubleClickItem(window, "列表框_可接收字段", field);
  }
}

// Through the import that does most for a row: it sorts, numbers and logs.
double ImportSeconds(Workstation& station, const Result& rows, const QString& path) {
  const auto window = ShowPainted<members::ExcelNewDataImportWindow>(station, members::MemberImportTarget());
  PrepareRange(*window, path, rows.RowCount(), rows.FieldNames());
  const double seconds = Seconds([&] { Click(*window, "按钮_执行导入"); });
  // The rows are compared with the whole table, so this holds only on a site that starts without
  // members.
  if (station.MainConnection.ReadValue(Select(db::kMembers).Count()).Integer() != rows.RowCount()) {
    throw Failure("Not every row was imported. " + DesktopOf(station).last_message);
  }
  return seconds;
}

Comparison Import(Bench& bench) {
  const Result rows = bench.Union().MainConnection.Read(
      Select(db::kMembers)
          .Columns({"会员编号", "姓名", "身份证号", "性别", "出生日期", "民族", "籍贯", "现居住地",
                    "政治面貌", "联系电话", "最后学历", "入会时间", "所属工会", "当前身份", "每月应缴会费"}));
  const QTemporaryDir folder;
  const QString path = folder.filePath("members.xlsx");
  WriteRows(rows, path);
  const auto reference = [&] {
    // Any import has to read the sheet and insert the rows, so the sum of these two is the
    // reference. The insert goes into a site without members, as the import does.
    return Seconds([&] { Workbook(path).ReadFirstSheet(); }) +
           Floor(bench.OwnSite(0)->station).InsertSeconds(db::kMembers, rows);
  };
  // The site is asked for in each run but outside the clock, so setting it up does not count.
  // Members left from an earlier run would make the count in ImportSeconds fail.
  return {Median([&] { return ImportSeconds(bench.OwnSite(0)->station, rows, path); }, kRuns),
          Median(reference, kRuns)};
}

// Through the update import by 会员编号, which looks the numbers up a thousand at a time. The sheet holds the
// members' own values, so that the union stays as the later cases expect it.
double UpdateImportSeconds(Workstation& station, const Result& rows, const QString& path) {
  const auto window = ShowPainted<members::ExcelUpdateImportWindow>(station, members::MemberImportTarget());
  // Leaves out the first field, 会员编号, which finds the member and is not itself updated.
  PrepareRange(*window, path, rows.RowCount(), rows.FieldNames().mid(1));
  const qint64 members = station.MainConnection.ReadValue(Select(db::kMembers).Count()).Integer();
  const double seconds = Seconds([&] { Click(*window, "按钮_执行导入"); });
  // Both checks are needed: for 10,000 rows the label must read 成功 10000 行，失败 0 行, and an
  // unchanged count shows that no row was added as a new member.
  if (TextOf(*window, "标签_导入结果") != QString("成功 %1 行，失败 0 行").arg(rows.RowCount()) ||
      station.MainConnection.ReadValue(Select(db::kMembers).Count()).Integer() != members) {
    throw Failure("Not every row updated its member. " + TextOf(*window, "标签_导入结果"));
  }
  return seconds;
}

Comparison UpdateImport(Bench& bench) {
  Workstation& station = bench.Union();
  // Spread over the register, as the members of one organisation are.
  const Result rows = station.MainConnection.Read(
      Select(db::kMembers)
          .Columns({"会员编号", "姓名", "性别", "出生日期", "联系电话", "工作单位", "工作部门", "现居住地",
                    "所属工会", "当前身份", "每月应缴会费", "备注"})
          .OrderBy("身份证号")
          .Limit(Sized(10'000)));
  const QTemporaryDir folder;
  const QString path = folder.filePath("changes.xlsx");
  WriteRows(rows, path);
  // The reference also writes the members' own values back into the shared union, so neither side
  // changes what the other one finds.
  const auto reference = [&] {
    return Seconds([&] { Workbook(path).ReadFirstSheet(); }) +
           Floor(station).UpdateSeconds(db::kMembers, rows);
  };
  return {Median([&] { return UpdateImportSeconds(station, rows, path); }, kRuns), Median(reference, kRuns)};
}

const Case kExport("export", 1.5, Export);
const Case kImport("import", 3, Import);
const Case kUpdateImport("update-import", 3, UpdateImport);

}  // namespace
}  // namespace quorvane::bench
