#include <benchmark/benchmark.h>

#include <vector>

#include "desktop/BmpFile.h"

namespace zorvel {
namespace {

// A 4K wallpaper, the largest canvas the install command is expected to write.
void BM_EncodeBmp4K(benchmark::State& state) {
  const int width = 3840, height = 2160;
  std::vector<uint8_t> pixels(static_cast<size_t>(RasterStride(width)) * height, 0x5A);
  const TRaster raster{pixels.data(), width, height, RasterStride(width)};
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBmp(raster));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
}
BENCHMARK(BM_EncodeBmp4K)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvel

BENCHMARK_MAIN();
