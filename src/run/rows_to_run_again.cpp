/*
 * Finds planned rows whose output file is missing or older than their drawing, from last-write
 * times read folder by folder. FolderTimes lists each folder once and keeps its files' times under
 * folded names; needsRunAgain compares one row's drawing and output through it, rowsToRunAgain
 * filters a plan, and selectRowsToRunAgain turns the result into the list's selection.
 */
#include "run/rows_to_run_again.h"

#include "platform/file_times.h"
#include "store/ascii_case.h"

namespace dovevar {

std::optional<LocalTime> FolderTimes::of(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  // A path without a folder, or with a wildcard, has no time.
  if (slash == std::u16string_view::npos || path.find_first_of(u"*?") != std::u16string_view::npos) {
    return std::nullopt;
  }
  const std::u16string folder = foldedAsciiCase(path.substr(0, slash));
  auto found = folders_.find(folder);
  if (found == folders_.end()) {
    Times times;
    files_.listFolder(std::u16string(path.substr(0, slash)) + u"\\*", [&times](const FolderEntry& entry) {
      // Folders are left out, and names are folded so that lookups go letter case aside.
      if ((entry.attributes & FileAttributes::kDirectory) == 0) times.emplace(foldedAsciiCase(entry.name), entry.lastWrite);
      return true;
    });
    found = folders_.emplace(folder, std::move(times)).first;
  }
  const auto time = found->second.find(foldedAsciiCase(path.substr(slash + 1)));
  if (time == found->second.end()) return std::nullopt;
  return time->second;
}

bool needsRunAgain(FolderTimes& times, const PlannedRow& row) {
  const std::optional<LocalTime> drawing = times.of(row.drawing);
  // A drawing with no time is not run again.
  if (!drawing) return false;
  const std::optional<LocalTime> output = times.of(row.output);
  // Times are compared in whole seconds, so an output written in the same second as its drawing
  // counts as current.
  return !output || secondsOf(*output) < secondsOf(*drawing);
}

RunPlan rowsToRunAgain(FileSystem& files, const RunPlan& plan) {
  FolderTimes times(files);
  RunPlan again;
  again.takesSelection = plan.takesSelection;
  for (const PlannedRow& row : plan.rows) {
    if (needsRunAgain(times, row)) again.rows.push_back(row);
  }
  return again;
}

std::optional<int> selectRowsToRunAgain(FileSystem& files, const ScriptSet& set, DrawingList& list) {
  // nullopt tells a set without an output-file column apart from a list with nothing to run again.
  if (outputFileItem(set) < 0) return std::nullopt;
  const RunPlan again = rowsToRunAgain(files, planRun(set, list, RowChoice::kAll));
  // Clearing first leaves only the rows to run again selected.
  list.selectNone();
  for (const PlannedRow& row : again.rows) list.selectRow(row.row);
  return static_cast<int>(again.rows.size());
}

}  // namespace dovevar
