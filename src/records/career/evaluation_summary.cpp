/*
 * Pivots the stored scores in a single pass. The evaluation items are read first and fix the
 * columns; then each score is added to the last row, or to a new one when the member or the day
 * changes. This relies on the order that Scores asks for.
 */
#include "records/career/evaluation_summary.h"

namespace quorvane::records {
namespace {

using db::kEvaluations;
using db::kMembers;

// The scores of one member and day follow each other.
Query Scores(const SummaryRequest& request) {
  // The loader reads the cells by position, so the columns must keep this order, with the member's
  // name last.
  return Select(kEvaluations)
      .Join(kMembers, kMembers["会员编号"] + " = " + kEvaluations["会员编号"])
      .Columns({"会员编号", "考评执行日期", "考评项目", "考评得分"})
      .Columns(kMembers, {"姓名"})
      .Where(request.MemberCondition())
      .Where(request.search.DateCondition(kEvaluations))
      .OrderBy("会员编号")
      .OrderBy("考评执行日期");
}

Summary LoadEvaluationSummary(Connection& connection, const SummaryRequest& request) {
  QList<Field> fields = {{"会员编号"}, {"姓名"}};
  QStringList totals;
  QHash<QString, int> field_of_item;
  for (const QString& item : connection.Read(Select(db::kEvaluationItems).Columns({"考评项目"})).Texts()) {
    // A name listed twice gets one column; with two, one would stay empty.
    if (field_of_item.contains(item)) continue;
    // Taken before the field is appended, so the first item gets index 2, after number and name.
    field_of_item[item] = static_cast<int>(fields.size());
    // Totals and printed columns find their fields by name.
    totals << (item == "会员编号" || item == "姓名" ? item + "（得分）" : item);
    fields << Field{totals.last(), FieldType::kNumber};
  }

  Result rows(fields);
  Value current_day;
  connection.ForEachRow(Scores(request), [&](std::span<Value> cells) {
    const auto& [member, day, item, score, name] = std::tie(cells[0], cells[1], cells[2], cells[3], cells[4]);
    if (rows.IsEmpty() || rows.At(rows.RowCount() - 1, 0) != member || current_day != day) {
      QList<Value> fresh(fields.size());
      fresh[0] = member;
      fresh[1] = name;
      rows.AddRow(std::move(fresh));
      current_day = day;
    }
    const int row = rows.RowCount() - 1;
    // A score whose item is not listed is left out, though its day keeps a row. Scores of 3 and 4
    // for the same item and day show as 7.
    const int field = field_of_item.value(item.Text(), -1);
    if (field >= 0) rows.Set(row, field, Added(rows.At(row, field), score));
  });
  return {rows, totals};
}

}  // namespace

SummaryKind EvaluationSummary() {
  return {
      .window_name = "EvaluationSummaryWindow",
      .caption = "考评汇总管理",
      .search_fields = {"姓名"},
      .date_field = "考评执行日期",
      .load = LoadEvaluationSummary,
  };
}

}  // namespace quorvane::records
