// The rows one run takes, fixed when the run begins: which rows, in list order, and each
// row's drawing path and file name. The check before the run, the Run script writer, the
// CAD workers and the run report all read this one record, so that nothing that happens
// between them (a dialog that selects other rows, say) changes what the run takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "list/drawing_list.h"
#include "script/script_sets.h"

namespace dovevar {

// Which rows a run takes.
enum class RowChoice : int {
  kAll = 0,            // every row, from the top
  kSelected = 1,       // the selected rows; none selected is refused (message 21)
  kSelectedOrAll = 2,  // the selected rows when any is selected, else every row
};

struct PlannedRow {
  int row = -1;            // the list row, from 0
  std::u16string drawing;  // the path the Run script opens: folder cell, then file-name cell
  std::size_t fileNameLength = 0;
  // The file the row's start writes, as the Run script names it: the cell of the set's
  // output-file item; empty when the set names none or the cell is empty.
  std::u16string output;

  // The file-name cell, as the progress shows it: the end of the drawing path.
  std::u16string_view fileName() const {
    return std::u16string_view(drawing).substr(drawing.size() - fileNameLength);
  }
};

struct RunPlan {
  std::vector<PlannedRow> rows;
  // The rows are the selected ones: writing their scripts uses their selection up.
  bool takesSelection = false;

  std::vector<int> rowNumbers() const;
};

// The drawing path of a row of the list, from the columns of the set's file-name and
// folder items (an empty cell stands in for a missing item).
std::u16string drawingPathOfRow(const ScriptSet& set, const DrawingList& list, int row);

// One row as a run takes it.
PlannedRow plannedRow(const ScriptSet& set, const DrawingList& list, int row);

// The rows of the choice in list order: the selected rows, or every row (kSelectedOrAll
// with none selected); none for kSelected without a selection.
RunPlan planRun(const ScriptSet& set, const DrawingList& list, RowChoice choice);

// The part K of N of a night run: rows K, K + N, K + 2N, ... counted from 1.
RunPlan planPart(const ScriptSet& set, const DrawingList& list, int part, int parts);

// The plan in consecutive batches of `rowsPerStart` rows (the last may hold fewer), each
// for one start of the CAD application; each keeps the plan's `takesSelection`.
std::vector<RunPlan> batchesOf(const RunPlan& plan, int rowsPerStart);
// The plan in `parts` consecutive parts of near-equal size (the first ones one row larger),
// never more parts than rows.
std::vector<RunPlan> partsOf(const RunPlan& plan, int parts);
// What the report notes of a batch of rows: "batch 3 of 8, rows 13 to 18" (list rows
// from 1).
std::u16string batchNote(int number, int count, const RunPlan& batch);

// The selection the plan was taken with, put back after a dialog before the run changed
// it: the plan's rows when it takes the selected rows, else none. The runs that follow
// the selection as they go (the per-row ones) then take the plan's rows.
void selectPlannedRows(DrawingList& list, const RunPlan& plan);

}  // namespace dovevar
