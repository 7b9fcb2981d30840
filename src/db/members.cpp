#include "db/members.h"

namespace quorvane::db {

Sql MemberIsPresent() {
  const Sql mark = kMembers["删除状态"];
  return "(" + mark + " <> " + Bound(kDeletedMark) + " OR " + mark + " IS NULL)";
}

Sql MemberHasIdentityNamed(const QString& identity_name) {
  return kMembers["当前身份"] +
         " IN (SELECT `身份编号` FROM `会员身份选项表` WHERE `身份名称` = " + Bound(identity_name) + ")";
}

Row ReadMember(Connection& connection, const QString& number, const QStringList& columns) {
  const auto member = connection.ReadRow(Select(kMembers).Columns(columns).Where("会员编号", number));
  if (!member) throw Failure(QString("会员 %1 已不存在，可能已被其他用户删除。").arg(number));
  return *member;
}

}  // namespace quorvane::db
