/*
 * Declares the finance tables and creates them with their starting rows in one transaction.
 * SetUpFinance creates what FinanceTables lists, so a new table must be added to that list as
 * well.
 */
#include "db/finance_schema.h"

#include "db/columns.h"

namespace quorvane::db {

const Table kFinanceEntries("财务信息表", {Identity("ID"), Key("财务编号"), Date("发生时间"),
                                           Text("收支类别"), Text("经费类别"), Text("收支摘要"),
                                           Text("经手人"), Money("收入"), Money("支出")});

const Table kFundCategories("经费类别表", {Text("经费类别")});

const Table kFinanceUnit("用户单位信息", {Text("单位名称")});

QList<const Table*> FinanceTables() { return {&kFinanceEntries, &kFundCategories, &kFinanceUnit}; }

void SetUpFinance(Connection& connection) {
  Transaction transaction(connection);
  for (const Table* table : FinanceTables()) connection.CreateTable(*table);
  for (const char* category :
       {"会费收入", "拨缴经费收入", "上级补助收入", "职工活动支出", "职工服务支出", "维权支出", "业务支出"}) {
    connection.Execute(Insert(kFundCategories, {{"经费类别", category}}));
  }
  // Gives the table its row from the start, so a reader finds an empty name instead of no row.
  connection.Execute(Insert(kFinanceUnit, {{"单位名称", ""}}));
  transaction.Commit();
}

}  // namespace quorvane::db
