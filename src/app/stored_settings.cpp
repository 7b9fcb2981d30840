#include "app/stored_settings.h"

#include "platform/cipher.h"

namespace quorvane::app {
namespace {

constexpr char kSection[] = "数据库信息";
constexpr std::pair<const char*, QString ConnectionSettings::*> kKeys[] = {
    {"服务器地址", &ConnectionSettings::ServerAddress},
    {"数据库用户名", &ConnectionSettings::DatabaseUserName},
    {"数据库密码", &ConnectionSettings::DatabasePassword},
};

SettingsFile LoginFile(const ProgramFolder& folder) { return SettingsFile(folder.Path(kLoginSettingsFile)); }

}  // namespace

void LoadConnectionSettings(Workstation& workstation) {
  const SettingsFile file = workstation.SystemSettings();
  const QByteArray key = SettingsKey(workstation.Folder);
  for (const auto& [name, setting] : kKeys)
    workstation.Settings.*setting = DecipherText(file.Get(kSection, name), key);
}

void StoreConnectionSettings(const Workstation& workstation) {
  SettingsFile file = workstation.SystemSettings();
  const QByteArray key = SettingsKey(workstation.Folder);
  for (const auto& [name, setting] : kKeys)
    file.Set(kSection, name, EncipherText(workstation.Settings.*setting, key));
  file.Save();
}

QString RememberedLoginName(const ProgramFolder& folder) {
  return DecipherText(LoginFile(folder).Get("LOGIN", "username"), SettingsKey(folder));
}

void RememberLoginName(const ProgramFolder& folder, const QString& name) {
  LoginFile(folder).Set("LOGIN", "username", EncipherText(name, SettingsKey(folder))).Save();
}

QByteArray SettingsKey(const ProgramFolder& folder) {
  return LoadOrCreateKey(folder.Path("ini/settings.key"));
}

}  // namespace quorvane::app
