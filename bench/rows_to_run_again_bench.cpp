// "Select rows to run again" over a night's list: 10,000 drawings in one folder and their
// PDF files in another, every 25th drawing changed since its PDF and every 40th PDF
// missing. Each folder is listed once, whatever the rows.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "collection_set.h"
#include "fakes/fake_file_system.h"
#include "list/drawing_list.h"
#include "run/rows_to_run_again.h"

namespace {

using namespace dovevar;

constexpr int kRows = 10000;

std::u16string nameOf(int row, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "A-%05d.%s", row, extension);
  return std::u16string(name, name + std::char_traits<char>::length(name));
}

void BM_SelectRowsToRunAgainOfTenThousand(benchmark::State& state) {
  auto set = std::make_unique<ScriptSet>(collectionBenchSet());
  set->items[7].output_mode = OutputMode::kWholeCell;
  set->items[7].output_file = 1;
  FakeFileSystem files;
  DrawingList list;
  list.rebuildColumns(*set);
  for (int row = 0; row < kRows; ++row) {
    files.addFile(u"C:\\plans", nameOf(row, "dwg"), {2026, 12, 1, 10, row % 25 == 0 ? 30 : 0, 0});
    if (row % 40 != 0) files.addFile(u"C:\\pdf", nameOf(row, "pdf"), {2026, 12, 1, 10, 15, 0});
    list.addDrawingRow(*set, nameOf(row, "dwg"), u"C:\\plans", u"", 0, row);
    list.setCell(row, 7, u"C:\\pdf\\" + nameOf(row, "pdf"));
  }
  for (auto _ : state) benchmark::DoNotOptimize(selectRowsToRunAgain(files, *set, list));
  state.counters["selected"] = static_cast<double>(*selectRowsToRunAgain(files, *set, list));
}
BENCHMARK(BM_SelectRowsToRunAgainOfTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
