// What the user is told of imported rows.
#pragma once

#include "members/import/row_import.h"

namespace quorvane::members {

// "第 3 行：" and why the row was not stored.
QString RefusalText(const RowOutcome& outcome);

// A line with the statement for each inserted row, and a line for each field of an updated one. The statement
// is only for reading: what runs has its values bound.
QString LogLines(const ImportPlan& plan, const QList<RowOutcome>& outcomes);

}  // namespace quorvane::members
