#include "site.h"

#include <QApplication>

#include "db/set_up.h"
#include "generated_union.h"
#include "measuring.h"
#include "platform/cipher.h"

namespace quorvane::bench {
namespace {

// A property of the application, so that it is seen whichever workstation has shown it.
constexpr char kShownFailure[] = "shownFailure";

}  // namespace

void AgreeingDesktop::ThrowShownFailure() {
  const QVariant shown = qApp->property(kShownFailure);
  if (!shown.isValid()) return;
  qApp->setProperty(kShownFailure, {});
  throw Failure(shown.toString());
}

void AgreeingDesktop::Inform(QWidget*, const QString& message, const QString& detail) {
  last_message = message;
  if (!detail.isEmpty()) qApp->setProperty(kShownFailure, QString(message + u' ' + detail));
}

void AgreeingDesktop::ShowModal(QDialog& window) {
  window.show();
  WaitUntilPainted(window);
  if (use_modal) use_modal(window);
  if (window.isVisible()) window.reject();
}

void AgreeingDesktop::Print(QWidget*, const PagedDocument& document) {
  SavePdf(document, prints_.filePath("print.pdf"));
}

Site::Site(Engine engine, int members) : database(engine) {
  station.Folder.Prepare(":/assets");
  station.Settings = database.Settings();
  station.ConnectDatabase();
  db::SetUp(station.MainConnection, {HashPassword(kAdministratorPassword), kUnitName});
  station.Login = {db::kAdministratorName, "GL0001"};
  station.UseUnitName = station.Receipts.ReceiptIssuer = kUnitName;
  if (members == 0) return;

  // The cache is back at its usual size on the new connection.
  if (engine == Engine::kSqlite) station.MainConnection.Execute("PRAGMA cache_size = -600000");
  GenerateUnion(station.MainConnection, members);
  if (engine == Engine::kPostgres) {
    // As a server in daily use would have done by itself, and not in the middle of a measurement.
    station.MainConnection.Execute("VACUUM ANALYZE");
    station.MainConnection.Execute("CHECKPOINT");
  }
  station.ConnectDatabase();
}

}  // namespace quorvane::bench
