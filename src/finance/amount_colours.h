// The grounds that tell an income from an expense at a glance.
#pragma once

#include <QColor>

namespace quorvane::finance {

inline constexpr QColor kIncomeColour(128, 160, 128);
inline constexpr QColor kExpenseColour(255, 0, 0);

}  // namespace quorvane::finance
