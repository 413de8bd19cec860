// "Select rows to run again" and the night run's "/changed": the rows whose output file is
// missing, or older than their drawing, so that a night after a few changes runs only the
// drawings that changed and those that never came out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "run/run_plan.h"
#include "script/script_sets.h"

namespace dovevar {

// Last-write times of files, each folder listed once: a list of thousands of rows in a few
// folders asks the disk (or the network) a few times, not twice per row.
class FolderTimes {
 public:
  explicit FolderTimes(FileSystem& files) : files_(files) {}
  // Nothing for a missing file or a folder.
  std::optional<LocalTime> of(std::u16string_view path);

 private:
  using Times = std::unordered_map<std::u16string, LocalTime>;  // by folded name
  FileSystem& files_;
  std::unordered_map<std::u16string, Times> folders_;  // by folded folder
};

// Whether the row's output must be made again: no output path, no file, or a file older
// than the drawing. A drawing that is not there leaves its output alone.
bool needsRunAgain(FolderTimes& times, const PlannedRow& row);

// The plan's rows that need to run again, in their order; the plan's other fields stay.
RunPlan rowsToRunAgain(FileSystem& files, const RunPlan& plan);

// Selects the list's rows that need to run again and deselects every other; nothing when
// the set names no output file (then nothing is changed).
std::optional<int> selectRowsToRunAgain(FileSystem& files, const ScriptSet& set, DrawingList& list);

}  // namespace dovevar
