// The rules by which the first sheet of a workbook becomes new members.
#pragma once

#include "members/import/row_import.h"
#include "members/import/sheet_range.h"

namespace quorvane::members {

// Columns A to BH, down to the sheet's last row.
SheetRange MemberSheetRange(int header_row);

// "HY", the year, the month and four digits, whatever the numbering rule says.
db::NumberSeries ImportedMemberNumbers(QDate today);

// The n-th source heading feeds the n-th target column. A source that the sheet lacks leaves its target
// unset.
ImportPlan MemberImportPlan(const QList<Heading>& headings, const QStringList& sources,
                            const QStringList& targets, const std::optional<db::NumberSeries>& new_numbers);

}  // namespace quorvane::members
