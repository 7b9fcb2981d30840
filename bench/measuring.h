// Measuring time and memory.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "common/workstation.h"

namespace quorvane::bench {

using Work = std::function<void()>;

// Throws a Failure when the program has shown a failure message meanwhile: failing is no way to be fast.
double Seconds(const Work& work);
// `run` prepares, and gives the Seconds() of what counts. A first run warms the caches and is not counted.
double Median(const std::function<double()>& run, int runs = 5);
double MedianSeconds(const Work& work, int runs = 5);

// Returns when the window has handled what is pending and has been painted.
void WaitUntilPainted(QWidget& window);

template <class Opened, class... Arguments>
std::unique_ptr<Opened> ShowPainted(Workstation& station, Arguments&&... arguments) {
  auto window = std::make_unique<Opened>(station, nullptr, std::forward<Arguments>(arguments)...);
  window->show();
  WaitUntilPainted(*window);
  return window;
}

// Resident megabytes of the whole process, as Linux counts them.
struct Memory {
  double before;
  double peak;
};
Memory MemoryOf(const Work& work);

}  // namespace quorvane::bench
