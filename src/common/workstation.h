// One running copy of the program: everything that its windows share.
#pragma once

#include <QObject>
#include <QStringList>

#include <bitset>

#include "db/schema.h"
#include "platform/clock.h"
#include "platform/database/sql_connection.h"
#include "platform/desktop.h"
#include "platform/program_folder.h"
#include "platform/settings_file.h"

namespace quorvane {

// The server address of the database that lies in the program folder.
inline constexpr char kLocalServer[] = "local";

struct ConnectionSettings {
  QString ServerAddress;
  QString DatabaseUserName;
  QString DatabasePassword;
  QString DatabaseName = db::kDatabaseName;

  // Typed in any case, as a name of the computer is.
  bool IsLocal() const { return ServerAddress.trimmed().compare(kLocalServer, Qt::CaseInsensitive) == 0; }
};

struct LoginState {
  QString CurrentUserName;
  QString CurrentUserNumber;
  std::bitset<kRightColumns.size()> UserRights;

  bool IsAdministrator() const;
  // The right test of the main window.
  bool Holds(Right right) const { return IsAdministrator() || UserRights[right]; }
  // Other users see only the members whom they manage.
  bool SeesAllMembers() const { return Holds(RightGlobalManagement); }
  // The right test of the member window's commands.
  bool MemberAreaRight(Right right) const { return SeesAllMembers() || Holds(right); }
};

struct ReceiptSettings {
  QString ReceiptTitle;
  QString ReceiptIssuer;
  QString ReceiptStampPath;
  int ReceiptPrintMode = 0;
  bool ReceiptPreview = false;
  bool ReceiptStampOnStub = false;
  bool ReceiptStampOnAccountingCopy = false;
  bool ReceiptStampOnReceiptCopy = false;

  void LoadReceiptSettings(const SettingsFile& file);
  void LoadPrintSettings(const SettingsFile& file);
};

class Workstation : public QObject {
  Q_OBJECT

 public:
  Workstation(ProgramFolder folder, Desktop& desktop, const Clock& clock);

  // ini/sysdata.ini, read afresh.
  SettingsFile SystemSettings() const { return SettingsFile(SystemSettingsPath()); }
  QString SystemSettingsPath() const { return Folder.Path("ini/sysdata.ini"); }
  QString EmbeddedDatabasePath() const;

  // Closes MainConnection and opens it with the connection settings. Throws a Failure when it stays closed.
  void ConnectDatabase();
  // For lists: up to five attempts, the last three on a new connection.
  Result ReadWithRetries(const Query& query);
  // The same, for a query that needs reading to be made: `compose` runs again at each attempt.
  Result ReadWithRetries(const std::function<Query(Connection&)>& compose);

  const ProgramFolder Folder;
  Desktop& Ui;
  const Clock& Time;

  ConnectionSettings Settings;
  SqlConnection MainConnection;
  LoginState Login;
  QString UseUnitName;
  ReceiptSettings Receipts;
  QString CurrentMemberNumber;
  QStringList CheckedMemberNumbers;
  QString SelectedFinanceNumber;

 Q_SIGNALS:
  // Requests to the member window, from whoever has changed what it shows. While it is closed nobody listens.
  void RefreshMemberList();
  void RebuildOrganisationTree();
  // After a payment or a preset is stored, for what shows a member's dues.
  void DuesChanged();
  // After a restore or the initialisation, for the other windows that stay open beside the main window.
  void DataReplaced();
  // After the logged-in user has given his own account a new name, for what shows it.
  void CurrentUserRenamed();
};

}  // namespace quorvane
