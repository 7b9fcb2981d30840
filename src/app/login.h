// Who may log in, and with which rights.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// The administrator, then the users in the order of entry.
QStringList LoginNames(Connection& connection);

// Refuses an unknown name and a wrong password.
LoginState Authenticate(Connection& connection, const QString& name, const QString& password);

}  // namespace quorvane::app
