/*
 * Turns the outcomes of imported rows into the text that the user reads. LogLines() picks the
 * wording by the step that a row reached, and a failed row carries its cause in brackets, worded
 * by RefusalText().
 */
#include "members/import/import_log.h"

#include "platform/dates.h"

namespace quorvane::members {
namespace {

QString LoggedText(const Value& value) {
  // Midnight in UTC exists on every date, as UTC has no clock changes.
  if (const auto* day = std::get_if<QDate>(&value.Data()))
    return FormatDateText({*day, QTime(0, 0), Qt::UTC});
  // A line break inside a value would split the entry of its row.
  return value.Text().replace(u'\n', u' ').replace(u'\r', u' ');
}

}  // namespace

QString RefusalText(const RowOutcome& outcome) {
  return QString("第 %1 行：").arg(outcome.sheet_row) + outcome.cause.simplified();
}

QString LogLines(const ImportPlan& plan, const QList<RowOutcome>& outcomes) {
  // The columns are the same for every inserted row, and the values of a row follow them in the
  // same order.
  const QString insert =
      QString("语句：INSERT INTO %1 (%2) VALUES ('").arg(plan.table.Name(), plan.InsertedFields().join(u','));
  QStringList lines;
  for (const RowOutcome& outcome : outcomes) {
    const QString result = outcome.IsStored() ? QString("成功") : "失败（" + RefusalText(outcome) + "）";
    if (outcome.step == RowOutcome::Step::kLookup) {
      lines << "查找" + result;
    } else if (outcome.step == RowOutcome::Step::kInsert) {
      QStringList values;
      for (const Value& value : outcome.values) values << LoggedText(value);
      // The outer quotes come from the fixed parts, so the values A and B read ('A','B').
      lines << insert + values.join(u"','") + "')  结果：插入" + result;
    } else {
      for (const auto& [column, field] : plan.pairs) {
        // In a failed row even a kept field reports the failure.
        const bool kept = outcome.IsStored() && outcome.kept_fields.contains(field);
        lines << field + (kept ? QString("  保持不变") : "  更新" + result);
      }
    }
  }
  return lines.join(u'\n');
}

}  // namespace quorvane::members
