// The night run from the command line: its arguments, a part, a stop, files it cannot read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_spooler.h"
#include "fakes/recording_processes.h"
#include "run/run_plan.h"
#include "run/unattended_run.h"
#include "store/text_codec.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

// Only kUnattended requests have their list path and perRow flag checked. The message prints the
// argument count to tell the cases apart.
TEST(UnattendedRun, TheCommandLineNamesAListAndMayAskForRowByRow) {
  using K = StartRequest::Kind;
  struct Case {
    std::vector<std::u16string> arguments;
    K kind;
    std::u16string list;
    bool perRow;
  };
  // As the cases show, switches match in any letter case. "/run" must come first and "/part" needs
  // its own "n/m" with n from 1 to m ("4/3", "0/3", "2-3" and a missing value are refused). A
  // repeated switch, a second list or an unknown switch after "/run" gives kBadArguments.
  // "/changed" may come before the list name.
  const std::vector<Case> cases = {
      {{}, K::kWindow, u"", false},
      {{u"night.lst"}, K::kWindow, u"", false},
      {{u"/run", u"night.lst"}, K::kUnattended, u"night.lst", false},
      {{u"/RUN", u"/PerRow", u"C:\\l\\night.lst"}, K::kUnattended, u"C:\\l\\night.lst", true},
      {{u"/run"}, K::kBadArguments, u"", false},
      {{u"/run", u"a.lst", u"b.lst"}, K::kBadArguments, u"a.lst", false},
      {{u"/run", u"a.lst", u"/perrow", u"/perrow"}, K::kBadArguments, u"a.lst", true},
      {{u"/run", u"a.lst", u"/fast"}, K::kBadArguments, u"a.lst", false},
      {{u"/run", u"a.lst", u"/perrow", u"/part", u"2/3"}, K::kUnattended, u"a.lst", true},
      {{u"/run", u"a.lst", u"/part", u"4/3"}, K::kBadArguments, u"a.lst", false},
      {{u"/run", u"a.lst", u"/part", u"0/3"}, K::kBadArguments, u"a.lst", false},
      {{u"/run", u"a.lst", u"/part"}, K::kBadArguments, u"a.lst", false},
      {{u"/run", u"a.lst", u"/part", u"2-3"}, K::kBadArguments, u"a.lst", false},
      {{u"/STOP"}, K::kStop, u"", false},
      // A night run's switch not understood or out of order never opens a window a task
      // would wait on; a switch alone that the night run does not know opens it.
      {{u"/stop", u"now"}, K::kBadArguments, u"", false},
      {{u"/frobnicate"}, K::kWindow, u"", false},
      {{u"/frobnicate", u"/perrow"}, K::kBadArguments, u"", false},
      {{u"/perrow", u"/run", u"night.lst"}, K::kBadArguments, u"", false},
      {{u"night.lst", u"/run"}, K::kBadArguments, u"", false},
      {{u"/run", u"a.lst", u"/part", u"1/2", u"/perrow"}, K::kUnattended, u"a.lst", true},
      {{u"/run", u"/Changed", u"a.lst", u"/perrow"}, K::kUnattended, u"a.lst", true},
      {{u"/run", u"a.lst", u"/changed", u"/changed"}, K::kBadArguments, u"a.lst", false},
  };
  for (const Case& c : cases) {
    const StartRequest request = parseStartArguments(c.arguments);
    EXPECT_EQ(request.kind, c.kind) << c.arguments.size();
    if (c.kind == K::kUnattended) {
      EXPECT_EQ(request.listPath, c.list);
      EXPECT_EQ(request.perRow, c.perRow);
    }
  }
}

// A window start keeps each non-empty path in order and drops the empty argument. It lists the
// unknown switches in order with their letter case kept.
TEST(UnattendedRun, AWindowsStartKeepsItsPathsInOrderAndNamesUnknownSwitches) {
  const StartRequest request =
      parseStartArguments({u"C:\\p\\b.dwg", u"/fast", u"", u"drawings", u"C:\\p\\a b.dxf", u"/Q"});
  EXPECT_EQ(request.kind, StartRequest::Kind::kWindow);
  EXPECT_EQ(request.paths, (std::vector<std::u16string>{u"C:\\p\\b.dwg", u"drawings", u"C:\\p\\a b.dxf"}));
  EXPECT_EQ(request.unknownSwitches, (std::vector<std::u16string>{u"/fast", u"/Q"}));
}

// A settings folder as the program leaves it, with a List file of three drawings.
struct NightRun {
  // The night run reads its settings, script sets and List file from here. Its Run script and
  // report are written here too.
  FakeFileSystem files;
  RecordingProcesses processes;
  FakeSpooler spooler;
  FakeClock clock;
  const std::u16string folder = u"C:\\dv";

  // Sets up an empty wchar_set.ini, a main settings file naming the CAD program and the Run
  // script, a script set file for set 0, and a List file. Its rows 0000 to 0002 each give a
  // drawing name and the folder C:\p.
  NightRun() {
    files.putText(u"C:\\dv\\wchar_set.ini", u"");
    files.putText(u"C:\\dv\\Dovevar.ini",
                  u"moji_type=1\r\nautocad_file=C:\\CAD\\cad.exe\r\ntemp_file=C:\\dv\\atcprint.scr\r\n");
    files.putText(u"C:\\dv\\sprct_set_e.ini",
                  u"00,00.m=1\r\n00,00.p=1\r\n00,00.o=1\r\n00,00.k=open\r\n00,01.m=1\r\n00,01.p=2\r\n"
                  u"00,02.m=1\r\n00,02.p=4\r\n00,02.o=4\r\n");
    files.putText(u"C:\\dv\\night.lst",
                  u"sprct_set=0\r\nmax_cont=3\r\n0000,00=a.dwg\r\n0000,01=C:\\p\r\n0001,00=b.dwg\r\n"
                  u"0001,01=C:\\p\r\n0002,00=c.dwg\r\n0002,01=C:\\p\r\n");
    // Processes run on the same fake clock as the run itself, and each takes 1000 ms unless
    // scripted otherwise.
    processes.clock = &clock;
    processes.defaultMilliseconds = 1000;
  }
  int run(std::vector<std::u16string> arguments) {
    return runUnattended({files, processes, spooler, clock}, folder, parseStartArguments(arguments));
  }
  // The report's bytes as the run left them at C:\dv\Dovevar-runs.csv.
  std::string report() { return files.files[u"C:\\dv\\Dovevar-runs.csv"]; }
};

TEST(UnattendedRun, RunsTheListAndExitsOneWhenARowDidNotStart) {
  NightRun night;
  // A whole-list run starts one CAD process for all three rows.
  EXPECT_EQ(night.run({u"/run", u"night.lst"}), kUnattendedDone);
  EXPECT_EQ(night.processes.runs().size(), 1u);
  EXPECT_EQ(night.processes.runs()[0].commandLine, u" /b \"C:\\dv\\atcprint.night.scr\"")
      << "a night run beside an open window keeps to a Run script of its own";
  // The window's own Run script is never created.
  EXPECT_EQ(night.files.files.count(u"C:\\dv\\atcprint.scr"), 0u);
  // ".night" is appended after "run" because that name has no dot of its own. The dot in the
  // folder "dv.x" is not taken as the start of an extension.
  EXPECT_EQ(nightRunScriptPath(u"C:\\dv.x\\run"), u"C:\\dv.x\\run.night");
  const std::string whole = night.report();
  // A report record carries the run mode, the one-based row number and the drawing's full path.
  EXPECT_NE(whole.find("command line,3,C:\\p\\c.dwg"), std::string::npos) << whole;

  // Row by row, the second row's script line too long for the CAD application.
  NightRun perRow;
  // Row 2 gets a 250-character name and a 250-character folder, so its script line is too long and
  // that row never starts.
  perRow.files.putText(u"C:\\dv\\night.lst",
                       u"sprct_set=0\r\nmax_cont=3\r\n0000,00=a.dwg\r\n0000,01=C:\\p\r\n0001,00=" +
                           std::u16string(250, u'n') + u"\r\n0001,01=C:\\" + std::u16string(250, u'f') +
                           u"\r\n0002,00=c.dwg\r\n0002,01=C:\\p\r\n");
  // The extras file sets a 60-second watchdog for each process.
  perRow.files.putText(u"C:\\dv\\Dovevar-extras.ini", u"watchdog_seconds=60\r\n");
  // The second process started is given the scripted behaviour {0, 0, true}. The check below
  // expects that process to be ended at its time limit.
  perRow.processes.behaviours[1] = {0, 0, true};
  EXPECT_EQ(perRow.run({u"/run", u"/perrow", u"C:\\dv\\night.lst"}), kUnattendedFailed);
  // Two processes for three rows: the too-long row 2 starts none.
  EXPECT_EQ(perRow.processes.runs().size(), 2u);
  EXPECT_EQ(perRow.processes.log().back(), u"end /b \"C:\\dv\\atcprint.night.scr\"") << "ended at its time limit";
  const std::string report = perRow.report();
  EXPECT_NE(report.find("command line per row,2,C:\\fff"), std::string::npos) << report;
  EXPECT_NE(report.find(",did not start,,"), std::string::npos) << report;
  EXPECT_NE(report.find(",log,,"), std::string::npos) << "the refusal's message is a log line";
  // A night run writes no List file of the window's.
  EXPECT_EQ(perRow.files.files.count(u"C:\\dv\\listview.ini"), 0u) << "nothing of the window's is written";
}

// "/changed" runs the rows whose output file is missing or older than their drawing, and
// refuses a set that names no output file.
TEST(UnattendedRun, ChangedRunsOnlyTheRowsWhoseOutputIsMissingOrOld) {
  NightRun unnamed;
  // The base script set names no output file, so "/changed" refuses before any process starts.
  EXPECT_EQ(unnamed.run({u"/run", u"night.lst", u"/changed"}), kUnattendedFailed);
  EXPECT_TRUE(unnamed.processes.runs().empty());
  EXPECT_NE(unnamed.report().find("names no output file"), std::string::npos) << unnamed.report();

  NightRun night;
  // Adds column 03 to the set and an output PDF path to each row. All drawings are dated 20:00,
  // a.pdf an hour later and b.pdf an hour earlier, and c.pdf is absent. So rows 2 and 3 run and
  // row 1 is left out.
  night.files.putText(u"C:\\dv\\sprct_set_e.ini", night.files.text(u"C:\\dv\\sprct_set_e.ini") +
                                                     u"00,03.m=1\r\n00,03.p=4\r\n00,03.o=4\r\n00,03.r=1\r\n");
  night.files.putText(u"C:\\dv\\night.lst", night.files.text(u"C:\\dv\\night.lst") +
                                              u"0000,03=C:\\out\\a.pdf\r\n0001,03=C:\\out\\b.pdf\r\n"
                                              u"0002,03=C:\\out\\c.pdf\r\n");
  for (const char16_t* name : {u"a.dwg", u"b.dwg", u"c.dwg"}) night.files.addFile(u"C:\\p", name, {2026, 12, 9, 20, 0, 0});
  night.files.addFile(u"C:\\out", u"a.pdf", {2026, 12, 9, 21, 0, 0});
  night.files.addFile(u"C:\\out", u"b.pdf", {2026, 12, 9, 19, 0, 0});
  // The fake processes make no output, so b.pdf stays older than the run's start and the run
  // counts as failed.
  EXPECT_EQ(night.run({u"/run", u"night.lst", u"/changed", u"/perrow"}), kUnattendedFailed) << "nothing plots here";
  EXPECT_EQ(night.processes.runs().size(), 2u);
  EXPECT_EQ(night.report().find("a.dwg"), std::string::npos) << night.report();
  EXPECT_NE(night.report().find(",no output,0,the output file is older than the start: C:\\out\\b.pdf"),
            std::string::npos) << night.report();
}

// Three workstations share one list: the second takes rows 2, 5, 8, ...; "/stop" in the
// folder stops a night run after the drawing it runs.
TEST(UnattendedRun, APartTakesEveryNthRowAndAStopEndsAfterTheCurrentDrawing) {
  const std::unique_ptr<ScriptSet> set = plottingSet();
  DrawingList eight;
  eight.rebuildColumns(*set);
  for (int row = 0; row < 8; ++row) eight.addDrawingRow(*set, u"a.dwg", u"C:\\p", u"", 0, row);
  // Part 2 of 3 of eight rows takes the zero-based rows where row % 3 == 1: rows 1, 4 and 7.
  EXPECT_EQ(planPart(*set, eight, 2, 3).rowNumbers(), (std::vector<int>{1, 4, 7}));
  // Part 9 of 9 of eight rows finds no row and plans nothing.
  EXPECT_TRUE(planPart(*set, eight, 9, 9).rows.empty());
  EXPECT_EQ(parseStartArguments({u"/run", u"a.lst", u"/part", u"2/3"}).parts, 3);

  NightRun part;
  // Part 2/2 of three rows runs only row 2, b.dwg, in one per-row process.
  EXPECT_EQ(part.run({u"/run", u"night.lst", u"/perrow", u"/part", u"2/2"}), kUnattendedDone);
  ASSERT_EQ(part.processes.runs().size(), 1u);
  EXPECT_NE(part.report().find("command line per row,2,C:\\p\\b.dwg"), std::string::npos) << part.report();
  EXPECT_EQ(part.report().find("c.dwg"), std::string::npos) << "the other part's rows are not recorded";
  NightRun wholePart;
  EXPECT_EQ(wholePart.run({u"/run", u"night.lst", u"/part", u"1/2"}), kUnattendedDone);
  // Part 1/2 in one Run script holds rows 1 and 3 (a.dwg, c.dwg) and leaves out b.dwg.
  const std::u16string script = wholePart.files.text(u"C:\\dv\\atcprint.night.scr");
  EXPECT_NE(script.find(u"c.dwg"), std::u16string::npos);
  EXPECT_EQ(script.find(u"b.dwg"), std::u16string::npos);
  // A part past the end of the list runs nothing, and says so.
  NightRun empty;
  // An empty part still ends as done, with a log line giving the part and the row count of the
  // list.
  EXPECT_EQ(empty.run({u"/run", u"night.lst", u"/perrow", u"/part", u"4/4"}), kUnattendedDone);
  EXPECT_TRUE(empty.processes.runs().empty());
  EXPECT_NE(empty.report().find(",log,,part 4/4 has no rows of the 3 in the list: nothing to run"), std::string::npos)
      << empty.report();

  // At two CAD processes, the night run's end-drawing copies are its own, as its Run script is.
  NightRun two;
  // With cad_at_once=2, the night run's copy of endfile.dwg takes ".night.2" into its name, and
  // the window's ".2" copy is not made.
  two.files.putText(u"C:\\dv\\Dovevar-extras.ini", u"cad_at_once=2\r\n");
  two.files.putText(u"C:\\dv\\Dovevar.ini", u"moji_type=1\r\nautocad_file=C:\\CAD\\cad.exe\r\n"
                                           u"temp_file=C:\\dv\\atcprint.scr\r\nend_file_dwg=C:\\dv\\endfile.dwg\r\n");
  two.files.putText(u"C:\\dv\\endfile.dwg", u"end");
  EXPECT_EQ(two.run({u"/run", u"night.lst", u"/perrow"}), kUnattendedDone);
  EXPECT_EQ(two.files.files.count(u"C:\\dv\\endfile.night.2.dwg"), 1u);
  EXPECT_EQ(two.files.files.count(u"C:\\dv\\endfile.2.dwg"), 0u) << "the window's copies are left alone";

  // With the check before every run, a workstation checks its own part only.
  NightRun checked;
  // Only row 2 is checked before the run: row 1 belongs to the other part.
  checked.files.putText(u"C:\\dv\\Dovevar-extras.ini", u"check_before_run=1\r\n");
  checked.run({u"/run", u"night.lst", u"/part", u"2/2"});
  EXPECT_NE(checked.report().find("check: row 2:"), std::string::npos) << checked.report();
  EXPECT_EQ(checked.report().find("check: row 1:"), std::string::npos) << "the other part's rows are not checked";

  NightRun stopped;
  // Returns true on the first wait only: the stop is asked for while a.dwg runs, then never again.
  stopped.processes.duringWait = [asked = false]() mutable { return !std::exchange(asked, true); };
  EXPECT_EQ(stopped.run({u"/run", u"night.lst", u"/perrow"}), kUnattendedFailed);
  // After the stop, no further process starts. c.dwg is recorded as skipped, with equal start and
  // end times.
  EXPECT_EQ(stopped.processes.runs().size(), 1u);
  EXPECT_NE(stopped.report().find("command line per row,1,C:\\p\\a.dwg"), std::string::npos);
  EXPECT_NE(stopped.report().find(",3,C:\\p\\c.dwg,2026-12-09 22:00:01,2026-12-09 22:00:01,0,skipped"),
            std::string::npos)
      << stopped.report();
}

TEST(UnattendedRun, AMissingListOrSettingsFileRunsNothingAndSaysWhy) {
  NightRun night;
  // An unknown List file fails the run and is not created as an empty file.
  EXPECT_EQ(night.run({u"/run", u"other.lst"}), kUnattendedFailed);
  EXPECT_EQ(night.files.files.count(u"C:\\dv\\other.lst"), 0u) << "no empty List file is made";
  EXPECT_NE(night.report().find("the List file could not be loaded: C:\\dv\\other.lst"), std::string::npos);

  NightRun fresh;
  fresh.files.files.erase(u"C:\\dv\\Dovevar.ini");
  // Without Dovevar.ini nothing is started, and the report names the file that could not be read.
  EXPECT_EQ(fresh.run({u"/run", u"night.lst"}), kUnattendedFailed);
  EXPECT_TRUE(fresh.processes.events.empty());
  EXPECT_NE(fresh.report().find("Dovevar.ini could not be read"), std::string::npos);

  // A file another program holds: the log line says so in the system's words.
  NightRun held;
  // A file the fake cannot open adds the system's own message in parentheses to the log line.
  held.files.unopenable.insert(u"C:\\dv\\Dovevar.ini");
  EXPECT_EQ(held.run({u"/run", u"night.lst"}), kUnattendedFailed);
  EXPECT_NE(held.report().find(" (The process cannot access the file because it is being used by another "
                               "process.)"),
            std::string::npos)
      << held.report();

  // A List file from the internet: nobody is there to ask, so nothing runs.
  NightRun downloaded;
  // The List file's Zone.Identifier stream gives zone 3. With nobody to ask, the run refuses
  // before any process event.
  downloaded.files.files[u"C:\\dv\\night.lst:Zone.Identifier"] = "[ZoneTransfer]\r\nZoneId=3\r\n";
  EXPECT_EQ(downloaded.run({u"/run", u"night.lst"}), kUnattendedFailed);
  EXPECT_TRUE(downloaded.processes.events.empty());
  EXPECT_NE(downloaded.report().find("came from the internet (Windows marks it with zone 3)"), std::string::npos);
}

}  // namespace
}  // namespace dovevar
