// From the first click to a logged-in user: program folder, connection, set-up and login.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// False when the user chose to end the program. A workstation that has no connection settings asks whether
// it keeps the data itself; with `local_by_default` it does so without asking. Throws a Failure when the
// program folder is unusable.
bool StartUp(Workstation& workstation, bool local_by_default);

}  // namespace quorvane::app
