/*
 * Turns the copies folder into a path function for row names and, before a run, creates the
 * missing folder of each planned row's DXF copy that one of the row's cells names exactly.
 */
#include "drawing/dxf_copies.h"

#include <vector>

#include "drawing/drawing_facts.h"

namespace dovevar {

DxfCopyOf dxfCopyOf(std::u16string_view dxfCopies) {
  // The folder is captured as an owned string, so the returned function stays valid after the
  // caller's view is gone.
  return [folder = std::u16string(dxfCopies)](std::u16string_view drawing) { return dxfCopyPath(drawing, folder); };
}

void fillNewRowNames(DrawingList& list, const ScriptSet& set, int firstRow, std::u16string_view dxfCopies) {
  fillRowNames(list, set, firstRow, dxfCopyOf(dxfCopies));
}

bool makeDxfCopyFolders(FileSystem& files, const DrawingList& list, const RunPlan& plan,
                        std::u16string_view dxfCopies, std::u16string& failedFolder) {
  for (const PlannedRow& row : plan.rows) {
    const std::u16string copy = dxfCopyPath(row.drawing, dxfCopies);
    bool named = false;
    // A folder is made only when some cell of the row holds exactly the copy's path; rows without
    // such a cell are skipped.
    for (int column = 0; column < list.columnCount() && !named; ++column) named = list.cell(row.row, column) == copy;
    const std::u16string folder = copy.substr(0, copy.rfind(u'\\'));
    if (!named || files.exists(folder)) continue;
    if (!files.createFolder(folder)) {
      failedFolder = folder;
      return false;
    }
  }
  return true;
}

}  // namespace dovevar
