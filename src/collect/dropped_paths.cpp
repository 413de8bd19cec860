/*
 * Turns dropped paths into drawing-list rows in drop order, keeping a running insert position that
 * each file row or folder walk advances. Each path is trimmed and checked, then looked up through
 * a listing of the path itself. A drive root or directory goes to collectFolderTree with both
 * types, a DWG or DXF file becomes one row, and anything else is recorded as passed over.
 */
#include "collect/dropped_paths.h"

#include <optional>

#include "collect/date_text.h"
#include "collect/drawing_paths.h"

namespace dovevar {
namespace {

bool isDriveRoot(std::u16string_view path) {
  // Two characters ending in a colon, as "C:" is once the trailing backslash of "C:\" has been
  // removed.
  return path.size() == 2 && path[1] == u':';
}

bool isDrawingName(std::u16string_view name) {
  return endsWithIgnoringCase(name, u".dwg") || endsWithIgnoringCase(name, u".dxf");
}

// The entry that the path names, as its folder lists it; nothing when it is not there.
std::optional<FolderEntry> entryOf(FileSystem& files, const std::u16string& path) {
  std::optional<FolderEntry> found;
  // The callback keeps the first entry the listing reports and returns false to end the listing
  // there.
  files.listFolder(path, [&found](const FolderEntry& entry) {
    found = entry;
    return false;
  });
  return found;
}

}  // namespace

DropOutcome addDroppedPaths(FileSystem& files, DrawingList& list, const ScriptSet& current,
                            const std::vector<std::u16string>& paths, TreeWalkProgress* progress) {
  DropOutcome outcome;
  outcome.firstNewRow = list.rowCount();
  int position = outcome.firstNewRow;
  for (const std::u16string& dropped : paths) {
    // "C:\" names the drive's root as "C:" does; a folder's own trailing backslash goes too.
    std::u16string path = dropped;
    // The size check keeps a lone "\" as it is.
    if (path.size() > 1 && path.back() == u'\\') path.pop_back();
    // A wildcard would make the listing below match entries other than the one dropped.
    if (path.empty() || !fitsPathBuffer(path) || path.find_first_of(u"*?") != std::u16string::npos) {
      outcome.passedOver.push_back(dropped);
      continue;
    }
    // A drive root is not looked up; it is walked whatever a listing would say.
    const std::optional<FolderEntry> entry = isDriveRoot(path) ? std::nullopt : entryOf(files, path);
    if (isDriveRoot(path) || (entry && (entry->attributes & FileAttributes::kDirectory) != 0)) {
      const std::optional<int> next =
          collectFolderTree(files, list, current, path, {DrawingType::kDwg, DrawingType::kDxf}, position, progress);
      // A cancel takes back every row of this drop, including earlier files and folders, and the
      // outcome carries no passed-over paths.
      if (!next) {
        list.deleteRowsFrom(outcome.firstNewRow);
        return {outcome.firstNewRow, 0, {}, true};
      }
      position = *next;
    } else if (entry && isDrawingName(entry->name)) {
      const std::size_t slash = path.rfind(u'\\');
      // The folder is the path up to its last backslash; a path with none gives an empty folder.
      const std::u16string folder = path.substr(0, slash == std::u16string::npos ? 0 : slash);
      // The row takes the name as the listing reports it, which can differ in case from the
      // dropped path.
      list.addDrawingRow(current, entry->name, folder, dateText(entry->lastWrite), drawingImageIndex(entry->name),
                         position++);
    } else {
      outcome.passedOver.push_back(dropped);
    }
  }
  outcome.added = position - outcome.firstNewRow;
  return outcome;
}

}  // namespace dovevar
