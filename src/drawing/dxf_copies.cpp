#include "drawing/dxf_copies.h"

#include <vector>

#include "drawing/drawing_facts.h"
#include "list/list_editing.h"

namespace dovevar {

void fillDxfCopyCells(DrawingList& list, const ScriptSet& set, int firstRow, std::u16string_view dxfCopies) {
  const std::vector<int> items = activeRunColumnItems(set);
  for (int column = 0; column < static_cast<int>(items.size()); ++column) {
    const ScriptItem& item = set.items[items[column]];
    const std::size_t at = item.initial_value.find(kDxfCopyPlaceholder);
    if (item.display_mode != DisplayMode::kValue || at == std::u16string::npos) continue;
    for (int row = std::max(firstRow, 0); row < list.rowCount(); ++row) {
      if (list.cell(row, column) != item.initial_value) continue;
      std::u16string filled = item.initial_value;
      filled.replace(at, kDxfCopyPlaceholder.size(), dxfCopyPath(plannedRow(set, list, row).drawing, dxfCopies));
      list.setCell(row, column, filled);
    }
  }
}

bool makeDxfCopyFolders(FileSystem& files, const DrawingList& list, const RunPlan& plan,
                        std::u16string_view dxfCopies, std::u16string& failedFolder) {
  for (const PlannedRow& row : plan.rows) {
    const std::u16string copy = dxfCopyPath(row.drawing, dxfCopies);
    bool named = false;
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
