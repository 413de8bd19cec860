// The failed rows of the last run, read back from the report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list/drawing_list.h"
#include "fakes/fake_file_system.h"
#include "run/failed_rows.h"
#include "run/rows_to_run_again.h"
#include "run/run_report.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

// Only the last run counts, and of it every row that did not end by itself with 0.
TEST(FailedRows, TheLastRunsRowsThatDidNotEndWellAreSelectedByTheirDrawing) {
  const std::string report =
      "\xEF\xBB\xBF" + std::string(kRunReportHeader) +
      "2026-12-09 21:00:00,per row,1,C:\\p\\old.dwg,x,x,1,timed out,,\r\n"
      "2026-12-09 22:00:00,per row,1,C:\\p\\a.dwg,x,x,1,started,0,\r\n"
      "2026-12-09 22:00:00,per row,2,\"C:\\p\\b,1.dwg\",x,x,1,started,3,\r\n"
      "2026-12-09 22:00:00,per row,3,C:\\P\\C.DWG,x,x,30,timed out,,\r\n"
      "2026-12-09 22:00:00,per row,,,,,,log,,\"something, said\"\r\n"
      "2026-12-09 23:00:00,command line,1,C:\\p\\night.dwg,x,x,1,did not start,,\r\n"
      "2026-12-09 22:00:00,per row,4,'-d.dwg,x,x,0,did not start,,\r\n"
      "2026-12-09 22:00:00,per row,5,C:\\p\\e.dwg,x,x,0,stopped,,\r\n"
      "2026-12-09 22:00:00,per row,6,C:\\p\\f.dwg,x,x,0,skipped,,\r\n";
  EXPECT_EQ(failedDrawingsOfLastRun(report), (std::vector<std::u16string>{u"C:\\p\\b,1.dwg", u"C:\\P\\C.DWG",
                                                                        u"-d.dwg", u"C:\\p\\e.dwg", u"C:\\p\\f.dwg"}));
  EXPECT_TRUE(failedDrawingsOfLastRun(std::string(kRunReportHeader)).empty());
  EXPECT_TRUE(failedDrawingsOfLastRun("2026-12-09 22:00:00,per row,1,C:\\p\\a.dwg,x,x,1,started,0,\r\n").empty());

  const std::unique_ptr<ScriptSet> set = plottingSet();
  DrawingList list;
  list.rebuildColumns(*set);
  for (const char16_t* name : {u"a.dwg", u"c.dwg", u"e.dwg"}) {
    list.addDrawingRow(*set, name, u"C:\\p", u"", 0, list.rowCount());
  }
  list.selectRow(0);
  EXPECT_EQ(selectRowsOfDrawings(*set, list, failedDrawingsOfLastRun(report)), 2);
  EXPECT_FALSE(list.isSelected(0));
  EXPECT_TRUE(list.isSelected(1)) << "letter case aside";
  EXPECT_TRUE(list.isSelected(2));
}

// The rows whose output file is missing or older than their drawing; a set without an
// output file has none to tell, and changes no selection.
TEST(RowsToRunAgain, AreTheRowsWhoseOutputIsMissingOrOlderThanTheirDrawing) {
  const std::unique_ptr<ScriptSet> set = plottingSet();
  set->items[9] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);  // not marked yet
  DrawingList list;
  list.rebuildColumns(*set);
  FakeFileSystem files;
  const LocalTime before{2026, 12, 9, 21, 0, 0}, after{2026, 12, 9, 22, 0, 0};
  for (const char16_t* name : {u"changed.dwg", u"a.dwg", u"b.dwg", u"new.pdf"}) files.addFile(u"C:\\p", name, after);
  for (const char16_t* name : {u"new.dwg", u"old.pdf"}) files.addFile(u"C:\\p", name, before);
  const std::vector<std::pair<const char16_t*, const char16_t*>> rows = {
      {u"new.dwg", u"C:\\p\\new.pdf"},      // plotted after its last change
      {u"changed.dwg", u"C:\\p\\old.pdf"},  // changed since: again
      {u"a.dwg", u"C:\\P\\NEW.PDF"},        // letter case aside
      {u"b.dwg", u"C:\\p\\none.pdf"},       // never came out: again
      {u"b.dwg", u""},                      // names no file: again
      {u"gone.dwg", u"C:\\p\\none.pdf"},    // no drawing to plot
  };
  for (const auto& [name, output] : rows) {
    list.addDrawingRow(*set, name, u"C:\\p", u"", 0, list.rowCount());
    list.setCell(list.rowCount() - 1, 8, output);
  }
  list.selectRow(0);
  EXPECT_EQ(selectRowsToRunAgain(files, *set, list), std::nullopt);
  EXPECT_TRUE(list.isSelected(0));

  set->items[9].output_file = 1;
  files.listedPatterns.clear();
  EXPECT_EQ(selectRowsToRunAgain(files, *set, list), 3);
  EXPECT_EQ(planRun(*set, list, RowChoice::kSelected).rowNumbers(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(files.listedPatterns.size(), 1u) << "the folder is listed once";
}

}  // namespace
}  // namespace dovevar
