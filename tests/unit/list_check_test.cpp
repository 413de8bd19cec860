// The check of a list: what would fail, in its row and column.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fakes/fake_file_system.h"
#include "printers/printer_table.h"
#include "run/list_check.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

struct Row {
  const char16_t* name;
  const char16_t* printer;
  const char16_t* paper;
  const char16_t* style;
};

struct CheckBench {
  std::unique_ptr<ScriptSet> set = plottingSet();
  DrawingList list;
  FakeFileSystem files;
  PrinterTable printers;

  CheckBench() {
    list.rebuildColumns(*set);
    files.putText(u"C:\\p\\a.dwg", u"");
    files.putText(u"C:\\p\\b.dwg", u"");
    files.putText(u"C:\\ctb\\mono.ctb", u"");
    printers.count = 3;
    printers.records[0].name = u"Plotter";
    printers.records[0].papers[0] = u"A1";
    printers.records[0].papers[1] = u"A3";
    printers.records[1].name = u"Banned";
    printers.records[1].papers[0] = std::u16string(kPaperProhibition);
    printers.records[2].name = u"Mute";
    printers.records[2].papers[0] = std::u16string(kPaperCannotSearch);
    printers.ready = true;
  }
  void add(const Row& row) {
    const int at = list.addDrawingRow(*set, row.name, u"C:\\p", u"", 0, list.rowCount());
    list.setCell(at, 5, row.printer);
    list.setCell(at, 6, row.paper);
    list.setCell(at, 7, row.style);
  }
  std::vector<CheckProblem> check(RowChoice choice = RowChoice::kSelectedOrAll) {
    return checkRows(*set, list, planRun(*set, list, choice), {printers, files, u"C:\\ctb"});
  }
};

TEST(ListCheck, FindsEachKindOfProblemInItsRowAndColumn) {
  CheckBench bench;
  const std::vector<Row> rows = {
      {u"a.dwg", u"Plotter", u"A3", u"mono.ctb"},  // 1: nothing wrong
      {u"gone.dwg", u"", u"", u""},                // 2: no drawing; empty cells keep the drawing's own
      {u"b.dwg", u"Nowhere", u"A3", u""},          // 3: printer not installed (no paper check then)
      {u"b.dwg", u"Banned", u"A3", u""},           // 4: prohibited
      {u"b.dwg", u"Plotter", u"Letter", u""},      // 5: paper the printer lacks
      {u"b.dwg", u"plotter", u"A3", u"color.ctb"},  // 6: a printer name differing in case; style missing
      {u"b.dwg", u"Mute", u"Anything", u""},       // 7: papers unknown: not a problem
      {u"", u"", u"", u""},                        // 8: no file name at all
      {u"a.dwg", u"", u"", u"mono.ctb\r"},        // 9: a control character the script leaves out
  };
  for (const Row& row : rows) bench.add(row);
  const std::vector<CheckProblem> expected = {
      {1, 0, ProblemKind::kDrawingMissing, u"C:\\p\\gone.dwg", u""},
      {2, 5, ProblemKind::kPrinterMissing, u"Nowhere", u""},
      {3, 5, ProblemKind::kPrinterProhibited, u"Banned", u""},
      {4, 6, ProblemKind::kPaperMissing, u"Letter", u"Plotter"},
      {5, 5, ProblemKind::kPrinterMissing, u"plotter", u""},
      {5, 7, ProblemKind::kPlotStyleMissing, u"color.ctb", u""},
      {7, 0, ProblemKind::kDrawingMissing, u"C:\\p\\", u""},
      {8, 7, ProblemKind::kControlCharacters, u"mono.ctb", u""},
  };
  EXPECT_EQ(bench.check(), expected);
  EXPECT_EQ(rowsWithProblems(expected), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
  EXPECT_EQ(problemText(expected[3], kEnglish), u"Paper Letter is not offered by Plotter");
  EXPECT_EQ(problemText(expected[3], kJapanese), u"用紙 Letter は Plotter にありません");
}

// A CAD application writes into a folder and does not make one; a second row writing the
// same file (letter case aside) would overwrite the first's.
TEST(ListCheck, AnOutputFileNeedsItsFolderAndARowOfItsOwn) {
  CheckBench bench;
  bench.set->items[9] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  bench.set->items[9].output_file = 1;
  bench.list.rebuildColumns(*bench.set);
  bench.files.addFolder(u"C:\\out");
  for (const char16_t* output : {u"C:\\out\\a.pdf", u"c:\\OUT\\A.PDF", u"C:\\gone\\a.pdf", u"", u"C:\\gone\\b.pdf"}) {
    bench.add({u"a.dwg", u"", u"", u""});
    bench.list.setCell(bench.list.rowCount() - 1, 8, output);
  }
  const std::vector<CheckProblem> expected = {
      {1, 8, ProblemKind::kOutputTwice, u"c:\\OUT\\A.PDF", u"", 0},
      {2, 8, ProblemKind::kOutputFolderMissing, u"C:\\gone", u""},
      {4, 8, ProblemKind::kOutputFolderMissing, u"C:\\gone", u""},
  };
  EXPECT_EQ(bench.check(), expected);
  EXPECT_EQ(problemText(expected[0], kEnglish), u"Same output file as row 1, which it would overwrite: c:\\OUT\\A.PDF");
}

TEST(ListCheck, TakesTheSelectedRowsAndOnlyColumnsThatEditAsPrinterPaperOrStyle) {
  CheckBench bench;
  bench.add({u"gone1.dwg", u"", u"", u""});
  bench.add({u"gone2.dwg", u"", u"", u""});
  bench.list.selectRow(1);
  ASSERT_EQ(bench.check().size(), 1u);
  EXPECT_EQ(bench.check()[0].row, 1);
  EXPECT_EQ(bench.check(RowChoice::kAll).size(), 2u);

  // A set whose column 5 is a plain text column: its text is no printer.
  bench.set->items[5].edit_mode = EditMode::kText;
  bench.set->items[7].edit_mode = EditMode::kText;
  bench.list.selectNone();
  bench.add({u"a.dwg", u"Nowhere", u"Letter", u"none.ctb"});
  EXPECT_EQ(bench.check(RowChoice::kAll).size(), 2u) << "only the two missing drawings";

  // Without a folder column no run can start: the check says so once.
  bench.set->items[1].in_use = 0;
  const std::vector<CheckProblem> problems = bench.check();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, ProblemKind::kNoPathColumns);
  EXPECT_TRUE(rowsWithProblems(problems).empty());
}

// An item switched off keeps its column while its display mode stays: the columns after it
// belong to the items after it, and the check reads them by their own items.
TEST(ListCheck, AColumnBelongsToItsOwnItemPastAnItemSwitchedOff) {
  CheckBench bench;
  for (int i = 8; i > 5; --i) bench.set->items[i] = bench.set->items[i - 1];
  bench.set->items[5] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  bench.set->items[5].in_use = 0;
  bench.set->items[5].edit_mode = EditMode::kPlotStyle;
  bench.set->items[5].title = u"Spare";
  bench.set->items[6].title = u"Printer";
  bench.list.rebuildColumns(*bench.set);
  ASSERT_EQ(bench.list.columns()[kPrinterColumn].item, 6);

  bench.add({u"a.dwg", u"Nowhere", u"A3", u"mono.ctb"});
  const std::vector<CheckProblem> expected = {{0, 5, ProblemKind::kPrinterMissing, u"Nowhere", u""}};
  EXPECT_EQ(bench.check(), expected) << "the spare item's plot-style mode is not column 5's";
  EXPECT_EQ(problemColumnTitle(bench.list, expected[0]), u"Printer");
  EXPECT_EQ(problemColumnTitle(bench.list, {-1, -1, ProblemKind::kNoPathColumns, {}, {}}), u"");
}

}  // namespace
}  // namespace dovevar
