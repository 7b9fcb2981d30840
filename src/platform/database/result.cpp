#include "platform/database/result.h"

#include <QRegularExpression>

#include "platform/failure.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quorvane {
namespace {

constexpr qsizetype kManyCells = 32'000;

// Touching fresh memory one small page after another takes as long as the engine needs for a long list.
// So the room comes in large pages and in few steps; what stays unused of it takes no memory.
void MakeAmpleRoom(QList<Value>& cells) {
  QList<Value> ample;
  ample.reserve(std::max(64 * kManyCells, 4 * cells.size()));
#ifdef Q_OS_LINUX
  const auto start = reinterpret_cast<quintptr>(ample.constData());
  const quintptr into_page = start % sysconf(_SC_PAGESIZE);
  madvise(reinterpret_cast<void*>(start - into_page), ample.capacity() * sizeof(Value), MADV_HUGEPAGE);
#endif
  for (Value& cell : cells) ample.emplace_back(std::move(cell));
  cells = std::move(ample);
}

}  // namespace

Row Result::Iterator::operator*() const { return {*result_, row_}; }

Row Result::operator[](int row) const { return {*this, row}; }

QStringList Result::FieldNames() const {
  QStringList names;
  for (const Field& field : fields_) names << field.name;
  return names;
}

int Result::FieldIndex(const QString& name) const {
  for (int index = 0; index < FieldCount(); ++index) {
    if (fields_[index].name == name) return index;
  }
  throw Failure(QString("查询结果中没有字段“%1”。").arg(name));
}

QStringList Result::Texts() const {
  QStringList texts;
  for (int row = 0, rows = RowCount(); row < rows; ++row) texts << At(row, 0).Text();
  return texts;
}

Decimal Result::Sum(int field) const {
  // Money adds up as it is shown, to the fen, so that a total agrees with the figures above it.
  const bool money = fields_[field].type == FieldType::kMoney;
  Decimal sum;
  const auto beyond = [](int row) { return Failure(QString("第%1行起超出可计算的范围").arg(row + 1), {}); };
  for (int row = 0, rows = RowCount(); row < rows; ++row) {
    const auto* text = std::get_if<QString>(&At(row, field).Data());
    if (text && !text->isEmpty()) throw beyond(row);
    try {
      const Decimal number = At(row, field).Number();
      sum += money ? number.Rounded(2) : number;
    } catch (const Failure&) {
      throw beyond(row);
    }
  }
  return sum;
}

Value Result::Total(int field) const {
  try {
    return Sum(field);
  } catch (const Failure& beyond) {
    return beyond.Message();
  }
}

Value Added(const Value& total, const Value& figure) {
  static const QString kBeyondReach = "超出可计算的范围";
  static const QRegularExpression kFigure(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
  if (figure.IsNull() || std::holds_alternative<QString>(total.Data())) return total;
  if (const auto* text = std::get_if<QString>(&figure.Data())) {
    return kFigure.match(*text).hasMatch() ? kBeyondReach : QString("“%1”不是数字").arg(*text);
  }
  const auto* whole = std::get_if<qint64>(&figure.Data());
  if (whole && (total.IsNull() || std::holds_alternative<qint64>(total.Data()))) {
    qint64 sum = 0;
    if (__builtin_add_overflow(total.Integer(), *whole, &sum)) return kBeyondReach;
    return sum;
  }
  try {
    return total.Number() + figure.Number();
  } catch (const Failure&) {
    return kBeyondReach;
  }
}

void Result::AddRow(QList<Value> cells) { TakeRow({cells.data(), static_cast<size_t>(cells.size())}); }

// Every cell of a long list passes here. Inlined whole, the move of each value does not depend on which
// out-of-line copy of the list's append the linker happens to keep, some of which move a value through a
// call of its own and cost a list of 100,000 members a third of its time.
[[gnu::flatten]] void Result::TakeRow(std::span<Value> cells) {
  if (std::ssize(cells) != fields_.size()) throw Failure("一行的值数与字段数不符。");
  if (cells_.size() >= kManyCells && cells_.size() + fields_.size() > cells_.capacity())
    MakeAmpleRoom(cells_);
  for (Value& cell : cells) cells_.emplace_back(std::move(cell));
}

}  // namespace quorvane
