// Throughput of the output path: 1 000 000 lines through S_Line and
// SaveTempFile into a file in the system's temporary folder, in MB/s of the
// file written; slanted lines, and lines parallel to the axes, which most
// drawings are made of.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "JwwGaibu/JwwGaibu.h"

namespace {

constexpr int kLines = 1000000;

void BM_WriteLines(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  const bool axis_parallel = state.range(1) != 0;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "m517_writer_bench.txt";
  int64_t bytes = 0;
  for (auto _ : state) {
    TJGdata jg;
    jg.MojiCode = utf8;
    for (int i = 0; i < kLines; ++i) {
      // Typical drawing coordinates with a fractional part.
      const double x = i * 0.731;
      if (!axis_parallel) {
        jg.S_Line(x, 12.5 + i % 97, x + 1234.5678, -6.25 - i % 13);
      } else if (i % 2 == 0) {
        jg.S_Line(x, 12.5 + i % 97, x, -6.25 - i % 13);
      } else {
        jg.S_Line(12.5 + i % 97, x, -6.25 - i % 13, x);
      }
    }
    benchmark::DoNotOptimize(jg.SaveTempFile(file.u16string()));
    bytes += static_cast<int64_t>(std::filesystem::file_size(file));
  }
  state.SetBytesProcessed(bytes);
  state.SetLabel(std::string(utf8 ? "UTF-8" : "ANSI") +
                 (axis_parallel ? ", parallel to the axes" : ", slanted"));
  std::filesystem::remove(file);
}
BENCHMARK(BM_WriteLines)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
