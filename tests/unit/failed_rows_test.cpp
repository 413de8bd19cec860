// The failed rows of the last run, read back from the report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list/drawing_list.h"
#include "run/failed_rows.h"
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

}  // namespace
}  // namespace dovevar
