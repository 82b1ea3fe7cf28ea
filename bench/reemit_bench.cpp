// Re-emission of every held entity with polylines kept (S_EntAllp), for
// drawings of n one-segment polylines: the time must grow linearly with n
// (Google Benchmark fits the complexity). S_EntAll on the same drawings is
// the reference.
#include <benchmark/benchmark.h>

#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Encoding.h"

namespace {

void Read(TJGdata& jg, int curves) {
  std::string text;
  for (int k = 0; k < curves; ++k) text += "pl\r\n0 0 1 " + std::to_string(k) + "\r\n#\r\n";
  jg.ParseText(platform::Utf8ToUtf16(text));
}

template <bool kPolylines>
void BM_Reemit(benchmark::State& state) {
  TJGdata jg;
  Read(jg, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    jg.StopJwwGaibu();
    jg.S_Init();
    if (kPolylines) {
      jg.S_EntAllp(kKeepEverything);
    } else {
      jg.S_EntAll(kKeepEverything);
    }
    benchmark::DoNotOptimize(jg.t_MemN);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK_TEMPLATE(BM_Reemit, true)->RangeMultiplier(2)->Range(5000, 80000)->Complexity();
BENCHMARK_TEMPLATE(BM_Reemit, false)->RangeMultiplier(2)->Range(5000, 80000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
