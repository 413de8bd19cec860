/*
 * Builds the records a run takes from the list's cells and cuts finished plans into batches or
 * parts. pathColumns finds the folder, file-name and output-file columns once per call, and rowOf
 * reads every row of a plan through that same lookup. planRun and planPart choose which rows go
 * in; batchesOf and partsOf then split a plan without reading the list again, copying
 * takesSelection onto each piece. selectPlannedRows puts a plan's rows back as the list's
 * selection.
 */
#include "run/run_plan.h"

#include <algorithm>

#include "run/run_script.h"
#include "store/plain_text.h"
#include "store/settings_text.h"

namespace dovevar {
namespace {

// The columns a drawing path is made of, found once per plan; -1 for a missing item.
struct PathColumns {
  int folder = -1;
  int fileName = -1;
  int output = -1;
};

PathColumns pathColumns(const ScriptSet& set) {
  PathColumns columns;
  // An item index below 0 means the set has no such item, so its column stays -1 and is never
  // looked up.
  if (folderItem(set) >= 0) columns.folder = columnOfItem(set, folderItem(set));
  if (fileNameItem(set) >= 0) columns.fileName = columnOfItem(set, fileNameItem(set));
  if (outputFileItem(set) >= 0) columns.output = columnOfItem(set, outputFileItem(set));
  return columns;
}

std::u16string_view cellOf(const DrawingList& list, int row, int column) {
  // A column of -1 reads as an empty cell without asking the list.
  return column < 0 ? std::u16string_view() : list.cell(row, column, kRunScriptPathCellCapacity);
}

PlannedRow rowOf(const PathColumns& columns, const DrawingList& list, int row) {
  PlannedRow planned;
  planned.row = row;
  const std::u16string_view fileName = cellOf(list, row, columns.fileName);
  planned.drawing = drawingPath(cellOf(list, row, columns.folder), fileName);
  // fileName() later takes this many characters from the end of the drawing path.
  planned.fileNameLength = fileName.size();
  planned.output = withoutControlCharacters(cellOf(list, row, columns.output));
  return planned;
}

}  // namespace

std::vector<int> RunPlan::rowNumbers() const {
  std::vector<int> numbers;
  numbers.reserve(rows.size());
  for (const PlannedRow& planned : rows) numbers.push_back(planned.row);
  return numbers;
}

std::u16string drawingPathOfRow(const ScriptSet& set, const DrawingList& list, int row) {
  const PathColumns columns = pathColumns(set);
  return drawingPath(cellOf(list, row, columns.folder), cellOf(list, row, columns.fileName));
}

PlannedRow plannedRow(const ScriptSet& set, const DrawingList& list, int row) {
  return rowOf(pathColumns(set), list, row);
}

RunPlan planRun(const ScriptSet& set, const DrawingList& list, RowChoice choice) {
  const PathColumns columns = pathColumns(set);
  RunPlan plan;
  // kAll ignores any selection; the other two choices take the selected rows when at least one is
  // selected, walking nextSelectedRow from -1 until it gives a negative value.
  if (choice != RowChoice::kAll && list.nextSelectedRow(-1) >= 0) {
    plan.takesSelection = true;
    plan.rows.reserve(static_cast<std::size_t>(list.selectedCount()));
    for (int r = list.nextSelectedRow(-1); r >= 0; r = list.nextSelectedRow(r)) {
      plan.rows.push_back(rowOf(columns, list, r));
    }
  } else if (choice != RowChoice::kSelected) {
    plan.rows.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r) plan.rows.push_back(rowOf(columns, list, r));
  }
  return plan;
}

std::vector<RunPlan> batchesOf(const RunPlan& plan, int rowsPerStart) {
  std::vector<RunPlan> batches;
  // A rowsPerStart of 0 or below counts as 1. Example: 7 rows at 3 per start give batches of 3, 3
  // and 1 rows.
  const std::size_t size = static_cast<std::size_t>(std::max(rowsPerStart, 1));
  for (std::size_t at = 0; at < plan.rows.size(); at += size) {
    RunPlan& batch = batches.emplace_back();
    batch.takesSelection = plan.takesSelection;
    batch.rows.assign(plan.rows.begin() + static_cast<std::ptrdiff_t>(at),
                      plan.rows.begin() + static_cast<std::ptrdiff_t>(std::min(at + size, plan.rows.size())));
  }
  return batches;
}

std::vector<RunPlan> partsOf(const RunPlan& plan, int parts) {
  // The part count is at least 1 and at most the row count, so an empty plan gives no parts at
  // all.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(parts, 1)), plan.rows.size());
  std::vector<RunPlan> split;
  for (std::size_t part = 0, at = 0; part < count; ++part) {
    // The first (rows % count) parts take one extra row: 10 rows in 3 parts give sizes 4, 3, 3,
    // starting at rows 0, 4 and 7.
    const std::size_t size = plan.rows.size() / count + (part < plan.rows.size() % count ? 1 : 0);
    RunPlan& piece = split.emplace_back();
    piece.takesSelection = plan.takesSelection;
    piece.rows.assign(plan.rows.begin() + static_cast<std::ptrdiff_t>(at),
                      plan.rows.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  }
  return split;
}

std::u16string batchNote(int number, int count, const RunPlan& batch) {
  // Rows are shown from 1, using the batch's first and last planned rows.
  if (batch.rows.empty()) return {};
  return u"batch " + decimalText(number) + u" of " + decimalText(count) + u", rows " +
         decimalText(batch.rows.front().row + 1) + u" to " + decimalText(batch.rows.back().row + 1);
}

void selectPlannedRows(DrawingList& list, const RunPlan& plan) {
  // The selection is cleared first in every case, so a plan of all rows leaves nothing selected.
  list.selectNone();
  if (!plan.takesSelection) return;
  for (const PlannedRow& planned : plan.rows) list.selectRow(planned.row);
}

RunPlan planPart(const ScriptSet& set, const DrawingList& list, int part, int parts) {
  const PathColumns columns = pathColumns(set);
  RunPlan plan;
  // A part below 1 or above parts fails the loop test at once and gives an empty plan. Example:
  // part 2 of 3 over 8 rows takes list rows 1, 4 and 7 (from 0).
  for (int row = part - 1; part >= 1 && parts >= part && row < list.rowCount(); row += parts) {
    plan.rows.push_back(rowOf(columns, list, row));
  }
  return plan;
}

}  // namespace dovevar
