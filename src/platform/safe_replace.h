// The crash-safe replace of a file's content, as the steps it takes, each of which can
// fail: the new bytes go to a temporary file beside the old one, reach the disk, and then
// take the old file's place in one step. Until that step the old file is untouched, so a
// failure anywhere (a full disk, a folder gone, a program holding the file) leaves it
// whole. The Win32 file system takes the steps with the system's calls; the tests take
// them on a disk in memory that fails whichever step they ask.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system_error.h"

namespace dovevar {

class ReplaceSteps {
 public:
  virtual ~ReplaceSteps() = default;
  using Handle = std::uintptr_t;

  // Makes a new, empty file of a name no file there has, in `folder` (which ends in a
  // backslash), and gives its path.
  virtual PortResult createTemporary(const std::u16string& folder, std::u16string& temporary) = 0;
  virtual PortResult openToWrite(const std::u16string& path, Handle& handle) = 0;
  virtual PortResult write(Handle handle, std::string_view bytes) = 0;
  // Waits until what was written is on the disk.
  virtual PortResult flush(Handle handle) = 0;
  virtual void close(Handle handle) = 0;
  // Puts `from` in the place of `to` in one step; `to` may exist.
  virtual PortResult moveOver(const std::u16string& from, const std::u16string& to) = 0;
  virtual PortResult remove(const std::u16string& path) = 0;
  // A move refused because another program holds the file may succeed a moment later.
  virtual bool heldByAnother(const PortResult& failed) = 0;
  virtual void pauseBeforeRetry() = 0;
};

// A move held up by another program is tried this many times in all.
inline constexpr int kMoveTries = 10;

// Replaces the content of `path` with `bytes`: the file holds the old bytes or all the
// new ones, whatever step fails. A temporary file that cannot be removed after a failure
// stays beside it; the failure given is the step's that failed first.
PortResult replaceSafely(ReplaceSteps& steps, const std::u16string& path, std::string_view bytes);

}  // namespace dovevar
