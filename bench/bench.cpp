/*
 * Keeps the state that cases share: the short-pass switch that shrinks their sizes, the unions
 * built once per size, and the cases registered by name.
 */
#include "bench.h"

namespace quorvane::bench {
namespace {

bool short_pass = false;

}  // namespace

void BeginShortPass() { short_pass = true; }
bool InShortPass() { return short_pass; }

int Sized(int figure) { return short_pass ? std::max(figure / 50, 1'000) : figure; }

Workstation& Bench::Union(int members) {
  std::unique_ptr<Site>& site = sites_[members];
  if (!site) site = OwnSite(members);
  return site->station;
}

Case::Case(const char* case_name, double highest_ratio, Measure how)
    : limit(highest_ratio), measure(std::move(how)) {
  if (!Registry().emplace(case_name, this).second) qFatal("Two cases are named %s.", case_name);
}

std::map<QString, const Case*>& Case::Registry() {
  // A local static is built at first use, so cases in other files can register in any order of
  // initialisation.
  static std::map<QString, const Case*> cases;
  return cases;
}

}  // namespace quorvane::bench
