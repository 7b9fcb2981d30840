// The benchmark's cases. Each compares what the program takes with a reference from the same run, so a limit
// holds on any machine. An area keeps its own in <area>_cases.cpp:
//
//   Comparison MemberList(Bench& bench) {
//     Workstation& station = bench.Union();
//     return {MedianSeconds([&] { ShowPainted<MemberWindow>(station); }), Floor(station).ReadSeconds(query)};
//   }
//   const Case kMemberList("member-list", 2.5, MemberList);
#pragma once

#include <map>

#include "floor.h"
#include "measuring.h"
#include "site.h"

namespace quorvane::bench {

// The short pass tries every case once on a small union, so that a case that fails is seen at once; its
// figures are no measurement, and no limit is judged. Set by main before the first case.
void BeginShortPass();
bool InShortPass();

// A number of members or rows as a case names it: as it stands when measuring, and in the short pass a
// fiftieth of it, though never fewer than 1,000, which a case may take for granted.
int Sized(int figure);
inline int FullSize() { return Sized(100'000); }

struct Comparison {
  double measured;
  double reference;
  const char* unit = "s";

  double Ratio() const { return measured / reference; }
};

// What the cases have to work with on one engine.
class Bench {
 public:
  explicit Bench(Engine engine) : engine_(engine) {}

  // The administrator's workstation in a union of that size, which is generated when it is first asked for.
  // Later cases get the same union: one that changes much takes a site of its own.
  Workstation& Union(int members = FullSize());
  std::unique_ptr<Site> OwnSite(int members) const { return std::make_unique<Site>(engine_, members); }

 private:
  Engine engine_;
  std::map<int, std::unique_ptr<Site>> sites_;
};

// Defining one at namespace scope adds it to the benchmark.
struct Case {
  using Measure = std::function<Comparison(Bench&)>;

  Case(const char* case_name, double highest_ratio, Measure how);
  static const std::map<QString, const Case*>& All() { return Registry(); }

  double limit;
  Measure measure;

 private:
  static std::map<QString, const Case*>& Registry();
};

}  // namespace quorvane::bench
