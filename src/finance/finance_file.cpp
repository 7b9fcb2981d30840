#include "finance/finance_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "db/finance_schema.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/new_file.h"
#include "platform/settings_file.h"

namespace quorvane::finance {
namespace {

constexpr char kFinanceFile[] = "data/cw.mdb";
constexpr char kPasswordFile[] = "ini/finance.ini";
constexpr char kPasswordSection[] = "财务数据库";
constexpr char kPasswordKey[] = "FinanceDatabasePassword";
// What earlier versions wrote into every folder. A book that still has it opens, but no new book gets it.
constexpr char kPublishedPassword[] = "plovatrex";
// The program's backup holds the shared database alone: restoring it would overwrite the register and still
// leave no cash book.
constexpr char kRestoreAdvice[] = "请用财务人员自己保存的 cw.mdb 副本放回原处。程序的数据备份不含财务数据。";

QString FinanceDatabasePassword(const ProgramFolder& folder) {
  return SettingsFile(folder.Path(kPasswordFile)).Get(kPasswordSection, kPasswordKey);
}

// A password that every installation shared would protect nothing once the file leaves the folder, on a
// stick or in a mail. Written before the book is made, so that no book is ever without its password.
QString PasswordForNewBook(const ProgramFolder& folder) {
  QString password = FinanceDatabasePassword(folder);
  if (password.isEmpty() || password == kPublishedPassword) {
    password = RandomPassword();
    SettingsFile(folder.Path(kPasswordFile)).Set(kPasswordSection, kPasswordKey, password).Save();
  }
  return password;
}

}  // namespace

void CreateFinanceFile(const ProgramFolder& folder) {
  if (QFile::exists(folder.Path(kFinanceFile))) return;
  // Made aside, so that a first start that is cut short leaves no half of it.
  const QTemporaryDir aside(folder.Path("tmp/finance"));
  if (!aside.isValid()) throw Failure(aside.errorString());
  const QString draft = aside.filePath("draft");
  EncryptedConnection connection;
  connection.Open(draft, PasswordForNewBook(folder), EncryptedConnection::WhenMissing::kCreate);
  db::SetUpFinance(connection);
  connection.Close();

  NewFile file(folder.Path(kFinanceFile));
  file.Write(ReadFile(draft));
  file.Publish();
}

void OpenFinanceFile(EncryptedConnection& connection, const ProgramFolder& folder) {
  try {
    // A file that is found damaged later, while the book is open, is restored the same way.
    connection.SetAdviceOnDamage(
        QString("财务数据库文件 %1 已损坏。%2")
            .arg(QDir::toNativeSeparators(folder.Path(kFinanceFile)), kRestoreAdvice));
    connection.Open(folder.Path(kFinanceFile), FinanceDatabasePassword(folder));
    // A file that was cut to nothing opens with any password.
    for (const Table* table : db::FinanceTables()) {
      if (!connection.HasTable(table->Name())) throw Failure(QString("文件中没有%1。").arg(table->Name()));
    }
  } catch (const Failure& failure) {
    connection.Close();
    // The engine cannot tell a wrong key from a damaged file.
    const auto* refusal = dynamic_cast<const EngineFailure*>(&failure);
    throw Failure(QString("无法打开 %1：%2 中的密码与它不符，或者文件丢失、损坏。请先核对密码；文件丢失或损坏"
                          "时，%3\n%4")
                      .arg(QDir::toNativeSeparators(folder.Path(kFinanceFile)), kPasswordFile, kRestoreAdvice,
                           refusal ? refusal->EngineText() : failure.Message() + failure.Cause()));
  }
}

}  // namespace quorvane::finance
