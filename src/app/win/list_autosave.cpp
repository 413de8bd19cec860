#include "app/win/list_autosave.h"

#include <utility>

#include "list/list_file.h"

namespace dovevar::win {

void ListAutosave::begin(std::u16string path, const DrawingList& list) {
  path_ = std::move(path);
  timing_.written(list.revision());
}

std::optional<SystemError> ListAutosave::tick(const DrawingList& list, int scriptSet, std::int64_t nowMs) {
  const std::optional<SystemError> toTell = takeResult();
  if (path_.empty() || writing_ || !timing_.due(list.revision(), nowMs)) return toTell;
  finish();
  timing_.written(list.revision());
  writing_ = true;
  resultTaken_ = false;
  // A failed write is told by the window's thread, from the result; the next change tries
  // again. Nothing may escape the thread, or the process would end.
  writer_ = std::thread([this, copy = list, scriptSet] {
    PortResult result = PortResult::failure({});
    try {
      result = files_.replaceFile(path_, listFileBytes(copy, scriptSet));
    } catch (...) {
      // As a failed write: the list on disk is the one before.
    }
    lastWrite_ = result;
    writing_ = false;
  });
  return toTell;
}

std::optional<SystemError> ListAutosave::takeResult() {
  if (writing_ || resultTaken_) return std::nullopt;
  finish();
  resultTaken_ = true;
  if (failures_.tell(!lastWrite_)) return lastWrite_.error;
  return std::nullopt;
}

void ListAutosave::writeNow(const DrawingList& list, int scriptSet) {
  finish();
  if (path_.empty() || !timing_.unwritten(list.revision())) return;
  timing_.written(list.revision());
  files_.replaceFile(path_, listFileBytes(list, scriptSet));
}

void ListAutosave::finish() {
  if (writer_.joinable()) writer_.join();
}

}  // namespace dovevar::win
