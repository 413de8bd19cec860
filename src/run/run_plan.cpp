#include "run/run_plan.h"

#include "run/run_script.h"

namespace dovevar {
namespace {

void addRow(RunPlan& plan, const ScriptSet& set, const DrawingList& list, int row) {
  plan.rows.push_back(plannedRow(set, list, row));
}

}  // namespace

std::vector<int> RunPlan::rowNumbers() const {
  std::vector<int> numbers;
  numbers.reserve(rows.size());
  for (const PlannedRow& planned : rows) numbers.push_back(planned.row);
  return numbers;
}

std::u16string drawingPathOfRow(const ScriptSet& set, const DrawingList& list, int row) {
  const int fileName = fileNameItem(set);
  const int folder = folderItem(set);
  const auto cellOf = [&](int item) {
    return item < 0 ? std::u16string_view() : list.cell(row, columnOfItem(set, item), kRunScriptPathCellCapacity);
  };
  return drawingPath(cellOf(folder), cellOf(fileName));
}

PlannedRow plannedRow(const ScriptSet& set, const DrawingList& list, int row) {
  PlannedRow planned;
  planned.row = row;
  planned.drawing = drawingPathOfRow(set, list, row);
  const int fileName = fileNameItem(set);
  if (fileName >= 0) planned.fileName = list.cell(row, columnOfItem(set, fileName), kRunScriptPathCellCapacity);
  return planned;
}

RunPlan planRun(const ScriptSet& set, const DrawingList& list, RowChoice choice) {
  RunPlan plan;
  if (choice != RowChoice::kAll && list.nextSelectedRow(-1) >= 0) {
    plan.takesSelection = true;
    plan.rows.reserve(static_cast<std::size_t>(list.selectedCount()));
    for (int r = list.nextSelectedRow(-1); r >= 0; r = list.nextSelectedRow(r)) addRow(plan, set, list, r);
  } else if (choice != RowChoice::kSelected) {
    plan.rows.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r) addRow(plan, set, list, r);
  }
  return plan;
}

void selectPlannedRows(DrawingList& list, const RunPlan& plan) {
  list.selectNone();
  if (!plan.takesSelection) return;
  for (const PlannedRow& planned : plan.rows) list.selectRow(planned.row);
}

RunPlan planPart(const ScriptSet& set, const DrawingList& list, int part, int parts) {
  RunPlan plan;
  for (int row = part - 1; part >= 1 && parts >= part && row < list.rowCount(); row += parts) {
    addRow(plan, set, list, row);
  }
  return plan;
}

}  // namespace dovevar
