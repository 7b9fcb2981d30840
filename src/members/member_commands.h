// Every command of the member window, and where each is offered.
#pragma once

#include "members/member_command.h"

namespace quorvane::members {

struct CommandGroup {
  QString caption;
  QList<MemberCommand> commands;
};

struct CommandPage {
  QString caption;
  QList<CommandGroup> groups;
};

QList<CommandPage> CommandPages();

// The grid's pop-up menu. Its last item returns members to the register.
QList<MemberCommand> MenuCommands();
MemberCommand ShowPersonDetailsCommand();

}  // namespace quorvane::members
