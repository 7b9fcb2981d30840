/*
 * Builds what an import of new members needs: the range of the sheet, the number series, and the
 * plan that pairs source headings with table columns. The plan has no lookup, so its rows are
 * inserted and never update a member.
 */
#include "members/import/member_import.h"

#include "db/members.h"
#include "members/import/import_target.h"

namespace quorvane::members {

SheetRange MemberSheetRange(int header_row) {
  // BH is column 60, that is 2 * 26 + 8.
  return {.header_row = header_row, .last_column = ColumnNumber(u"BH")};
}

db::NumberSeries ImportedMemberNumbers(QDate today) {
  // On a day in March 2024 the prefix is HY202403.
  return {db::kMembers, "HY" + today.toString("yyyyMM"), 4};
}

ImportPlan MemberImportPlan(const QList<Heading>& headings, const QStringList& sources,
                            const QStringList& targets, const std::optional<db::NumberSeries>& new_numbers) {
  ImportPlan plan{.table = db::kMembers,
                  .new_numbers = new_numbers,
                  .fixed = {{"在册状态", db::kRegistered}},
                  .required = MemberImportTarget().required_fields};
  // Both lists are read by the same index, so targets must be at least as long as sources.
  for (qsizetype index = 0; index < sources.size(); ++index) {
    const int column = ColumnOf(headings, sources[index]);
    if (column == 0) continue;
    if (targets[index] == "在册状态") {
      // Members who keep their numbers always come back into the register.
      if (!new_numbers) continue;
      // The sheet's own status replaces the fixed one; with both, the column would stand twice
      // among the inserted fields.
      plan.fixed.clear();
    }
    plan.pairs << ImportPlan::Pair{column, targets[index]};
  }
  RefuseIf(plan.pairs.isEmpty(), "EXCEL文档中没有可导入的拟导出字段，请重新读入源字段！");
  return plan;
}

}  // namespace quorvane::members
