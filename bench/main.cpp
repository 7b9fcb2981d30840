// Measures the cases that the arguments name, or all, and prints a line for each case and engine. With
// --short, tries each of them once on a small union and fails only when a case fails.

#include <QApplication>

#include <cstdio>

#include "bench.h"
#include "common/theme.h"
#include "support/offscreen.h"

namespace quorvane::bench {
namespace {

// False when the case fails or misses its limit.
bool Report(const QString& name, const QString& engine, Bench& bench) {
  const Case& chosen = *Case::All().at(name);
  QString outcome;
  bool kept = false;
  try {
    const Comparison result = chosen.measure(bench);
    // The steps of support/user.h tell this way that a user could not have taken them.
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) throw Failure("A step was refused.");
    kept = InShortPass() || result.Ratio() <= chosen.limit;
    outcome = QString::asprintf("%10.4f%-2s %10.4f%-2s %7.2f", result.measured, result.unit, result.reference,
                                result.unit, result.Ratio());
    if (!kept) outcome += QString("  MISSED: the limit is %1").arg(chosen.limit);
  } catch (const std::exception& failure) {
    outcome = QString("FAILED: ") + failure.what();
  }
  std::printf("%-20s %-9s %s\n", qPrintable(name), qPrintable(engine), qUtf8Printable(outcome));
  std::fflush(stdout);
  return kept;
}

int Run(QStringList names) {
  if (names.removeAll("--short") > 0) BeginShortPass();
  const QList<std::pair<QString, Engine>> both = {{"sqlite", Engine::kSqlite},
                                                  {"postgres", Engine::kPostgres}};
  QList<std::pair<QString, Engine>> engines;
  for (const auto& engine : both) {
    if (names.removeAll(engine.first) > 0) engines << engine;
  }
  QStringList known;
  for (const auto& [name, each] : Case::All()) known << name;
  for (const QString& name : std::as_const(names)) {
    if (known.contains(name)) continue;
    std::fprintf(stderr, "No case %s. There are: %s\n", qPrintable(name), qPrintable(known.join(u' ')));
    return 2;
  }

  std::printf("%-20s %-9s %12s %12s %7s\n", "case", "engine", "measured", "reference", "ratio");
  bool all_kept = true;
  for (const auto& [engine_name, engine] : engines.isEmpty() ? both : engines) {
    Bench bench(engine);
    for (const QString& name : names.isEmpty() ? known : names) all_kept &= Report(name, engine_name, bench);
  }
  return all_kept ? 0 : 1;
}

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
  quorvane::UseOffscreenPlatform();
  QApplication application(argc, argv);
  quorvane::ApplyTheme(application);
  return quorvane::bench::Run(QApplication::arguments().mid(1));
}
