// The table that an import writes to. The program names it, never the user.
#pragma once

#include "db/schema.h"

namespace quorvane::members {

struct ImportTarget {
  // What can receive a column of the workbook, in table order.
  QStringList Fields() const {
    QStringList fields = table.ColumnNames();
    fields.removeIf([this](const QString& field) { return excluded_fields.contains(field); });
    return fields;
  }
  const QString& KeyField() const { return table.Key().name; }

  const Table& table;
  QStringList excluded_fields;
  // A row without them is no record at all, such as a sheet's footer.
  QStringList required_fields;
};

inline ImportTarget MemberImportTarget() { return {db::kMembers, {"会员ID"}, {"姓名"}}; }

}  // namespace quorvane::members
