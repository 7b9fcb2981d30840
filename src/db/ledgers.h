// The order of dues ledgers, which the register, the dues and the letters all need.
#pragma once

#include "db/schema.h"

namespace quorvane::db {

// Orders rows of 收费登记表 or 收费明细表 by year and serial as numbers, so that ZZ2026100 follows ZZ202699,
// and the months of a ledger by their position in it.
Select InLedgerOrder(Select select, const Table& table, Direction direction = Direction::kAscending);

}  // namespace quorvane::db
