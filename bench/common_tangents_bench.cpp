// Time of one mode-4 construction on ellipse pairs: the complete search
// (CommonTangentLines, every line polished to its last digits) beside the
// earlier fixed-budget search it replaced, and on a circle pair (closed
// form and polish). The counter "lines" is the number of lines each draws.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/fixed_budget_search.h"
#include "tool/geometry/common_tangents.h"

namespace {

// Separated: four common tangents. Crossing at four points: four outer
// tangents. Crossing at two points: two.
const TCurve kPairs[][2] = {
    {{0, 0, 10, 0.5, 0}, {30, 5, 6, 0.4, 30}},
    {{0, 0, 10, 0.4, 0}, {0, 0, 10, 0.4, 90}},
    {{0, 0, 10, 0.5, 20}, {8, 3, 7, 0.6, -15}},
};
const char* const kNames[] = {"separated", "crossing4", "crossing2"};

constexpr double kReach = 2030;  // the default sheet's width + height

void BM_CommonTangentLines(benchmark::State& state) {
  const TCurve* pair = kPairs[state.range(0)];
  std::size_t lines = 0;
  for (auto _ : state) {
    std::vector<TSegment> out = CommonTangentLines(pair[0], pair[1], kReach);
    lines = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(kNames[state.range(0)]);
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_CircleCommonTangentLines(benchmark::State& state) {
  const TCurve c1{0, 0, 10, 1, 0}, c2{30, 5, 6, 1, 0};
  std::size_t lines = 0;
  for (auto _ : state) {
    std::vector<TSegment> out = CommonTangentLines(c1, c2, kReach);
    lines = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel("circles");
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_FixedBudgetSearch(benchmark::State& state) {
  const TCurve* pair = kPairs[state.range(0)];
  std::size_t lines = 0;
  for (auto _ : state) {
    std::vector<TSegment> out = fixed_budget::Lines(pair[0], pair[1], kReach);
    lines = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(kNames[state.range(0)]);
  state.counters["lines"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(BM_CommonTangentLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CircleCommonTangentLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedBudgetSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
