// Runs watched by the recorder: the watchdog, rows that did not run, CAD processes at once, a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_file_system.h"
#include "fakes/recording_processes.h"
#include "fakes/scripted_messages.h"
#include "run/batch_runner.h"
#include "run/failed_rows.h"
#include "run/run_recorder.h"
#include "run/run_report.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

// A per-row run watched by the recorder, over fake ports: each start takes 10 s.
struct RecordedRun : ScriptedMessages {
  std::unique_ptr<ScriptSet> set = plottingSet();
  DrawingList list;
  FakeFileSystem files;
  RecordingProcesses processes;
  FakeClock clock;
  Settings settings;
  RunReport report{files, u"C:\\dv\\Dovevar-runs.csv"};
  RunRecorder recorder{files, report, clock, language};
  BatchRunner runner{files, processes, clock, messages, settings};
  std::vector<std::u16string> status;

  // With `outputs`, the set names an output file, "C:\\out\\a.pdf" for a.dwg and so on.
  explicit RecordedRun(bool outputs = false) {
    if (outputs) {
      set->items[9] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
      set->items[9].output_file = 1;
    }
    list.rebuildColumns(*set);
    for (const char16_t* name : {u"a", u"b", u"c"}) {
      const int row = list.addDrawingRow(*set, name + std::u16string(u".dwg"), u"C:\\p", u"", 0, list.rowCount());
      if (outputs) list.setCell(row, 8, u"C:\\out\\" + std::u16string(name) + u".pdf");
    }
    settings.autocad_file = u"C:\\CAD\\cad.exe";
    settings.temp_file = u"C:\\dv\\atcprint.scr";
    runner.setObserver(&recorder);
    recorder.setStatusSink([this](std::u16string_view text) { status.emplace_back(text); });
    processes.clock = &clock;
    processes.defaultMilliseconds = 10000;
  }
  void runPerRow() { runner.runPerRowByCommand(*set, list, planRun(*set, list, RowChoice::kSelectedOrAll)); }
  bool startTimer() { return runner.startTimerRun(planRun(*set, list, RowChoice::kSelectedOrAll)); }
  std::vector<std::string> outcomes() {
    std::vector<std::string> found;
    for (const std::string& line : reportLines(files, report.path())) {
      // row, drawing ... outcome, exit code: the fields after the times
      std::vector<std::string> fields;
      for (std::size_t at = 0;;) {
        const std::size_t comma = line.find(',', at);
        fields.push_back(line.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      found.push_back(fields[2] + " " + fields[6] + "s " + fields[7] + " " + fields[8]);
    }
    return found;
  }
};

// A report held open by a spreadsheet is not tried after every row: the status bar says
// so once, and the run tries again at its end, which writes every row then.
TEST(RecordedRuns, AReportThatCannotBeWrittenIsTriedAgainAtTheEndOfTheRun) {
  RecordedRun run;
  run.files.unopenable.insert(run.report.path());
  run.processes.whileRunning = [&run](const RecordingProcesses::Event&) {
    if (run.processes.runs().size() == 3) run.files.unopenable.clear();
  };
  run.runPerRow();
  EXPECT_EQ(run.files.readCalls, 2) << "the first row's flush and the run's end";
  EXPECT_EQ(std::count(run.status.begin(), run.status.end(),
                       u"The run report could not be written (C:\\dv\\Dovevar-runs.csv); "
                       u"it is tried again at the end of the run."),
            1);
  EXPECT_EQ(run.outcomes().size(), 3u);
  EXPECT_FALSE(run.recorder.takeWriteFailure()) << "written at the end: nothing to tell";
}

TEST(RecordedRuns, TheWatchdogEndsAHungRowAndTheRunGoesOn) {
  RecordedRun run;
  run.runner.setTimeLimit(30);
  run.processes.behaviours[1] = {0, 0, true};      // the second start hangs
  run.processes.behaviours[2] = {10000, 3, false};  // the third ends with exit code 3
  run.runPerRow();

  ASSERT_EQ(run.processes.runs().size(), 3u) << "the row after the hung one still runs";
  EXPECT_EQ(run.outcomes(), (std::vector<std::string>{"1 10s started 0", "2 30s timed out ", "3 10s started 3"}));
  // The pace counts the pauses between rows too.
  EXPECT_EQ(run.status, (std::vector<std::u16string>{u"1/3 a.dwg", u"2/3 b.dwg, 0:10, about 0:21 left",
                                                     u"3/3 c.dwg, 0:41, about 0:20 left",
                                                     u"1 done, 2 failed"}));
  EXPECT_FALSE(run.recorder.everyRowStarted());
  EXPECT_TRUE(run.ui.boxes.empty()) << "a timed-out row shows no box";
}

TEST(RecordedRuns, RowsThatDidNotRunAreReportedAndAWholeListRunSharesOneStart) {
  RecordedRun run;
  run.processes.failFromStart = 1;
  run.runPerRow();
  EXPECT_EQ(run.outcomes(), (std::vector<std::string>{"1 10s started 0", "2 0s did not start ",
                                                      "3 0s skipped "}));
  EXPECT_TRUE(reportLines(run.files, run.report.path())[1].ends_with(
      ",did not start,,The system cannot find the file specified."))
      << "a start that failed says what the system said";

  RecordedRun whole;
  whole.list.selectRow(0);
  whole.list.selectRow(2);
  whole.runner.runWholeList(*whole.set, whole.list, planRun(*whole.set, whole.list, RowChoice::kSelected));
  EXPECT_EQ(whole.outcomes(), (std::vector<std::string>{"1 10s started 0", "3 10s started 0"}));
  EXPECT_EQ(whole.status, (std::vector<std::u16string>{u"2 rows in one run", u"2 done, 0 failed"}));
  EXPECT_TRUE(whole.recorder.everyRowStarted());

  // The timer run passes over a row whose script line is too long, and goes on.
  RecordedRun timer;
  timer.list.setCell(1, 0, std::u16string(255, u'n'));
  timer.list.setCell(1, 1, std::u16string(255, u'f'));
  timer.startTimer();
  while (timer.runner.timerTick(*timer.set, timer.list)) {
  }
  EXPECT_EQ(timer.outcomes(), (std::vector<std::string>{"1 10s started 0", "2 0s did not start ",
                                                        "3 10s started 0"}));
}

TEST(RecordedRuns, FourCadProcessesRunAtOnceEachOnAScriptAndAnEndDrawingOfItsOwn) {
  RecordedRun run;
  for (const char16_t* name : {u"d.dwg", u"e.dwg", u"f.dwg", u"g.dwg", u"h.dwg"}) {
    run.list.addDrawingRow(*run.set, name, u"C:\\p", u"", 0, run.list.rowCount());
  }
  run.settings.end_file_dwg = u"C:\\ends\\endfile.dwg";
  run.files.putText(run.settings.end_file_dwg, u"drawing");
  std::set<std::u16string> scripts;
  run.processes.whileRunning = [&run, &scripts](const RecordingProcesses::Event& event) {
    scripts.insert(event.commandLine);
    // Each worker's script closes on its own copy of the end drawing.
    const std::u16string script = event.commandLine.substr(5, event.commandLine.size() - 6);
    const std::u16string number = script.substr(script.size() - 5, 1);
    EXPECT_NE(run.files.text(script).find(u"open \"C:\\dv\\endfile." + number + u".dwg\""), std::u16string::npos);
  };
  run.runner.setCadAtOnce(4);
  run.runPerRow();

  EXPECT_EQ(run.processes.mostAtOnce(), 4);
  EXPECT_EQ(scripts.size(), 4u);
  EXPECT_TRUE(scripts.count(u" /b \"C:\\dv\\atcprint.4.scr\""));
  EXPECT_EQ(run.files.text(u"C:\\dv\\endfile.3.dwg"), u"drawing");
  EXPECT_EQ(run.outcomes().size(), 8u);
  EXPECT_LT(run.clock.now_ms, 25000) << "two rounds of 10 s, not eight";
  EXPECT_EQ(run.status.front(), u"0 done, 1 running, 7 left");
  EXPECT_EQ(run.status.back(), u"8 done, 0 failed");
  EXPECT_TRUE(run.recorder.everyRowStarted());

  // Two rows of one drawing never run at once; a tick of the timer run starts its row
  // while the other worker's still runs.
  struct Case {
    int atOnce;
    bool sameDrawing;
    bool timerRun;
  };
  for (const Case& c : {Case{3, true, false}, Case{2, false, true}}) {
    RecordedRun other;
    if (c.sameDrawing) other.list.setCell(2, 0, u"a.dwg");
    other.runner.setCadAtOnce(c.atOnce);
    if (!c.timerRun) other.runPerRow();
    for (bool goOn = c.timerRun && other.startTimer(); goOn;) {
      goOn = other.runner.timerTick(*other.set, other.list);
    }
    EXPECT_EQ(other.processes.mostAtOnce(), 2) << c.atOnce;
    EXPECT_EQ(other.outcomes().size(), 3u) << c.atOnce;
  }
}

// The user stops a run: after the drawing that runs, the rest are skipped; a stop now
// ends the CAD application and records it as stopped.
TEST(RecordedRuns, AStoppedRunEndsAfterTheCurrentDrawingOrAtOnce) {
  struct Case {
    StopRequest request;
    std::vector<std::string> outcomes;
    std::u16string status;
  };
  const std::vector<Case> cases = {
      {StopRequest::kAfterCurrent, {"1 10s started 0", "2 10s started 0", "3 0s skipped "},
       u"Stopped: 2 done, 1 not done"},
      {StopRequest::kNow, {"1 10s started 0", "2 0s stopped ", "3 0s skipped "}, u"Stopped: 1 done, 2 not done"},
  };
  for (const Case& c : cases) {
    RecordedRun run;
    // The user asks while the second drawing runs.
    run.processes.whileRunning = [&run, &c](const RecordingProcesses::Event&) {
      if (run.processes.runs().size() == 2) run.runner.requestStop(c.request);
    };
    run.runPerRow();
    EXPECT_EQ(run.outcomes(), c.outcomes);
    EXPECT_EQ(run.status.back(), c.status);
    EXPECT_EQ(run.processes.runs().size(), 2u);
    EXPECT_FALSE(run.runner.running());
  }

  RecordedRun whole;
  whole.processes.whileRunning = [&whole](const RecordingProcesses::Event&) {
    whole.runner.requestStop(StopRequest::kNow);
  };
  whole.runner.runWholeList(*whole.set, whole.list, planRun(*whole.set, whole.list, RowChoice::kAll));
  EXPECT_EQ(whole.outcomes(), (std::vector<std::string>{"1 0s stopped ", "2 0s stopped ", "3 0s stopped "}));
  EXPECT_EQ(whole.processes.log().back(), u"end /b \"C:\\dv\\atcprint.scr\"");

  // A timer run asked to stop between two ticks ends at the next one.
  RecordedRun timer;
  timer.startTimer();
  EXPECT_TRUE(timer.runner.timerTick(*timer.set, timer.list));
  timer.runner.requestStop(StopRequest::kAfterCurrent);
  EXPECT_FALSE(timer.runner.timerTick(*timer.set, timer.list));
  EXPECT_EQ(timer.outcomes(), (std::vector<std::string>{"1 10s started 0", "2 0s skipped ", "3 0s skipped "}));
}

// A start is done only when the row's output file came out of it: a file from before the
// start, or none, is "no output", a failure; a start that the watchdog or a stop ended
// after its file came out is credited.
TEST(RecordedRuns, ARowIsDoneOnlyWhenItsOutputFileCameOutOfItsStart) {
  struct Case {
    bool wholeList;
    int timeLimit;
    StopRequest stop;  // asked while the first start runs
    std::vector<std::string> outcomes;
    std::u16string status;
  };
  const std::vector<Case> cases = {
      {false, 0, StopRequest::kNone, {"1 10s started 0", "2 10s no output 0", "3 10s no output 0"}, u"1 done, 2 failed"},
      {true, 0, StopRequest::kNone, {"1 10s started 0", "2 10s no output 0", "3 10s no output 0"}, u"1 done, 2 failed"},
      {false, 5, StopRequest::kNone, {"1 5s output written ", "2 5s timed out ", "3 5s timed out "}, u"1 done, 2 failed"},
      {false, 0, StopRequest::kNow, {"1 0s output written ", "2 0s skipped ", "3 0s skipped "},
       u"Stopped: 1 done, 2 not done"},
  };
  for (const Case& c : cases) {
    RecordedRun run(true);
    run.files.addFile(u"C:\\out", u"b.pdf", {2026, 12, 9, 21, 59, 0});  // the night before
    run.processes.whileRunning = [&run, &c](const RecordingProcesses::Event&) {
      if (run.processes.runs().size() != 1) return;
      run.files.addFile(u"C:\\out", u"a.pdf", run.clock.now());
      run.runner.requestStop(c.stop);
    };
    run.runner.setTimeLimit(c.timeLimit);
    if (c.wholeList) run.runner.runWholeList(*run.set, run.list, planRun(*run.set, run.list, RowChoice::kAll));
    else run.runPerRow();
    EXPECT_EQ(run.outcomes(), c.outcomes) << c.timeLimit;
    EXPECT_EQ(run.status.back(), c.status);
    EXPECT_FALSE(run.recorder.everyRowStarted());
    const std::string& bytes = run.files.files.at(run.report.path());
    EXPECT_EQ(failedDrawingsOfLastRun(bytes), (std::vector<std::u16string>{u"C:\\p\\b.dwg", u"C:\\p\\c.dwg"}));
    if (c.stop == StopRequest::kNone && c.timeLimit == 0) {
      const std::vector<std::string> lines = reportLines(run.files, run.report.path());
      EXPECT_TRUE(lines[1].ends_with(",the output file is older than the start: C:\\out\\b.pdf")) << lines[1];
      EXPECT_TRUE(lines[2].ends_with(",no output file: C:\\out\\c.pdf")) << lines[2];
    }
  }
}

}  // namespace
}  // namespace dovevar
