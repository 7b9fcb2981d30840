/*
 * Times work with a monotonic clock and reads the process's memory peak from Linux's /proc.
 * MedianSeconds and MemoryOf both run their work through Seconds, so a failure message shown
 * meanwhile ends either of them with a Failure instead of a figure.
 */
#include "measuring.h"

#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "bench.h"

namespace quorvane::bench {
namespace {

double PeakMegabytes() {
  QFile status("/proc/self/status");
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      // The kernel pads this line and counts in kB: "VmHWM:   204800 kB" is simplified to three
      // words, and the second gives 200.
      if (line.startsWith("VmHWM:")) return line.simplified().split(' ').at(1).toDouble() / 1024;
    }
  }
  throw Failure("Cannot read the peak of memory.");
}

}  // namespace

double Seconds(const Work& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  AgreeingDesktop::ThrowShownFailure();
  return seconds;
}

double Median(const std::function<double()>& run, int runs) {
  if (InShortPass()) return run();
  run();
  QList<double> figures;
  while (figures.size() < runs) figures << run();
  std::ranges::sort(figures);
  // With 5 runs both indexes are 2, the middle figure. With 4 they are 1 and 2, whose mean is
  // taken.
  return (figures[(runs - 1) / 2] + figures[runs / 2]) / 2;
}

double MedianSeconds(const Work& work, int runs) {
  return Median([&] { return Seconds(work); }, runs);
}

void WaitUntilPainted(QWidget& window) {
  QApplication::processEvents();
  if (!QTest::qWaitForWindowExposed(&window)) throw Failure(window.objectName() + " did not appear.");
  // What the first pass has marked for painting is painted in this one.
  QApplication::processEvents();
}

Memory MemoryOf(const Work& work) {
  // What earlier cases have freed must neither count nor be used unseen.
  malloc_trim(0);
  QFile reset("/proc/self/clear_refs");
  if (!reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || reset.write("5") != 1)
    throw Failure("Cannot reset the peak of memory.");
  const double before = PeakMegabytes();
  Seconds(work);
  return {before, PeakMegabytes()};
}

}  // namespace quorvane::bench
