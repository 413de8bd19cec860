// The DXF copies of DWG drawings, which the CAD application saves and Dovevar reads. A
// Script set names a row's copy with "{dxfcopy}" in an item's initial value; a new row's
// cell then holds the copy's path as the readers look for it, and before a run the folder
// of each copy the run will save is made when it is missing (the CAD application saves
// into a folder, it does not make one).
#pragma once

#include <string>
#include <string_view>

#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "run/run_plan.h"
#include "script/script_sets.h"

namespace dovevar {

inline constexpr std::u16string_view kDxfCopyPlaceholder = u"{dxfcopy}";

// In the rows from `firstRow` on, every cell that still holds an initial value with the
// placeholder gets the row's DXF copy path in its place.
void fillDxfCopyCells(DrawingList& list, const ScriptSet& set, int firstRow, std::u16string_view dxfCopies);

// Makes the missing folder of each planned row's DXF copy that one of the row's cells
// names. False, with the folder, when one could not be made.
bool makeDxfCopyFolders(FileSystem& files, const DrawingList& list, const RunPlan& plan,
                        std::u16string_view dxfCopies, std::u16string& failedFolder);

}  // namespace dovevar
