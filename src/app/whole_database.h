// The initialisation, and what a workstation must do after all its data has changed at once.
#pragma once

#include "common/workstation.h"

namespace quorvane::app {

// Forgets the selected members, who may be gone, and has the open windows read everything again.
void AnnounceDataReplaced(Workstation& workstation);

// Asks, empties the data tables and tells how it went.
void InitialiseSystem(Workstation& workstation, QWidget* parent);

}  // namespace quorvane::app
