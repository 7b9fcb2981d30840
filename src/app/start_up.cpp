#include "app/start_up.h"

#include <QDir>
#include <QFile>

#include "app/connection_settings_window.h"
#include "app/data_place_window.h"
#include "app/login_window.h"
#include "app/set_up_window.h"
#include "app/stored_settings.h"
#include "db/set_up.h"
#include "finance/finance_file.h"

namespace quorvane::app {
namespace {

void PrepareProgramFolder(const ProgramFolder& folder) {
  folder.Prepare(
      ":/assets", [&] { finance::CreateFinanceFile(folder); }, {kLoginSettingsFile},
      ReadShippedDigests(":/shipped_templates.sha256"));
  SettingsKey(folder);
}

// Without an answer a second computer of the union would make a database of its own, which nobody else sees.
// Empty when the user ended the program.
std::optional<bool> AskWhetherDataLiesHere(Workstation& workstation) {
  DataPlaceWindow question(workstation, nullptr);
  workstation.Ui.ShowModal(question);
  if (question.result() != QDialog::Accepted) return std::nullopt;
  return question.KeepsDataHere();
}

bool ConnectWithStoredSettings(Workstation& workstation) {
  if (!QFile::exists(workstation.SystemSettingsPath()) || workstation.Settings.ServerAddress.isEmpty())
    return false;
  try {
    const ConnectingSplashWindow splash(workstation, nullptr);
    workstation.ConnectDatabase();
    return true;
  } catch (const Failure& failure) {
    // Else the settings window would appear without a word of why.
    if (workstation.Settings.IsLocal()) {
      workstation.Ui.Inform(nullptr, "本机的数据库文件无法读取，文件未作任何改动。", failure.Cause());
    } else {
      const auto* refusal = dynamic_cast<const EngineFailure*>(&failure);
      QString message =
          QString("无法连接上次使用的数据库服务器 %1。").arg(workstation.Settings.ServerAddress.trimmed());
      if (refusal && !refusal->Advice().isEmpty()) message += u'\n' + refusal->Advice();
      // The advice stands in the message, so the detail needs only the engine's words.
      const bool engine_spoke = refusal && !refusal->EngineText().isEmpty();
      workstation.Ui.Inform(nullptr, message + "\n接下来请在“数据库连接设置”中核对。",
                            engine_spoke ? refusal->EngineText() : failure.Cause());
    }
    return false;
  }
}

// False when the database cannot be used, which the user has then been told, or he did not set it up.
bool EnsureSetUp(Workstation& workstation) {
  bool ready = false;
  Guard(workstation.Ui, nullptr, [&] {
    try {
      if (!db::IsSetUp(workstation.MainConnection)) OpenModal<SetUpWindow>(workstation, nullptr);
      ready = db::IsSetUp(workstation.MainConnection);
    } catch (const EngineFailure& refusal) {
      // Such as a login without rights on the tables: the settings window comes next, and the user must
      // know what to change there without looking under the detail.
      if (refusal.Advice().isEmpty()) throw;
      throw Failure(QString(kReadFailed) + u'\n' + refusal.Advice() + "\n接下来请在“数据库连接设置”中核对。",
                    refusal.EngineText());
    }
  });
  return ready;
}

}  // namespace

bool StartUp(Workstation& workstation, bool local_by_default) {
  PrepareProgramFolder(workstation.Folder);
  bool readable = LoadConnectionSettings(workstation);
  if (workstation.SystemSettings().Get("数据库信息", "服务器地址").isEmpty()) {
    // Without a stored address the officer starts afresh, as on a new workstation.
    readable = true;
    const std::optional<bool> here = local_by_default ? true : AskWhetherDataLiesHere(workstation);
    if (!here) return false;
    if (*here) {
      workstation.Settings.ServerAddress = kLocalServer;
      StoreConnectionSettings(workstation);
    }
  }

  // Else the settings window would open empty without a word, and the officer would look for a fault of
  // the server.
  if (!readable) {
    workstation.Ui.Inform(
        nullptr, "保存的数据库连接设置无法读取，请在“数据库连接设置”中重新填写。",
        QString(
            "%1 中的连接设置不是用这个程序文件夹的密钥 ini/settings.key 加密的：它可能是从别的电脑复制来的，"
            "或者已经损坏。")
            .arg(QDir::toNativeSeparators(workstation.SystemSettingsPath())));
  }
  for (bool connected = readable && ConnectWithStoredSettings(workstation);; connected = false) {
    if (!connected && !OpenModal<ConnectionSettingsWindow>(workstation, nullptr)) return false;
    if (!EnsureSetUp(workstation)) continue;
    LoginWindow login(workstation, nullptr);
    workstation.Ui.ShowModal(login);
    if (login.result() == QDialog::Accepted) break;
    if (!login.WantsConnectionSettings()) return false;
  }

  const SettingsFile settings = workstation.SystemSettings();
  workstation.Receipts.LoadReceiptSettings(settings);
  workstation.Receipts.LoadPrintSettings(settings);
  return true;
}

}  // namespace quorvane::app
