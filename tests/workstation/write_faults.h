// Faults that strike this process at an exact write to a file or to the server, whichever library makes it.
#pragma once

namespace quorvane {

enum class WriteFault { kNone, kKill, kFullDisk };

// Counts from now on. Of write number `nth` one half gets through; then the process is killed, or no file
// takes another byte.
void ArmWriteFault(WriteFault fault, int nth = 0);

}  // namespace quorvane
