// The read of one drawing's preview, as the pane does on each row the focus reaches: a
// 2018-format DWG of 20 MB whose PNG sits at its end, and an ASCII DXF of 20 MB with its
// thumbnail. Each reads only its header, the image block or the tail, and the picture.
#include <benchmark/benchmark.h>

#include "drawing/drawing_preview.h"
#include "samples/drawing_samples.h"

namespace {

using namespace dovevar;

constexpr std::size_t kDrawingBytes = 20u << 20;

void readOnce(benchmark::State& state, std::string drawing) {
  BytesInMemory file(std::move(drawing));
  for (auto _ : state) {
    const DrawingPreview preview = readDrawingPreview(file);
    benchmark::DoNotOptimize(preview.picture.data());
  }
  state.counters["bytes read"] = static_cast<double>(file.bytesRead()) / static_cast<double>(state.iterations());
}

void BM_PreviewOfALargeDwg(benchmark::State& state) {
  const std::string png = samples::png(256, 94, samples::frameAndCross(256, 94));
  readOnce(state, samples::dwg("AC1032", {{1, std::string(80, '\0')}, {6, png}}, kDrawingBytes));
}
BENCHMARK(BM_PreviewOfALargeDwg)->Unit(benchmark::kMicrosecond);

void BM_PreviewOfALargeDxf(benchmark::State& state) {
  std::string entities;
  while (entities.size() < kDrawingBytes) entities += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n12.5\r\n 20\r\n40.25\r\n";
  const std::string dib = samples::dib(256, 94, samples::frameAndCross(256, 94));
  readOnce(state, samples::asciiDxf(entities, samples::asciiThumbnail(dib)));
}
BENCHMARK(BM_PreviewOfALargeDxf)->Unit(benchmark::kMicrosecond);

}  // namespace
