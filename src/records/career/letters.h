// The letters about a member. Each prints the record as it is saved, and fails when that is gone.
#pragma once

#include "common/window.h"

namespace quorvane::records {

void PrintIntroductionLetter(Window& window, const QString& member_number, const QString& record_number);
void PrintPoliticalReviewLetter(Window& window, const QString& member_number, const QString& record_number);

}  // namespace quorvane::records
