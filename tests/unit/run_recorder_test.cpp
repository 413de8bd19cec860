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
  std::vector<std::u16string> starts;

  // A row per letter of `names`, "a" for a.dwg; with `outputs`, the set names an output
  // file, "C:\\out\\a.pdf" for a.dwg and so on.
  explicit RecordedRun(bool outputs = false, std::u16string_view names = u"abc") {
    if (outputs) {
      set->items[9] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
      set->items[9].output_file = 1;
    }
    list.rebuildColumns(*set);
    for (const char16_t letter : names) {
      const std::u16string name(1, letter);
      const int row = list.addDrawingRow(*set, name + u".dwg", u"C:\\p", u"", 0, list.rowCount());
      if (outputs) list.setCell(row, 8, u"C:\\out\\" + name + u".pdf");
    }
    // The drawings each start's script opens, the end drawing left out: "abc".
    processes.whileRunning = [this](const RecordingProcesses::Event& event) {
      const std::u16string script = files.text(event.commandLine.substr(5, event.commandLine.size() - 6));
      std::u16string opened;
      const std::u16string_view open = u"open \"C:\\p\\";
      for (std::size_t at = 0; (at = script.find(open, at)) != std::u16string::npos; at += open.size()) {
        opened += script[at + open.size()];
      }
      starts.push_back(opened);
    };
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

// Batches of K rows per CAD start, N starts at once: each start's script holds its rows,
// a drawing is never in two starts at once, the time limit counts per drawing, a stop
// takes no new batch, and the whole list goes in N parts.
TEST(RecordedRuns, BatchesRunTheirRowsTogetherAndNeverADrawingTwiceAtOnce) {
  struct Case {
    std::u16string_view names;
    int rowsPerStart;
    int atOnce;
    bool wholeList;
    std::vector<std::u16string> starts;
    int mostAtOnce;
  };
  const std::vector<Case> cases = {
      {u"abcdefgh", 3, 2, false, {u"abc", u"def", u"gh"}, 2},
      {u"abcdafgh", 4, 2, false, {u"abcd", u"afgh"}, 1},  // a.dwg in both: the second waits
      {u"abcdefgh", 1, 3, true, {u"abc", u"def", u"gh"}, 3},
  };
  for (const Case& c : cases) {
    RecordedRun run(false, c.names);
    run.runner.setRowsPerStart(c.rowsPerStart);
    run.runner.setCadAtOnce(c.atOnce);
    if (c.wholeList) run.runner.runWholeList(*run.set, run.list, planRun(*run.set, run.list, RowChoice::kAll));
    else run.runPerRow();
    std::vector<std::u16string> starts = run.starts;
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, c.starts) << c.rowsPerStart;
    EXPECT_EQ(run.processes.mostAtOnce(), c.mostAtOnce) << c.rowsPerStart;
    EXPECT_EQ(run.outcomes().size(), 8u);
    EXPECT_EQ(run.status.back(), u"8 done, 0 failed");
    const std::vector<std::string> lines = reportLines(run.files, run.report.path());
    const std::string last = c.starts.size() == 3 ? "\"batch 3 of 3, rows 7 to 8\"" : "\"batch 2 of 2, rows 5 to 8\"";
    EXPECT_TRUE(lines.back().ends_with(last)) << lines.back();
  }

  // Three drawings of 10 s each in one start: the limit of 5 s per drawing gives it 15 s.
  RecordedRun limited;
  limited.runner.setTimeLimit(5);
  limited.runner.setRowsPerStart(3);
  limited.runPerRow();
  EXPECT_EQ(limited.outcomes(), (std::vector<std::string>{"1 10s started 0", "2 10s started 0", "3 10s started 0"}));

  // Stopped during the first batch of two: no new batch.
  RecordedRun stopped(false, u"abcdef");
  stopped.runner.setRowsPerStart(2);
  stopped.processes.whileRunning = [&stopped](const RecordingProcesses::Event&) {
    stopped.runner.requestStop(StopRequest::kAfterCurrent);
  };
  stopped.runPerRow();
  EXPECT_EQ(stopped.processes.runs().size(), 1u);
  EXPECT_EQ(stopped.status.back(), u"Stopped: 2 done, 4 not done");
}

// A failed batch fails its rows but those whose file came out; when the set names output
// files, the others run once more, one per start, and their last record counts.
TEST(RecordedRuns, AFailedBatchRunsItsRowsWithoutOutputOnceMoreAlone) {
  struct Case {
    bool outputs;
    std::vector<std::string> outcomes;
    std::u16string status;
  };
  const std::vector<Case> cases = {
      {true,
       {"1 10s output written ", "2 10s no output 3", "3 10s no output 3", "2 10s started 0", "3 10s started 0"},
       u"3 done, 0 failed"},
      {false, {"1 10s started 3", "2 10s started 3", "3 10s started 3"}, u"0 done, 3 failed"},
  };
  for (const bool timerRun : {false, true}) for (const Case& c : cases) {
    RecordedRun run(c.outputs);
    run.runner.setRowsPerStart(3);
    run.processes.behaviours[0] = {10000, 3, false};  // the batch ends with exit code 3
    const std::function<void(const RecordingProcesses::Event&)> opened = run.processes.whileRunning;
    // Each start plots the first drawing it opens: the batch a.dwg alone.
    run.processes.whileRunning = [&run, opened](const RecordingProcesses::Event& event) {
      opened(event);
      run.files.addFile(u"C:\\out", run.starts.back().substr(0, 1) + u".pdf", run.clock.now());
    };
    for (bool goOn = timerRun && run.startTimer(); goOn;) goOn = run.runner.timerTick(*run.set, run.list);
    if (!timerRun) run.runPerRow();
    EXPECT_EQ(run.outcomes(), c.outcomes) << c.outputs << timerRun;
    EXPECT_EQ(run.status.back(), c.status);
    EXPECT_TRUE(run.recorder.everyRowStarted()) << "every row ended by itself at last";
    EXPECT_EQ(failedDrawingsOfLastRun(run.files.files.at(run.report.path())).size(), c.outputs ? 0u : 3u);
  }
}

}  // namespace
}  // namespace dovevar
