/*
 * Holds the Drawing list's rows, each with its cells joined into one string, its selection flags,
 * key and image. The focused row, the selected count and a hint to the first selected row are kept
 * beside the rows. Every change raises revision_, and when a note buffer is open notes() records
 * it as a ListChange. putBack undoes a change and turns the note into its redo, so the same note
 * can go back and forth. Sorting builds a permutation of row positions first and moves the rows
 * once.
 */
#include "list/drawing_list.h"

#include "store/settings_text.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "store/ascii_case.h"
#include "store/fixed_text.h"

namespace dovevar {
namespace {

// Cells are separated by this unit with none after the last; a row may store fewer cells than
// there are columns, and the missing ones read as empty.
constexpr char16_t kCellEnd = u'\0';
// This column sorts by the number settingsNumber reads from each cell, not by text.
constexpr int kNumericColumn = 3;
// The only flags a row stores; focus lives in focused_row_ and is added when the state is read.
constexpr std::uint8_t kSelectionFlags = RowState::kSelected | RowState::kDropHighlighted;

// The start of cell `column` in a row's joined cells, or npos when the row stores fewer cells.
std::size_t cellStart(std::u16string_view cells, int column) {
  // Walks one separator per preceding cell; for example, in "a\0b", column 1 starts at 2, and
  // column 2 gives npos because no second separator exists.
  std::size_t start = 0;
  for (int c = 0; c < column; ++c) {
    const std::size_t end = cells.find(kCellEnd, start);
    if (end == std::u16string_view::npos) {
      return std::u16string_view::npos;
    }
    start = end + 1;
  }
  return start;
}

std::u16string_view cellOf(std::u16string_view cells, int column) {
  const std::size_t start = cellStart(cells, column);
  if (start == std::u16string_view::npos) {
    return {};
  }
  const std::size_t end = cells.find(kCellEnd, start);
  // The last cell has no separator after it and runs to the end of the string.
  return cells.substr(start, end == std::u16string_view::npos ? cells.size() - start : end - start);
}

ListChange changeOf(ListChange::Kind kind) {
  ListChange change;
  change.kind = kind;
  return change;
}

// Sorting orders a permutation of row positions; each entry carries what its comparison
// needs so that the rows themselves are touched once, when they move into the new order.

std::vector<std::uint32_t> numericOrder(const std::vector<std::u16string_view>& texts,
                                        bool ascending) {
  struct Entry {
    std::int32_t value;
    std::uint32_t row;
  };
  // Sorting is stable in both directions, so rows with equal numbers keep their order, and a
  // descending sort does not reverse them.
  std::vector<Entry> entries(texts.size());
  for (std::size_t r = 0; r < texts.size(); ++r) {
    entries[r] = {settingsNumber(texts[r]), static_cast<std::uint32_t>(r)};
  }
  if (ascending) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.value < b.value; });
  } else {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.value > b.value; });
  }
  std::vector<std::uint32_t> order(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    order[i] = entries[i].row;
  }
  return order;
}

// Texts compare by their folded code units. Every text first loses the prefix that all of
// them share (a folder column often begins with the same root); the next eight folded units
// are packed into two numbers that settle most comparisons, and only texts that agree there
// compare the rest, folded once into one buffer so that those comparisons stay in cache.
std::vector<std::uint32_t> textOrder(const std::vector<std::u16string_view>& texts,
                                     bool ascending) {
  constexpr std::size_t kUnitsPerHead = 4;
  constexpr std::size_t kHeadUnits = 2 * kUnitsPerHead;
  // The shared prefix starts as the whole first text and shrinks to what each further text agrees
  // with, ignoring ASCII case; the loop stops once it is empty.
  std::size_t shared = texts.empty() ? 0 : texts[0].size();
  for (std::size_t r = 1; r < texts.size() && shared > 0; ++r) {
    const std::u16string_view a = texts[0].substr(0, shared);
    const std::u16string_view b = texts[r].substr(0, shared);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && foldAsciiCase(a[i]) == foldAsciiCase(b[i])) {
      ++i;
    }
    shared = i;
  }

  struct Entry {
    std::uint64_t head;   // folded units 0 to 3 after the shared prefix, the first highest
    std::uint64_t head2;  // folded units 4 to 7
    std::uint32_t restAt;  // where the folded units after the heads start in `rests`
    std::uint32_t restLength;
    std::uint32_t row;
  };
  // The length of all tails is counted first, so rests is allocated once.
  std::size_t restUnits = 0;
  for (const std::u16string_view text : texts) {
    if (text.size() > shared + kHeadUnits) restUnits += text.size() - shared - kHeadUnits;
  }
  std::u16string rests;
  rests.reserve(restUnits);
  std::vector<Entry> entries(texts.size());
  for (std::size_t r = 0; r < texts.size(); ++r) {
    const std::u16string_view text = texts[r].substr(shared);
    std::uint64_t heads[2] = {0, 0};
    for (std::size_t i = 0; i < kHeadUnits; ++i) {
      // A text ends before any zero unit, so a missing unit (0) sorts the shorter text first.
      std::uint64_t& head = heads[i / kUnitsPerHead];
      // Each unit takes 16 bits, the first in the highest, so comparing the numbers compares the
      // units in order; a text of two units gets them in the top 32 bits of head and a zero head2.
      head = (head << 16) | (i < text.size() ? foldAsciiCase(text[i]) : 0u);
    }
    const std::size_t restAt = rests.size();
    // Every unit after the first eight, folded, goes into the one buffer that entry points into.
    for (std::size_t i = kHeadUnits; i < text.size(); ++i) rests += foldAsciiCase(text[i]);
    entries[r] = {heads[0], heads[1], static_cast<std::uint32_t>(restAt),
                  static_cast<std::uint32_t>(rests.size() - restAt), static_cast<std::uint32_t>(r)};
  }
  // The view is taken only after every append, so it cannot point into storage a later append
  // replaced.
  const std::u16string_view folded = rests;
  const auto compare = [folded](const Entry& a, const Entry& b) {
    if (a.head != b.head) {
      return a.head < b.head ? -1 : 1;
    }
    if (a.head2 != b.head2) {
      return a.head2 < b.head2 ? -1 : 1;
    }
    // Tails that agree up to the shorter one's end sort the shorter first.
    return folded.substr(a.restAt, a.restLength).compare(folded.substr(b.restAt, b.restLength));
  };
  if (ascending) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return compare(a, b) < 0; });
  } else {
    // The comparison is inverted rather than the result reversed, so equal texts keep their order
    // here too.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return compare(a, b) > 0; });
  }
  std::vector<std::uint32_t> order(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    order[i] = entries[i].row;
  }
  return order;
}

}  // namespace

std::int32_t drawingImageIndex(std::u16string_view fileName) {
  // Only the exact endings "xf" and "XF" give image 1; mixed case such as "xF" gives 0.
  return fileName.ends_with(u"xf") || fileName.ends_with(u"XF") ? 1 : 0;
}

// Columns ------------------------------------------------------------------------------

void DrawingList::rebuildColumns(const ScriptSet& current) {
  // Cells beyond the new column count are dropped; for example, "a\0b\0c" kept to 2 columns finds
  // cell 2 at 4 and erases from 3, leaving "a\0b", and 0 columns erase everything.
  ++revision_;
  columns_ = columnsOfSet(current);
  const int count = columnCount();
  for (Row& row : rows_) {
    const std::size_t dropped = cellStart(row.cells, count);
    if (dropped != std::u16string::npos) {
      // Also drops the zero that ended the last kept cell.
      row.cells.erase(dropped == 0 ? 0 : dropped - 1);
    }
  }
}

// Rows ---------------------------------------------------------------------------------

int DrawingList::placeRow(int position, Row&& row) {
  // A negative position adds nothing, while a position past the end appends.
  if (position < 0) {
    return -1;
  }
  const int index = std::min(position, rowCount());
  if (ListChanges* const changes = notes()) {
    // Rows put in one after another below each other share one note.
    const bool follows = !changes->empty() && changes->back().kind == ListChange::Kind::kRowsIn &&
                         changes->back().places.back() < index;
    if (!follows) changes->push_back(changeOf(ListChange::Kind::kRowsIn));
    changes->back().places.push_back(index);
  }
  ++revision_;
  rows_.insert(rows_.begin() + index, std::move(row));
  // The focus stays on its row when a row goes in at or above it.
  if (focused_row_ >= index) {
    ++focused_row_;
  }
  return index;
}

int DrawingList::addDrawingRow(const ScriptSet& current, std::u16string_view file_name,
                               std::u16string_view folder, std::u16string_view date_text,
                               std::int32_t image_index, int position) {
  // The first pass sizes the row and checks that some item shows a column; the second builds it.
  // In both, cells stop at the column count.
  const int run = activeRunLength(current);
  const int columns = columnCount();
  int cells = 0;
  std::size_t length = 0;
  bool has_column_item = false;
  for (int i = 0; i < run; ++i) {
    const ScriptItem& item = current.items[i];
    if (item.display_mode == DisplayMode::kNoColumn) {
      continue;
    }
    has_column_item = true;
    if (cells < columns) {
      // One more unit per cell for its separator, which over-reserves by one.
      length += untilZero(newRowCell(item, file_name, folder, date_text)).size() + 1;
      ++cells;
    }
  }
  if (!has_column_item) {
    // Without any item shown as a column, no row is added and -1 is returned.
    return -1;
  }
  Row row;
  // The key is the requested position, not the index placeRow ends up using.
  row.key = position;
  row.image = image_index;
  row.cells.reserve(length);
  int column = 0;
  for (int i = 0; i < run && column < cells; ++i) {
    const ScriptItem& item = current.items[i];
    if (item.display_mode == DisplayMode::kNoColumn) {
      continue;
    }
    if (column > 0) {
      row.cells.push_back(kCellEnd);
    }
    row.cells.append(untilZero(newRowCell(item, file_name, folder, date_text)));
    ++column;
  }
  return placeRow(position, std::move(row));
}

int DrawingList::insertRow(int position, std::u16string_view first_cell, std::int32_t image_index,
                           std::int32_t row_key) {
  Row row;
  row.key = row_key;
  row.image = image_index;
  // A list without columns stores no cell for the row.
  if (columnCount() > 0) {
    row.cells.assign(untilZero(first_cell));
  }
  return placeRow(position, std::move(row));
}

bool DrawingList::deleteRow(int row) {
  if (!hasRow(row)) {
    return false;
  }
  removeRows({row});
  return true;
}

void DrawingList::deleteAllRows() { deleteRowsFrom(0); }

void DrawingList::deleteRowsFrom(int first) {
  std::vector<std::int32_t> places;
  // The places are ascending, as takeRows needs, and a negative first is treated as 0.
  for (int r = std::max(first, 0); r < rowCount(); ++r) places.push_back(r);
  removeRows(std::move(places));
}

int DrawingList::deleteSelectedRows() {
  std::vector<std::int32_t> places;
  places.reserve(selected_count_);
  for (int r = 0; r < rowCount(); ++r) {
    if ((rows_[r].flags & RowState::kSelected) != 0) places.push_back(r);
  }
  const int deleted = static_cast<int>(places.size());
  removeRows(std::move(places));
  return deleted;
}

void DrawingList::removeRows(std::vector<std::int32_t> places) {
  // The revision rises even when nothing is removed; a note is only made for rows actually taken.
  ++revision_;
  std::vector<Row> taken = takeRows(places);
  ListChanges* const changes = notes();
  if (changes == nullptr || places.empty()) return;
  ListChange& change = changes->emplace_back(changeOf(ListChange::Kind::kRowsOut));
  change.places = std::move(places);
  change.rows = std::move(taken);
}

std::u16string_view DrawingList::cell(int row, int column) const {
  if (!hasRow(row) || column < 0 || column >= columnCount()) {
    return {};
  }
  return cellOf(rows_[row].cells, column);
}

std::u16string_view DrawingList::cell(int row, int column, std::size_t capacity) const {
  return cutToCapacity(cell(row, column), capacity);
}

bool DrawingList::setCell(int row, int column, std::u16string_view text) {
  if (!hasRow(row) || column < 0 || column >= columnCount()) {
    return false;
  }
  // Noted before writing, so the note keeps the cell's old text.
  noteCell(row, column);
  ++revision_;
  writeCell(row, column, text);
  return true;
}

void DrawingList::writeCell(int row, int column, std::u16string_view text) {
  text = untilZero(text);
  std::u16string& cells = rows_[row].cells;
  std::u16string own_copy;
  const std::less<const char16_t*> before;
  // std::less gives a total order even for pointers into different buffers; text inside this row
  // is copied because replace or append may reallocate it.
  if (!text.empty() && !before(text.data(), cells.data()) &&
      before(text.data(), cells.data() + cells.size())) {
    // The text is part of this row; growing the row could move it.
    own_copy.assign(text);
    text = own_copy;
  }
  std::size_t start = 0;
  for (int c = 0; c < column; ++c) {
    const std::size_t end = cells.find(kCellEnd, start);
    if (end == std::u16string::npos) {
      // Cells c + 1 to column are missing and read as empty.
      if (!text.empty()) {
        // For example, cells "a" with "x" written to column 2 become "a\0\0x"; empty text writes
        // nothing, since missing cells already read as empty.
        cells.append(static_cast<std::size_t>(column - c), kCellEnd);
        cells.append(text);
      }
      return;
    }
    start = end + 1;
  }
  const std::size_t end = cells.find(kCellEnd, start);
  cells.replace(start, (end == std::u16string::npos ? cells.size() : end) - start, text);
}

std::int32_t DrawingList::rowKey(int row) const { return hasRow(row) ? rows_[row].key : 0; }

std::int32_t DrawingList::imageIndex(int row) const { return hasRow(row) ? rows_[row].image : 0; }

// Selection ----------------------------------------------------------------------------

std::uint8_t DrawingList::rowState(int row) const {
  if (!hasRow(row)) {
    return 0;
  }
  // Focus is added from focused_row_ because the row's own flags never hold it.
  return static_cast<std::uint8_t>(rows_[row].flags | (row == focused_row_ ? RowState::kFocused : 0));
}

bool DrawingList::isSelectedOrFocused(int row) const {
  return (rowState(row) & (RowState::kSelected | RowState::kFocused)) != 0;
}

int DrawingList::nextSelectedRow(int start) const {
  if (selected_count_ == 0) {
    return -1;
  }
  // The hint is at or below the first selected row, so the search can start from it. The hint is
  // moved only when the search began at or before it, because only then is the row found the first
  // selected one.
  const int from = std::max(start + 1, 0);
  const bool from_hint = from <= first_selected_hint_;
  for (int r = std::max(from, first_selected_hint_); r < rowCount(); ++r) {
    if ((rows_[r].flags & RowState::kSelected) != 0) {
      if (from_hint) {
        first_selected_hint_ = r;
      }
      return r;
    }
  }
  return -1;
}

void DrawingList::noteSelectedAt(int row) { first_selected_hint_ = std::min(first_selected_hint_, row); }

void DrawingList::setFlags(int row, std::uint8_t flags) {
  Row& target = rows_[row];
  const bool was = (target.flags & RowState::kSelected) != 0;
  const bool is = (flags & RowState::kSelected) != 0;
  // The count changes only when the selected bit changes, so setting the same state twice counts
  // once.
  target.flags = flags & kSelectionFlags;
  if (is && !was) {
    ++selected_count_;
    // Lowers the hint when a row above it becomes selected.
    noteSelectedAt(row);
  } else if (was && !is) {
    --selected_count_;
  }
}

void DrawingList::selectRow(int row) { setRowState(row, RowState::kFull); }

void DrawingList::deselectRow(int row) { setRowState(row, 0); }

void DrawingList::setRowState(int row, std::uint8_t state) {
  if (!hasRow(row)) {
    return;
  }
  setFlags(row, state);
  if ((state & RowState::kFocused) != 0) {
    focused_row_ = row;
  } else if (focused_row_ == row) {
    // Clearing focus from the focused row leaves no row focused.
    focused_row_ = -1;
  }
}

void DrawingList::selectAll() {
  for (Row& row : rows_) {
    row.flags = kSelectionFlags;
  }
  selected_count_ = rowCount();
  // The last row takes the focus; an empty list gets -1.
  focused_row_ = rowCount() - 1;
  first_selected_hint_ = 0;
}

void DrawingList::selectNone() {
  for (int r = nextSelectedRow(-1); r >= 0; r = nextSelectedRow(r)) {
    // deselectRow also removes the focus when it is on that row; a focused row that is not
    // selected keeps it.
    deselectRow(r);
  }
}

// A focused row counts as selected; afterwards the focus is on the last selected row, or on none.
void DrawingList::normaliseSelection() {
  int last = -1;
  int selected = 0;
  for (int r = 0; r < rowCount(); ++r) {
    if (isSelectedOrFocused(r)) {
      rows_[r].flags = kSelectionFlags;
      last = r;
      ++selected;
    } else {
      rows_[r].flags = 0;
    }
  }
  selected_count_ = selected;
  focused_row_ = last;
  first_selected_hint_ = 0;
}

// Sorting ------------------------------------------------------------------------------

bool DrawingList::sortByColumn(int column) {
  if (column < 0 || column >= columnCount()) {
    return false;
  }
  // The direction before the flip is kept so an undo can restore it.
  const SortDirection before = directions_.of(column);
  const bool ascending = directions_.flip(column) == SortDirection::kAscending;
  std::vector<std::u16string_view> texts(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    // Views into the rows stay valid only until the rows move below, which happens after the order
    // is built.
    texts[r] = cutToCapacity(cellOf(rows_[r].cells, column), kSortCellCapacity);
  }
  std::vector<std::uint32_t> order =
      column == kNumericColumn ? numericOrder(texts, ascending) : textOrder(texts, ascending);
  const int count = rowCount();

  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  int focused = -1;
  for (int i = 0; i < count; ++i) {
    // The focus follows its row to its new position.
    if (static_cast<int>(order[i]) == focused_row_) {
      focused = i;
    }
    sorted.push_back(std::move(rows_[order[i]]));
  }
  rows_.swap(sorted);
  ++revision_;
  focused_row_ = focused;
  first_selected_hint_ = 0;
  // An empty list has nothing to put back; its column's direction alone is no change.
  if (ListChanges* const changes = notes(); changes != nullptr && count > 0) {
    // Row i came from order[i], which is where it goes back to.
    ListChange& change = changes->emplace_back(changeOf(ListChange::Kind::kOrder));
    change.order = std::move(order);
    change.column = column;
    change.direction = before;
  }
  return true;
}

// Undo ---------------------------------------------------------------------------------

ListChanges* DrawingList::notes() {
  // Each change made while no note buffer is open is counted.
  if (notes_.changes == nullptr) ++unnoted_;
  return notes_.changes;
}

void DrawingList::noteCell(int row, int column) {
  ListChanges* const changes = notes();
  if (changes == nullptr) return;
  // Cells of rows the latest note put in need no note: undoing it removes those rows.
  if (!changes->empty() && changes->back().kind == ListChange::Kind::kRowsIn) {
    const std::vector<std::int32_t>& places = changes->back().places;
    if (std::binary_search(places.begin(), places.end(), row)) return;
  }
  // Consecutive cell edits share one note.
  if (changes->empty() || changes->back().kind != ListChange::Kind::kCells) {
    changes->push_back(changeOf(ListChange::Kind::kCells));
  }
  changes->back().cells.push_back({row, column, std::u16string(cell(row, column))});
}

// Every row an undo puts back or changes ends selected; it is counted only if it was not selected
// before.
void DrawingList::markTouched(int row) {
  if ((rows_[row].flags & RowState::kSelected) == 0) ++selected_count_;
  rows_[row].flags = kSelectionFlags;
}

// Places must be ascending. Rows from the first place on are compacted in one pass and the rows
// above stay put. For example, rows 0 to 4 with places {1, 3} and focus on 4 keep rows 0, 2 and 4
// at 0, 1 and 2, with focus on 2. A taken focused row leaves no focus.
std::vector<DrawingRow> DrawingList::takeRows(const std::vector<std::int32_t>& places) {
  std::vector<Row> taken;
  taken.reserve(places.size());
  const int first = places.empty() ? rowCount() : places.front();
  int kept = first;
  int focused = focused_row_ < first ? focused_row_ : -1;
  std::size_t next = 0;
  for (int r = first; r < rowCount(); ++r) {
    if (next < places.size() && places[next] == r) {
      ++next;
      if ((rows_[r].flags & RowState::kSelected) != 0) --selected_count_;
      taken.push_back(std::move(rows_[r]));
      continue;
    }
    if (r == focused_row_) focused = kept;
    if (kept != r) rows_[kept] = std::move(rows_[r]);
    ++kept;
  }
  rows_.erase(rows_.begin() + kept, rows_.end());
  focused_row_ = focused;
  // The rows above the first taken out have not moved.
  first_selected_hint_ = std::min(first_selected_hint_, first);
  return taken;
}

void DrawingList::putRows(const std::vector<std::int32_t>& places, std::vector<Row>&& rows) {
  // Places are the rows' final positions, ascending. The rows from the first place on are set
  // aside and merged back with the returned ones. For example, 0, 2 and 4 with places {1, 3} give
  // at 1 a returned row, at 2 row 2, at 3 a returned row, and at 4 row 4.
  const int first = std::min(places.empty() ? rowCount() : places.front(), rowCount());
  std::vector<Row> after(std::make_move_iterator(rows_.begin() + first), std::make_move_iterator(rows_.end()));
  rows_.erase(rows_.begin() + first, rows_.end());
  rows_.reserve(rows_.size() + after.size() + rows.size());
  int focused = focused_row_ < first ? focused_row_ : -1;
  std::size_t next = 0;
  std::size_t kept = 0;
  while (next < rows.size() || kept < after.size()) {
    const int at = rowCount();
    if (next < rows.size() && (places[next] <= at || kept == after.size())) {
      // Cleared so that markTouched counts the row as newly selected.
      rows[next].flags = 0;  // as it was taken out; it is no row of the list yet
      rows_.push_back(std::move(rows[next++]));
      markTouched(at);
    } else {
      // The focus follows a kept row to its new position.
      if (first + static_cast<int>(kept) == focused_row_) focused = at;
      rows_.push_back(std::move(after[kept++]));
    }
  }
  focused_row_ = focused;
  first_selected_hint_ = std::min(first_selected_hint_, first);
}

// Row i moves to places[i]; the inverse returned lets the note redo. For example, places {2, 0, 1}
// give back {1, 2, 0}. For a sort note, order[i] is each row's old position, so undo moves it
// home.
std::vector<std::uint32_t> DrawingList::reorderRows(const std::vector<std::uint32_t>& places) {
  std::vector<Row> ordered(rows_.size());
  std::vector<std::uint32_t> back(rows_.size());
  for (std::size_t i = 0; i < places.size() && i < rows_.size(); ++i) {
    ordered[places[i]] = std::move(rows_[i]);
    back[places[i]] = static_cast<std::uint32_t>(i);
  }
  if (focused_row_ >= 0) focused_row_ = static_cast<int>(places[focused_row_]);
  rows_.swap(ordered);
  first_selected_hint_ = 0;
  return back;
}

void DrawingList::putBack(ListChange& change) {
  ++revision_;
  switch (change.kind) {
    case ListChange::Kind::kCells: {
      // Later notes of the same cell go back first; the reversed list redoes in turn. The
      // note's own buffer takes the text it replaces.
      std::u16string now;
      // Each entry swaps its text with the cell's, so afterwards the note holds the texts to redo.
      // The entries are walked last first and then reversed, so a redo replays them in their first
      // order. Entries for rows or columns no longer present are skipped.
      int first = rowCount();
      for (auto entry = change.cells.rbegin(); entry != change.cells.rend(); ++entry) {
        if (!hasRow(entry->row) || entry->column >= columnCount()) continue;
        now.assign(cell(entry->row, entry->column));
        writeCell(entry->row, entry->column, entry->text);
        entry->text.assign(now);
        markTouched(entry->row);
        first = std::min(first, static_cast<int>(entry->row));
      }
      // The hint is lowered to the first row marked selected.
      noteSelectedAt(first);
      std::reverse(change.cells.begin(), change.cells.end());
      return;
    }
    case ListChange::Kind::kRowsIn:
      // Undoing added rows takes them out and keeps them in the note, which becomes their removal.
      change.rows = takeRows(change.places);
      change.kind = ListChange::Kind::kRowsOut;
      return;
    case ListChange::Kind::kRowsOut:
      putRows(change.places, std::move(change.rows));
      // The rows now belong to the list again; the note keeps only their places, and becomes an
      // addition.
      change.rows = {};
      change.kind = ListChange::Kind::kRowsIn;
      return;
    case ListChange::Kind::kOrder:
      change.order = reorderRows(change.order);
      // The column's current direction goes into the note, so a redo sets it back.
      change.direction = directions_.exchange(change.column, change.direction);
      return;
  }
}

}  // namespace dovevar
