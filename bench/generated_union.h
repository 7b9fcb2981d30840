// A made-up union of any size, the same in every run and on both engines.
#pragma once

#include "db/schema.h"

namespace quorvane::bench {

// Every member has paid the twelve months of this year in one registration, and none later. The attendance
// and evaluation records are of this year too; the workstation's clock stands in the next.
inline constexpr int kRecordedYear = 2025;

// Counted from 0.
QString MemberNumber(int index);

// The rows of 会员信息表 for that many members from `first` on. One in ten has a photo.
Result MemberRows(int first, int count);

// Fills a database that was just set up: 200 organisations on two levels, the members, and for each of them
// twelve paid months, three attendance records and an evaluation.
void GenerateUnion(Connection& connection, int members);

}  // namespace quorvane::bench
