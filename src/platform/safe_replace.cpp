/*
 * Carries out the crash-safe replace over any ReplaceSteps: the bytes are written and flushed into
 * a fresh temporary file in the target's folder. That file is then moved over the target, and the
 * move is tried again while another program holds the file.
 */
#include "platform/safe_replace.h"

#include "platform/retry.h"

namespace dovevar {
namespace {

PortResult writeThrough(ReplaceSteps& steps, const std::u16string& path, std::string_view bytes) {
  ReplaceSteps::Handle handle = 0;
  PortResult result = steps.openToWrite(path, handle);
  if (!result) return result;
  result = steps.write(handle, bytes);
  if (result) result = steps.flush(handle);
  // The handle is closed whatever the write or flush gave, and the close never changes the result.
  steps.close(handle);
  return result;
}

}  // namespace

PortResult replaceSafely(ReplaceSteps& steps, const std::u16string& path, std::string_view bytes) {
  const std::size_t slash = path.find_last_of(u"\\/");
  // A path with no slash or backslash puts the temporary in the current folder; for "C:\a\b.dxf"
  // the folder is "C:\a\".
  const std::u16string folder = slash == std::u16string::npos ? u".\\" : path.substr(0, slash + 1);
  std::u16string temporary;
  PortResult result = steps.createTemporary(folder, temporary);
  if (!result) return result;
  result = writeThrough(steps, temporary, bytes);
  if (result) {
    result = retryTransient([&] { return steps.moveOver(temporary, path); },
                            [&](const PortResult& failed) { return steps.heldByAnother(failed); },
                            [&] { steps.pauseBeforeRetry(); }, kMoveTries);
  }
  if (!result) steps.remove(temporary);
  return result;
}

}  // namespace dovevar
