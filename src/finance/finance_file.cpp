#include "finance/finance_file.h"

#include <QFile>
#include <QTemporaryDir>

#include "db/finance_schema.h"
#include "platform/files.h"
#include "platform/new_file.h"
#include "platform/settings_file.h"

namespace quorvane::finance {
namespace {

constexpr char kFinanceFile[] = "data/cw.mdb";
constexpr char kPasswordFile[] = "ini/finance.ini";

QString FinanceDatabasePassword(const ProgramFolder& folder) {
  return SettingsFile(folder.Path(kPasswordFile)).Get("财务数据库", "FinanceDatabasePassword");
}

}  // namespace

void CreateFinanceFile(const ProgramFolder& folder) {
  if (QFile::exists(folder.Path(kFinanceFile))) return;
  // Made aside, so that a first start that is cut short leaves no half of it.
  const QTemporaryDir aside(folder.Path("tmp/finance"));
  if (!aside.isValid()) throw Failure(aside.errorString());
  const QString draft = aside.filePath("draft");
  EncryptedConnection connection;
  connection.Open(draft, FinanceDatabasePassword(folder), EncryptedConnection::WhenMissing::kCreate);
  db::SetUpFinance(connection);
  connection.Close();

  NewFile file(folder.Path(kFinanceFile));
  file.Write(ReadFile(draft));
  file.Publish();
}

void OpenFinanceFile(EncryptedConnection& connection, const ProgramFolder& folder) {
  try {
    connection.Open(folder.Path(kFinanceFile), FinanceDatabasePassword(folder));
    // A file that was cut to nothing opens with any password.
    for (const Table* table : db::FinanceTables()) {
      if (!connection.HasTable(table->Name())) throw Failure(QString("文件中没有%1。").arg(table->Name()));
    }
  } catch (const Failure& failure) {
    connection.Close();
    throw Failure(QString("无法打开 %1：文件可能丢失或损坏，或者 %2 中的密码不对。\n%3")
                      .arg(folder.Path(kFinanceFile), kPasswordFile, failure.Message() + failure.Cause()));
  }
}

}  // namespace quorvane::finance
