// "Select failed rows": the drawings of the last run in the run report that did not end
// well, and the rows of the Drawing list that hold them, so that "Select start" runs them
// again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "script/script_sets.h"

namespace dovevar {

// The drawings of the last run in a report's bytes (the run of its last row line) that did
// not end well: timed out, did not start, skipped, stopped, no output, or another exit
// code than 0 (a start that timed out or was stopped after the row's output file came
// out ended well); in the order of their lines, each once.
std::vector<std::u16string> failedDrawingsOfLastRun(std::string_view reportBytes);

// The failed drawings of the report as it is on disk now. A report that is not there has
// none; one that cannot be read (another program keeps it open) is kFailed with the
// system's reason, never taken for none.
struct FailedDrawings {
  FileSystem::ReadOutcome read;
  std::vector<std::u16string> drawings;
};
FailedDrawings readFailedDrawings(FileSystem& files, const std::u16string& reportPath);

// Selects the rows whose drawing path is one of `drawings` (letter case aside, as Windows
// names files) and deselects every other; gives how many were selected.
int selectRowsOfDrawings(const ScriptSet& set, DrawingList& list, const std::vector<std::u16string>& drawings);

}  // namespace dovevar
