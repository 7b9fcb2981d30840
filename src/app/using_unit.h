// The name of the organisation which runs the program, and the letterhead with which it signs its letters,
// each kept as the one row of its table.
#pragma once

#include <optional>

#include "common/workstation.h"

namespace quorvane::app {

// Empty when the row is missing.
QString ReadUnitName(Connection& connection);
// Missing when the row is.
std::optional<Row> ReadLetterhead(Connection& connection);
// Both in one transaction, so that a letter is never signed by a name the unit no longer has while its
// new name is stored. Adds either row when it is missing.
void StoreUnit(Connection& connection, const QString& name, const Assignments& letterhead);

}  // namespace quorvane::app
