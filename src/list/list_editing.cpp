/*
 * Carries out the list editing commands on the Drawing list and the current script set, with the
 * line buffer in the shared state passing cells between them. copyRow and editRow fill the buffer
 * from the first selected row; editRow, pasteRow and addRows write it back into rows, and
 * editColumn lends the buffer to the dialog and then restores it. A column is tied to its script
 * item through activeRunColumnItems, where an item's place in the result is its column. editRow,
 * copyRow, pasteRow, moveRow and numberLayouts report a missing selection through Messages and
 * stop.
 */
#include "list/list_editing.h"

#include <algorithm>
#include <vector>

#include "store/fixed_text.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

constexpr int kFirstEditedColumn = 3;  // the row edits never write the first three columns
// bufferHasCopiedRow reads this buffer cell; while it is empty, pasteRow and addRows stop with a
// message.
constexpr int kCopiedRowMark = 4;      // an empty cell 4 means nothing was copied
// Compared whole and exactly against item titles by layoutColumn.
constexpr std::u16string_view kLayoutTitle = u"レイアウト";

}  // namespace

// An item's position in the result is its column, which is how pasteRow and editInitialValues map
// a column back to its script item; only the first activeRunLength items are looked at.
std::vector<int> activeRunColumnItems(const ScriptSet& set) {
  std::vector<int> items;
  const int run = activeRunLength(set);
  for (int i = 0; i < run; ++i) {
    if (set.items[i].display_mode != DisplayMode::kNoColumn) items.push_back(i);
  }
  return items;
}

int layoutColumn(const ScriptSet& set) {
  for (int i = 0; i < kScriptItemCount; ++i) {
    const ScriptItem& item = set.items[i];
    if (item.display_mode != DisplayMode::kNoColumn && item.title == kLayoutTitle &&
        item.output_mode == OutputMode::kWholeCell) {
      // Unlike activeRunColumnItems this scans every script item, not just the active run; the
      // column is the count of shown items before the match.
      return shownItemsBefore(set, i);
    }
  }
  return -1;
}

std::u16string nextLayoutNumber(std::u16string_view text) {
  std::u16string next(text);
  // Walks leftwards from the last code unit. For example "B19" gives "B20" and "99" gives "00",
  // while "B" or an empty text comes back unchanged.
  for (std::size_t i = next.size(); i-- > 0;) {
    if (next[i] >= u'0' && next[i] <= u'8') {
      ++next[i];
      break;
    }
    if (next[i] != u'9') break;
    next[i] = u'0';
  }
  return next;
}

void ListEditing::search() {
  if (const std::optional<std::u16string> text = dialogs_.askSearchText(state_.history)) {
    // The text is cut to kSearchTextCapacity before it is stored and added to the history.
    state_.searchText.assign(cutAtCharacter(*text, kSearchTextCapacity));
    rememberSearch(state_.history, state_.searchText);
  }
  // Runs in both cases; when the strip was closed, state_.searchText still holds the earlier text.
  selectRowsContaining(list_, state_.searchText);
}

void ListEditing::deleteSelectedRows(WhenNoneSelected whenNone) {
  if (list_.selectedCount() > 0) {
    list_.deleteSelectedRows();
  } else if (whenNone == WhenNoneSelected::kDeleteAll) {
    list_.deleteAllRows();
  } else {
    messages_.show(kMsgDeleteWithoutSelection);
  }
}

void ListEditing::writeBufferInto(int row, int columns, bool filledOnly) {
  for (int c = kFirstEditedColumn; c < columns; ++c) {
    if (filledOnly && state_.buffer.at(c).empty()) continue;
    // setCell changes nothing for a column the list lacks, so columns past the list's end are
    // skipped.
    list_.setCell(row, c, state_.buffer.at(c));
  }
  // Each row written is also taken out of the selection, so the rows editRow, editColumn and their
  // callers handle end unselected.
  list_.deselectRow(row);
}

void ListEditing::editRow() {
  const int first = list_.nextSelectedRow(-1);
  if (first < 0) {
    messages_.show(kMsgEditRowWithoutSelection);
    return;
  }
  const int columns = activeRunColumnCount(set_);
  // Only the first selected row fills the buffer, so the dialog opens with that row's values.
  for (int c = 0; c < columns; ++c) state_.buffer.set(c, list_.cell(first, c));
  dialogs_.editLine(LineEditPurpose::kEditRow, state_.buffer);
  // Every selected row, the first included, receives buffer columns from 3 on.
  for (int row = list_.nextSelectedRow(-1); row >= 0; row = list_.nextSelectedRow(row)) {
    writeBufferInto(row, columns, false);
  }
}

bool ListEditing::copyRow() {
  const int first = list_.nextSelectedRow(-1);
  if (first < 0) {
    messages_.show(kMsgCopyRowWithoutSelection);
    return false;
  }
  const int columns = activeRunColumnCount(set_);
  for (int c = 0; c < columns; ++c) state_.buffer.set(c, list_.cell(first, c));
  // Clearing the selection means a following pasteRow needs a new selection.
  list_.selectNone();
  return true;
}

bool ListEditing::bufferHasCopiedRow() {
  if (!state_.buffer.at(kCopiedRowMark).empty()) return true;
  messages_.show(kMsgNothingCopied);
  return false;
}

void ListEditing::pasteRow() {
  if (list_.selectedCount() == 0) {
    messages_.show(kMsgPasteOrNumberWithoutSelection);
    return;
  }
  if (!bufferHasCopiedRow()) return;
  const std::vector<int> items = activeRunColumnItems(set_);
  for (int row = list_.nextSelectedRow(-1); row >= 0; row = list_.nextSelectedRow(row)) {
    for (int c = 0; c < static_cast<int>(items.size()); ++c) {
      // Only columns whose item has an edit mode are pasted, and unlike editRow this can include
      // columns 0 to 2.
      if (set_.items[items[c]].edit_mode != EditMode::kNone) list_.setCell(row, c, state_.buffer.at(c));
    }
    list_.deselectRow(row);
  }
}

void ListEditing::editColumn() {
  const int columns = activeRunColumnCount(set_);
  LineBuffer backup;
  // The active-run cells are moved aside and emptied, so the dialog opens blank and a field left
  // empty leaves its column as it is.
  for (int c = 0; c < columns; ++c) backup.cells[c] = std::exchange(state_.buffer.cells[c], {});
  dialogs_.editLine(LineEditPurpose::kEditColumn, state_.buffer);
  // Every row, selected or not, gets the filled cells from column 3 on and ends deselected.
  for (int row = 0; row < list_.rowCount(); ++row) writeBufferInto(row, columns, true);
  for (int c = 0; c < columns; ++c) state_.buffer.cells[c] = std::move(backup.cells[c]);
}

void ListEditing::addRows(int count) {
  copyRow();  // without a selection the rows copy what the buffer holds
  if (!bufferHasCopiedRow()) return;
  // The image comes from buffer cell 0, the copied row's first column text.
  const std::int32_t image = drawingImageIndex(state_.buffer.at(0));
  for (int i = 0; i < count; ++i) {
    const int position = list_.rowCount();
    // Each copy is appended, its row key being its position then: with 5 rows and count 2 the new
    // rows get keys 5 and 6.
    const int row = list_.insertRow(position, state_.buffer.at(0), image, position);
    for (int c = 1; c < list_.columnCount() && c < kLineBufferCellCount; ++c) {
      list_.setCell(row, c, state_.buffer.at(c));
    }
  }
}

void ListEditing::moveRow(int step) {
  const int from = list_.nextSelectedRow(-1);
  if (from < 0) {
    messages_.show(kMsgMoveWithoutSelection);
    return;
  }
  // The cells move whole: a loaded List file's cell holds up to 511 characters.
  std::vector<std::u16string> cells;
  // Owned copies are needed because the views from cell() are invalid after the deleteRow below.
  for (int c = 0; c < list_.columnCount(); ++c) cells.emplace_back(list_.cell(from, c));
  const int nameItem = fileNameItem(set_);
  const std::u16string_view name =
      nameItem >= 0 ? cutAtCharacter(list_.cell(from, columnOfItem(set_, nameItem)), kSortCellCapacity)
                    : u"";
  // The name and image index are taken before deleteRow, while the view into the list still holds.
  const std::int32_t image = drawingImageIndex(name);
  const int rows = list_.rowCount();
  list_.deleteRow(from);
  // rows is the count before the delete: with 5 rows, moving row 4 down gives 4, so it stays last,
  // and moving row 0 up gives 0.
  const int to = std::clamp(from + step, 0, rows - 1);
  // The row key becomes the new position; a list without columns gets an empty first cell.
  const int row = list_.insertRow(to, cells.empty() ? u"" : cells[0], image, to);
  for (int c = 1; c < static_cast<int>(cells.size()); ++c) list_.setCell(row, c, cells[c]);
  list_.selectRow(row);
}

void ListEditing::numberLayouts() {
  if (list_.selectedCount() == 0) {
    messages_.show(kMsgPasteOrNumberWithoutSelection);
    return;
  }
  const int column = layoutColumn(set_);
  if (column < 0) {
    messages_.show(kMsgNoLayoutColumn);
    return;
  }
  std::u16string number;
  // -2 makes the first selected row, even row 0, start a run, since it can never equal previous +
  // 1.
  int previous = -2;
  for (int row = list_.nextSelectedRow(-1); row >= 0; row = list_.nextSelectedRow(row)) {
    if (row != previous + 1) {
      // A new run of adjacent rows starts from its first row's own number.
      number.assign(cutAtCharacter(list_.cell(row, column), kLineBufferCellCapacity));
    } else {
      // Rows 2, 3 and 4 selected with row 2 holding "A07" give row 3 "A08" and row 4 "A09"; a
      // run's first row is read, never written.
      number = nextLayoutNumber(number);
      list_.setCell(row, column, number);
    }
    list_.deselectRow(row);
    previous = row;
  }
}

void ListEditing::editInitialValues() {
  const std::vector<int> items = activeRunColumnItems(set_);
  for (int c = 0; c < static_cast<int>(items.size()); ++c) {
    const ScriptItem& item = set_.items[items[c]];
    // Only items shown as values take part; each such item's buffer cell is loaded with its
    // initial value before the dialog.
    if (item.display_mode == DisplayMode::kValue) state_.buffer.set(c, item.initial_value);
  }
  dialogs_.editLine(LineEditPurpose::kInitialValues, state_.buffer);
  for (int c = 0; c < static_cast<int>(items.size()); ++c) {
    ScriptItem& item = set_.items[items[c]];
    // Written back whatever the dialog did; after Cancel the buffer keeps the values loaded above.
    if (item.display_mode == DisplayMode::kValue) item.initial_value = state_.buffer.at(c);
  }
}

}  // namespace dovevar
