// What every part of the program must mean alike when it speaks of members.
#pragma once

#include "db/schema.h"

namespace quorvane::db {

inline constexpr char kDeletedMark[] = "已删除";

// The values of 在册状态.
inline constexpr char kRegistered[] = "在册";
inline constexpr char kTransferred[] = "转出";
inline constexpr char kDeceased[] = "亡故";

// Conditions on 会员信息表.
Sql MemberIsPresent();
Sql MemberHasIdentityNamed(const QString& identity_name);

// Those columns of one member. Throws a Failure when he is gone.
Row ReadMember(Connection& connection, const QString& number, const QStringList& columns);

}  // namespace quorvane::db
