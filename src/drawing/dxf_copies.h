// The DXF copies of DWG drawings, which the CAD application saves and Dovevar reads. A
// Script set names a row's copy with "{dxfcopy}" in an item's initial value; a new row's
// cell then holds the copy's path as the readers look for it (with the other names of
// run/row_names.h filled in beside it), and before a run the folder
// of each copy the run will save is made when it is missing (the CAD application saves
// into a folder, it does not make one).
#pragma once

#include <string>
#include <string_view>

#include "list/drawing_list.h"
#include "platform/file_system.h"
#include "run/row_names.h"
#include "run/run_plan.h"
#include "script/script_sets.h"

namespace dovevar {

// The DXF copy path of a drawing, with the copies' folder of the rules ("": beside it).
DxfCopyOf dxfCopyOf(std::u16string_view dxfCopies);

// In the rows from `firstRow` on, every cell that still holds an initial value with names
// gets the row's names, its DXF copy path among them.
void fillNewRowNames(DrawingList& list, const ScriptSet& set, int firstRow, std::u16string_view dxfCopies);

// Makes the missing folder of each planned row's DXF copy that one of the row's cells
// names. False, with the folder, when one could not be made.
bool makeDxfCopyFolders(FileSystem& files, const DrawingList& list, const RunPlan& plan,
                        std::u16string_view dxfCopies, std::u16string& failedFolder);

}  // namespace dovevar
