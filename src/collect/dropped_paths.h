// Files and folders dropped onto the Drawing list, from Explorer or any program that
// drops files. A drawing is added as the file picker adds it, a folder as the folder-tree
// collection adds one, but with both drawing types; what is neither is passed over and
// counted. Nothing here touches the recent folders: a drop is not a choice of folder.
#pragma once

#include <string>
#include <vector>

#include "collect/folder_tree.h"
#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "script/script_sets.h"

namespace dovevar {

struct DropOutcome {
  int firstNewRow = 0;  // the row count before the drop: the file-name rules start here
  int added = 0;
  // Dropped paths that are no drawing and no folder, or are gone, in the order dropped.
  std::vector<std::u16string> passedOver;
  bool cancelled = false;  // the user cancelled a folder's walk: nothing was added
};

// Adds rows after the last one, path by path in the order dropped. A dropped DWG or DXF
// file gives one row: its name as stored, its folder, its date text, the picker's image
// index. A dropped folder (a drive root too) is walked as the folder-tree collection
// walks it, and each of its folders gives its DWG drawings, then its DXF drawings. A walk
// the user cancels through `progress` takes back the whole drop.
DropOutcome addDroppedPaths(FileSystem& files, DrawingList& list, const ScriptSet& current,
                            const std::vector<std::u16string>& paths, TreeWalkProgress* progress = nullptr);

}  // namespace dovevar
