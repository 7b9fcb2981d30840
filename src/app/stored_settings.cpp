/*
 * Keeps the connection settings and the last login name as enciphered text, all under the one key
 * of the program folder. Loading and storing the connection settings walk the same table, so the
 * two cannot disagree about which entry belongs to which setting.
 */
#include "app/stored_settings.h"

#include "platform/cipher.h"

namespace quorvane::app {
namespace {

constexpr char kSection[] = "数据库信息";
// Pairs the name of an entry with the member it fills; a further setting of type QString needs
// only another line here.
constexpr std::pair<const char*, QString ConnectionSettings::*> kKeys[] = {
    {"服务器地址", &ConnectionSettings::ServerAddress},
    {"数据库用户名", &ConnectionSettings::DatabaseUserName},
    {"数据库密码", &ConnectionSettings::DatabasePassword},
};

SettingsFile LoginFile(const ProgramFolder& folder) { return SettingsFile(folder.Path(kLoginSettingsFile)); }

}  // namespace

bool LoadConnectionSettings(Workstation& workstation) {
  const SettingsFile file = workstation.SystemSettings();
  const QByteArray key = SettingsKey(workstation.Folder);
  bool readable = true;
  // Goes on after an unreadable value, so the other settings are still loaded and only the result
  // tells of the failure.
  for (const auto& [name, setting] : kKeys) {
    const QString stored = file.Get(kSection, name);
    workstation.Settings.*setting = DecipherText(stored, key);
    // Only the empty text enciphers to the empty text.
    if (!stored.isEmpty() && (workstation.Settings.*setting).isEmpty()) readable = false;
  }
  return readable;
}

void StoreConnectionSettings(const Workstation& workstation) {
  SettingsFile file = workstation.SystemSettings();
  const QByteArray key = SettingsKey(workstation.Folder);
  for (const auto& [name, setting] : kKeys)
    file.Set(kSection, name, EncipherText(workstation.Settings.*setting, key));
  // One Save after the loop, so the settings are written together.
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
