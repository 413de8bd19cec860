// The read of a drawing for its frame and layouts, as the rules from the drawing do for
// every row: an ASCII DXF of 2.5 MB (a title block inserted at 1:100, lines, arcs, light
// polylines and texts, two layouts), read and searched for its frame; and its binary form.
#include <benchmark/benchmark.h>

#include "drawing/drawing_facts.h"
#include "samples/dxf_drawings.h"

namespace {

using namespace dovevar;

samples::Dxf planOfAbout(std::size_t bytes) {
  samples::Dxf dxf;
  dxf.header(4).section("BLOCKS").block("TITLE-A1", 0, 0, [](samples::Dxf& block) {
    block.rectangle(0, 0, 841, 594).rectangle(20, 10, 831, 584).label(700, 20, "S=1:100");
  });
  dxf.end().section("ENTITIES").insert("TITLE-A1", 0, 0, 100);
  for (int i = 0; dxf.ascii().size() < bytes; ++i) {
    for (int k = 0; k < 500; ++k) {
      const double x = 2000 + (i * 500 + k) % 80000, y = 2000 + ((i * 500 + k) / 80) % 55000;
      dxf.line(x, y, x + 300, y + 120).circle(x, y, 40).label(x, y, "ROOM 101").rectangle(x, y, x + 90, y + 60);
    }
  }
  dxf.end().section("OBJECTS").layout("Plan", 1, "ISO_A1", 841, 594, 0).layout("Details", 2, "ISO_A3", 420, 297, 0);
  return dxf.end().eof();
}

void readFacts(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    const DrawingFacts facts = dxfFacts(bytes);
    if (facts.paper.paper == nullptr || facts.layouts.size() != 2) state.SkipWithError("the frame was not found");
    benchmark::DoNotOptimize(facts.paper.paper);
  }
  state.counters["MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

void BM_FrameOfA25MbAsciiDxf(benchmark::State& state) { readFacts(state, planOfAbout(2500000).ascii()); }
BENCHMARK(BM_FrameOfA25MbAsciiDxf)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheSameBinaryDxf(benchmark::State& state) { readFacts(state, planOfAbout(2500000).binary()); }
BENCHMARK(BM_FrameOfTheSameBinaryDxf)->Unit(benchmark::kMillisecond);

}  // namespace
