// The words in which the tables are declared.
#pragma once

#include "platform/database/table.h"

namespace quorvane::db {

inline Column Text(const QString& name) { return {name, FieldType::kText}; }
inline Column Integer(const QString& name) { return {name, FieldType::kInteger}; }
inline Column Number(const QString& name) { return {name, FieldType::kNumber}; }
inline Column Money(const QString& name) { return {name, FieldType::kMoney}; }
inline Column Date(const QString& name) { return {name, FieldType::kDate}; }
inline Column DateTime(const QString& name) { return {name, FieldType::kDateTime}; }
inline Column Boolean(const QString& name) { return {name, FieldType::kBoolean}; }
inline Column Bytes(const QString& name) { return {name, FieldType::kBytes}; }

inline Column Identity(const QString& name) {
  return {.name = name, .type = FieldType::kInteger, .identity = true};
}
inline Column Key(const QString& name) { return {.name = name, .key = true}; }
// A key that officers type, and the imports look up in any letter case.
inline Column TypedKey(const QString& name) { return {.name = name, .key = true, .folded = true}; }
// Not a foreign key: the rows of a removed member stay, and keep his number from being given again.
inline Column Reference(const QString& name, const QString& table) {
  return {.name = name, .refers_to = table};
}
inline Column Member(const QString& name = "会员编号") { return Reference(name, "会员信息表"); }

}  // namespace quorvane::db
