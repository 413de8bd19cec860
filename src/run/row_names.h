// Names by rules: an item's initial value may name a row's own files by what the row
// holds, so that each new row's output file, say, is a real path the user sees and can
// change. "{folder}" is the drawing's folder, "{name}" its file name without the
// extension, "{file}" with it, "{ext}" the extension without its point, "{layout}" the
// row's Layout cell, "{row}" the row's number from 1 in four digits and "{dxfcopy}" the
// path of its DXF copy; "{{" and "}}" stand for braces. Any other text in braces stays
// as typed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "list/drawing_list.h"
#include "script/script_sets.h"

namespace dovevar {

// The DXF copy's path of a drawing, for "{dxfcopy}".
using DxfCopyOf = std::function<std::u16string(std::u16string_view drawing)>;

// In the rows from `firstRow` to the end, every cell that still holds its item's initial
// value with a placeholder gets the row's names. The Layout cell is read first, so
// "{layout}" takes what the row's own initial values gave it.
void fillRowNames(DrawingList& list, const ScriptSet& set, int firstRow, const DxfCopyOf& dxfCopy);

// The columns of `row` whose cells still hold what their item's initial value, naming
// "{layout}", gives the row; a row per layout names them again in each of its rows.
std::vector<int> columnsNamedByLayout(const DrawingList& list, const ScriptSet& set, int row, const DxfCopyOf& dxfCopy);
void nameColumnsAgain(DrawingList& list, const ScriptSet& set, int row, const std::vector<int>& columns,
                      const DxfCopyOf& dxfCopy);

}  // namespace dovevar
