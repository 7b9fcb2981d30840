// An amount in the capital figures of Chinese bills and receipts.
#pragma once

#include "platform/decimal.h"

namespace quorvane {

// Rounded to the fen: 1409.5 is "壹仟肆佰零玖元伍角", 16409.02 "壹万陆仟肆佰零玖元零贰分", 10 "壹拾元整".
// Where the banks leave the choice, 整 follows 元 but not 角, and zeros that end at the place of 万, 亿 or 元
// get no 零 when the next place has a figure.
QString CapitalFigures(Decimal amount);

}  // namespace quorvane
