// The dues preset: what each of some members owes for one period.
#pragma once

#include "db/schema.h"
#include "dues/months.h"
#include "platform/progress.h"

namespace quorvane::dues {

// A member's 每月应缴会费 as a figure to the fen. Dues that another program stored in words are refused with
// the member's number: counted as nothing, they would book every month as owing nothing.
Decimal MonthlyDuesOf(const QString& member, const Value& stored);

// Replaces the last run whole, or not at all.
void ReplacePresets(Connection& connection, const QStringList& members, const Period& period,
                    qint64 month_count, const Progress& progress);

// Nothing for a member without a preset.
std::optional<Row> FindPreset(Connection& connection, const QString& member);

// That of the last run; invalid months when there was none.
Period PresetPeriod(Connection& connection);

}  // namespace quorvane::dues
