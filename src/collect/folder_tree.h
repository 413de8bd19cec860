// The folder-tree collection's walk: breadth first, the root first, then every folder's
// drawings in the order the walk found the folders.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/folder_scan.h"
#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "script/script_sets.h"

namespace dovevar {

enum class TreeFolderState : int { kFound = 0, kListed = 1, kScanned = 2 };

struct TreeFolder {
  std::u16string path;
  TreeFolderState state = TreeFolderState::kFound;
};

// How far a walk has come, and the user's way out of a long one: the window side shows
// the counts once the walk has taken a while, with a Cancel button.
class TreeWalkProgress {
 public:
  enum class Phase { kListing, kScanning };
  virtual ~TreeWalkProgress() = default;
  // Before each folder is listed (`done` of the folders found so far), then before each
  // is scanned (`done` of all). False once the user has cancelled.
  virtual bool keepGoing(Phase phase, std::size_t done, std::size_t of) = 0;
};

// Lists the root, then each found folder in table order, appending its subfolders:
// entries whose attributes are exactly the directory attribute (a junction or link has
// more, so the walk never loops) and whose names do not begin with "." (which passes
// over "." and ".."). Every entry is examined, so a drive root, whose listing has no "."
// entry to begin with, loses no subfolder. A subfolder whose path would not fit a path
// buffer is not entered. A folder that cannot be listed counts as listed, with no
// subfolders. Nothing when the walk was cancelled.
std::optional<std::vector<TreeFolder>> walkFolderTree(FileSystem& files, std::u16string_view root,
                                                      TreeWalkProgress* progress = nullptr);

// Scans every kListed folder in table order, marking it kScanned, each folder giving its
// drawings of each type in turn. Rows start at `position`; gives the position after the
// last row added (`position` when none), or nothing when cancelled: the rows added stay,
// for the caller to take back.
std::optional<int> scanFolderTree(FileSystem& files, DrawingList& list, const ScriptSet& current,
                                  std::vector<TreeFolder>& table, std::initializer_list<DrawingType> types,
                                  int position, TreeWalkProgress* progress = nullptr);

// Walks the tree and scans it. Cancelled, it takes back every row from `position` on and
// gives nothing.
std::optional<int> collectFolderTree(FileSystem& files, DrawingList& list, const ScriptSet& current,
                                     std::u16string_view root, std::initializer_list<DrawingType> types,
                                     int position, TreeWalkProgress* progress);

}  // namespace dovevar
