// Deleting and restoring members, and their way out of the register and back. Each is all or nothing.
#pragma once

#include "common/workstation.h"

namespace quorvane::members {

void SoftDeleteMembers(Connection& connection, const QStringList& numbers);
// The members marked deleted; with a keyword, only those that hold it in `field`.
Query DeletedMembers(const QString& field, const QString& keyword);
void RestoreDeletedMembers(Connection& connection, const QStringList& numbers);
// Removes the rows of members who are still marked deleted. Their dues and records stay.
void PurgeDeletedMembers(Connection& connection, const QStringList& numbers);

void RegisterDeaths(Connection& connection, const QStringList& numbers, QDate day, const QString& cause);

// Bringing a member back takes the right that took him out, so it depends on each member's own state.
void RequireRightsToRestore(Connection& connection, const LoginState& login, const QStringList& numbers);
void RestoreToRegister(Connection& connection, const LoginState& login, const QStringList& numbers);

}  // namespace quorvane::members
