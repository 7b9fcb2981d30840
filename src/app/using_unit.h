// The name of the organisation which runs the program, kept as the one row of its table.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// Empty when the row is missing.
QString ReadUnitName(Connection& connection);
// Adds the row when it is missing.
void StoreUnitName(Connection& connection, const QString& name);

}  // namespace quorvane::app
