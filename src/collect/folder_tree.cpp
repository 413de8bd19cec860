/*
 * Collects drawings from a folder tree in two passes over one shared table. walkFolderTree fills
 * the table breadth first and marks each folder kListed; scanFolderTree then adds each listed
 * folder's drawings and marks it kScanned. Both passes ask the optional progress object before
 * each folder. collectFolderTree takes back the rows from its start position when either pass is
 * cancelled.
 */
#include "collect/folder_tree.h"

#include "collect/drawing_paths.h"

namespace dovevar {
namespace {

// Without a progress object the walk can never be cancelled.
bool keepGoing(TreeWalkProgress* progress, TreeWalkProgress::Phase phase, std::size_t done, std::size_t of) {
  return progress == nullptr || progress->keepGoing(phase, done, of);
}

}  // namespace

std::optional<std::vector<TreeFolder>> walkFolderTree(FileSystem& files, std::u16string_view root,
                                                      TreeWalkProgress* progress) {
  std::vector<TreeFolder> table;
  table.push_back({std::u16string(root), TreeFolderState::kFound});
  // The table is its own queue: folders are listed in the order they were found.
  for (std::size_t listing = 0; listing < table.size(); ++listing) {
    // table.size() grows while listing, so the total passed on is the count of folders found so
    // far.
    if (!keepGoing(progress, TreeWalkProgress::Phase::kListing, listing, table.size())) return std::nullopt;
    const std::u16string pattern = joinPath(table[listing].path, u"*");
    // An empty path, or a pattern too long for a path buffer, is not listed but is still marked
    // kListed, so the scan still visits it.
    if (!table[listing].path.empty() && fitsPathBuffer(pattern)) {
      files.listFolder(pattern, [&](const FolderEntry& entry) {
        // Exact equality drops directories that carry any other attribute bit; returning true
        // keeps the listing going.
        if (entry.attributes != FileAttributes::kDirectory || entry.name.starts_with(u'.'))
          return true;
        std::u16string path = joinPath(table[listing].path, entry.name);
        if (fitsPathBuffer(path)) table.push_back({std::move(path), TreeFolderState::kFound});
        return true;
      });
    }
    table[listing].state = TreeFolderState::kListed;
  }
  return table;
}

std::optional<int> scanFolderTree(FileSystem& files, DrawingList& list, const ScriptSet& current,
                                  std::vector<TreeFolder>& table, std::initializer_list<DrawingType> types,
                                  int position, TreeWalkProgress* progress) {
  for (std::size_t at = 0; at < table.size(); ++at) {
    TreeFolder& folder = table[at];
    // Folders left kFound or already kScanned are skipped, so a second call on the same table adds
    // nothing twice.
    if (folder.state != TreeFolderState::kListed) continue;
    if (!keepGoing(progress, TreeWalkProgress::Phase::kScanning, at, table.size())) return std::nullopt;
    for (const DrawingType type : types) {
      // scanFolder gives 0 when it added nothing, and the old position is kept. For example, at
      // position 5 the DWG scan adds 3 and gives 8; the DXF scan adds none and gives 0, so the
      // position stays 8.
      if (const int next = scanFolder(files, list, current, folder.path, type, position); next != 0)
        position = next;
    }
    folder.state = TreeFolderState::kScanned;
  }
  return position;
}

std::optional<int> collectFolderTree(FileSystem& files, DrawingList& list, const ScriptSet& current,
                                     std::u16string_view root, std::initializer_list<DrawingType> types,
                                     int position, TreeWalkProgress* progress) {
  std::optional<std::vector<TreeFolder>> table = walkFolderTree(files, root, progress);
  std::optional<int> next;
  if (table) next = scanFolderTree(files, list, current, *table, types, position, progress);
  // A cancel in either pass deletes every row from position on, including rows the scan pass had
  // already added.
  if (!next) list.deleteRowsFrom(position);
  return next;
}

}  // namespace dovevar
