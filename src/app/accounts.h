// Keeping the users and their passwords.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// The number, name and position of every user, in the order of entry.
Result ReadUserList(Connection& connection);
// Everything but the password. Throws a Failure when the user is gone.
Row ReadUser(Connection& connection, const QString& number);
QString ProposeUserNumber(Connection& connection);

struct UserAccount {
  QString number;
  QString name;
  QString position;
  // Empty leaves a user's password as it is. A new user needs one.
  QString password;
  Assignments rights;
};

// Both refuse a name that is missing, reserved or another user's, and a password of blanks only; AddUser
// also a missing password. AddUser gives the number that it stored.
QString AddUser(Connection& connection, const UserAccount& user);
// A new name is also given to the members whom the user manages.
void ModifyUser(Connection& connection, const UserAccount& user);
// The same on the main connection. When the user is the one logged in, he works on under his new name at
// once: the login state follows it, and so does the name that the login window offers next time.
void ModifyUser(Workstation& workstation, const UserAccount& user);
bool UserExists(Connection& connection, const QString& number);
// Throws a Failure when the user is gone.
void DeleteUser(Connection& connection, const QString& number);

// Of the administrator or of a user. No password matches the hash of an account that is gone.
QString ReadPasswordHash(Connection& connection, const QString& name);
// Refuses a password of blanks only.
void StorePassword(Connection& connection, const QString& name, const QString& password);

}  // namespace quorvane::app
