/*
 * Recognises a finished database by its version table, and creates a new one where that is
 * missing. SetUp runs the lock, the check, the dialect's statements, the tables and the first rows
 * in one transaction, so a failure on the way leaves nothing half made. AddFirstRows needs the
 * tables to exist already.
 */
#include "db/set_up.h"

#include "db/numbering.h"

namespace quorvane::db {
namespace {

// The code follows from the place in `names`: with prefix S, index 0 gives S01 and index 8 gives
// S09. A name inserted in the middle shifts the codes of those after it.
void AddCodedOptions(Connection& connection, const Table& table, const QString& name_column,
                     const QString& prefix, const QStringList& names) {
  for (qsizetype index = 0; index < names.size(); ++index) {
    connection.Execute(Insert(
        table, {{table.Key().name, PadSequenceNumber(prefix, 2, index)}, {name_column, names[index]}}));
  }
}

void AddFirstRows(Connection& connection, const FirstFacts& facts) {
  connection.Execute(Insert(kVersion, {{"版本", kSchemaVersion}}));
  connection.Execute(Insert(
      kAdministrators, {{"用户名称", kAdministratorName}, {"用户密码", facts.administrator_password_hash}}));
  connection.Execute(Insert(kUsingUnit, {{"使用单位", facts.unit_name}}));
  connection.Execute(Insert(kLetterhead, facts.letterhead.isEmpty()
                                             ? Assignments{{"单位名称", facts.unit_name}}
                                             : facts.letterhead));

  // LoadNumberingRule finds a rule by exactly this name and throws when there is none.
  for (const auto& [rule, prefix] : {std::pair("会员编号", "HY"), std::pair("缴费编号", "JF")}) {
    connection.Execute(Insert(
        kNumberingRules, {{"规则名称", rule}, {"编号前缀", prefix}, {"前缀附加", "年月"}, {"编号位数", 4}}));
  }
  // The member list knows the deceased and the transferred members' tabs as the eighth and the ninth.
  AddCodedOptions(connection, kMemberIdentities, "身份名称", "S",
                  {"在职会员", "在职非会员", "离退休会员", "离退休非会员", "劳务派遣会员", "保留会籍会员",
                   "申请入会人员", "亡故会员", "转出会员"});
  AddCodedOptions(connection, kMemberCategories, "类别名称", "HL",
                  {"普通会员", "工会干部", "劳动模范", "困难职工", "女职工委员"});
  for (const char* location : {"本单位人事部门", "上级主管单位", "人才服务中心"}) {
    connection.Execute(Insert(kArchiveLocations, {{"档案所在", location}}));
  }
}

}  // namespace

bool IsSetUp(Connection& connection) {
  // Tested first, because the select below would fail without the table.
  if (!connection.HasTable(kVersion.Name())) return false;
  const qint64 version = connection.ReadValue(Select(kVersion).AllColumns()).Integer();
  if (version > kSchemaVersion) {
    throw Failure("该数据库由更新版本的 Quorvane 创建，请先升级本程序。",
                  QString("数据库版本为 %1，本程序支持的版本为 %2。").arg(version).arg(kSchemaVersion));
  }
  return true;
}

void SetUp(Connection& connection, const FirstFacts& facts) {
  Transaction transaction(connection);
  // The lock precedes the check: if two computers set up at once, the second finds the tables of
  // the first and is refused.
  transaction.Lock(kVersion);
  RefuseIf(IsSetUp(connection), "该数据库刚刚已由另一台电脑建立，请使用在那里设置的管理员密码登录。");
  for (const Sql& statement : connection.SqlDialect().PrepareDatabase()) connection.Execute(statement);
  connection.CreateTable(kVersion);
  for (const Table* table : AllTables()) connection.CreateTable(*table);
  AddFirstRows(connection, facts);
  transaction.Commit();
}

}  // namespace quorvane::db
