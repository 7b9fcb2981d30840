// The dues statistics on paper.
#pragma once

#include "common/window.h"
#include "dues/dues_statistics.h"

namespace quorvane::dues {

void PrintDuesByGroup(Window& window, const DuesRequest& request, const Result& rows);
void PrintDuesByMember(Window& window, const DuesRequest& request, const Result& rows);
void PrintUnpaidPresets(Window& window, const DuesRequest& request, const Result& rows);
void PrintOtherFeePayments(Window& window, const DuesRequest& request, const Result& rows);
// The members' payments once more, as a form that is signed and posted up.
void PrintPersonalDuesStatistics(Window& window, const DuesRequest& request, const Result& rows);

}  // namespace quorvane::dues
