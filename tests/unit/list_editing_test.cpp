/*
 * Drives ListEditing's search, row and column edits, copy, paste, add, move and layout numbering
 * against a DrawingList, then reads back cells, selection and the numbers of shown messages.
 * Dialogs and message boxes are scripted: the dialog fake takes the next search text, or a
 * callback that edits the LineBuffer, and a null callback stands for Cancel. The Editing fixture
 * fills every cell with its own row and column, so a copied or moved value shows where it came
 * from. The last test checks on its own how LineBuffer cuts long texts.
 */
#include "list/list_editing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/script_items.h"
#include "fakes/scripted_list_dialogs.h"
#include "fakes/scripted_messages.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

using Row = std::vector<std::u16string>;

// A list of eight value columns whose rows read "r<row>c<column>"; item 2 is read-only.
struct Editing : testing::Test {
  Editing() {
    for (int c = 0; c < 8; ++c) {
      set->items[c] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
      // Column 2 gets no edit mode, and the paste test relies on that to show a read-only column
      // left alone.
      set->items[c].edit_mode = c == 2 ? EditMode::kNone : EditMode::kText;
    }
    list.rebuildColumns(*set);
    messages.numberTexts();
  }

  void addRows(int count) {
    for (int i = 0; i < count; ++i) {
      const int row = list.insertRow(list.rowCount(), u"", 0, list.rowCount());
      for (int c = 0; c < list.columnCount(); ++c) list.setCell(row, c, cellText(row, c));
    }
  }
  static std::u16string cellText(int row, int column) {
    // Row and column each become one character counting up from '0', so the texts are right only
    // for 0 to 9; row 1, column 5 gives r1c5.
    return u"r" + std::u16string(1, char16_t(u'0' + row)) + u"c" + std::u16string(1, char16_t(u'0' + column));
  }
  Row row(int r) const {
    Row cells;
    for (int c = 0; c < list.columnCount(); ++c) cells.emplace_back(list.cell(r, c));
    return cells;
  }
  std::vector<int> shown() const { return messages.shownNumbers(); }
  std::vector<int> selected() const {
    std::vector<int> rows;
    // Starting from -1 gives the first selected row, and a negative result ends the walk.
    for (int r = list.nextSelectedRow(-1); r >= 0; r = list.nextSelectedRow(r)) rows.push_back(r);
    return rows;
  }

  std::unique_ptr<ScriptSet> set = std::make_unique<ScriptSet>();
  DrawingList list;
  ListEditState state;
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  ListEditing editing{list, *set, state, dialogs, messages.messages};
};

TEST_F(Editing, SearchSelectsMatchingRowsAndKeepsAHistoryOfNewTexts) {
  addRows(4);
  list.setCell(1, 0, u"plan-ABC.dwg");
  list.setCell(3, 0, u"plan-abc.dwg");
  list.selectRow(2);
  dialogs.searchText = u"ABC";
  editing.search();
  // Row 3's lower-case plan-abc.dwg stays unselected, so the match heeds letter case; row 2 is
  // only still selected from before.
  EXPECT_EQ(selected(), (std::vector<int>{1, 2}));  // earlier selections stay

  // AB begins an entry already: the history does not grow.
  dialogs.searchText = u"AB";
  editing.search();
  EXPECT_EQ(usedEntries(state.history), (std::vector<std::u16string_view>{u"ABC"}));

  // The close box searches the last text again; an empty text selects every row and
  // never enters the history.
  list.selectNone();
  dialogs.searchText.reset();
  editing.search();
  EXPECT_EQ(selected(), (std::vector<int>{1}));
  dialogs.searchText = u"";
  editing.search();
  EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(usedEntries(state.history).size(), 1u);

  // Eleven entries at most, the newest first.
  for (char16_t c = u'a'; c < u'a' + 12; ++c) rememberSearch(state.history, std::u16string(3, c));
  const auto used = usedEntries(state.history);
  ASSERT_EQ(used.size(), 11u);
  EXPECT_EQ(used[0], u"lll");
  EXPECT_EQ(used[10], u"bbb");
}

TEST_F(Editing, OneLineEditWritesTheFirstSelectedRowFromColumn3IntoEverySelectedRow) {
  addRows(5);
  // Kept so the check below can show that row 4's columns 0 to 2 are not overwritten.
  const Row row4 = row(4);
  list.selectRow(1);
  list.selectRow(4);
  // The write to column 0 is dropped, because only columns from 3 on are written back.
  dialogs.onEdit = [](LineBuffer& buffer) {
    buffer.set(0, u"ignored");
    buffer.set(3, u"edited");
  };
  editing.editRow();
  EXPECT_EQ(dialogs.purposes, std::vector<LineEditPurpose>{LineEditPurpose::kEditRow});
  // The dialog opens on the cells of the first selected row, row 1.
  EXPECT_EQ(dialogs.shownBuffers[0].at(5), u"r1c5");
  EXPECT_EQ(row(1)[0], u"r1c0");
  EXPECT_EQ(row(1)[3], u"edited");
  EXPECT_EQ((Row{row(4)[0], row(4)[1], row(4)[2]}), (Row{row4[0], row4[1], row4[2]}));
  EXPECT_EQ(row(4)[3], u"edited");
  // Column 7 also comes from row 1 though the dialog never touched it: every column from 3 on is
  // written, not just the edited ones.
  EXPECT_EQ(row(4)[7], u"r1c7");
  EXPECT_TRUE(selected().empty());

  // Cancel: row 1's own values still go to every selected row.
  list.selectRow(2);
  list.selectRow(3);
  dialogs.onEdit = nullptr;
  editing.editRow();
  // After Cancel, row 3 still takes row 2's column 4, while its own column 0 stays.
  EXPECT_EQ(row(3)[4], u"r2c4");
  EXPECT_EQ(row(3)[0], u"r3c0");

  editing.editRow();
  EXPECT_EQ(shown(), std::vector<int>{kMsgEditRowWithoutSelection});
}

TEST_F(Editing, OneColumnEditWritesOnlyFilledFieldsIntoEveryRowAndRestoresTheBuffer) {
  addRows(3);
  // A value left in the shared buffer by an earlier copy, which the column edit must give back
  // afterwards.
  state.buffer.set(4, u"copied");
  list.selectRow(0);
  dialogs.onEdit = [](LineBuffer& buffer) {
    EXPECT_TRUE(buffer.at(4).empty());  // the fields start empty
    buffer.set(6, u"A3");
  };
  // Only column 6, the field filled in the dialog, changes, and it changes in all three rows
  // although only row 0 was selected.
  editing.editColumn();
  for (int r = 0; r < 3; ++r) {
    Row expected;
    for (int c = 0; c < 8; ++c) expected.push_back(c == 6 ? u"A3" : cellText(r, c));
    EXPECT_EQ(row(r), expected);
  }
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(state.buffer.at(4), u"copied");

  dialogs.onEdit = nullptr;
  const Row before = row(1);
  editing.editColumn();
  EXPECT_EQ(row(1), before);
}

TEST_F(Editing, CopyPasteAndAddRows) {
  // Nothing selected and nothing copied: message 10, then 12, and no row.
  editing.addRows(5);
  EXPECT_EQ(shown(), (std::vector<int>{kMsgCopyRowWithoutSelection, kMsgNothingCopied}));
  EXPECT_EQ(list.rowCount(), 0);

  addRows(3);
  list.setCell(1, 0, u"plan.DXF");
  list.selectRow(1);
  ASSERT_TRUE(editing.copyRow());
  EXPECT_TRUE(selected().empty());

  // Paste skips the read-only column 2.
  list.selectRow(0);
  list.selectRow(2);
  editing.pasteRow();
  // Rows 0 and 2 both take the copied cells, but row 2 keeps its own r2c2 in the read-only column.
  EXPECT_EQ(row(2), (Row{u"plan.DXF", u"r1c1", u"r2c2", u"r1c3", u"r1c4", u"r1c5", u"r1c6", u"r1c7"}));
  EXPECT_TRUE(selected().empty());

  // Added rows take the buffer whole, their position as key, the DXF image.
  editing.addRows(5);
  ASSERT_EQ(list.rowCount(), 8);
  EXPECT_EQ(row(7), (Row{u"plan.DXF", u"r1c1", u"r1c2", u"r1c3", u"r1c4", u"r1c5", u"r1c6", u"r1c7"}));
  // The five rows go at the end, so row 7 is the last of them.
  EXPECT_EQ(list.rowKey(7), 7);
  EXPECT_EQ(list.imageIndex(7), 1);
  EXPECT_TRUE(selected().empty());

  // Paste needs a selection and a copied fifth cell.
  messages.ui.boxes.clear();
  // The first paste has no selection; the second has one but finds the buffer's fifth cell empty.
  // Each shows one message, and row 0 stays selected.
  editing.pasteRow();
  state.buffer.set(4, u"");
  list.selectRow(0);
  editing.pasteRow();
  EXPECT_EQ(shown(), (std::vector<int>{kMsgPasteOrNumberWithoutSelection, kMsgNothingCopied}));
  EXPECT_EQ(selected(), std::vector<int>{0});
}

TEST_F(Editing, AMovedRowKeepsEveryCellAndStaysSelected) {
  set->items[0].display_mode = DisplayMode::kFileName;
  list.rebuildColumns(*set);
  addRows(4);
  list.setCell(1, 0, u"moved.dxf");
  list.setCell(1, 1, std::u16string(400, u'w'));  // a loaded List file's cell holds up to 511
  const Row moved = row(1);
  list.selectRow(1);
  list.selectRow(3);
  // Row 1 swaps with row 2, while row 3, already last, stays. The selection therefore ends on rows
  // 2 and 3.
  editing.moveRow(+1);
  EXPECT_EQ(row(2), moved);
  EXPECT_EQ(list.cell(1, 0), u"r2c0");
  EXPECT_EQ(list.imageIndex(2), 1);
  // The moved row takes its new position, 2, as its key.
  EXPECT_EQ(list.rowKey(2), 2);
  EXPECT_EQ(selected(), (std::vector<int>{2, 3}));

  // The last row moved down, and the first moved up, stay where they are.
  list.selectNone();
  list.selectRow(3);
  editing.moveRow(+1);
  EXPECT_EQ(list.cell(3, 0), u"r3c0");
  list.selectNone();
  list.selectRow(0);
  editing.moveRow(-1);
  EXPECT_EQ(list.cell(0, 0), u"r0c0");
  EXPECT_EQ(list.rowCount(), 4);

  list.selectNone();
  editing.moveRow(-1);
  EXPECT_EQ(shown(), std::vector<int>{kMsgMoveWithoutSelection});
}

TEST_F(Editing, LayoutNumbersCountUpWithinRunsOfAdjacentSelectedRows) {
  set->items[5].title = u"レイアウト";
  addRows(10);
  const std::u16string cells[] = {u"", u"", u"L01", u"x", u"y", u"", u"", u"M5", u"z", u""};
  for (int r = 0; r < 10; ++r) list.setCell(r, 5, cells[r]);
  for (int r : {2, 3, 4, 7, 8}) list.selectRow(r);
  // Rows 2 to 4 and rows 7 to 8 form two runs, and each run counts on from its first row's text.
  // L01 is followed by L02 and L03, M5 by M6, and x, y and z are overwritten.
  editing.numberLayouts();
  std::vector<std::u16string> after;
  for (int r : {2, 3, 4, 7, 8}) after.emplace_back(list.cell(r, 5));
  EXPECT_EQ(after, (std::vector<std::u16string>{u"L01", u"L02", u"L03", u"M5", u"M6"}));
  EXPECT_TRUE(selected().empty());

  // Rows that are not adjacent keep their cells.
  list.selectRow(2);
  list.selectRow(4);
  editing.numberLayouts();
  EXPECT_EQ(list.cell(4, 5), u"L03");

  // Only the trailing digits count up. They carry to the left and wrap at 9 without adding a
  // digit, so A9 gives A0, 99 gives 00 and L19 gives L20. A text that does not end in a digit
  // stays as it is.
  for (const auto& [text, next] : std::vector<std::pair<std::u16string, std::u16string>>{
           {u"A9", u"A0"}, {u"99", u"00"}, {u"L19", u"L20"}, {u"7x", u"7x"}, {u"", u""}}) {
    EXPECT_EQ(nextLayoutNumber(text), next) << std::string(text.begin(), text.end());
  }

  set->items[5].output_mode = OutputMode::kFirstCharacter;  // no longer the layout item
  list.selectRow(0);
  editing.numberLayouts();
  // Without a layout item, the command only shows the message.
  EXPECT_EQ(shown(), std::vector<int>{kMsgNoLayoutColumn});
}

TEST_F(Editing, InitialValuesGoThroughTheDialogIntoTheItemsUncut) {
  // 127 units, the most a LineBuffer field holds, pass through the dialog whole.
  set->items[3].initial_value = std::u16string(127, u'v');
  set->items[4].display_mode = DisplayMode::kDate;
  state.buffer.set(4, u"kept");
  dialogs.onEdit = [](LineBuffer&) {};  // OK without edits
  editing.editInitialValues();
  EXPECT_EQ(dialogs.purposes, std::vector<LineEditPurpose>{LineEditPurpose::kInitialValues});
  EXPECT_EQ(set->items[3].initial_value, std::u16string(127, u'v'));
  EXPECT_EQ(set->items[4].initial_value, u"");  // not a value item: the buffer is not its

  dialogs.onEdit = [](LineBuffer& buffer) { buffer.set(5, u"A1"); };
  editing.editInitialValues();
  EXPECT_EQ(set->items[5].initial_value, u"A1");
}

TEST(LineBuffer, LongTextsAreCutBetweenCharacters) {
  LineBuffer buffer;
  std::u16string text(126, u'x');
  text += u"\U0001F4D0";  // a pair that would straddle the 127th unit
  text += u"tail";
  buffer.set(0, text);
  // The pair is dropped whole, leaving 126 units rather than a lone high surrogate in the 127th.
  EXPECT_EQ(buffer.at(0), std::u16string(126, u'x'));
  buffer.set(1, std::u16string(300, u'y'));
  EXPECT_EQ(buffer.at(1).size(), 127u);
  buffer.set(50, u"outside");
  // An index beyond the buffer's fields is ignored and reads back empty.
  EXPECT_TRUE(buffer.at(50).empty());
}

}  // namespace
}  // namespace dovevar
