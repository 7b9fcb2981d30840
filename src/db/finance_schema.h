// The tables of the finance file, which lies apart from the shared database.
#pragma once

#include "platform/database/connection.h"

namespace quorvane::db {

extern const Table kFinanceEntries;  // 财务信息表
extern const Table kFundCategories;  // 经费类别表
extern const Table kFinanceUnit;     // 用户单位信息

// All of the above.
QList<const Table*> FinanceTables();

// Creates the tables and their first rows, or nothing.
void SetUpFinance(Connection& connection);

}  // namespace quorvane::db
