// A member's information sheet, and the cards of the listed members.
#pragma once

#include "common/window.h"
#include "members/member_list.h"

namespace quorvane::members {

void PrintMemberSheet(Window& window, const QString& member_number);
void PrintMemberCards(Window& window, const MemberListQuery& list);

}  // namespace quorvane::members
