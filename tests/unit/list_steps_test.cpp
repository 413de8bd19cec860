/*
 * Tests ListSteps, the undo and redo history of a DrawingList. Each case builds a fresh
 * ListUnderSteps, which holds a six-row, eight-column list and the editing, dialog and message
 * fakes that act on it. A change runs inside inStep, so it is held by one ListStep. The test
 * snapshots rows, keys, image indexes and the sort direction of column 0 before and after. It then
 * checks that undo and redo move the list between those two snapshots, and that the summary,
 * selection and focus returned match.
 */
#include "list/list_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/script_items.h"
#include "fakes/scripted_list_dialogs.h"
#include "fakes/scripted_messages.h"
#include "list/cell_editor.h"
#include "list/cell_placement.h"
#include "list/list_editing.h"

namespace dovevar {
namespace {

// Everything a step may change: each row's cells, key and image index, in list order,
// and the sort direction of column 0.
struct Snapshot {
  std::vector<std::vector<std::u16string>> cells;
  std::vector<std::int32_t> keys;
  std::vector<std::int32_t> images;
  // Only column 0's direction is kept, so a sort by column 0 shows up in the snapshot even where
  // the row order alone would not tell.
  SortDirection firstColumnDirection;
  // The defaulted comparison covers all four fields, so a change to any of them makes two
  // snapshots differ.
  bool operator==(const Snapshot&) const = default;
};

// Six rows of eight value columns reading "r<row>c<column>", row keys 10, 11, ..., the
// last row a DXF drawing.
struct ListUnderSteps {
  ListUnderSteps() {
    for (int c = 0; c < 8; ++c) {
      // Each of the eight items becomes a value column with whole-cell output and text editing, so
      // the cell editor and line and column edits can work on any column.
      set->items[c] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
      set->items[c].edit_mode = EditMode::kText;
    }
    // Columns are built from the set before any row goes in, so setCell has columns 1 to 7 to
    // write into.
    list.rebuildColumns(*set);
    for (int r = 0; r < 6; ++r) {
      // Rows 0 to 4 are named "r0" to "r4" with image 0, and row 5 is "r5.dxf" with image 1. Keys
      // run from 10 to 15.
      list.insertRow(r, r == 5 ? u"r5.dxf" : u"r" + digit(r), r == 5 ? 1 : 0, 10 + r);
      // Row 2, column 3 reads "r2c3", so every value cell is unique and a write of any new value
      // differs from what was there.
      for (int c = 1; c < 8; ++c) list.setCell(r, c, u"r" + digit(r) + u"c" + digit(c));
    }
    messages.numberTexts();
  }
  // Only gives a digit for n from 0 to 9, since it adds n to the character '0'.
  static std::u16string digit(int n) { return std::u16string(1, char16_t(u'0' + n)); }

  Snapshot snapshot() const {
    Snapshot shot{{}, {}, {}, list.sortDirection(0)};
    for (int r = 0; r < list.rowCount(); ++r) {
      shot.cells.emplace_back();
      for (int c = 0; c < list.columnCount(); ++c) shot.cells.back().emplace_back(list.cell(r, c));
      shot.keys.push_back(list.rowKey(r));
      shot.images.push_back(list.imageIndex(r));
    }
    return shot;
  }
  std::vector<int> selected() const {
    std::vector<int> rows;
    // Starting from -1 puts the walk before the first row. A negative result ends it.
    for (int r = list.nextSelectedRow(-1); r >= 0; r = list.nextSelectedRow(r)) rows.push_back(r);
    return rows;
  }
  // The ListStep lives only while change runs, so everything change does becomes at most one step,
  // closed before inStep returns.
  void inStep(StepKind kind, const std::function<void()>& change) {
    ListStep step(steps, list, kind);
    change();
  }
  void select(std::initializer_list<int> rows) {
    // Adds to the current selection without clearing it. Callers call selectNone first when they
    // need only the given rows.
    for (int r : rows) list.selectRow(r);
  }

  // Members are built in declaration order, so set, list, state, dialogs and messages exist before
  // editing binds to them, and printers and files exist before sources.
  std::unique_ptr<ScriptSet> set = std::make_unique<ScriptSet>();
  DrawingList list;
  ListSteps steps;
  ListEditState state;
  ScriptedDialogs dialogs;
  ScriptedMessages messages;
  ListEditing editing{list, *set, state, dialogs, messages.messages};
  PrinterTable printers;
  FakeFileSystem files;
  ChoiceSources sources{printers, files, u"c:\\styles"};
};

// The TEST_F bodies use the fixture's own list. Loops over cases build a fresh ListUnderSteps for
// each case, so the cases do not see each other's changes.
struct Steps : testing::Test, ListUnderSteps {};

struct StepCase {
  const char* name;
  StepKind kind;
  int rows;  // what the summary counts
  std::function<void(ListUnderSteps&)> change;
};

TEST_F(Steps, EveryKindOfStepGoesBackAndComesAgainWithItsCellsPlacesAndKeys) {
  const std::vector<StepCase> cases = {
      {"drawings placed as a list file places them", StepKind::kListLoad, 2,
       [](ListUnderSteps& t) {
         CellPlacement placement;
         // Row 6 is one past the last of six rows, and row 2 lies between existing ones. Each row
         // gets two cells, yet the summary counts 2 rows, not 4 placements.
         placement.place(t.list, 6, 0, u"new.dxf");
         placement.place(t.list, 6, 3, u"A3");
         placement.place(t.list, 2, 0, u"between.dwg");
         placement.place(t.list, 2, 7, u"x");
       }},
      {"a cell edit", StepKind::kCellEdit, 1,
       [](ListUnderSteps& t) {
         t.select({4});
         CellEditor editor;
         // Opens the editor on column 3 of the selected row 4. Open must succeed for commitText to
         // have a cell to change.
         ASSERT_TRUE(editor.open(t.list, *t.set, 3, t.sources));
         editor.commitText(t.list, u"edited");
       }},
      {"a one-line edit over two rows", StepKind::kLineEdit, 2,
       [](ListUnderSteps& t) {
         t.select({1, 4});
         // The scripted dialog writes "five" into position 5 of the buffer. Both selected rows, 1
         // and 4, take it, which gives a summary of 2 rows.
         t.dialogs.onEdit = [](LineBuffer& buffer) { buffer.set(5, u"five"); };
         t.editing.editRow();
       }},
      {"a one-column edit over every row", StepKind::kColumnEdit, 6,
       [](ListUnderSteps& t) {
         // With nothing selected, the column edit reaches all six rows.
         t.dialogs.onEdit = [](LineBuffer& buffer) { buffer.set(3, u"A1"); };
         t.editing.editColumn();
       }},
      {"a paste", StepKind::kPaste, 2,
       [](ListUnderSteps& t) {
         t.select({0});
         t.editing.copyRow();
         t.select({2, 3});
         t.editing.pasteRow();
       }},
      {"five rows added", StepKind::kAddRows, 5,
       [](ListUnderSteps& t) {
         t.select({5});
         t.editing.addRows(5);
       }},
      {"a row moved down, then another up", StepKind::kMoveRow, 2,
       [](ListUnderSteps& t) {
         t.select({1});
         t.editing.moveRow(+1);
         t.list.selectNone();
         t.select({5});
         t.editing.moveRow(-1);
       }},
      {"the selected rows deleted", StepKind::kDelete, 3,
       [](ListUnderSteps& t) {
         t.select({0, 3, 5});
         t.editing.deleteSelectedRows(WhenNoneSelected::kTellUser);
       }},
      {"every row deleted", StepKind::kDelete, 6,
       [](ListUnderSteps& t) { t.editing.deleteSelectedRows(WhenNoneSelected::kDeleteAll); }},
      {"one row deleted", StepKind::kDelete, 1, [](ListUnderSteps& t) { t.list.deleteRow(2); }},
      {"a sort, its direction too", StepKind::kSort, 6, [](ListUnderSteps& t) { t.list.sortByColumn(0); }},
      {"rows put in, their cells set, then cells of older rows", StepKind::kCollection, 2,
       [](ListUnderSteps& t) {
         const int row = t.list.insertRow(t.list.rowCount(), u"plan.dwg", 0, 6);
         t.list.setCell(row, 1, u"C:\\plans");
         t.list.setCell(0, 4, u"rule");
         t.list.setCell(1, 4, u"rule");
       }},
  };
  for (const StepCase& step : cases) {
    SCOPED_TRACE(step.name);
    ListUnderSteps t;
    const Snapshot before = t.snapshot();
    t.inStep(step.kind, [&] { step.change(t); });
    const Snapshot after = t.snapshot();
    // Guards each case: if the change left the snapshot equal, undo and redo would prove nothing.
    ASSERT_NE(before, after);
    // However many list calls the change made, they count as a single step.
    ASSERT_EQ(t.steps.stepCount(), 1u);

    // The revision is read before the undo, so the check below shows that undo itself raised it.
    const std::uint64_t revision = t.list.revision();
    const std::optional<StepSummary> undone = t.steps.undo(t.list);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->kind, step.kind);
    EXPECT_EQ(undone->rows, step.rows);
    EXPECT_EQ(t.snapshot(), before);
    EXPECT_GT(t.list.revision(), revision);  // the automatic list file follows
    // The one step is already undone, so a second undo finds nothing and gives an empty result.
    EXPECT_FALSE(t.steps.undo(t.list));

    ASSERT_TRUE(t.steps.redo(t.list));
    EXPECT_EQ(t.snapshot(), after);
    EXPECT_FALSE(t.steps.redo(t.list));
    // Undoing after a redo shows that redo leaves the step ready to be undone again.
    ASSERT_TRUE(t.steps.undo(t.list));
    EXPECT_EQ(t.snapshot(), before);
  }
}

// What leaves this list as it was is no step; nor is a change made to a copy of it.
TEST_F(Steps, WhatChangesNothingIsNoStep) {
  const std::vector<std::pair<const char*, std::function<void(ListUnderSteps&)>>> changes = {
      {"a cancelled cell editor",
       [](ListUnderSteps& t) {
         t.select({2});
         CellEditor editor;
         ASSERT_TRUE(editor.open(t.list, *t.set, 3, t.sources));
         editor.cancel();
       }},
      {"a value written over itself", [](ListUnderSteps& t) { t.list.setCell(1, 1, u"r1c1"); }},
      {"nothing at all", [](ListUnderSteps&) {}},
      {"a copy changed",
       [](ListUnderSteps& t) {
         // The copy is built from the list, changed, assigned from it again and emptied. None of
         // this touches t.list, the only list the step watches.
         DrawingList copy(t.list);
         copy.setCell(0, 1, u"copied");
         copy = t.list;
         copy.deleteAllRows();
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    ListUnderSteps t;
    // All cases use kCellEdit. Since no step is recorded, the kind is never seen.
    t.inStep(StepKind::kCellEdit, [&] { change(t); });
    EXPECT_EQ(t.steps.stepCount(), 0u);
    EXPECT_FALSE(t.steps.undo(t.list));
  }
}

TEST_F(Steps, TheRowsAStepPutsBackAreSelectedButASortKeepsTheSelection) {
  select({1, 4});
  // Deletes rows 1 and 4 straight on the list, outside ListEditing.
  inStep(StepKind::kDelete, [&] { list.deleteSelectedRows(); });
  // Row 0 is selected in the shrunken list, then replaced by the restored rows 1 and 4, with focus
  // on the first of them.
  select({0});
  ASSERT_TRUE(steps.undo(list));
  EXPECT_EQ(selected(), (std::vector<int>{1, 4}));
  EXPECT_EQ(list.focusedRow(), 1);

  list.selectNone();
  select({5});
  // Row 5 is selected before the sort. After undo, row 5 is again the only selected row, and the
  // summary's firstRow of -1 names no row to show.
  inStep(StepKind::kSort, [&] { list.sortByColumn(0); });  // descending: the DXF row first
  const std::optional<StepSummary> undone = steps.undo(list);
  EXPECT_EQ(undone->firstRow, -1);
  EXPECT_EQ(selected(), (std::vector<int>{5}));

  // Undoing rows put in leaves nothing to show.
  inStep(StepKind::kAddRows, [&] { list.insertRow(6, u"x", 0, 6); });
  EXPECT_EQ(steps.undo(list)->firstRow, -1);
  // The selected row 5 is not selected any more after this undo, so the selection ends up empty.
  EXPECT_EQ(selected(), std::vector<int>{});
}

TEST_F(Steps, ANewStepDropsWhatWasUndoneAndTheCapsDropTheOldestFirst) {
  inStep(StepKind::kLineEdit, [&] { list.setCell(0, 1, u"one"); });
  inStep(StepKind::kLineEdit, [&] { list.setCell(0, 1, u"two"); });
  ASSERT_TRUE(steps.undo(list));
  // A new step after an undo drops the undone "two", so there is nothing left to redo. Undoing
  // "three" goes straight back to "one".
  inStep(StepKind::kLineEdit, [&] { list.setCell(0, 1, u"three"); });
  EXPECT_FALSE(steps.canRedo());
  ASSERT_TRUE(steps.undo(list));
  EXPECT_EQ(list.cell(0, 1), u"one");

  // Caps the history at 3 steps. Five steps write "value 0" to "value 4", and only the last three
  // are kept.
  ListSteps three(3);
  for (int i = 0; i < 5; ++i) {
    ListStep step(three, list, StepKind::kCellEdit);
    list.setCell(1, 1, u"value " + digit(i));
  }
  EXPECT_EQ(three.stepCount(), 3u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(three.undo(list));
  EXPECT_FALSE(three.undo(list));
  // The three kept steps wrote "value 2" to "value 4", so undoing them all restores "value 1".
  EXPECT_EQ(list.cell(1, 1), u"value 1");

  // A cap below one step: older steps go, the newest stays whatever it holds.
  ListSteps small(100, 1);
  for (int i = 0; i < 3; ++i) {
    ListStep step(small, list, StepKind::kCellEdit);
    // i from 0 to 2 gives strings of 'a', 'b' and then 'c'.
    list.setCell(2, 2, std::u16string(100, char16_t(u'a' + i)));
  }
  EXPECT_EQ(small.stepCount(), 1u);
  EXPECT_GT(small.heldBytes(), 200u);
  ASSERT_TRUE(small.undo(list));
  // Only the newest step, the one that wrote 'c', is kept, so undoing it brings back the 'b'
  // string.
  EXPECT_EQ(list.cell(2, 2), std::u16string(100, u'b'));
}

TEST_F(Steps, StepsGoWhenTheColumnsChangeOrTheListChangedUnseen) {
  // The first call only records language, set and columns. There is nothing to drop, so it returns
  // false.
  EXPECT_FALSE(steps.noteColumns(kEnglish, 0, list.columns()));
  EXPECT_FALSE(steps.noteColumns(kEnglish, 1, list.columns()));  // nothing to drop yet
  inStep(StepKind::kDelete, [&] { list.deleteRow(0); });
  EXPECT_FALSE(steps.noteColumns(kEnglish, 1, list.columns()));  // the same set again
  EXPECT_TRUE(steps.canUndo());

  struct Change {
    const char* name;
    int language;
    int set;
    int dropColumn;  // -1: the columns stay
  };
  // Each case differs from the recorded columns in one thing: the set number, the language, or
  // column 7 removed by giving item 7 no column.
  for (const Change& change : {Change{"another set", kEnglish, 2, -1},
                               Change{"another language", kJapanese, 1, -1},
                               Change{"a column less", kEnglish, 1, 7}}) {
    SCOPED_TRACE(change.name);
    ListUnderSteps t;
    t.steps.noteColumns(kEnglish, 1, t.list.columns());
    t.inStep(StepKind::kDelete, [&] { t.list.deleteRow(0); });
    if (change.dropColumn >= 0) t.set->items[change.dropColumn].display_mode = DisplayMode::kNoColumn;
    // Columns are rebuilt in every case, so in the first two cases only the set or language number
    // differs.
    t.list.rebuildColumns(*t.set);
    // A true result means the held steps were dropped, which canUndo then confirms.
    EXPECT_TRUE(t.steps.noteColumns(change.language, change.set, t.list.columns()));
    EXPECT_FALSE(t.steps.canUndo());
  }

  // A list loaded under other columns: the step is the rows read after the columns changed.
  inStep(StepKind::kListLoad, [&] {
    list.deleteAllRows();
    // Noting new columns inside the step makes the step hold only what follows. Undo gives an
    // empty list, not the six rows from before.
    steps.noteColumns(kEnglish, 3, list.columns());
    list.insertRow(0, u"loaded.dwg", 0, 0);
  });
  EXPECT_EQ(steps.stepCount(), 1u);
  ASSERT_TRUE(steps.undo(list));
  EXPECT_EQ(list.rowCount(), 0);

  // A change no step saw makes the steps wrong: they go.
  inStep(StepKind::kCellEdit, [&] { list.insertRow(0, u"a", 0, 0); });
  // Changes the list outside any step.
  list.setCell(0, 0, u"unseen");
  // Instead of rolling back, the history is thrown away: undo fails and the unseen value stays.
  EXPECT_FALSE(steps.undo(list));
  EXPECT_EQ(list.cell(0, 0), u"unseen");
}

// Random steps of every kind, each undone and redone in turn: every state comes back, and
// the selection's count and focus stay those of the rows.
TEST_F(Steps, ARandomSessionUndoesAndRedoesToEveryStateItPassed) {
  // A fixed seed makes the session the same on every run.
  std::mt19937 random(7);
  // Gives a value from 0 to n-1, or 0 when n is 0 or less, so below(rowCount) on an empty list
  // gives 0.
  const auto below = [&random](int n) { return n <= 0 ? 0 : static_cast<int>(random() % n); };
  // A cap of 1000 steps is above the 300 iterations.
  steps = ListSteps(1000);
  std::vector<Snapshot> states{snapshot()};
  for (int i = 0; i < 300; ++i) {
    for (int r = 0; r < list.rowCount(); ++r) {
      // About one row in three has its state set outside any step. This gives deleteSelectedRows
      // something to delete and the selection checks something to follow.
      if (below(3) == 0) list.setRowState(r, below(2) == 0 ? RowState::kFull : RowState::kSelected);
    }
    inStep(StepKind::kCollection, [&] {
      for (int n = below(4) + 1; n > 0; --n) {
        // Cases 5 and 6, which delete the selected rows or all rows, are drawn only once the list
        // has more than 30 rows.
        switch (below(list.rowCount() > 30 ? 7 : 5)) {
          case 0: list.setCell(below(list.rowCount()), below(8), u"v" + digit(below(10))); break;
          case 1: list.insertRow(below(list.rowCount() + 1), u"n" + digit(below(10)), below(2), i); break;
          case 2:
            if (list.rowCount() > 0) list.sortByColumn(below(8));
            break;
          case 3: list.deleteRow(below(list.rowCount())); break;
          // insertRow returns the new row's index, which setCell then fills at column 3.
          case 4: list.setCell(list.insertRow(list.rowCount(), u"a", 0, i), 3, u"t"); break;
          case 5: list.deleteSelectedRows(); break;
          case 6: list.deleteAllRows(); break;
        }
      }
    });
    // A snapshot is pushed only if this iteration added a step, so states[k] is the list after k
    // steps. An iteration that changed nothing adds neither.
    if (steps.stepCount() == states.size()) states.push_back(snapshot());
  }
  // Checks that most iterations really made a step.
  ASSERT_GT(steps.stepCount(), 200u);
  // The selected flags, the selected count and the nextSelectedRow walk must all agree, and focus
  // must stay below the row count.
  const auto selectionHolds = [this] {
    std::vector<int> flagged;
    for (int r = 0; r < list.rowCount(); ++r) {
      if (list.isSelected(r)) flagged.push_back(r);
    }
    EXPECT_EQ(static_cast<int>(flagged.size()), list.selectedCount());
    EXPECT_EQ(selected(), flagged);
    EXPECT_LT(list.focusedRow(), list.rowCount());
  };
  const std::size_t made = states.size() - 1;
  for (std::size_t back = 1; back <= made; ++back) {
    ASSERT_TRUE(steps.undo(list));
    // After `back` undos the list must equal states[size-1-back]. Undoing all `made` steps lands
    // on states[0], the list as first built.
    ASSERT_EQ(snapshot(), states[states.size() - 1 - back]) << back;
    selectionHolds();
  }
  for (std::size_t again = made; again > 0; --again) {
    ASSERT_TRUE(steps.redo(list));
    // With again equal to made, this is states[1], and again equal to 1 gives the last state, so
    // the redos retrace the states in order.
    ASSERT_EQ(snapshot(), states[states.size() - again]) << again;
    selectionHolds();
  }
}

}  // namespace
}  // namespace dovevar
