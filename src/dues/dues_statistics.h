// Who has paid what, and who has not.
#pragma once

#include "common/search_bar.h"
#include "dues/months.h"

namespace quorvane::dues {

struct DuesRequest {
  // The user whose members count; empty for the administrator, who alone sees the dues of all.
  QString manager;
  // One of the Groupings(), the year to which any but the widest keeps, and one of its groups.
  QString grouping;
  QString year;
  QString group;
  Period preset_period;
  Search search;
  // A second keyword search, where there is one.
  Search second_search;
};

QString ManagerScope(const LoginState& login);

// The groups that payments fall into within the year, in calendar order. The widest grouping lists every
// year.
QStringList PaidGroups(Connection& connection, const QString& grouping, const QString& year);
// Of such groups the latest within the year that has begun by today, or else the latest within the year, or
// else the latest of all.
QString LatestGroupOf(const QStringList& groups, const QString& year, QDate today);

// 总笔数 and 缴费合计 of each group, in calendar order. The keywords search the paid months.
Result DuesByGroup(Connection& connection, const DuesRequest& request);
// Each member in the register with what he paid for the request's group. The keywords search the members.
Result DuesByMember(Connection& connection, const DuesRequest& request);
// The members who have not paid their preset for the period. No search applies.
Result UnpaidPresets(Connection& connection, const DuesRequest& request, QDate today);
// The payments of other fees. The keywords search the members.
Result OtherFeePayments(Connection& connection, const DuesRequest& request);

}  // namespace quorvane::dues
