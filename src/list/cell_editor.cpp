/*
 * Opens one editor at a time and writes its result back into the list. open maps the shown column
 * to its script item, refuses items that cannot be edited, takes the first selected row and
 * records the row, column and kind in state_. The commits and cancel each act only while the
 * matching kind is open, and each resets state_. This makes any close after the first a no-op.
 */
#include "list/cell_editor.h"

#include "store/fixed_text.h"

namespace dovevar {

std::optional<CellEditor::Opening> CellEditor::open(DrawingList& list, const ScriptSet& current,
                                                    int column, const ChoiceSources& sources) {
  // Reset first, so a refused open leaves no editor open.
  state_ = State::kNone;
  // A negative item means no item shows as this column.
  const int item = itemAtShownCount(current, column);
  if (item < 0 || current.items[item].edit_mode == EditMode::kNone) return std::nullopt;
  const int row = list.nextSelectedRow(-1);
  if (row < 0) return std::nullopt;

  Opening opening;
  opening.row = row_ = row;
  opening.column = column_ = column;
  // The text the editor starts with is cut at the line buffer's capacity, as every stored text is.
  opening.text.assign(cutAtCharacter(list.cell(row, column), kLineBufferCellCapacity));
  // Rows are deselected only after the row has been taken.
  list.selectNone();
  if (current.items[item].edit_mode == EditMode::kText) {
    opening.kind = state_ = State::kTextBox;
  } else {
    opening.kind = state_ = State::kDropDown;
    // A drop-down's choices depend on the printer already in the row.
    const std::u16string printer(cutAtCharacter(list.cell(row, kPrinterColumn), kLineBufferCellCapacity));
    opening.choices = editChoices(current.items[item], printer, sources);
  }
  return opening;
}

void CellEditor::store(DrawingList& list, std::u16string_view text) {
  list.setCell(row_, column_, cutAtCharacter(text, kLineBufferCellCapacity));
  // Closing here is what makes a later commit or cancel find nothing open.
  state_ = State::kNone;
}

bool CellEditor::commitText(DrawingList& list, std::u16string_view text) {
  if (state_ != State::kTextBox) return false;
  store(list, text);
  return true;
}

bool CellEditor::commitDropDown(DrawingList& list, std::u16string_view text,
                                const PrinterTable& printers) {
  if (state_ != State::kDropDown) return false;
  store(list, text);
  if (column_ == kPrinterColumn) {
    // The printer is read back from the cell, so the paper matches the text as it was stored after
    // cutting.
    const std::u16string printer(cutAtCharacter(list.cell(row_, kPrinterColumn), kLineBufferCellCapacity));
    list.setCell(row_, kPaperColumn, paperPrinter(printers, printer).papers[0]);
  }
  return true;
}

bool CellEditor::cancel() {
  if (state_ == State::kNone) return false;
  state_ = State::kNone;
  return true;
}

}  // namespace dovevar
