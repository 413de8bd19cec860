/*
 * Implements the Script set table's queries and in-place edits: clearing sets and items, finding
 * the active run, mapping items to Drawing list columns, filling a new row's cells, and the detail
 * dialog's set stepping and copy buffer. Every function works on the table, set or item it is
 * given and keeps no state of its own. A set index outside 0 to 19 is read as set 0 through
 * currentScriptSetIndex. Some lookups scan only the active run (the leading in-use items); others
 * scan all 50 items.
 */
#include "script/script_sets.h"

namespace dovevar {
namespace {

// The scan covers the whole active run and overwrites `found` on every match, so the last match
// wins. For example, a run of 4 with the mode at items 1 and 3 gives 3. Items after the first
// unused one are never looked at.
int lastOfDisplayModeInActiveRun(const ScriptSet& set, std::int32_t mode) {
  int found = -1;
  const int run = activeRunLength(set);
  for (int i = 0; i < run; ++i) {
    if (set.items[i].display_mode == mode) {
      found = i;
    }
  }
  return found;
}

}  // namespace

bool isScriptSetIndex(int index) { return index >= 0 && index < kScriptSetCount; }

// For example, 7 gives 7, while -5 and 20 both give 0.
int currentScriptSetIndex(int index) { return isScriptSetIndex(index) ? index : 0; }

ScriptSet& currentScriptSet(ScriptSetTable& table, int index) {
  return table.sets[currentScriptSetIndex(index)];
}

const ScriptSet& currentScriptSet(const ScriptSetTable& table, int index) {
  return table.sets[currentScriptSetIndex(index)];
}

// Most items of a table are empty already: those are left as they are rather than
// assigned afresh, which a reader clearing 1,000 items for every file would pay for.
void clearScriptItems(ScriptItems& items) {
  for (ScriptItem& item : items) {
    if (!isEmptyItem(item)) item = ScriptItem{};
  }
}

// The numbers and the texts' lengths are or-ed together and tested once: the readers test
// 1,000 items for every file, and under the fuzz targets' tracing of every comparison a
// test per field was most of their time.
bool isEmptyItem(const ScriptItem& item) {
  // The or of the lengths is zero only when every length is zero, so one test covers all the
  // texts.
  std::size_t lengths = item.title.size() | item.initial_value.size() | item.command.size();
  for (const std::u16string& text : item.select_text) lengths |= text.size();
  const std::int32_t numbers =
      item.in_use | item.output_mode | item.display_mode | item.edit_mode | item.width | item.output_file;
  // The numbers are cast to unsigned before joining the size_t. A negative field stays non-zero,
  // so only an item whose every field is zero counts as empty.
  return (lengths | static_cast<std::uint32_t>(numbers)) == 0;
}

void clearAllScriptSets(ScriptSetTable& table) {
  for (ScriptSet& set : table.sets) {
    set.title.clear();
    clearScriptItems(set.items);
  }
}

void clearScriptSet(ScriptSet& set) {
  set.in_use = 0;
  set.title.clear();
  clearScriptItems(set.items);
}

int activeRunLength(const ScriptSet& set) {
  int run = 0;
  // The run stops at the first unused item. For example, with items 0 and 1 in use, 2 unused and 3
  // in use, the result is 2.
  while (run < kScriptItemCount && set.items[run].in_use != 0) {
    ++run;
  }
  return run;
}

bool isColumnItem(const ScriptItem& item) { return item.in_use != 0 && item.display_mode != 0; }

std::vector<int> columnItems(const ScriptSet& set) {
  std::vector<int> items;
  for (int i = 0; i < kScriptItemCount; ++i) {
    if (isColumnItem(set.items[i])) {
      items.push_back(i);
    }
  }
  return items;
}

int fileNameItem(const ScriptSet& set) {
  return lastOfDisplayModeInActiveRun(set, DisplayMode::kFileName);
}

int folderItem(const ScriptSet& set) {
  return lastOfDisplayModeInActiveRun(set, DisplayMode::kFolder);
}

int outputFileItem(const ScriptSet& set) {
  const int run = activeRunLength(set);
  for (int i = 0; i < run; ++i) {
    const ScriptItem& item = set.items[i];
    // This returns the first match, unlike fileNameItem and folderItem, which take the last.
    if (item.output_file != 0 && item.output_mode == OutputMode::kWholeCell && isColumnItem(item)) return i;
  }
  return -1;
}

int columnOfItem(const ScriptSet& set, int item) {
  if (item < 0 || item >= kScriptItemCount) {
    return -1;
  }
  int column = 0;
  // Column items outside the active run are counted too. Item 0 always gives column 0.
  for (int i = 0; i < item; ++i) {
    if (isColumnItem(set.items[i])) {
      ++column;
    }
  }
  return column;
}

int itemAtShownCount(const ScriptSet& set, int count) {
  int shown = 0;
  for (int i = 0; i < kScriptItemCount; ++i) {
    // Only the display mode is checked here; in_use is ignored, unlike isColumnItem. For example,
    // count 0 gives the first item with a non-zero display mode.
    if (set.items[i].display_mode == DisplayMode::kNoColumn) continue;
    if (shown == count) return i;
    ++shown;
  }
  return -1;
}

int shownItemsBefore(const ScriptSet& set, int item) {
  int shown = 0;
  // An index above 49 counts all 50 items, and a negative index gives 0.
  for (int i = 0; i < item && i < kScriptItemCount; ++i) {
    if (set.items[i].display_mode != DisplayMode::kNoColumn) ++shown;
  }
  return shown;
}

std::u16string_view newRowCell(const ScriptItem& item, std::u16string_view file_name,
                               std::u16string_view folder, std::u16string_view date_text) {
  // The result views one of the given texts or the item's own initial_value, so it is valid only
  // while that text lives.
  switch (item.display_mode) {
    case DisplayMode::kFileName:
      return file_name;
    case DisplayMode::kFolder:
      return folder;
    case DisplayMode::kDate:
      return date_text;
    case DisplayMode::kValue:
      return item.initial_value;
    default:
      return {};
  }
}

ScriptSet& editedScriptSet(ScriptSetTable& table) {
  return table.sets[currentScriptSetIndex(table.edited_set)];
}

void previousEditedSet(ScriptSetTable& table) {
  const int index = currentScriptSetIndex(table.edited_set);
  // Set 0 steps back to 19. An out-of-range edited_set counts as 0, so it also becomes 19.
  table.edited_set = index == 0 ? kScriptSetCount - 1 : index - 1;
}

void nextEditedSet(ScriptSetTable& table) {
  const int index = currentScriptSetIndex(table.edited_set);
  // Set 19 steps forward to 0.
  table.edited_set = index == kScriptSetCount - 1 ? 0 : index + 1;
}

// The whole 50-item array is assigned, replacing the buffer's previous contents.
void copyEditedSetItems(ScriptSetTable& table) { table.copy_buffer = editedScriptSet(table).items; }

void pasteEditedSetItems(ScriptSetTable& table) { editedScriptSet(table).items = table.copy_buffer; }

}  // namespace dovevar
