#include "bench.h"

namespace quorvane::bench {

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
  static std::map<QString, const Case*> cases;
  return cases;
}

}  // namespace quorvane::bench
