// What every part of the program must mean alike when it speaks of members.
#pragma once

#include <QMap>

#include "db/schema.h"
#include "platform/progress.h"

namespace quorvane::db {

inline constexpr char kDeletedMark[] = "已删除";

// The values of 在册状态.
inline constexpr char kRegistered[] = "在册";
inline constexpr char kTransferred[] = "转出";
inline constexpr char kDeceased[] = "亡故";

// Conditions on 会员信息表.
Sql MemberIsPresent();
Sql MemberHasIdentityNamed(const QString& identity_name);
// A search of a column as users see it: `test` on the column, and for 当前身份, which holds the identity's
// code, on the identity's name as well.
Sql MemberColumnMeets(const QString& column, const std::function<Sql(const Sql&)>& test);

// A choice of organisation that stands for the members whose 所属工会 names no organisation at all: a text
// imported with a stray blank, or left behind by a rename that the members did not follow. Lists and counts
// offer it so that nobody drops out of every figure.
inline constexpr qint64 kUnfiledMembers = -1;
inline constexpr char kUnfiledCaption[] = "未归入机构";

// The path text of each organisation, the names from the top level down run together: what the 所属工会 of
// its members holds. Path texts have no separators, so 财务科 is the beginning of its sibling 财务科二组's
// path; a member therefore belongs to an organisation only by the whole of his text.
class OrganisationPaths {
 public:
  explicit OrganisationPaths(Connection& connection);

  // Of the organisation with that TreeCode and of every one below it.
  QStringList Within(const QString& tree_code) const;
  // The TreeCode of the organisation whose row has that ID; empty when it is gone.
  QString TreeCodeOf(qint64 row_id) const { return codes_.value(row_id); }
  // Of every organisation.
  QStringList All() const;

 private:
  // By TreeCode.
  QMap<QString, QString> paths_;
  // By the row's ID.
  QHash<qint64, QString> codes_;
};

// The members of the organisation whose row has that ID and of those below it, or with kUnfiledMembers
// those of no organisation. The organisations are read afresh: a window chooses an organisation by its
// row, which stays the same when its 本ID is changed or it is moved under another parent, here or on
// another workstation, while its TreeCode and its path do not.
Sql MemberBelongsTo(Connection& connection, qint64 organisation);
Sql MemberIsUnfiled(const OrganisationPaths& paths);
// Whether a member present, of those that `among` (a condition on 会员信息表) lets through, has a 所属工会
// that names no organisation.
bool HasUnfiledMembers(Connection& connection, const Sql& among = "1 = 1");

// The name that an identity's code stands for, or the code itself when no option has it.
QString IdentityName(Connection& connection, const QString& code);

// Those columns of one member. When he is gone, the first gives nothing and the second throws a Failure.
std::optional<Row> FindMember(Connection& connection, const QString& number, const QStringList& columns);
Row ReadMember(Connection& connection, const QString& number, const QStringList& columns);

// Those columns of the member's latest transfer-out record: the latest 转出时间, and of two on one day the
// one entered last. His row's 转出时间 and 去向工会 tell of that one, whichever record was saved last.
std::optional<Row> LatestTransferOut(Connection& connection, const QString& number,
                                     const QStringList& columns);
// His row's 转出时间 and 去向工会 as his latest transfer-out record tells them; nothing when he has none.
Assignments FollowingLatestTransferOut(Connection& connection, const QString& number);

// Runs `write` for the members in groups, as a condition on 会员信息表, in one transaction. It gives the
// number of rows that it found; if a member is missing, nothing is changed and a Failure is thrown.
void ForAllMembers(Connection& connection, const QStringList& numbers,
                   const std::function<qint64(const Sql&)>& write, const Progress& progress = {});
void UpdateMembers(Connection& connection, const QStringList& numbers, const Assignments& values,
                   const Progress& progress = {});

}  // namespace quorvane::db
