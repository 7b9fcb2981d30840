// The exports of the member window that need no window of their own.
#pragma once

#include "members/member_management_window.h"

namespace quorvane::members {

// Every row of 会员信息表, the deleted members too, in the columns of the full export.
Query AllMembersQuery();

void ExportAllMembers(Window& window);
void ExportMemberGrid(MemberManagementWindow& window);
void ExportCheckedMembers(MemberManagementWindow& window);

}  // namespace quorvane::members
