// The run report: CSV lines, two writers of one file, the cap of ten thousand lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "run/run_report.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

TEST(RunReport, LinesAreCsvThatSpreadsheetsReadSafely) {
  ReportRow row;
  row.run = {2026, 12, 9, 23, 5, 0};
  row.kind = "per row";
  row.row = 2;
  row.drawing = u"C:\\図面\\a, \"b\".dwg";
  row.start = {2026, 12, 9, 23, 5, 1};
  row.end = {2026, 12, 9, 23, 6, 2};
  row.milliseconds = 61499;
  row.outcome = RowOutcome::kStarted;
  row.exitCode = 3;
  EXPECT_EQ(reportLine(row),
            "2026-12-09 23:05:00,per row,3,\"C:\\\xE5\x9B\xB3\xE9\x9D\xA2\\a, \"\"b\"\".dwg\","
            "2026-12-09 23:05:01,2026-12-09 23:06:02,61,started,3,\r\n");

  ReportRow log;
  log.run = row.run;
  log.kind = "one run";
  log.note = u"=HYPERLINK(\"x\")\r\nsecond line";
  EXPECT_EQ(reportLine(log), "2026-12-09 23:05:00,one run,,,,,,log,,\"'=HYPERLINK(\"\"x\"\")  second line\"\r\n");

  row.outcome = RowOutcome::kTimedOut;
  EXPECT_NE(reportLine(row).find(",timed out,,"), std::string::npos) << "no exit code for an ended process";
}

ReportRow logRow(int n) {
  ReportRow row;
  row.kind = "one run";
  const std::string digits = std::to_string(n);
  row.note = std::u16string(digits.begin(), digits.end());
  return row;
}

// A window and a night run in one folder write the same report: each keeps the other's
// lines, whatever the order of their writes.
TEST(RunReport, TwoWritersOfOneReportKeepEachOthersLines) {
  FakeFileSystem files;
  const std::u16string path = u"C:\\dv\\Dovevar-runs.csv";
  RunReport window(files, path);
  RunReport night(files, path);
  window.add(logRow(1));
  night.add(logRow(2));
  ASSERT_TRUE(window.flush());
  ASSERT_TRUE(night.flush());
  window.add(logRow(3));
  ASSERT_TRUE(window.flush());
  const std::vector<std::string> lines = reportLines(files, path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with(",log,,1"));
  EXPECT_TRUE(lines[1].ends_with(",log,,2"));
  EXPECT_TRUE(lines[2].ends_with(",log,,3"));
}

TEST(RunReport, KeepsTheLastTenThousandLinesAndNeverReplacesAFileItCannotRead) {
  FakeFileSystem files;
  const std::u16string path = u"C:\\dv\\Dovevar-runs.csv";
  {
    RunReport earlier(files, path);
    for (int n = 0; n < 9999; ++n) earlier.add(logRow(n));
    ASSERT_TRUE(earlier.flush());
  }
  RunReport report(files, path);
  report.add(logRow(10000));
  report.add(logRow(10001));
  files.unopenable.insert(path);  // a spreadsheet program holds it
  EXPECT_FALSE(report.flush());
  EXPECT_EQ(reportLines(files, path).size(), 9999u) << "the held file is left as it was";
  files.unopenable.clear();
  ASSERT_TRUE(report.flush());
  const std::vector<std::string> lines = reportLines(files, path);
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_TRUE(lines.front().ends_with(",log,,1"));
  EXPECT_TRUE(lines.back().ends_with(",log,,10001"));

  // A report whose lines end in LF alone (a script's) keeps them, written back with CR LF.
  files.files[path] = "\xEF\xBB\xBFrun,kind,row,drawing,start,end,seconds,outcome,exit code,note\n"
                      "2026-12-09 23:05:00,one run,,,,,,log,,a\nb,one run,,,,,,log,,b";
  RunReport lf(files, path);
  lf.add(logRow(3));
  ASSERT_TRUE(lf.flush());
  EXPECT_EQ(reportLines(files, path), (std::vector<std::string>{"2026-12-09 23:05:00,one run,,,,,,log,,a",
                                                               "b,one run,,,,,,log,,b",
                                                               "0000-00-00 00:00:00,one run,,,,,,log,,3"}));

  // A file of another shape under the name (saved over by a spreadsheet program) is kept
  // aside, and the report begins afresh; where it cannot be kept, nothing is replaced.
  const std::u16string aside = u"C:\\dv\\Dovevar-runs.old.csv";
  EXPECT_EQ(keptAsidePath(files, path), aside);
  files.files[path] = "run;kind\r\n";
  files.unwritable.insert(aside);
  RunReport fresh(files, path);
  fresh.add(logRow(7));
  EXPECT_FALSE(fresh.flush());
  EXPECT_EQ(files.files[path], "run;kind\r\n");
  files.unwritable.clear();
  ASSERT_TRUE(fresh.flush());
  EXPECT_EQ(files.files[aside], "run;kind\r\n");
  EXPECT_EQ(reportLines(files, path).size(), 1u);
  // The next one is kept under a name of its own.
  files.files[path] = "saved over again";
  ASSERT_TRUE(RunReport(files, path).flush());
  EXPECT_EQ(files.files[aside], "run;kind\r\n");
  EXPECT_EQ(files.files[u"C:\\dv\\Dovevar-runs.old.2.csv"], "saved over again");
}

}  // namespace
}  // namespace dovevar
