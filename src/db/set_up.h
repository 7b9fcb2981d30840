// Making a new database, and recognising one that was made before.
#pragma once

#include "db/schema.h"

namespace quorvane::db {

inline constexpr char kAdministratorName[] = "admin";

// What only the people who set the program up can know.
struct FirstFacts {
  QString administrator_password_hash;
  QString unit_name;
  Assignments letterhead;
};

// False for a database without Quorvane's tables. Throws a Failure for one of a newer version.
bool IsSetUp(Connection& connection);

// Creates all tables and their first rows, or nothing.
void SetUp(Connection& connection, const FirstFacts& facts);

}  // namespace quorvane::db
