// What a workstation remembers, enciphered, from one start to the next.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// Into and from the workstation's Settings. False when a stored value could not be deciphered, as one
// enciphered in another program folder or damaged: that setting is then empty.
bool LoadConnectionSettings(Workstation& workstation);
void StoreConnectionSettings(const Workstation& workstation);

// The file, beside the program folder's own folders, in which the last login name is remembered.
inline constexpr char kLoginSettingsFile[] = "main.ini";

QString RememberedLoginName(const ProgramFolder& folder);
void RememberLoginName(const ProgramFolder& folder, const QString& name);

// The key of these settings, made at the first call.
QByteArray SettingsKey(const ProgramFolder& folder);

}  // namespace quorvane::app
