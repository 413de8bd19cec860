/*
 * Exercises the drawing-rule steps over rows of a drawing list backed by a fake disk. Rows builds
 * a script set and a six-row list over framed DXF drawings, one with layouts, a DWG, a damaged
 * file and a missing one. readSelected selects rows, plans a run over the selection and reads each
 * planned row's drawing. The tests then apply paper and orientation rules, split a drawing with
 * layouts into one row per layout, or fill DXF copy names and make their folders. Each test checks
 * the resulting cells, counts and messages.
 */
#include "drawing/drawing_rules.h"
#include "drawing/dxf_copies.h"

#include <gtest/gtest.h>

#include <memory>

#include "fakes/fake_file_system.h"
#include "fakes/script_items.h"
#include "samples/drawing_samples.h"
#include "samples/dxf_drawings.h"

namespace dovevar {
namespace {

// The rules write these texts into cells, so the tests compare against "Portrait", "Landscape" and
// "Extents" rather than fixed words.
const RuleLabels kLabels = {u"Portrait", u"Landscape", u"Layout", u"Extents", u"Display"};
constexpr int kLayoutColumn = 4;

// A list of file name, folder and ten value columns, "-" in each value cell; and drawings
// on a fake disk: framed DXF drawings, one with layouts, a DWG without a copy, a damaged one.
struct Rows {
  Rows() {
    set = std::make_unique<ScriptSet>();
    set->items[0] = scriptItem(DisplayMode::kFileName, 0);
    set->items[1] = scriptItem(DisplayMode::kFolder, 0);
    for (int c = 2; c < 12; ++c) set->items[c] = scriptItem(DisplayMode::kValue, 0);
    // Gives column 4 whole-cell output, over the plain value item the loop gave it;
    // makeRowsPerLayout writes each layout's name into this column.
    set->items[kLayoutColumn] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
    set->items[kLayoutColumn].title = u"レイアウト";
    // With folder c:\d, name layouts and layout "-", this pattern names c:\d\layouts--.pdf. That
    // is the text the layout test puts back into column 11, so the column still holds what its
    // pattern produced.
    for (const int named : {10, 11}) set->items[named].initial_value = u"{folder}\\{name}-{layout}.pdf";
    list.rebuildColumns(*set);
    // A width of 420 and a height of 297 reads as Landscape. The 59400 by 84100 drawing reads as
    // Portrait and falls under the A1 rule.
    files.files[u"c:\\d\\a3.dxf"] = samples::framedDxf(420, 297);
    files.files[u"c:\\d\\a1.dxf"] = samples::framedDxf(59400, 84100, {.texts = {"1:100"}});
    files.files[u"c:\\d\\layouts.dxf"] = samples::framedDxf(420, 297, {.layouts = {"Plan", "Sections", "Details"}});
    files.files[u"c:\\d\\new.dwg"] = samples::dwg("AC1032", {});
    // Only the first 80 bytes of a framed drawing are kept, so this drawing cannot be read.
    files.files[u"c:\\d\\cut.dxf"] = samples::framedDxf(420, 297).substr(0, 80);
    // gone.dxf gets a row but no file on the fake disk, so it counts as unreadable like cut.dxf.
    for (const char16_t* name : {u"a3.dxf", u"a1.dxf", u"layouts.dxf", u"new.dwg", u"cut.dxf", u"gone.dxf"}) {
      const int row = list.insertRow(list.rowCount(), name, 0, list.rowCount());
      list.setCell(row, 1, u"c:\\d");
      // A "-" in every value cell shows which cells a rule overwrote and which it left alone.
      for (int c = 2; c < list.columnCount(); ++c) list.setCell(row, c, u"-");
    }
  }
  std::vector<RowFacts> readSelected(std::initializer_list<int> rows) {
    for (const int row : rows) list.selectRow(row);
    // The read result is dereferenced, so these tests expect the read itself to succeed even when
    // single drawings fail.
    return *readRowDrawings(files, planRun(*set, list, RowChoice::kSelected).rows, u"", nullptr);
  }
  std::vector<std::u16string> cells(int row, std::initializer_list<int> columns) const {
    std::vector<std::u16string> texts;
    for (const int column : columns) texts.emplace_back(list.cell(row, column));
    return texts;
  }
  std::unique_ptr<ScriptSet> set;
  DrawingList list;
  FakeFileSystem files;
};

// Only slot 3 is filled, so A1 gets a printer and paper, while A3 gets only orientation and plot
// area.
DrawingRuleSettings plotterForA1() {
  DrawingRuleSettings rules;
  rules.papers[3] = {u"A1", u"Plotter", u"ISO A1"};
  return rules;
}

TEST(DrawingRules, FillOrientationPlotAreaAndTheListedSizesPrinterAndPaper) {
  Rows rows;
  const std::vector<RowFacts> read = rows.readSelected({0, 1, 3, 4, 5});
  // Rows 0 and 1 read and are ruled, giving 2. Row 3 needs a DXF copy, and rows 4 and 5 cannot be
  // read.
  EXPECT_EQ(applyDrawingRules(rows.list, read, plotterForA1(), kLabels), 2);
  const std::initializer_list<int> ruled = {kPrinterColumn, kPaperColumn, kRuleOrientationColumn, kRulePlotAreaColumn};
  using Cells = std::vector<std::u16string>;
  EXPECT_EQ(rows.cells(0, ruled), (Cells{u"-", u"-", u"Landscape", u"Extents"})) << "A3 is not listed";
  EXPECT_EQ(rows.cells(1, ruled), (Cells{u"Plotter", u"ISO A1", u"Portrait", u"Extents"}));
  // Row 2 was not selected. Rows 3 to 5 gave no facts to rule on.
  for (const int untouched : {2, 3, 4, 5}) EXPECT_EQ(rows.cells(untouched, ruled), (Cells(4, u"-"))) << untouched;
  const ReadCounts counts = countReads(read);
  EXPECT_EQ(counts.needCopy, 1);
  EXPECT_EQ(counts.unreadable, 2);
  EXPECT_EQ(readCountsMessage(1, counts),
            u"1 drawings need a DXF copy: run the set \"DXF copies\" over them first\r\n"
            u"2 drawings could not be read: missing, damaged or not a drawing");
}

TEST(LayoutRows, ADrawingWithLayoutsBecomesARowPerLayoutInTabOrder) {
  // Runs once without and once with a leading Model row for the drawing with layouts.
  for (const bool keepModel : {false, true}) {
    Rows rows;
    // Column 11 still holds what its initial value named; the user typed over column 10.
    rows.list.setCell(2, 11, u"c:\\d\\layouts--.pdf");
    const std::vector<RowFacts> read = rows.readSelected({0, 2});
    // One drawing had layouts and one, a3.dxf, had none. Its single row becomes 3 or 4 rows, so
    // the list grows from 6 to 8 or 9.
    const LayoutRows made = makeRowsPerLayout(rows.list, *rows.set, read, keepModel, plotterForA1(), kLabels, u"");
    EXPECT_EQ(made.drawings, 1);
    EXPECT_EQ(made.without, 1);
    EXPECT_EQ(made.rows, keepModel ? 4 : 3);
    ASSERT_EQ(rows.list.rowCount(), keepModel ? 9 : 8);
    std::vector<std::u16string> layouts;
    for (int row = 0; row < rows.list.rowCount(); ++row) layouts.emplace_back(rows.list.cell(row, kLayoutColumn));
    using Cells = std::vector<std::u16string>;
    const Cells expected = keepModel ? Cells{u"-", u"-", u"Model", u"Plan", u"Sections", u"Details", u"-", u"-", u"-"}
                                     : Cells{u"-", u"-", u"Plan", u"Sections", u"Details", u"-", u"-", u"-"};
    EXPECT_EQ(layouts, expected);
    // The Plan row comes right after the Model row when one is kept.
    const int first = keepModel ? 3 : 2;
    // Each a copy of the row; the page setups name A3 (not listed) and A1 (the plotter).
    EXPECT_EQ(rows.cells(first, {0, 1, kPrinterColumn, kPaperColumn, kRuleOrientationColumn}),
              (Cells{u"layouts.dxf", u"c:\\d", u"-", u"-", u"Landscape"}));
    EXPECT_EQ(rows.cells(first + 1, {kPrinterColumn, kPaperColumn}), (Cells{u"Plotter", u"ISO A1"}));
    // Column 10 keeps the typed "-". Column 11 still matched its pattern, so it is renamed per
    // layout, here Details.
    EXPECT_EQ(rows.cells(first + 2, {10, 11}), (Cells{u"-", u"c:\\d\\layouts-Details.pdf"}));
    // The Model row takes "Model" as its layout in the pattern.
    if (keepModel) EXPECT_EQ(rows.list.cell(2, 11), u"c:\\d\\layouts-Model.pdf");
    EXPECT_EQ(rows.list.selectedCount(), 3);
    EXPECT_TRUE(rows.list.isSelected(first) && rows.list.isSelected(first + 2));
  }
}


TEST(DxfCopies, ARowNamesItsCopyAndItsFilesAndARunMakesTheCopysFolder) {
  auto set = std::make_unique<ScriptSet>();
  set->items[0] = scriptItem(DisplayMode::kFileName, 1, u"open");
  set->items[1] = scriptItem(DisplayMode::kFolder, 0);
  set->items[2] = scriptItem(DisplayMode::kValue, 4);
  set->items[2].initial_value = u"{dxfcopy}";
  set->items[3] = scriptItem(DisplayMode::kValue, 4);
  // The doubled braces stay literal around the row number; the second row becomes {0002}. {layout}
  // is empty without a layout column, and {other} is no known name, so it stays as written.
  set->items[3].initial_value = u"{{{row}}} {folder}\\{name}.{ext} {file} [{layout}] {other} {{dxfcopy}}";
  DrawingList list;
  list.rebuildColumns(*set);
  // Two rows with the same name in different folders. The name has two dots, so the copy replaces
  // only the last extension, giving a.v2.dxf.
  for (const char16_t* folder : {u"c:\\plans", u"c:\\sites"}) list.addDrawingRow(*set, u"a.v2.dwg", folder, u"", 0, list.rowCount());
  // Fills names from row 1 on, so row 0 keeps its initial value.
  fillNewRowNames(list, *set, 1, u"");
  EXPECT_EQ(list.cell(0, 2), u"{dxfcopy}") << "rows before the collection stay";
  EXPECT_EQ(list.cell(1, 2), u"c:\\sites\\dxf\\a.v2.dxf");
  EXPECT_EQ(list.cell(1, 3), u"{0002} c:\\sites\\a.v2.dwg a.v2.dwg [] {other} {dxfcopy}") << "no layout column";
  // Gives row 0 its copy path too, so the folder run covers both folders.
  list.setCell(0, 2, u"c:\\plans\\dxf\\a.v2.dxf");

  FakeFileSystem files;
  files.addFolder(u"c:\\plans");
  std::u16string failed;
  // c:\plans\dxf is made, then c:\sites\dxf fails because its parent is missing, and that path is
  // put into failed.
  EXPECT_FALSE(makeDxfCopyFolders(files, list, planRun(*set, list, RowChoice::kAll), u"", failed));
  EXPECT_EQ(failed, u"c:\\sites\\dxf") << "c:\\sites is not there";
  EXPECT_TRUE(files.exists(u"c:\\plans\\dxf"));
  files.addFolder(u"c:\\sites");
  // Once c:\sites exists, the same run makes its dxf folder and reports success.
  EXPECT_TRUE(makeDxfCopyFolders(files, list, planRun(*set, list, RowChoice::kAll), u"", failed));
  EXPECT_TRUE(files.exists(u"c:\\sites\\dxf"));
}

}  // namespace
}  // namespace dovevar
