#include "platform/workbook/workbook_writer.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <clocale>
#include <cmath>

#include "platform/dates.h"
#include "platform/failure.h"

namespace quorvane {
namespace {

constexpr int kLongestText = 32'767;
// Spreadsheets keep 15 digits of a number.
constexpr qint64 kLargestWhole = 999'999'999'999'999;
// In widths of a digit.
constexpr int kNarrowest = 6;
constexpr int kWidest = 50;
constexpr int kPadding = 2;
// Points: a line of Chinese in the default type, with the room that a spreadsheet leaves around it.
constexpr double kLineHeight = 17;
// The highest row that a spreadsheet keeps.
constexpr double kHighestRow = 409;

// In widths of a digit: a Chinese character has three bytes and is as wide as two digits.
qsizetype WidthOf(const QString& text) { return (text.toUtf8().size() + text.size()) / 2; }

// Escapes what XML cannot hold and what would be read as an escape.
QString Escaped(const QString& text) {
  const auto suspect = [](QChar c) { return c == u'_' || c.isNull() || c.unicode() >= 0xFFFE; };
  if (std::ranges::none_of(text, suspect)) return text;
  static const QRegularExpression kUnsafe(R"(_(?=x[[:xdigit:]]{4}_)|[\x{0}\x{FFFE}\x{FFFF}])");
  QString escaped;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : kUnsafe.globalMatch(text)) {
    const qsizetype at = match.capturedStart();
    escaped += text.mid(done, at - done) + QString::asprintf("_x%04X_", text[at].unicode());
    done = at + 1;
  }
  return escaped + text.mid(done);
}

double SerialOf(QDate date) {
  // The count includes a 29 February 1900 that never was.
  return static_cast<double>(EmptyDate().daysTo(date) - (date < QDate(1900, 3, 1) ? 1 : 0));
}

int DigitsOf(double number) {
  return std::abs(number) < 10 ? 1 : static_cast<int>(std::log10(std::abs(number))) + 1;
}

qint64 UnpackedSheetSize(const QString& path) {
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), zip_discard);
  zip_stat_t stat;
  const bool found = archive && zip_stat(archive.get(), "xl/worksheets/sheet1.xml", 0, &stat) == 0;
  return found ? static_cast<qint64>(stat.size) : -1;
}

}  // namespace

struct WorkbookWriter::State {
  ~State() {
    if (book) {
      // Only writing the workbook out would close the file of rows.
      if (sheet && sheet->optimize_tmpfile) std::fclose(sheet->optimize_tmpfile);
      lxw_workbook_free(book);
    }
    if (!finished) QFile::remove(path);
  }

  void Require(bool done, const char* cause = "请检查文件夹的权限和磁盘空间。") const {
    if (!done) throw Failure(kExportFailed, QString("无法写入文件 %1：%2").arg(path, cause));
  }
  void Check(lxw_error error) const {
    if (error != LXW_NO_ERROR) Require(false, lxw_strerror(error));
  }

  // Without a code, the general format.
  lxw_format* Format(const char* code) const {
    lxw_format* format = workbook_add_format(book);
    Require(format);
    if (code) format_set_num_format(format, code);
    // Beside a cell of several lines, the others of its row start at the top as well.
    format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    return format;
  }

  void Widen(int column, qsizetype width) {
    if (column > widths.size()) widths.resize(column);
    widths[column - 1] = std::max(widths[column - 1], width);
  }

  void WriteText(int row, int column, const QString& content, lxw_format* format) {
    if (content.isEmpty()) return;
    const QByteArray bytes = Escaped(content).left(kLongestText).toUtf8();
    Check(worksheet_write_string(sheet, row - 1, column - 1, bytes.constData(), format));
    if (format != wrapped) {
      Widen(column, WidthOf(content));
      return;
    }
    // A wrapped text needs the width of its longest line, and its row the height of all its lines: a
    // spreadsheet keeps a row as high as one line and shows no more of a cell. A line wider than the widest
    // column wraps there again.
    int lines = 0;
    for (const QString& line : content.left(kLongestText).split(u'\n')) {
      const qsizetype width = WidthOf(line);
      Widen(column, width);
      lines +=
          width > kWidest ? static_cast<int>((width + kWidest + kPadding - 1) / (kWidest + kPadding)) : 1;
    }
    if (row == tall_row && lines <= tall_row_lines) return;
    tall_row = row;
    tall_row_lines = lines;
    Check(worksheet_set_row(sheet, row - 1, std::min(lines * kLineHeight, kHighestRow), nullptr));
  }

  void WriteNumber(int row, int column, double number, lxw_format* format, int width) {
    Check(worksheet_write_number(sheet, row - 1, column - 1, number, format));
    Widen(column, width);
  }

  QString path;
  lxw_workbook* book = nullptr;
  lxw_worksheet* sheet = nullptr;
  lxw_format* header = nullptr;
  lxw_format* text = nullptr;
  lxw_format* wrapped = nullptr;
  lxw_format* number = nullptr;
  lxw_format* money = nullptr;
  lxw_format* date = nullptr;
  lxw_format* moment = nullptr;
  QList<qsizetype> widths;
  // The row last made higher, and for how many lines.
  int tall_row = 0;
  int tall_row_lines = 0;
  bool finished = false;
};

WorkbookWriter::WorkbookWriter(const QString& path, const QString& sheet_name, Amounts amounts)
    : state_(std::make_unique<State>()) {
  // The library prints numbers through the C locale, and a decimal comma would ruin them.
  std::setlocale(LC_NUMERIC, "C");
  State& state = *state_;
  state.path = path;
  // The rows wait beside the file, where they are as private as it is.
  QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
  state.book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  state.Require(state.book);
  state.sheet = workbook_add_worksheet(state.book, sheet_name.toUtf8().constData());
  state.Require(state.sheet);
  worksheet_set_paper(state.sheet, 9);  // A4
  worksheet_gridlines(state.sheet, LXW_SHOW_ALL_GRIDLINES);

  state.text = state.Format("@");
  // A text of several lines would otherwise show its first line only.
  state.wrapped = state.Format("@");
  format_set_text_wrap(state.wrapped);
  state.money =
      state.Format(amounts == Amounts::kPlain ? R"(#,##0.00;\-#,##0.00)" : R"("￥"#,##0.00;"￥"\-#,##0.00)");
  state.number = state.Format(nullptr);
  state.date = state.Format(R"(yyyy\-mm\-dd)");
  state.moment = state.Format(R"(yyyy\-mm\-dd\ hh:mm:ss)");
  state.header = state.Format("@");
  format_set_bold(state.header);
  format_set_align(state.header, LXW_ALIGN_CENTER);
  format_set_bg_color(state.header, 0xF2F2F2);
  format_set_border(state.header, LXW_BORDER_THIN);
  format_set_border_color(state.header, 0xBFBFBF);
}

WorkbookWriter::~WorkbookWriter() = default;

void WorkbookWriter::WriteHeader(int row, const QStringList& names) {
  for (int index = 0; index < names.size(); ++index)
    state_->WriteText(row, index + 1, names[index], state_->header);
  worksheet_freeze_panes(state_->sheet, row, 0);
  state_->Check(worksheet_repeat_rows(state_->sheet, row - 1, row - 1));
}

void WorkbookWriter::Write(int row, int column, const Value& value, FieldType type) {
  State& state = *state_;
  const Value::Variant& data = value.Data();
  const auto* whole = std::get_if<qint64>(&data);
  if (const auto* text = std::get_if<QString>(&data)) {
    state.WriteText(row, column, *text, text->contains(u'\n') ? state.wrapped : state.text);
  } else if (whole && (*whole > kLargestWhole || *whole < -kLargestWhole)) {
    state.WriteText(row, column, value.Text(), state.text);
  } else if (whole || std::holds_alternative<Decimal>(data)) {
    const bool money = type == FieldType::kMoney;
    // To the fen, as every list shows it, so that the sheet's own sums agree with the program's.
    const Decimal exact = value.Number();
    const double number = whole ? static_cast<double>(*whole) : (money ? exact.Rounded(2) : exact).ToDouble();
    const int digits = DigitsOf(number);
    state.WriteNumber(row, column, number, money ? state.money : state.number,
                      money ? digits * 4 / 3 + 6 : digits + 3);
  } else if (const QDate day = value.Date(); day.isValid()) {
    const auto* moment = std::get_if<Timestamp>(&data);
    const double fraction = moment ? moment->time.msecsSinceStartOfDay() / 86'400'000.0 : 0;
    state.WriteNumber(row, column, SerialOf(day) + fraction, moment ? state.moment : state.date,
                      moment ? 19 : 10);
  }
}

void WorkbookWriter::Finish() {
  State& state = *state_;
  for (int index = 0; index < state.widths.size(); ++index) {
    const auto width = std::clamp<qsizetype>(state.widths[index], kNarrowest, kWidest) + kPadding;
    state.Check(worksheet_set_column(state.sheet, index, index, static_cast<double>(width), nullptr));
  }
  // The library overlooks a full disk while it writes and copies the rows, and would pack what is left.
  std::FILE* rows = state.sheet->optimize_tmpfile;
  state.Require(std::fflush(rows) == 0 && !std::ferror(rows));
  const qint64 rows_size = std::ftell(rows);
  state.Check(workbook_close(std::exchange(state.book, nullptr)));
  state.Require(UnpackedSheetSize(state.path) > rows_size);
  state.finished = true;
}

}  // namespace quorvane
