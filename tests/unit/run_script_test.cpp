/*
 * Tests for turning a Drawing list into a CAD run script. Each test builds a World (a script set,
 * a list whose columns come from that set, a fake file system and a scripted UI), adds rows, and
 * writes a script for all rows, the selected rows or one row. It then checks the written text or
 * bytes, which row selections were used up, and which numbered message box, if any, was shown. The
 * groups cover the close look-ahead, the row choices, the lines each output mode gives, path
 * joining, line-length and item refusals, and saving under a chosen `.scr` name.
 */
#include "run/run_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/script_items.h"
#include "fakes/scripted_ui.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

// The set of the worked example of a Run script: open, (folder), first character, whole cell,
// close. Columns: 0 file name, 1 folder, 2 Yes/No, 3 layout.
std::unique_ptr<ScriptSet> workedExampleSet(std::u16string close = u"close") {
  // Items 0 to 4 are filled and slot 5 stays empty, so the active run of items ends at 4; tests
  // that put items at 5 or later rely on this.
  auto set = std::make_unique<ScriptSet>();
  set->in_use = 1;
  set->items[0] = scriptItem(DisplayMode::kFileName, OutputMode::kOpenDrawing, u"open");
  set->items[1] = scriptItem(DisplayMode::kFolder, OutputMode::kNothing);
  set->items[2] = scriptItem(DisplayMode::kValue, OutputMode::kFirstCharacter);
  set->items[3] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  // The close command is a parameter so the look-ahead tests can pass spellings other than the
  // exact `close`.
  set->items[4] = scriptItem(DisplayMode::kNoColumn, OutputMode::kCommand, std::move(close));
  return set;
}

// Every script ends by opening this drawing and then `quit`, as `kClosing` spells out.
const std::u16string kEndDrawing = u"C:\\tool\\endfile.dwg";
const std::u16string kScript = u"C:\\tool\\atcprint.scr";

// A Drawing list, the set it shows, and the ports the writer talks to. Every message
// reads "#<number>", so a test sees which one was shown.
struct World {
  std::unique_ptr<ScriptSet> set;
  DrawingList list;
  FakeFileSystem files;
  ScriptedUi ui;
  TextTables texts;
  int language = kEnglish;
  // Declared after `ui`, `texts` and `language`, because members are initialized in declaration
  // order and all three must exist before `messages` is built from them.
  Messages messages{ui, texts, language};

  explicit World(std::unique_ptr<ScriptSet> s = workedExampleSet()) : set(std::move(s)) {
    list.rebuildColumns(*set);
    // Each message's English text becomes `#` plus its index, so `shown()` reports which messages
    // were shown, for example `#21` for a missing selection.
    for (int n = 0; n < TextTables::kEntries; ++n) {
      const std::string digits = std::to_string(n);
      texts.messages[n][kEnglish].text = u"#" + std::u16string(digits.begin(), digits.end());
    }
    // The title the Save as dialog test expects.
    texts.labels[kLabelsC][kLabelCSaveAsTitle][kEnglish] = u"Save as";
  }

  int add(std::u16string file, std::u16string folder, std::u16string yes = u"",
          std::u16string layout = u"") {
    // Appends the row at the current end of the list, then fills the Yes/No column (2) and the
    // layout column (3) that the set's value items read.
    const int row = list.addDrawingRow(*set, file, folder, u"", 0, list.rowCount());
    list.setCell(row, 2, yes);
    list.setCell(row, 3, layout);
    return row;
  }

  std::vector<std::u16string> shown() const {
    std::vector<std::u16string> texts_shown;
    for (const auto& box : ui.boxes) texts_shown.push_back(box.text);
    return texts_shown;
  }

  // `planRun` picks the rows for the choice, and the writer then walks them in list order into
  // `kScript`.
  ScriptOutcome writeAll(RowChoice choice = RowChoice::kAll) {
    return writeWholeListScript(files, messages, *set, list, planRun(*set, list, choice), kScript, kEndDrawing);
  }
  // Reads the script back as text, so expectations can be written as UTF-16 literals instead of
  // raw bytes.
  std::u16string script() const { return files.text(kScript); }
};

// Encodes expected text the way the writer stores it, so a test can compare raw file bytes.
std::string bytesOf(std::u16string_view text) { return runScriptBytes(text); }

const std::u16string kClosing = u"open \"C:\\tool\\endfile.dwg\"\r\nquit\r\n";

// ---- The worked example ------------------------------------------------------------

TEST(RunScriptWorkedExample, TwoDrawingsGiveTenLinesAfterTheByteOrderMark) {
  // Each drawing gives four lines: open, `Y` or `N` from the first character, the layout cell, and
  // close. The folder item writes nothing. With the two closing lines that makes ten.
  World world;
  world.add(u"a.dwg", u"C:\\plans", u"Yes", u"Model");
  // The trailing backslash on this folder still yields a single separator in the open line.
  world.add(u"b.dwg", u"C:\\plans\\", u"No", u"Layout1");

  EXPECT_EQ(world.writeAll(), ScriptOutcome::kWritten);

  // `FF FE` is the UTF-16 little-endian byte order mark.
  std::string expected("\xFF\xFE", 2);
  for (const char* line :
       {"open \"C:\\plans\\a.dwg\"", "Y", "Model", "close", "open \"C:\\plans\\b.dwg\"", "N",
        "Layout1", "close", "open \"C:\\tool\\endfile.dwg\"", "quit"}) {
    // Every ASCII character is followed by a zero byte, which is UTF-16 little-endian for ASCII.
    for (const char* c = line; *c != 0; ++c) expected += {*c, '\0'};
    expected += std::string("\r\0\n\0", 4);
  }
  EXPECT_EQ(world.files.files.at(kScript), expected);
  // A successful write shows no message box.
  EXPECT_TRUE(world.ui.boxes.empty());
}

TEST(RunScriptWorkedExample, RowsOfTheSameDrawingShareOneOpenAndOneClose) {
  World world;
  world.add(u"a.dwg", u"C:\\plans", u"Yes", u"Model");
  // The next row has the same drawing, so the first row's exact `close` is left out. Because that
  // drawing is still the last one opened, the second row writes no open line.
  world.add(u"a.dwg", u"C:\\plans", u"No", u"Layout1");

  EXPECT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(
      world.files.files.at(kScript),
      bytesOf(u"open \"C:\\plans\\a.dwg\"\r\nY\r\nModel\r\nN\r\nLayout1\r\nclose\r\n" + kClosing));
}

// ---- The close look-ahead and the last-opened check ---------------------------------

TEST(CloseLookAhead, OnlyTheExactCommandCloseIsLeftOut) {
  // Only an item text equal to `close` is dropped. These spellings are written for each row. The
  // second row still writes no open line, since its drawing is the one last opened.
  for (const std::u16string close : {u"Close", u"close ", u"CLOSE"}) {
    World world(workedExampleSet(close));
    world.add(u"a.dwg", u"C:\\plans");
    world.add(u"a.dwg", u"C:\\plans");
    ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
    EXPECT_EQ(world.script(), u"open \"C:\\plans\\a.dwg\"\r\n\r\n\r\n" + close + u"\r\n\r\n\r\n" +
                                  close + u"\r\n" + kClosing)
        << "command " << std::string(close.begin(), close.end());
  }
}

TEST(CloseLookAhead, TheItemsAfterALeftOutCloseAreSkippedForThatRow) {
  auto set = workedExampleSet();
  // An item after the close command. For row 0 it is skipped together with the dropped close. Row
  // 1 writes `close` and then `after`.
  set->items[5] = scriptItem(DisplayMode::kNoColumn, OutputMode::kCommand, u"after");
  World world(std::move(set));
  world.add(u"a.dwg", u"C:\\p", u"Y", u"M");
  world.add(u"a.dwg", u"C:\\p", u"N", u"L");

  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(),
            u"open \"C:\\p\\a.dwg\"\r\nY\r\nM\r\nN\r\nL\r\nclose\r\nafter\r\n" + kClosing);
}

TEST(CloseLookAhead, SameDrawingsApartAreOpenedAndClosedAgainAndPathsCompareByCase) {
  World world;
  // Rows a, b, a, A, A give four opens. Drawings compare after folder and name are joined, and
  // case counts: `a.dwg` and `A.dwg` differ. The last two rows both join to `C:\p\A.dwg` and share
  // one open and one close.
  world.add(u"a.dwg", u"C:\\p");
  world.add(u"b.dwg", u"C:\\p");
  world.add(u"a.dwg", u"C:\\p");
  world.add(u"A.dwg", u"C:\\p");
  world.add(u"A.dwg", u"C:\\p\\");  // the same path as the row above

  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(),
            u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\A.dwg\"\r\n\r\n\r\n\r\n\r\nclose\r\n" +
                kClosing);
}

TEST(CloseLookAhead, TheLastRowAlwaysCloses) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  // With no next row to compare against, the last row keeps its close.
  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(), u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n" + kClosing);
}

// ---- Selected rows --------------------------------------------------------------------

TEST(SelectedRowsScript, TakesTheSelectedRowsInListOrderAndUsesTheSelectionUp) {
  World world;
  for (const char16_t* name : {u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg"}) world.add(name, u"C:\\p");
  // Rows are selected out of order, yet the script follows list order: b before d.
  world.list.selectRow(3);
  world.list.selectRow(1);

  EXPECT_EQ(world.writeAll(RowChoice::kSelected), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(),
            u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\d.dwg\"\r\n\r\n\r\nclose\r\n" +
                kClosing);
  // After the run the selection, the focus and every row state are cleared.
  EXPECT_EQ(world.list.selectedCount(), 0);
  EXPECT_EQ(world.list.focusedRow(), -1);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(world.list.rowState(r), 0) << r;
}

// The look-ahead compares with the next row the run takes, never with a row it leaves out.
TEST(SelectedRowsScript, TheCloseLookAheadComparesWithTheNextRowTheRunTakes) {
  const std::u16string openA = u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\n";
  const std::u16string openB = u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\n";
  struct Case {
    std::vector<const char16_t*> names;
    std::u16string script;
  };
  const Case cases[] = {
      {{u"a.dwg", u"a.dwg", u"b.dwg"}, openA + u"close\r\n" + openB + u"close\r\n"},
      {{u"a.dwg", u"b.dwg", u"a.dwg"}, openA + u"\r\n\r\nclose\r\n"},  // a stays open for the next a
  };
  for (const Case& c : cases) {
    World world;
    for (const char16_t* name : c.names) world.add(name, u"C:\\p");
    world.list.selectRow(0);
    world.list.selectRow(2);
    ASSERT_EQ(world.writeAll(RowChoice::kSelected), ScriptOutcome::kWritten);
    EXPECT_EQ(world.script(), c.script + kClosing);
  }
}

TEST(SelectedRowsScript, ChoiceOneWithoutSelectionIsRefusedAndLeavesTheFileEmpty) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  // Old content, to show that a refusal still empties the file.
  world.files.putText(kScript, u"old script\r\n");

  EXPECT_EQ(world.writeAll(RowChoice::kSelected), ScriptOutcome::kNoSelection);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#21"});
  // The file is left empty, not keeping its old text.
  EXPECT_EQ(world.files.files.at(kScript), "");
}

TEST(SelectedRowsScript, ChoiceTwoTakesTheSelectedRowsOrElseAll) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  world.add(u"b.dwg", u"C:\\p");
  // With nothing selected, this choice falls back to every row.
  ASSERT_EQ(world.writeAll(RowChoice::kSelectedOrAll), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(),
            u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\nclose\r\n" +
                kClosing);

  world.list.selectRow(1);
  ASSERT_EQ(world.writeAll(RowChoice::kSelectedOrAll), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(), u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\nclose\r\n" + kClosing);
  // Taking the selected rows uses the selection up.
  EXPECT_EQ(world.list.selectedCount(), 0);
}

TEST(SelectedRowsScript, ChoiceZeroIgnoresAndKeepsTheSelection) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  world.add(u"b.dwg", u"C:\\p");
  world.list.selectRow(1);
  ASSERT_EQ(world.writeAll(RowChoice::kAll), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(),
            u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"C:\\p\\b.dwg\"\r\n\r\n\r\nclose\r\n" +
                kClosing);
  // The all-rows choice neither reads nor clears the selection.
  EXPECT_TRUE(world.list.isSelected(1));
}

// ---- Lines of the output modes ------------------------------------------------------

TEST(OutputModeLines, EmptyCellsUnderModesThreeAndFourGiveEmptyLines) {
  World world;
  // Both value cells are empty, so the first-character and whole-cell items each write an empty
  // line.
  world.add(u"a.dwg", u"C:\\p", u"", u"");
  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.files.files.at(kScript),
            bytesOf(u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n" + kClosing));
}

// A cell that holds a CR or LF would give the CAD application a second command.
TEST(OutputModeLines, ControlCharactersOfACellNeverReachTheScript) {
  World world;
  // CR and LF are removed from every cell. `a\r.dwg` becomes `a.dwg`, the folder `C:\p\n` becomes
  // `C:\p`, and `Model\rquit\t1` keeps its tab as `Modelquit\t1`.
  world.add(u"a\r.dwg", u"C:\\p\n", u"Yes", u"Model\rquit\t1");
  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(), u"open \"C:\\p\\a.dwg\"\r\nY\r\nModelquit\t1\r\nclose\r\n" + kClosing);
}

TEST(OutputModeLines, CellsAreReadUpTo127CharactersAndTheFirstCharacterKeepsSurrogatePairs) {
  World world;
  // U+1F600 is a surrogate pair, so the first character spans two UTF-16 units and both are
  // written. The 200-character layout cell is cut to 127.
  world.add(u"a.dwg", u"C:\\p", u"\U0001F600x", std::u16string(200, u'w'));
  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(), u"open \"C:\\p\\a.dwg\"\r\n\U0001F600\r\n" + std::u16string(127, u'w') +
                                u"\r\nclose\r\n" + kClosing);
}

TEST(OutputModeLines, AnItemWithoutColumnReadsTheColumnItemBeforeIt) {
  auto set = std::make_unique<ScriptSet>();
  // No column item comes before this one, so it writes an empty line.
  set->items[0] = scriptItem(DisplayMode::kNoColumn, OutputMode::kWholeCell);  // no column before
  set->items[1] = scriptItem(DisplayMode::kFileName, OutputMode::kNothing);
  set->items[2] = scriptItem(DisplayMode::kFolder, OutputMode::kNothing);
  set->items[3] = scriptItem(DisplayMode::kValue, OutputMode::kNothing);
  // Items 4 and 5 read the column of item 3, the nearest column item before them, where row 0
  // holds `Plot`. That gives `P` and `Plot`.
  set->items[4] = scriptItem(DisplayMode::kNoColumn, OutputMode::kFirstCharacter);
  set->items[5] = scriptItem(DisplayMode::kNoColumn, OutputMode::kWholeCell);
  // Output mode 7 writes no line.
  set->items[6] = scriptItem(DisplayMode::kNoColumn, 7, u"odd mode");  // writes nothing
  // Slot 7 is empty, so this item lies outside the active run and writes nothing.
  set->items[8] = scriptItem(DisplayMode::kNoColumn, OutputMode::kCommand, u"after the run");
  World world(std::move(set));
  const int row = world.add(u"a.dwg", u"C:\\p");
  world.list.setCell(row, 2, u"Plot");

  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  // No item opens a drawing or gives a command, so only the three item lines and the closing lines
  // appear.
  EXPECT_EQ(world.script(), u"\r\nP\r\nPlot\r\n" + kClosing);
}

// ---- Drawing paths ---------------------------------------------------------------------

TEST(DrawingPath, ABackslashJoinsFolderAndNameUnlessTheFolderEndsInOne) {
  EXPECT_EQ(drawingPath(u"C:\\plans", u"a.dwg"), u"C:\\plans\\a.dwg");
  EXPECT_EQ(drawingPath(u"C:\\plans\\", u"a.dwg"), u"C:\\plans\\a.dwg");
  EXPECT_EQ(drawingPath(u"C:\\", u"a.dwg"), u"C:\\a.dwg");
  // A folder of only a backslash, and an empty folder, still get a separator added. `\` gives
  // `\\a.dwg`.
  EXPECT_EQ(drawingPath(u"\\", u"a.dwg"), u"\\\\a.dwg");
  EXPECT_EQ(drawingPath(u"", u"a.dwg"), u"\\a.dwg");
}

TEST(DrawingPath, TheScriptUsesTheFolderRulesAndCellsOfUpTo259Characters) {
  World world;
  world.add(u"a.dwg", u"C:\\");
  world.add(u"b.dwg", u"\\");
  world.add(u"c.dwg", u"");
  // The folder cell is read up to 259 characters, so only the first 259 `f`s reach the path.
  const std::u16string longFolder(300, u'f');
  world.add(u"d.dwg", longFolder);
  const auto composed =
      composeWholeListScript(*world.set, world.list, planRun(*world.set, world.list, RowChoice::kAll), kEndDrawing);
  ASSERT_EQ(composed.outcome, ScriptOutcome::kWritten);
  EXPECT_EQ(runScriptText(composed),
            u"open \"C:\\a.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"\\\\b.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"\\c.dwg\"\r\n\r\n\r\nclose\r\n"
            u"open \"" +
                longFolder.substr(0, 259) + u"\\d.dwg\"\r\n\r\n\r\nclose\r\n" + kClosing);
  // Row 2 has an empty folder, so its path is a backslash followed by the name.
  EXPECT_EQ(drawingPathOfRow(*world.set, world.list, 2), u"\\c.dwg");
}

// ---- The per-row script -----------------------------------------------------------------

TEST(PerRowScript, WritesEveryLineOfTheRowWithoutLookAhead) {
  World world;
  world.add(u"a.dwg", u"C:\\p", u"Yes", u"Model");
  world.add(u"a.dwg", u"C:\\p", u"No", u"Layout1");
  world.list.selectRow(1);

  // Row 0 alone, with `false`. It writes its close even though row 1 has the same drawing, and row
  // 1's selection stays.
  EXPECT_EQ(writePerRowScript(world.files, world.messages, *world.set, world.list, 0, false,
                              kScript, kEndDrawing),
            ScriptOutcome::kWritten);
  EXPECT_EQ(world.files.files.at(kScript),
            bytesOf(u"open \"C:\\p\\a.dwg\"\r\nY\r\nModel\r\nclose\r\n" + kClosing));
  EXPECT_TRUE(world.list.isSelected(1));

  // With `true`, row 1's selection is used up once its script is written.
  EXPECT_EQ(writePerRowScript(world.files, world.messages, *world.set, world.list, 1, true, kScript,
                              kEndDrawing),
            ScriptOutcome::kWritten);
  EXPECT_EQ(world.script(), u"open \"C:\\p\\a.dwg\"\r\nN\r\nLayout1\r\nclose\r\n" + kClosing);
  EXPECT_EQ(world.list.rowState(1), 0) << "the row's selection is used up";
}

// ---- Refusals and failures -------------------------------------------------------------

TEST(RunScriptRefusals, AnEmptyListShowsMessage20AndLeavesTheFileEmpty) {
  World world;
  world.files.putText(kScript, u"old\r\n");
  // An empty list is refused with `#20`, and the old script is emptied.
  EXPECT_EQ(world.writeAll(), ScriptOutcome::kListEmpty);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#20"});
  EXPECT_EQ(world.files.files.at(kScript), "");
}

TEST(RunScriptRefusals, AFileThatCannotBeWrittenShowsMessage19AndKeepsTheSelection) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  world.list.selectRow(0);
  world.files.putText(kScript, u"old\r\n");
  // The script path cannot be written, so `#19` is shown and the old text stays.
  world.files.unwritable.insert(kScript);

  EXPECT_EQ(world.writeAll(RowChoice::kSelected), ScriptOutcome::kNotCreated);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#19"});
  EXPECT_EQ(world.script(), u"old\r\n");
  // The selection is only used up once a script is written.
  EXPECT_TRUE(world.list.isSelected(0));

  world.ui.boxes.clear();
  world.list.deleteAllRows();
  // With the list emptied and the file still unwritable, `#19` comes first. The file check
  // therefore runs before the empty-list check.
  EXPECT_EQ(world.writeAll(), ScriptOutcome::kNotCreated)
      << "as in the original, a file that cannot be created is reported before the empty list";
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#19"});
}

TEST(RunScriptRefusals, ASetWithoutFileNameOrFolderItemWritesNoScript) {
  for (const std::int32_t missing : {DisplayMode::kFileName, DisplayMode::kFolder}) {
    auto set = workedExampleSet();
    for (auto& entry : set->items) {
      // Turns every item of the missing kind into a value item, so the set lacks a file name or a
      // folder item.
      if (entry.display_mode == missing) entry.display_mode = DisplayMode::kValue;
    }
    World world(std::move(set));
    world.add(u"a.dwg", u"C:\\p");
    world.list.selectRow(0);

    EXPECT_EQ(world.writeAll(RowChoice::kSelected), ScriptOutcome::kNoPathItems);
    EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#57"});
    // The refusal `#57` still empties the file and keeps the selection. The per-row writer below
    // refuses the same way.
    EXPECT_EQ(world.files.files.at(kScript), "");
    EXPECT_TRUE(world.list.isSelected(0));
    EXPECT_EQ(writePerRowScript(world.files, world.messages, *world.set, world.list, 0, true,
                                kScript, kEndDrawing),
              ScriptOutcome::kNoPathItems);
    EXPECT_TRUE(world.list.isSelected(0));
  }
}

TEST(RunScriptRefusals, AFileNameItemAfterTheEndOfTheActiveRunDoesNotCount) {
  auto set = workedExampleSet();
  set->items[0].display_mode = DisplayMode::kValue;
  // Slot 5 is empty, so an item at 6 is outside the active run, and the set has no file name item
  // in that run.
  set->items[6] = scriptItem(DisplayMode::kFileName, OutputMode::kNothing);  // after the gap at 5
  World world(std::move(set));
  world.add(u"a.dwg", u"C:\\p");
  EXPECT_EQ(world.writeAll(), ScriptOutcome::kNoPathItems);
}

TEST(RunScriptRefusals, ALineOver509CharactersRefusesTheWholeScript) {
  World world;
  // "open" + blank + quote + path + quote: a path of 502 characters makes 509.
  const std::u16string folder(259, u'f');
  world.add(std::u16string(502 - 260, u'n'), folder);
  ASSERT_EQ(world.writeAll(), ScriptOutcome::kWritten);
  // The first line ends exactly at 509 characters, which is still accepted.
  EXPECT_EQ(world.script().find(u"\r\n"), 509u);

  // One more name character makes a 510-character line for row 1.
  world.add(std::u16string(503 - 260, u'n'), folder);
  world.list.selectRow(0);
  // Only row 0 is selected, so the long row is not in the run and the write succeeds.
  EXPECT_EQ(world.writeAll(RowChoice::kSelectedOrAll), ScriptOutcome::kWritten);
  world.list.selectRow(1);
  // One line over the limit refuses the whole script: `#58` is shown, the file stays empty and row
  // 1 stays selected.
  EXPECT_EQ(world.writeAll(RowChoice::kSelectedOrAll), ScriptOutcome::kLineTooLong);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#58"});
  EXPECT_EQ(world.files.files.at(kScript), "") << "nothing of the script is written";
  EXPECT_TRUE(world.list.isSelected(1));

  EXPECT_EQ(writePerRowScript(world.files, world.messages, *world.set, world.list, 1, true, kScript,
                              kEndDrawing),
            ScriptOutcome::kLineTooLong);
  EXPECT_TRUE(world.list.isSelected(1));
}

// ---- Save script file --------------------------------------------------------------------

TEST(SaveScriptFile, TheChosenNameGetsTheExtensionScr) {
  // Adds `.scr`, or replaces the last extension of the final path part with it.
  EXPECT_EQ(withScrExtension(u"C:\\out"), u"C:\\out.scr");
  EXPECT_EQ(withScrExtension(u"C:\\out.txt"), u"C:\\out.scr");
  EXPECT_EQ(withScrExtension(u"C:\\out.scr"), u"C:\\out.scr");
  // Only the last extension is replaced: `out.tar.gz` becomes `out.tar.scr`.
  EXPECT_EQ(withScrExtension(u"C:\\out.tar.gz"), u"C:\\out.tar.scr");
  // A dot in a folder name is not an extension, whichever slash separates the parts.
  EXPECT_EQ(withScrExtension(u"C:\\my.dir\\out"), u"C:\\my.dir\\out.scr");
  EXPECT_EQ(withScrExtension(u"C:/my.dir/out"), u"C:/my.dir/out.scr");
  // A trailing dot counts as an empty extension, so no second dot is added.
  EXPECT_EQ(withScrExtension(u"out."), u"out.scr");
}

TEST(SaveScriptFile, AsksForANameWritesTheScriptThereAndShowsMessage15) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  world.files.putText(u"C:\\out\\plot.scr", u"old\r\n");
  // The scripted UI answers the dialog with this path. Its `.txt` extension is replaced by `.scr`
  // before writing.
  world.ui.chosenPaths.push_back(u"C:\\out\\plot.txt");

  EXPECT_EQ(saveScriptFile(world.files, world.messages, *world.set, world.list, RowChoice::kAll,
                           u"C:\\dv", kEndDrawing),
            SaveScriptResult::kSaved);
  ASSERT_EQ(world.ui.fileDialogs.size(), 1u);
  const UiPort::FileDialog& dialog = world.ui.fileDialogs[0];
  EXPECT_EQ(dialog.title, u"Save as");
  ASSERT_EQ(dialog.filters.size(), 2u);
  EXPECT_EQ(dialog.filters[0],
            (std::pair<std::u16string, std::u16string>{u"ScrFile(*.scr)", u"*.scr"}));
  EXPECT_EQ(dialog.filters[1],
            (std::pair<std::u16string, std::u16string>{u"AllFile(*.*)", u"*.*"}));
  EXPECT_EQ(dialog.filterIndex, 1);
  // The dialog starts in the given folder with the `*.scr` pattern.
  EXPECT_EQ(dialog.initialPath, u"C:\\dv\\*.scr");
  EXPECT_EQ(world.files.text(u"C:\\out\\plot.scr"),
            u"open \"C:\\p\\a.dwg\"\r\n\r\n\r\nclose\r\n" + kClosing)
      << "an existing file is replaced without a question";
  // Nothing is written under the name as typed.
  EXPECT_EQ(world.files.files.count(u"C:\\out\\plot.txt"), 0u);
  // `#15` confirms the save.
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#15"});
}

TEST(SaveScriptFile, CancelShowsNothingAndAFailureIsNotReportedAsSaved) {
  World world;
  world.add(u"a.dwg", u"C:\\p");
  // No path is queued in the scripted UI, so the dialog is cancelled: nothing is shown and no file
  // is created.
  EXPECT_EQ(saveScriptFile(world.files, world.messages, *world.set, world.list, RowChoice::kAll,
                           u"C:\\dv", kEndDrawing),
            SaveScriptResult::kCancelled);
  EXPECT_TRUE(world.ui.boxes.empty());
  EXPECT_TRUE(world.files.files.empty());

  world.ui.chosenPaths.push_back(u"C:\\out\\plot");
  world.files.unwritable.insert(u"C:\\out\\plot.scr");
  EXPECT_EQ(saveScriptFile(world.files, world.messages, *world.set, world.list, RowChoice::kAll,
                           u"C:\\dv", kEndDrawing),
            SaveScriptResult::kFailed);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#19"});

  world.ui.boxes.clear();
  world.ui.chosenPaths.push_back(u"C:\\out\\selected");
  EXPECT_EQ(saveScriptFile(world.files, world.messages, *world.set, world.list,
                           RowChoice::kSelected, u"C:\\dv", kEndDrawing),
            SaveScriptResult::kFailed);
  EXPECT_EQ(world.shown(), std::vector<std::u16string>{u"#21"});
  // The refused save still leaves an empty file under the chosen name.
  EXPECT_EQ(world.files.files.at(u"C:\\out\\selected.scr"), "");
}

}  // namespace
}  // namespace dovevar
