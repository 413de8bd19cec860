/*
 * Checks the List file format and the commands built on it. writeListFile and listFileBytes turn a
 * DrawingList into a sprct_set line, a max_cont line and one row,column=text line per non-empty
 * cell. readListFile reads such a file back, either the script set alone or the rows as well. The
 * ListFiles fixture keeps files in a FakeFileSystem and records message boxes through
 * ScriptedMessages. ListCommands adds a ListFileCommand whose save and load pass through file
 * dialogs, yes/no answers and an internet-zone check, calling a rebuild callback before the rows
 * are placed. Further tests cover image indexes, the path check and autosave timing.
 */
#include "list/list_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_file_system.h"
#include "list/autosave_timing.h"
#include "fakes/scripted_messages.h"
#include "fakes/scripted_ui.h"
#include "store/internet_mark.h"
#include "store/settings_text.h"
#include "store/text_codec.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

// A set whose first `columns` items are value columns titled A, B, C...
ScriptSet setWithColumns(int columns) {
  ScriptSet set;
  for (int i = 0; i < columns; ++i) {
    set.items[i].in_use = 1;
    set.items[i].display_mode = DisplayMode::kValue;
    set.items[i].title = std::u16string(1, static_cast<char16_t>(u'A' + i));
  }
  return set;
}

class ListFiles : public ::testing::Test, protected ScriptedMessages {
 protected:
  const std::u16string path = u"C:\\work\\listview.ini";
  FakeFileSystem files;
  DrawingList list;

  void SetUp() override { list.rebuildColumns(setWithColumns(4)); }

  void addRow(std::initializer_list<const char16_t*> cells) {
    const int row = list.insertRow(list.rowCount(), u"", 0, list.rowCount());
    int column = 0;
    // Cells fill from column 0 to the right, and any column not given keeps what insertRow left
    // there.
    for (const char16_t* cell : cells) list.setCell(row, column++, cell);
  }

  std::vector<std::vector<std::u16string>> rows(const DrawingList& from) const {
    std::vector<std::vector<std::u16string>> out;
    for (int row = 0; row < from.rowCount(); ++row) {
      out.emplace_back();
      for (int column = 0; column < from.columnCount(); ++column) out.back().emplace_back(from.cell(row, column));
    }
    return out;
  }

  // Reads into a fresh list with the same four columns, and the read must return 0.
  DrawingList readBack(int32_t& set) {
    DrawingList read;
    read.rebuildColumns(setWithColumns(4));
    EXPECT_EQ(readListFile(files, messages, path, ListPass::kRows, set, read), 0);
    return read;
  }
};

TEST_F(ListFiles, AListIsWrittenRowByRowWithOnlyItsNonEmptyCells) {
  addRow({u"a.dwg", u"C:\\x", u"", u"12"});
  ASSERT_TRUE(writeListFile(files, messages, path, list, 7));
  // Rows take four digits and columns two; the empty column 2 gets no line, and max_cont holds the
  // row count.
  EXPECT_EQ(files.text(path),
            u"sprct_set=7\r\nmax_cont=1\r\n0000,00=a.dwg\r\n0000,01=C:\\x\r\n0000,03=12\r\n");
}

TEST_F(ListFiles, EveryRowComesBackWithAllItsCellsInItsPlace) {
  addRow({u"a.dwg", u"C:\\x", u"", u"12"});
  addRow({u"", u"only later cells", u"", u"3"});  // column 0 empty
  addRow({u"", u"", u"", u""});                   // nothing at all
  addRow({u"b.DXF", u"", u"z", u""});
  ASSERT_TRUE(writeListFile(files, messages, path, list, 2));
  int32_t set = 0;
  const DrawingList read = readBack(set);
  EXPECT_EQ(set, 2);
  // All four rows come back cell by cell, including the empty row and the row whose column 0 is
  // empty.
  EXPECT_EQ(rows(read), rows(list));
  // a.dwg gives image 1 and b.DXF gives image 0.
  EXPECT_EQ(read.imageIndex(0), 1);
  EXPECT_EQ(read.imageIndex(3), 0);
}

TEST_F(ListFiles, FilesWrittenBeforeStillReadAsTheyAlwaysDid) {
  // Without its column 0 line, row 1's cells land on whatever row stands at 1: none yet.
  files.putText(path, u"sprct_set=0\r\nmax_cont=3\r\n0000,00=a.dwg\r\n0001,01=lost\r\n"
                      u"0002,00=c.dwg\r\n0002,03=kept\r\n0001,01=short\r\n1234567\r\n");
  int32_t set = 0;
  const DrawingList read = readBack(set);
  // Only the two column-0 lines make rows: max_cont=3 adds none, and the line without an equals
  // sign is passed over.
  ASSERT_EQ(read.rowCount(), 2);
  EXPECT_EQ(read.cell(0, 0), u"a.dwg");
  EXPECT_EQ(read.cell(1, 0), u"c.dwg");
  // Row 2 of the file was inserted at position 2 while one row stood: it became row 1,
  // so its column 3 line (row 2) finds no row; a later row-1 line fills row 1.
  EXPECT_EQ(read.cell(1, 3), u"");
  // The first 0001,01 line came while no row 1 stood and was dropped; the later one fills the row
  // that now stands at 1.
  EXPECT_EQ(read.cell(1, 1), u"short");
}

TEST_F(ListFiles, LongCellsAreWrittenAsTheWriterReadsThemAndReadBackWhole) {
  const std::u16string long500(500, u'p');
  const std::u16string long600(600, u'q');
  addRow({long500.c_str(), long600.c_str()});
  ASSERT_TRUE(writeListFile(files, messages, path, list, 0));
  int32_t set = 0;
  const DrawingList read = readBack(set);
  ASSERT_EQ(read.rowCount(), 1);
  EXPECT_EQ(read.cell(0, 0), long500);
  // The 600-unit cell comes back cut to kListFileCellCapacity - 1 units, while the 500-unit cell
  // comes back whole.
  EXPECT_EQ(read.cell(0, 1), long600.substr(0, kListFileCellCapacity - 1));
}

// Up to row 9,999 every line is as it always was; from 10,000 on the row number takes
// the digits it needs, and every row reads back.
TEST_F(ListFiles, RowsFromTenThousandOnGetWiderNumbersAndAllComeBack) {
  constexpr int kRows = 10001;
  for (int row = 0; row < kRows; ++row) {
    list.insertRow(row, u"r" + std::u16string(decimalText(row)) + u".dwg", 1, row);
    list.setCell(row, 3, decimalText(row));
  }
  ASSERT_TRUE(writeListFile(files, messages, path, list, 0));
  const std::u16string text = files.text(path);
  // max_cont holds the full count, 10001, even past four digits.
  EXPECT_TRUE(text.starts_with(u"sprct_set=0\r\nmax_cont=10001\r\n0000,00=r0.dwg\r\n0000,03=0\r\n"));
  // Row 9999 keeps four digits and row 10000 takes five, with no padding beyond that.
  EXPECT_TRUE(text.ends_with(u"\r\n9999,00=r9999.dwg\r\n9999,03=9999\r\n"
                             u"10000,00=r10000.dwg\r\n10000,03=10000\r\n"));

  int32_t set = 0;
  const DrawingList read = readBack(set);
  EXPECT_EQ(rows(read), rows(list));
}

// The writer reserves room for the rows at the size of the first, but never gigabytes: a
// first row of fifty long cells over 40,000 rows asked for 2.35 GB of a 1.3 MB file.
TEST_F(ListFiles, ALongFirstRowReservesNoMoreThanTheCap) {
  list.rebuildColumns(setWithColumns(50));
  for (int row = 0; row < 40000; ++row) list.insertRow(row, u"r.dwg", 0, row);
  for (int column = 1; column < 50; ++column) list.setCell(0, column, std::u16string(511, u'x'));
  // 49 cells of 511 units over 40,000 rows would reserve far more, so the cap is what holds this
  // down.
  EXPECT_LE(listFileBytes(list, 0).capacity(), kMostReserved);
}

// A damaged file, or one made to do harm: a lone CR stays out of the cell, a lone LF ends
// a line, and lines of another shape are passed over.
TEST_F(ListFiles, ControlCharactersAndLinesOfAnotherShapeNeverBecomeCells) {
  files.putText(path, u"sprct_set=0\r\n0000,00=a.dwg\r\n0000,01=C:\\p\rquit\x01\r\n"
                      u"0001,00=b.dwg\nrm.dwg\r\n0001,02=\tkept\r\n"
                      u"x001,00=no\r\n00001=no\r\n123,00=no\r\n0002;00=no\r\n");
  int32_t set = 0;
  const DrawingList read = readBack(set);
  // A row number that is not all digits, a missing comma, a three-digit row and a semicolon all
  // fail the line's shape, so only rows 0 and 1 exist.
  ASSERT_EQ(read.rowCount(), 2);
  // Both the lone CR and the 0x01 character are left out, joining the text on either side.
  EXPECT_EQ(read.cell(0, 1), u"C:\\pquit");
  // The LF ends b.dwg's line, and the following rm.dwg has no key, so it becomes nothing.
  EXPECT_EQ(read.cell(1, 0), u"b.dwg");
  // A tab at the start of a cell is kept.
  EXPECT_EQ(read.cell(1, 2), u"\tkept");
}

TEST_F(ListFiles, TheScriptSetLineCountsWhereverItStandsAndOnlyWhenInRange) {
  files.putText(path, u"0000,00=a.dwg\r\nsprct_set=4\r\n");
  DrawingList ignored;
  int32_t set = 2;
  // With kScriptSetOnly, the set line counts even after a row line, and no rows are placed.
  EXPECT_EQ(readListFile(files, messages, path, ListPass::kScriptSetOnly, set, ignored), 0);
  EXPECT_EQ(set, 4);
  EXPECT_EQ(ignored.rowCount(), 0);
  // Each of these values is refused without a message, and set keeps the 4 read before.
  for (const char16_t* text : {u"sprct_set=20\r\n", u"sprct_set=-1\r\n", u"sprct_set=99999999999\r\n"}) {
    files.putText(path, text);
    EXPECT_EQ(readListFile(files, messages, path, ListPass::kScriptSetOnly, set, ignored), 0);
    EXPECT_EQ(set, 4);
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ListFiles, AMissingFileIsAnEmptyListAndAFileWithoutMarkIsReported) {
  int32_t set = 3;
  // A missing file reads as an empty list with result 0, and a file is then made at the path.
  EXPECT_EQ(readListFile(files, messages, path, ListPass::kRows, set, list), 0);
  EXPECT_EQ(files.files.count(path), 1u);
  EXPECT_TRUE(ui.boxes.empty());

  addRow({u"kept.dwg"});
  files.putText(path, u"sprct_set=9\r\n0000,00=new.dwg\r\n", false);
  // This file lacks the mark, so the read returns 1, shows one ErrorFileRead box and leaves both
  // set and the existing row untouched.
  EXPECT_EQ(readListFile(files, messages, path, ListPass::kRows, set, list), 1);
  EXPECT_EQ(set, 3);
  EXPECT_EQ(list.rowCount(), 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, u"ErrorFileRead");
}

TEST(CellPlacement, TheImageIndexFollowsTheDrawingKindOfTheFirstCell) {
  // Letter case does not matter for .dwg.
  EXPECT_EQ(imageIndexOfDrawingName(u"plan.dwg"), 1);
  EXPECT_EQ(imageIndexOfDrawingName(u"PLAN.DWG"), 1);
  EXPECT_EQ(imageIndexOfDrawingName(u"Plan.Dwg"), 1);
  EXPECT_EQ(imageIndexOfDrawingName(u"plan.dXf"), -1);
  EXPECT_EQ(imageIndexOfDrawingName(u"dxf"), 0);
  EXPECT_EQ(imageIndexOfDrawingName(u"xf"), -1);

  DrawingList list;
  list.rebuildColumns(setWithColumns(2));
  CellPlacement placement;
  placement.place(list, 0, 0, u"a.dxf");
  placement.place(list, 1, 0, u"b.dwg");
  placement.place(list, 2, 0, u"notes.txt");  // keeps the last index given
  placement.place(list, 2, 1, u"second");
  // Row 7 does not exist, so the cell is dropped and no row is added.
  placement.place(list, 7, 1, u"no such row");
  EXPECT_EQ(list.imageIndex(0), 0);
  EXPECT_EQ(list.imageIndex(1), 1);
  // notes.txt gives no index, so row 2 keeps the 1 it took from b.dwg in the call before.
  EXPECT_EQ(list.imageIndex(2), 1);
  EXPECT_EQ(list.cell(2, 1), u"second");
  EXPECT_EQ(list.rowCount(), 3);
}

TEST(ListFilePaths, OnlyLowerCaseLstPathsWithAFolderPassTheCheck) {
  EXPECT_TRUE(isListFilePath(u"C:\\lists\\a.lst"));
  EXPECT_TRUE(isListFilePath(u"C:\\a.lst"));
  EXPECT_FALSE(isListFilePath(u"C:\\lists\\a.LST"));
  EXPECT_FALSE(isListFilePath(u"C:\\lists\\a"));
  EXPECT_FALSE(isListFilePath(u"a.lst"));
  EXPECT_FALSE(isListFilePath(u"\\a.lst"));
  // The 260-unit path fails where the 259-unit one passes.
  EXPECT_FALSE(isListFilePath(u"C:\\" + std::u16string(253, u'x') + u".lst"));
  EXPECT_TRUE(isListFilePath(u"C:\\" + std::u16string(252, u'x') + u".lst"));
}

class ListCommands : public ListFiles {
 protected:
  std::u16string folder = u"C:\\work";
  int32_t scriptSet = 2;
  std::u16string remembered;
  // The command holds the fixture's members, so folder, scriptSet and remembered must be declared
  // above it to exist when it is built.
  ListFileCommand command{files, messages, ui, folder, list, scriptSet, remembered};
  int rebuilds = 0;
  int32_t setAtRebuild = -1;

  bool load() {
    // Records the script set at the moment of the rebuild, which shows whether the file's set was
    // applied first.
    return loadListCommand(command, [&] {
      ++rebuilds;
      setAtRebuild = scriptSet;
    });
  }
};

// A name without an extension gets ".lst"; an existing file is replaced only on Yes.
TEST_F(ListCommands, SavingAsksForALstNameAndRefusesAnyOther) {
  texts.messages[kMsgListPathNotLst][kEnglish] = {u"Use .lst", u"List file"};
  texts.messages[kMsgAskReplaceExportFile][kEnglish] = {u"Replace?", u"List file"};
  addRow({u"a.dwg"});
  // One chosen path for each save: LST in upper case is refused, the bare name gets .lst, and the
  // last two hit the existing file for the replace question.
  ui.chosenPaths = {u"C:\\lists\\A.LST", u"C:\\lists\\a", u"C:\\lists\\a.lst", u"C:\\lists\\a.lst"};
  saveListCommand(command);
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(files.files.count(u"C:\\lists\\A.LST"), 0u);
  saveListCommand(command);
  EXPECT_EQ(files.text(u"C:\\lists\\a.lst"), u"sprct_set=2\r\nmax_cont=1\r\n0000,00=a.dwg\r\n");
  EXPECT_EQ(withListExtension(u"C:\\my.lists\\a"), u"C:\\my.lists\\a.lst");
  addRow({u"b.dwg"});
  // No to the first replace keeps the one-row file; Yes to the second writes both rows.
  ui.answers = {UiPort::kNo, UiPort::kYes};
  saveListCommand(command);
  EXPECT_EQ(ui.boxes.back().text, u"Replace?");
  EXPECT_EQ(files.text(u"C:\\lists\\a.lst"), u"sprct_set=2\r\nmax_cont=1\r\n0000,00=a.dwg\r\n");
  saveListCommand(command);
  EXPECT_EQ(ui.boxes.size(), 3u);
  EXPECT_TRUE(files.text(u"C:\\lists\\a.lst").starts_with(u"sprct_set=2\r\nmax_cont=2\r\n"));
  ASSERT_EQ(ui.fileDialogs.size(), 4u);
  // The save dialog opens in the working folder with a *.lst pattern.
  EXPECT_EQ(ui.fileDialogs[0].initialPath, u"C:\\work\\*.lst");
  EXPECT_EQ(ui.fileDialogs[0].filters[0].second, u"*.lst");
}

TEST_F(ListCommands, LoadingSetsTheFilesScriptSetBeforeItPlacesTheRows) {
  files.putText(u"C:\\lists\\b.lst", u"0000,00=b.dwg\r\n0000,02=x\r\nsprct_set=4\r\n");
  ui.chosenPaths = {u"C:\\lists\\b.lst"};
  EXPECT_TRUE(load());
  EXPECT_EQ(rebuilds, 1);
  // The set from the file's last line is already in place when the rebuild runs, though it follows
  // the row lines.
  EXPECT_EQ(setAtRebuild, 4);
  EXPECT_EQ(remembered, u"C:\\lists\\b.lst");
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.cell(0, 2), u"x");
}

TEST_F(ListCommands, ACancelledOrRefusedLoadEndsAtOnceWithTheListUntouched) {
  // No chosen path stands for a cancelled dialog.
  EXPECT_FALSE(load());  // cancelled
  ui.chosenPaths = {u"C:\\lists\\b.txt", u"C:\\lists\\typo"};
  EXPECT_FALSE(load());
  EXPECT_EQ(ui.boxes.size(), 1u);  // message 55 once, not twice
  EXPECT_FALSE(load());
  // .lst is added to typo, and the missing file is reported.
  EXPECT_EQ(ui.boxes.back().text, u"The list file does not exist: C:\\lists\\typo.lst");
  EXPECT_FALSE(files.exists(u"C:\\lists\\typo.lst")) << "a mistyped name is never made into a file";
  EXPECT_EQ(rebuilds, 0);
  // No load went ahead, so no rebuild ran and the script set is still 2.
  EXPECT_EQ(scriptSet, 2);
}

// A List file named on the command line never replaces rows, nor is made when missing.
TEST_F(ListCommands, AListFileFromTheCommandLineLoadsOnlyIntoAnEmptyList) {
  const auto loadNamed = [this](const std::u16string& path) {
    return loadListFileNamed(command, path, [this] { ++rebuilds; });
  };
  files.putText(u"C:\\lists\\b.lst", u"sprct_set=4\r\n0000,00=b.dwg\r\n");
  EXPECT_FALSE(loadNamed(u"C:\\lists\\typo.lst"));
  EXPECT_FALSE(files.exists(u"C:\\lists\\typo.lst"));
  addRow({u"a.dwg"});
  // A list that has rows refuses the file and keeps the rows it has.
  EXPECT_FALSE(loadNamed(u"C:\\lists\\b.lst"));
  EXPECT_EQ(ui.boxes.back().text,
            u"The list is not empty, so the List file was not loaded: C:\\lists\\b.lst\n"
            u"Save the list or delete all rows, then open it again.");
  EXPECT_EQ(list.cell(0, 0), u"a.dwg");
  list.deleteAllRows();
  EXPECT_TRUE(loadNamed(u"C:\\lists\\b.lst"));
  EXPECT_EQ(list.cell(0, 0), u"b.dwg");
  EXPECT_EQ(scriptSet, 4);
  EXPECT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(rebuilds, 1);
}

// A List file that Windows marks as from the internet loads only after "Load anyway";
// the mark's zone is read from its stream, in ANSI or UTF-16.
TEST_F(ListCommands, AListFileFromTheInternetLoadsOnlyWhenTheUserSaysSo) {
  const struct {
    std::string mark;
    int zone;
  } marks[] = {
      {"[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://example.com/a.lst\r\n", 3},
      {"\xFF\xFE" + toUtf16LeBytes(u"[ZoneTransfer]\r\nzoneid=4\r\n"), 4},
      {"[ZoneTransfer]\r\nZoneId=2\r\n", 2},
      {"[ZoneTransfer]\r\n", 0},
  };
  for (const auto& m : marks) {
    // The fake keeps the Zone.Identifier stream as a file named with the stream after a colon.
    files.files[u"C:\\x.lst:Zone.Identifier"] = m.mark;
    // Key case does not matter, a UTF-16 stream after its byte-order mark reads the same, and
    // without a ZoneId line the zone is 0.
    EXPECT_EQ(internetZoneOf(files, u"C:\\x.lst"), m.zone);
  }
  // A file with no stream is zone 0.
  EXPECT_EQ(internetZoneOf(files, u"C:\\unmarked.lst"), 0);

  files.putText(u"C:\\lists\\b.lst", u"sprct_set=4\r\n0000,00=b.dwg\r\n");
  files.files[u"C:\\lists\\b.lst:Zone.Identifier"] = "[ZoneTransfer]\r\nZoneId=3\r\n";
  ui.chosenPaths = {u"C:\\lists\\b.lst", u"C:\\lists\\b.lst"};
  // The first load is answered No and places nothing; the second is answered Yes and loads.
  ui.answers = {UiPort::kNo, UiPort::kYes};
  EXPECT_FALSE(load());
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_TRUE(ui.boxes.back().text.starts_with(u"This file came from the internet (Windows has marked it so): "
                                               u"C:\\lists\\b.lst\nIts cells become commands"));
  EXPECT_TRUE(load());
  EXPECT_EQ(list.cell(0, 0), u"b.dwg");
}

// The list is written a while after its last change, and only when it changed: the
// selection is no change, and a burst of changes waits for its end.
TEST(ListAutosave, WritesTwoSecondsAfterTheLastChangeOfRowsOrCells) {
  DrawingList list;
  list.rebuildColumns(setWithColumns(2));
  AutosaveTiming timing;
  // Marks the current revision as written, as after the read at start-up.
  timing.written(list.revision());
  EXPECT_FALSE(timing.due(list.revision(), 10000)) << "as read at start-up";

  list.insertRow(0, u"a.dwg", 1, 0);
  list.selectRow(0);
  // due starts its clock when it first sees a new revision, here at 20,000.
  EXPECT_FALSE(timing.due(list.revision(), 20000));
  list.setCell(0, 1, u"C:\\p");
  EXPECT_FALSE(timing.due(list.revision(), 21500));
  // The cell change is first seen at 21,500, which restarts the clock, so 23,500 is exactly two
  // seconds after it.
  EXPECT_FALSE(timing.due(list.revision(), 23400)) << "1.9 s after the last change";
  EXPECT_TRUE(timing.due(list.revision(), 23500));
  timing.written(list.revision());
  // Once the current revision is written, nothing is due however late it gets.
  EXPECT_FALSE(timing.due(list.revision(), 30000));

  const std::uint64_t before = list.revision();
  list.selectAll();
  list.normaliseSelection();
  EXPECT_EQ(list.revision(), before) << "the selection is not stored";
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { list.sortByColumn(0); }, [&] { list.deleteSelectedRows(); }, [&] { list.deleteAllRows(); }}) {
    const std::uint64_t was = list.revision();
    change();
    EXPECT_GT(list.revision(), was);
  }
  // The revision has moved past the one last written, so unwritten reports true.
  EXPECT_TRUE(timing.unwritten(list.revision()));
}

}  // namespace
}  // namespace dovevar
