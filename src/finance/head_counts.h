// How many members there are of each kind. Those marked as deleted wait only to be restored or removed,
// and would swell every figure that the union reports; the transferred and the deceased count, under their
// own identities.
#pragma once

#include "platform/database/connection.h"

namespace quorvane::finance {

// What CountMembersBy() takes beside the columns of 会员信息表.
inline constexpr char kAgeBracket[] = "年龄段";
inline constexpr char kHeadCount[] = "人数";

// A row for each value that occurs, with kHeadCount.
Result CountMembersBy(Connection& connection, const QString& attribute, const Sql& condition, QDate today);

// What the table of organisations can count, in the order in which it is offered.
QStringList CountableItems();

// A row for the organisation whose row has that ID and for each below it, or for all with 0: its name, its
// members, and columns for each of `items`. Columns are named after stored texts, so names may repeat. When
// the rows begin at the top level and some members belong to no organisation, a last row (named
// db::kUnfiledCaption) counts them, so that the top level adds up to the whole register.
Result CountMembersByOrganisation(Connection& connection, const QStringList& items, qint64 organisation);

}  // namespace quorvane::finance
