// The receipt for a payment of another fee.
#pragma once

#include "common/window.h"

namespace quorvane::dues {

// Always a preview, whatever the settings of the dues receipts say.
void PrintFeeReceipt(Window& window, const QString& payment_number);

}  // namespace quorvane::dues
