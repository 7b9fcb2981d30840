/*
 * Keeps the state that the windows share in step with its sources: receipt options come from
 * settings files, and MainConnection is opened either on a file in the program folder or on a
 * server. Both forms of ReadWithRetries end in one loop, which goes back to ConnectDatabase when a
 * plain repeat has not helped. Settings must therefore be filled in before the first connection or
 * retried read.
 */
#include "common/workstation.h"

#include "db/set_up.h"

namespace quorvane {

bool LoginState::IsAdministrator() const { return CurrentUserName == db::kAdministratorName; }

void ReceiptSettings::LoadReceiptSettings(const SettingsFile& file) {
  ReceiptTitle = file.Get("票据基础", "票据标题");
  ReceiptIssuer = file.Get("票据基础", "票据落款");
  ReceiptStampPath = file.Get("票据基础", "图章路径");
}

void ReceiptSettings::LoadPrintSettings(const SettingsFile& file) {
  ReceiptPrintMode = file.Get("printmode", "modevalue").toInt();
  ReceiptPreview = file.Get("previewmode", "isview").toInt() == 1;
  ReceiptStampOnStub = file.Get("autosign", "cg").toInt() == 1;
  ReceiptStampOnAccountingCopy = file.Get("autosign", "jz").toInt() == 1;
  ReceiptStampOnReceiptCopy = file.Get("autosign", "sj").toInt() == 1;
}

Workstation::Workstation(ProgramFolder folder, Desktop& desktop, const Clock& clock)
    : Folder(std::move(folder)), Ui(desktop), Time(clock) {}

QString Workstation::EmbeddedDatabasePath() const {
  return Folder.Path(QString("data/%1.db").arg(db::kDatabaseName));
}

void Workstation::ConnectDatabase() {
  MainConnection.Close();
  if (Settings.IsLocal()) return MainConnection.OpenFile(EmbeddedDatabasePath());
  MainConnection.OpenServer(
      {ServerAddress::Parse(Settings.ServerAddress), Settings.DatabaseUserName, Settings.DatabasePassword},
      Settings.DatabaseName);
}

Result Workstation::ReadWithRetries(const Query& query) {
  return ReadWithRetries([&](Connection&) { return query; });
}

Result Workstation::ReadWithRetries(const std::function<Query(Connection&)>& compose) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    try {
      // Attempts 1 and 2 use the connection as it stands; 3, 4 and 5 replace it first. This is
      // inside the try, so a failed reconnection uses up an attempt as well.
      if (attempt >= 3) ConnectDatabase();
      return MainConnection.Read(compose(MainConnection));
    } catch (const Failure&) {
      // Within a transaction the first failure goes straight to the caller, because reconnecting
      // would drop the work not yet committed.
      if (attempt == kAttempts || MainConnection.InTransaction()) throw;
    }
  }
}

}  // namespace quorvane
