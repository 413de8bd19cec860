// Collecting drawings at list scale: one folder of 20,000 drawings, and trees of 32 and
// of 2,041 folders, into a Drawing list of eight columns. The folders
// live in memory, so what is measured is the collection and the list, not a disk.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "collect/drawing_paths.h"
#include "collect/folder_scan.h"
#include "collect/folder_tree.h"
#include "collection_set.h"
#include "list/drawing_list.h"

namespace dovevar {
namespace {

// Each char becomes one char16_t, which is enough for the ASCII names built here.
std::u16string ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Folders by exact path; "*" lists everything, "*.ext" what ends in ".ext".
class MemoryFolders : public FileSystem {
 public:
  // Keyed by the folder's full path with no trailing backslash; lookup is exact and
  // case-sensitive, so keys must match the paths the collectors build.
  std::map<std::u16string, std::vector<FolderEntry>> folders;

  ReadOutcome readFile(const std::u16string&, bool, std::string&) override { return {ReadResult::kMissing, {}}; }
  PortResult replaceFile(const std::u16string&, std::string_view) override { return PortResult::failure({}); }
  PortResult createFolder(const std::u16string&) override { return PortResult::success(); }
  bool exists(const std::u16string&) override { return false; }
  DriveType driveType(const std::u16string&) override { return DriveType::kFixed; }
  bool listFolder(const std::u16string& pattern, const FolderVisitor& visit) override {
    // The pattern splits at its last backslash; for "C:\Projects\Site042\Drawings\*.dwg" the key
    // is "C:\Projects\Site042\Drawings" and, skipping the backslash and "*", the ending is ".dwg".
    const std::size_t slash = pattern.rfind(u'\\');
    const auto found = folders.find(pattern.substr(0, slash));
    // A folder that is not in the map reports a failed listing.
    if (found == folders.end()) return false;
    const std::u16string_view ending = std::u16string_view(pattern).substr(slash + 2);
    for (const FolderEntry& entry : found->second)
      if (endsWithIgnoringCase(entry.name, ending) && !visit(entry)) break;
    return true;
  }

  // A folder listing "." and "..", then `subfolders`, then `drawings` drawings.
  void addFolder(const std::u16string& path, const std::vector<std::u16string>& subfolders, int drawings) {
    // operator[] creates the folder or appends to it, so adding one path twice doubles its
    // entries.
    std::vector<FolderEntry>& entries = folders[path];
    entries.push_back({u".", FileAttributes::kDirectory, {}});
    entries.push_back({u"..", FileAttributes::kDirectory, {}});
    for (const std::u16string& name : subfolders) entries.push_back({name, FileAttributes::kDirectory, {}});
    char name[64];
    for (int i = 0; i < drawings; ++i) {
      // The name for i = 8 is "Plan-00008-RevB.dwg"; %05d keeps names the same length up to
      // 99,999.
      std::snprintf(name, sizeof name, "Plan-%05d-Rev%c.dwg", i, 'A' + i % 7);
      // The time fields cycle with i; for i = 13 they are 2024, 2, 14, 13, 13.
      entries.push_back({ascii(name), FileAttributes::kArchive, {2024, 1 + i % 12, 1 + i % 28, i % 24, i % 60}});
    }
  }
};

// Subfolder paths are joined to this root with a backslash.
const std::u16string kRoot = u"C:\\Projects\\Site042\\Drawings";

void BM_ScanFolderOfTwentyThousandDrawings(benchmark::State& state) {
  MemoryFolders files;
  files.addFolder(kRoot, {}, 20000);
  // The folder map is built before the loop, so only the scan is timed.
  for (auto _ : state) {
    // Each iteration gets a fresh list, so every scan starts empty.
    auto list = std::make_unique<DrawingList>();
    list->rebuildColumns(collectionBenchSet());
    benchmark::DoNotOptimize(scanFolder(files, *list, collectionBenchSet(), kRoot, DrawingType::kDwg, 0));
    // The list is freed with timing paused, so releasing its rows is not counted.
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  // Dividing by the items gives drawings per second.
  state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_ScanFolderOfTwentyThousandDrawings)->Unit(benchmark::kMillisecond);

// A chain of 32 folders, each holding the next, 1,000 drawings in each, and a wide tree:
// 40 folders of 50 subfolders each, 10 drawings in every one of its 2,041 folders.
void collectTree(benchmark::State& state, const MemoryFolders& tree, int rows) {
  // listFolder is not const, so the walk works on a copy and the caller's tree stays as built.
  MemoryFolders files = tree;
  for (auto _ : state) {
    auto list = std::make_unique<DrawingList>();
    list->rebuildColumns(collectionBenchSet());
    benchmark::DoNotOptimize(collectFolderTree(files, *list, collectionBenchSet(), kRoot, {DrawingType::kDwg}, 0,
                                               nullptr));
    // Any other row count means the walk missed or repeated folders, so no rate is reported for
    // the wrong work.
    if (list->rowCount() != rows) {
      state.SkipWithError("the walk scanned another number of rows");
      break;
    }
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

void BM_CollectTreeOfThirtyTwoFoldersOfThousandDrawings(benchmark::State& state) {
  MemoryFolders files;
  std::u16string folder = kRoot;
  for (int level = 1; level <= 32; ++level) {
    // Only the 32nd folder has no subfolder.
    const std::u16string sub = level < 32 ? ascii("L" + std::to_string(level)) : u"";
    files.addFolder(folder, level < 32 ? std::vector{sub} : std::vector<std::u16string>{}, 1000);
    // The path grows to kRoot\L1, then kRoot\L1\L2, matching the keys the walk will look up.
    folder += u"\\" + sub;
  }
  collectTree(state, files, 32 * 1000);
}
BENCHMARK(BM_CollectTreeOfThirtyTwoFoldersOfThousandDrawings)->Unit(benchmark::kMillisecond);

void BM_CollectWideTreeOfTwoThousandFolders(benchmark::State& state) {
  MemoryFolders files;
  std::vector<std::u16string> parts;
  for (int part = 0; part < 40; ++part) parts.push_back(ascii("Part" + std::to_string(part)));
  files.addFolder(kRoot, parts, 10);
  for (const std::u16string& part : parts) {
    std::vector<std::u16string> sheets;
    for (int sheet = 0; sheet < 50; ++sheet) sheets.push_back(ascii("Sheet" + std::to_string(sheet)));
    files.addFolder(kRoot + u"\\" + part, sheets, 10);
    // One root, 40 parts and 40 × 50 sheets make 2,041 folders, so 20,410 rows.
    for (const std::u16string& sheet : sheets) files.addFolder(kRoot + u"\\" + part + u"\\" + sheet, {}, 10);
  }
  collectTree(state, files, 2041 * 10);
}
BENCHMARK(BM_CollectWideTreeOfTwoThousandFolders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovevar
