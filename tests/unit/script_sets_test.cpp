/*
 * Tests the in-memory script set table: storing text into fixed-capacity fields, the active run of
 * items in use, mapping items to list columns, finding the file name and folder items, filling a
 * new row's cell, clearing, clamping set indexes, stepping the edited set and the copy buffer.
 * Each table is built on the heap by newTable.
 */
#include "script/script_sets.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "store/fixed_text.h"

namespace dovevar {
namespace {

// An in-use item with the given display mode and title, so a test controls which items get
// columns.
ScriptItem columnItem(std::int32_t display_mode, std::u16string title = u"") {
  ScriptItem item;
  item.in_use = 1;
  item.display_mode = display_mode;
  item.title = std::move(title);
  return item;
}

// The table is about 300 KB; keep it off the stack.
std::unique_ptr<ScriptSetTable> newTable() { return std::make_unique<ScriptSetTable>(); }

TEST(FixedText, ATextHoldsOneCharacterLessThanItsBufferAndReadersIgnoreOrCutAsTheySay) {
  const std::u16string fifteen(15, u'x');
  const std::u16string sixteen(16, u'y');
  std::u16string field = u"old";

  // A capacity counts a terminating character, so the title capacity holds 15 characters.
  // storeIfFits returns false and stores nothing for 16.
  EXPECT_TRUE(storeIfFits(field, fifteen, ScriptItem::kTitleCapacity));
  EXPECT_EQ(field, fifteen);
  EXPECT_FALSE(storeIfFits(field, sixteen, ScriptItem::kTitleCapacity));
  EXPECT_EQ(field, fifteen) << "an over-long value is ignored, the field keeps what it held";

  // storeCut keeps at most capacity minus one characters: 14 for dialog texts, 127 for initial
  // values and 63 for set titles.
  storeCut(field, fifteen, ScriptItem::kDialogTextCapacity);
  EXPECT_EQ(field, std::u16string(14, u'x')) << "the detail dialog keeps 14 characters";

  storeCut(field, std::u16string(200, u'v'), ScriptItem::kInitialValueCapacity);
  EXPECT_EQ(field.size(), 127u);
  storeCut(field, std::u16string(200, u'v'), ScriptSet::kTitleCapacity);
  EXPECT_EQ(field.size(), 63u);
}

TEST(FixedText, ATextEndsAtItsFirstZero) {
  std::u16string field;
  const std::u16string with_zero(u"ab\0cdefghijklmnopqrstu", 22);
  // The length is taken up to the first zero, so the 22-unit text fits as "ab". cutToCapacity with
  // capacity 2 keeps one character.
  EXPECT_TRUE(storeIfFits(field, with_zero, ScriptItem::kTitleCapacity));
  EXPECT_EQ(field, u"ab");
  EXPECT_EQ(cutToCapacity(with_zero, 2), u"a");
}

TEST(ScriptSetActiveRun, EndsBeforeTheFirstItemNotInUse) {
  auto table = newTable();
  ScriptSet& set = table->sets[0];
  EXPECT_EQ(activeRunLength(set), 0);

  set.items[0] = columnItem(DisplayMode::kFileName);
  set.items[1] = columnItem(DisplayMode::kNoColumn);
  set.items[1].in_use = -3;  // any non-zero value counts as in use
  set.items[3] = columnItem(DisplayMode::kValue);
  // Item 2 is not in use, so the run ends at 2 even though item 3 is. With all items in use it
  // reaches kScriptItemCount.
  EXPECT_EQ(activeRunLength(set), 2);

  for (ScriptItem& item : set.items) {
    item.in_use = 1;
  }
  EXPECT_EQ(activeRunLength(set), kScriptItemCount);
}

TEST(ScriptSetColumns, ItemsInUseWithADisplayModeGetColumnsEvenAfterAGap) {
  auto table = newTable();
  ScriptSet& set = table->sets[4];
  set.items[0] = columnItem(DisplayMode::kFileName);
  set.items[1] = columnItem(DisplayMode::kFolder);
  set.items[2] = columnItem(DisplayMode::kNoColumn);  // in use, no column
  set.items[3] = columnItem(DisplayMode::kValue);
  set.items[4] = columnItem(9);  // out of range, still a column
  // item 5 not in use: the active run ends here
  set.items[6] = columnItem(DisplayMode::kDate);

  // Columns go to in-use items whose display mode is not kNoColumn, including item 6 after the gap
  // and item 4 with an unknown mode.
  EXPECT_EQ(columnItems(set), (std::vector<int>{0, 1, 3, 4, 6}));
  // columnOfItem counts the column items before the index: item 3 has 0 and 1 before it, giving 2.
  // Item 2, without a column, also gives 2, and indexes outside 0 to 49 give -1.
  EXPECT_EQ(columnOfItem(set, 3), 2) << "item 3's values stand in column 2";
  EXPECT_EQ(columnOfItem(set, 2), 2) << "an item without a column reads the next column's place";
  EXPECT_EQ(columnOfItem(set, 6), 4);
  EXPECT_EQ(columnOfItem(set, -1), -1);
  EXPECT_EQ(columnOfItem(set, 50), -1);
}

TEST(ScriptSetPathItems, TheLastFileNameAndFolderItemOfTheActiveRunCount) {
  auto table = newTable();
  ScriptSet& set = table->sets[0];
  EXPECT_EQ(fileNameItem(set), -1);
  EXPECT_EQ(folderItem(set), -1);

  set.items[0] = columnItem(DisplayMode::kFileName);
  set.items[1] = columnItem(DisplayMode::kFolder);
  set.items[2] = columnItem(DisplayMode::kFileName);
  set.items[4] = columnItem(DisplayMode::kFolder);  // after the gap at item 3
  // The last matching items in the active run count: file name item 2 beats item 0, and folder
  // item 4 after the gap at 3 is ignored, so the folder item is 1.
  EXPECT_EQ(fileNameItem(set), 2);
  EXPECT_EQ(folderItem(set), 1);
}

TEST(ScriptSetNewRowCell, TheDisplayModeChoosesTheCellOfANewRow) {
  ScriptItem item = columnItem(DisplayMode::kFileName);
  item.initial_value = u"A3";
  const auto cell = [&](std::int32_t mode) {
    item.display_mode = mode;
    return std::u16string(newRowCell(item, u"plan.dwg", u"C:\\x", u"2024/05/06 07:08"));
  };
  // File name, folder and date modes take the given texts, kValue takes the item's initial value,
  // and every other mode gives an empty cell.
  EXPECT_EQ(cell(DisplayMode::kFileName), u"plan.dwg");
  EXPECT_EQ(cell(DisplayMode::kFolder), u"C:\\x");
  EXPECT_EQ(cell(DisplayMode::kDate), u"2024/05/06 07:08");
  EXPECT_EQ(cell(DisplayMode::kValue), u"A3");
  EXPECT_EQ(cell(DisplayMode::kNoColumn), u"");
  EXPECT_EQ(cell(5), u"") << "a display mode outside 0 to 4 gives an empty cell";
  EXPECT_EQ(cell(-1), u"");
}

TEST(ScriptSetClearing, ClearAllKeepsTheSetFlagsAndClearOneSetDropsItsFlag) {
  auto table = newTable();
  for (ScriptSet& set : table->sets) {
    set.in_use = 1;
    set.title = u"title";
    set.items[7] = columnItem(DisplayMode::kValue, u"col");
    set.items[7].select_text[4] = u"s4";
  }
  table->edited_set = 6;
  table->copy_buffer[0] = columnItem(DisplayMode::kFileName);

  // clearScriptSet resets the whole set, flag included.
  clearScriptSet(table->sets[2]);
  EXPECT_EQ(table->sets[2], ScriptSet{});
  EXPECT_EQ(table->sets[3].title, u"title");

  // clearAllScriptSets clears titles and items but keeps every in_use flag, edited_set and the
  // copy buffer.
  clearAllScriptSets(*table);
  for (const ScriptSet& set : table->sets) {
    EXPECT_TRUE(set.title.empty());
    EXPECT_EQ(set.items, ScriptItems{});
  }
  EXPECT_EQ(table->sets[2].in_use, 0);
  EXPECT_EQ(table->sets[3].in_use, 1) << "clear all leaves the flags for the file's title lines";
  EXPECT_EQ(table->edited_set, 6);
  EXPECT_EQ(table->copy_buffer[0].display_mode, DisplayMode::kFileName);
}

// Clearing skips the items it finds empty, so an item that differs from an empty one in a
// single field must still be cleared: each item here differs in another field.
TEST(ScriptSetClearing, AnItemThatDiffersInAnyOneFieldIsCleared) {
  ScriptItems items;
  items[0].in_use = -1;
  items[1].title = u"t";
  items[2].output_mode = 1;
  items[3].display_mode = 2;
  items[4].edit_mode = 1;
  items[5].width = 80;
  items[6].select_text[4] = u"s";
  items[7].initial_value = u"v";
  items[8].command = u"c";
  items[9].output_file = 1;
  clearScriptItems(items);
  EXPECT_EQ(items, ScriptItems{});
}

TEST(CurrentScriptSet, AnIndexOutsideTheTableStandsForSetZero) {
  auto table = newTable();
  table->sets[0].title = u"zero";
  table->sets[19].title = u"nineteen";
  EXPECT_EQ(currentScriptSet(*table, 19).title, u"nineteen");
  // Any index outside 0 to 19, including the int extremes, reads as set 0 and is not a valid set
  // index.
  for (int bad : {-1, 20, INT_MAX, INT_MIN}) {
    EXPECT_EQ(&currentScriptSet(*table, bad), &table->sets[0]) << bad;
    EXPECT_EQ(currentScriptSetIndex(bad), 0);
    EXPECT_FALSE(isScriptSetIndex(bad));
  }
}

TEST(EditedScriptSet, PreviousAndNextWrapAndADamagedIndexStaysInTheTable) {
  auto table = newTable();
  EXPECT_EQ(&editedScriptSet(*table), &table->sets[0]);
  // Previous from set 0 wraps to 19; next from 19 wraps to 0.
  previousEditedSet(*table);
  EXPECT_EQ(table->edited_set, 19);
  nextEditedSet(*table);
  EXPECT_EQ(table->edited_set, 0);
  table->edited_set = 19;
  nextEditedSet(*table);
  EXPECT_EQ(table->edited_set, 0);

  // A damaged index of 57 reads as set 0, and stepping from it goes to set 1.
  table->edited_set = 57;
  EXPECT_EQ(&editedScriptSet(*table), &table->sets[0]);
  nextEditedSet(*table);
  EXPECT_EQ(table->edited_set, 1);
}

TEST(SetCopyBuffer, PasteReplacesTheItemsOnlyAndAnEmptyBufferClearsThem) {
  auto table = newTable();
  ScriptSet& source = table->sets[0];
  source.title = u"source";
  source.items[0] = columnItem(DisplayMode::kFileName, u"File");
  source.items[49] = columnItem(DisplayMode::kValue, u"Last");

  table->edited_set = 3;
  table->sets[3].title = u"target";
  table->sets[3].in_use = 1;
  table->sets[3].items[5] = columnItem(DisplayMode::kDate);
  // The buffer is empty before any copy, so pasting clears set 3's items.
  pasteEditedSetItems(*table);
  EXPECT_EQ(table->sets[3].items, ScriptItems{}) << "nothing copied since start: items cleared";

  table->edited_set = 0;
  copyEditedSetItems(*table);
  table->edited_set = 3;
  // The paste replaces only the items: set 3 gets set 0's items, including item 49, and keeps its
  // own title and flag.
  pasteEditedSetItems(*table);
  EXPECT_EQ(table->sets[3].items, source.items);
  EXPECT_EQ(table->sets[3].title, u"target");
  EXPECT_EQ(table->sets[3].in_use, 1);
}

}  // namespace
}  // namespace dovevar
