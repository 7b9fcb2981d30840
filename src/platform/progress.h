// How long work tells how far it has come.
#pragma once

#include <functional>

namespace quorvane {

// It is called in the middle of the work, and must not use the connection.
using Progress = std::function<void(int percent)>;

}  // namespace quorvane
