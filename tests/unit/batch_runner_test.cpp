/*
 * Tests the batch runner, which writes a CAD script from the rows of a drawing list and starts the
 * CAD application on it, over fake file-system, process and message ports. Bench wires these
 * together. Each message text is set to "#n", so the boxes shown name the message number. The
 * process fake's whileRunning hook reads the script back at every start, so scriptsRun holds what
 * each run saw. The tests cover the single whole-list run, the per-row loop that pauses after each
 * run, and the timer run that handles one row per tick.
 */
#include "run/batch_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/recording_processes.h"
#include "fakes/script_items.h"
#include "fakes/scripted_messages.h"
#include "fakes/scripted_ui.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

using Kind = RecordingProcesses::Kind;

// open, (folder), close: each row's script is three lines and the closing two.
std::unique_ptr<ScriptSet> plotSet() {
  // Item 0 writes the row's file name as an open command. Item 1 is the folder column and writes
  // nothing itself, and item 2 writes close. Without the folder or the file-name item, the runs
  // below refuse with #57.
  auto set = std::make_unique<ScriptSet>();
  set->items[0] = scriptItem(DisplayMode::kFileName, OutputMode::kOpenDrawing, u"open");
  set->items[1] = scriptItem(DisplayMode::kFolder, OutputMode::kNothing);
  set->items[2] = scriptItem(DisplayMode::kNoColumn, OutputMode::kCommand, u"close");
  return set;
}

// kCommandLine is what cadCommandLine makes of kScript. Every script ends with kClosing, which
// opens the end drawing and quits.
const std::u16string kCad = u"C:\\CAD\\cad.exe";
const std::u16string kScript = u"C:\\dv\\atcprint.scr";
const std::u16string kCommandLine = u" /b \"C:\\dv\\atcprint.scr\"";
const std::u16string kClosing = u"open \"C:\\dv\\endfile.dwg\"\r\nquit\r\n";

// The script a per-row run writes for one drawing under C:\p: "b.dwg" gives an open of
// "C:\p\b.dwg", then close, then kClosing.
std::u16string rowScript(std::u16string_view name) {
  return u"open \"C:\\p\\" + std::u16string(name) + u"\"\r\nclose\r\n" + kClosing;
}

// The status text of the per-row runs as the runner reports them: the progress text at
// each start, an empty text at the end.
struct ProgressTexts : RunObserver {
  std::vector<std::u16string> texts;
  RunKind kind = RunKind::kWholeList;
  int total = 0;
  // The kind and total are kept so that each rowBegins can format "ordinal/total name".
  void runBegins(RunKind runKind, int runTotal, int) override {
    kind = runKind;
    total = runTotal;
  }
  void rowBegins(const PlannedRow& row, int ordinal, std::u16string_view) override {
    texts.push_back(progressText(ordinal, total, row.fileName()));
  }
  void rowEnds(int, const ProcessRun&) override {}
  void rowNotRun(int, std::u16string_view, bool, std::u16string_view) override {}
  void wholeListRan(const RunPlan&, const ProcessRun&) override {}
  void runEnds(bool) override {
    // Only per-row runs end with an empty text, so a whole-list run leaves the progress list
    // empty.
    if (kind != RunKind::kWholeList) texts.emplace_back();
  }
};

// The runner over fake ports. Every message reads "#<number>". Each run of the CAD
// application notes the Run script it was started on.
struct Bench : ScriptedMessages {
  std::unique_ptr<ScriptSet> set = plotSet();
  DrawingList list;
  FakeFileSystem files;
  RecordingProcesses processes;
  Settings settings;
  // The runner takes the members above it, which are built first because members are built in
  // declaration order.
  BatchRunner runner{files, processes, *processes.clock, messages, settings};
  std::vector<std::u16string> scriptsRun;
  ProgressTexts observer;
  // An alias, so tests read bench.progress rather than the observer's field.
  std::vector<std::u16string>& progress = observer.texts;

  Bench() {
    list.rebuildColumns(*set);
    // Message n reads "#n", so a shown box can be matched by its number.
    for (int n = 0; n < TextTables::kEntries; ++n) {
      const std::string digits = std::to_string(n);
      texts.messages[n][kEnglish].text = u"#" + std::u16string(digits.begin(), digits.end());
    }
    settings.autocad_file = kCad;
    settings.temp_file = kScript;
    settings.end_file_dwg = u"C:\\dv\\endfile.dwg";
    processes.whileRunning = [this](const RecordingProcesses::Event& event) {
      // The script the start was given: " /b \"<path>\"".
      const std::u16string& line = event.commandLine;
      // substr(5, size - 6) drops the leading ` /b "` (5 characters) and the closing quote,
      // leaving the script path; the file's text at that start is recorded.
      if (event.kind == Kind::kStart) scriptsRun.push_back(files.text(line.substr(5, line.size() - 6)));
    };
    runner.setObserver(&observer);
  }

  bool runWholeList(RowChoice choice) { return runner.runWholeList(*set, list, planRun(*set, list, choice)); }
  void runPerRow() { runner.runPerRowByCommand(*set, list, planRun(*set, list, RowChoice::kSelectedOrAll)); }

  void addRows(std::initializer_list<const char16_t*> names) {
    // Each row is appended at index rowCount(), with the folder C:\p.
    for (const char16_t* name : names)
      list.addDrawingRow(*set, name, u"C:\\p", u"", 0, list.rowCount());
  }

  bool startTimer(int restMs = 0) { return runner.startTimerRun(planRun(*set, list, RowChoice::kSelectedOrAll), restMs); }

  std::vector<std::u16string> shown() const {
    std::vector<std::u16string> result;
    for (const auto& box : ui.boxes) result.push_back(box.text);
    return result;
  }

  // Ticks of timer 2 until the run ends; gives the step results in order.
  std::vector<StepResult> tickToTheEnd(const std::function<void(int)>& beforeTick = {}) {
    std::vector<StepResult> results;
    // The cap of 100 ticks keeps a run that never ends from hanging the test.
    for (int tick = 0; runner.timerRunning() && tick < 100; ++tick) {
      if (beforeTick) beforeTick(tick);
      const int row = runner.timerRow();
      const std::size_t runsBefore = scriptsRun.size();
      const std::size_t boxesBefore = ui.boxes.size();
      const bool again = runner.timerTick(*set, list);
      EXPECT_EQ(again, runner.timerRunning());
      // Each tick moves timerRow on by exactly one, whatever the step did.
      EXPECT_EQ(runner.timerRow(), row + 1);
      // Result of the step, as the tick's effects show it.
      if (scriptsRun.size() > runsBefore) {
        results.push_back(StepResult::kRunNow);
      } else if (ui.boxes.size() > boxesBefore && ui.boxes.back().text == u"#20") {
        results.push_back(StepResult::kListEmpty);
      } else {
        results.push_back(StepResult::kSkipped);
      }
    }
    return results;
  }
};

// ---- The CAD application's command line ---------------------------------------------------

TEST(CadCommandLine, IsBlankSlashBBlankAndTheQuotedScriptPath) {
  // A 253-character path gives 5 + 253 + 1 = 259 characters; one more for the terminator makes the
  // capacity 260, which 254 characters would overrun.
  EXPECT_EQ(cadCommandLine(u"C:\\dv\\atcprint.scr"), u" /b \"C:\\dv\\atcprint.scr\"");
  EXPECT_TRUE(fitsCadCommandLine(std::u16string(253, u'x')));
  EXPECT_FALSE(fitsCadCommandLine(std::u16string(254, u'x')));
  EXPECT_EQ(cadCommandLine(std::u16string(253, u'x')).size() + 1, kCadCommandLineCapacity);
}

// ---- One run over the whole list ----------------------------------------------------------

TEST(WholeListRun, WritesTheScriptThenRunsTheCadApplicationOnceAndWaits) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});

  // Both rows go into one script, with the closing lines once at its end, and the CAD application
  // starts once.
  EXPECT_TRUE(bench.runWholeList(RowChoice::kAll));
  ASSERT_EQ(bench.processes.events.size(), 1u);
  EXPECT_EQ(bench.processes.events[0].kind, Kind::kStart);
  EXPECT_EQ(bench.processes.events[0].application, kCad);
  EXPECT_EQ(bench.processes.events[0].commandLine, kCommandLine);
  EXPECT_EQ(bench.scriptsRun, std::vector<std::u16string>{u"open \"C:\\p\\a.dwg\"\r\nclose\r\n"
                                                          u"open \"C:\\p\\b.dwg\"\r\nclose\r\n" +
                                                          kClosing});
  EXPECT_TRUE(bench.ui.boxes.empty());
  EXPECT_TRUE(bench.progress.empty()) << "a single run shows no row progress";
}

TEST(WholeListRun, ToolbarChoiceRunsTheSelectedRowsOrElseAll) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg"});
  // The first run takes only the selected row c and uses up the selection, so the second run falls
  // back to all rows. Its first 19 characters are a's open line.
  bench.list.selectRow(2);
  EXPECT_TRUE(bench.runWholeList(RowChoice::kSelectedOrAll));
  EXPECT_TRUE(bench.runWholeList(RowChoice::kSelectedOrAll));
  ASSERT_EQ(bench.scriptsRun.size(), 2u);
  EXPECT_EQ(bench.scriptsRun[0], u"open \"C:\\p\\c.dwg\"\r\nclose\r\n" + kClosing);
  EXPECT_EQ(bench.scriptsRun[1].substr(0, 19), u"open \"C:\\p\\a.dwg\"\r\n");
}

TEST(WholeListRun, AScriptThatWasNotWrittenIsNeverRun) {
  Bench bench;
  bench.addRows({u"a.dwg"});
  // The script cannot be written, so #19 shows and nothing starts.
  bench.files.unwritable.insert(kScript);
  EXPECT_FALSE(bench.runWholeList(RowChoice::kAll));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#19"});

  bench.files.unwritable.clear();
  bench.ui.boxes.clear();
  // kSelected with nothing selected shows #21.
  EXPECT_FALSE(bench.runWholeList(RowChoice::kSelected));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#21"});

  bench.ui.boxes.clear();
  bench.set->items[1].display_mode = DisplayMode::kValue;  // no folder item any more
  EXPECT_FALSE(bench.runWholeList(RowChoice::kAll));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#57"});
  EXPECT_TRUE(bench.processes.events.empty());
}

TEST(WholeListRun, ACadApplicationThatCannotStartShowsMessage6) {
  Bench bench;
  bench.addRows({u"a.dwg"});
  // When the program cannot start, the fake logs a failed start and #6 shows; an empty CAD path
  // gives #6 as well.
  bench.processes.missingPrograms.insert(kCad);
  EXPECT_FALSE(bench.runWholeList(RowChoice::kAll));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#6"});
  EXPECT_EQ(bench.processes.log(), std::vector<std::u16string>{u"failed" + kCommandLine});

  bench.ui.boxes.clear();
  bench.settings.autocad_file.clear();
  EXPECT_FALSE(bench.runWholeList(RowChoice::kAll));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#6"});
}

TEST(WholeListRun, AScriptPathTooLongForTheCommandLineIsRefusedBeforeAnythingIsWritten) {
  Bench bench;
  bench.addRows({u"a.dwg"});
  bench.list.selectRow(0);
  bench.settings.temp_file = u"C:\\" + std::u16string(251, u'x');  // 254 characters
  EXPECT_FALSE(bench.runWholeList(RowChoice::kSelected));
  // The path is checked before any file is written, and the selection survives.
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#59"});
  EXPECT_TRUE(bench.files.files.empty());
  EXPECT_TRUE(bench.list.isSelected(0)) << "the selection is not used up for nothing";
  EXPECT_TRUE(bench.processes.events.empty());

  bench.ui.boxes.clear();
  bench.list.deleteAllRows();
  // An empty list is reported with #20 before the path length is looked at.
  EXPECT_FALSE(bench.runWholeList(RowChoice::kAll));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#20"}) << "an empty list is told first";

  bench.ui.boxes.clear();
  bench.addRows({u"a.dwg"});
  bench.list.selectRow(0);
  bench.settings.temp_file.pop_back();  // 253 characters fit
  EXPECT_TRUE(bench.runWholeList(RowChoice::kSelected));
  EXPECT_EQ(bench.processes.events.at(0).commandLine, u" /b \"" + bench.settings.temp_file + u"\"");
  EXPECT_TRUE(bench.ui.boxes.empty());
}

// ---- Restart per row by one command --------------------------------------------------------

TEST(RestartPerRowByCommand, RunsEveryRowInOrderWithAPauseAfterEachRun) {
  Bench bench;
  bench.addRows({u"a.dwg", u"a.dwg", u"b.dwg"});

  // Every row, the last one included, gets its own start followed by a 500 ms pause.
  bench.runPerRow();
  const std::u16string run = u"run" + kCommandLine;
  EXPECT_EQ(bench.processes.log(),
            (std::vector<std::u16string>{run, u"pause 500", run, u"pause 500", run, u"pause 500"}));
  EXPECT_EQ(bench.scriptsRun, (std::vector<std::u16string>{rowScript(u"a.dwg"), rowScript(u"a.dwg"),
                                                           rowScript(u"b.dwg")}))
      << "per-row scripts open and close every row, even rows of the same drawing";
  EXPECT_EQ(bench.progress,
            (std::vector<std::u16string>{u"1/3 a.dwg", u"2/3 a.dwg", u"3/3 b.dwg", u""}));
  EXPECT_TRUE(bench.ui.boxes.empty());
}

TEST(RestartPerRowByCommand, WithTwoOfFiveSelectedRunsThoseTwoInListOrderAndDeselectsThem) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg", u"e.dwg"});
  // Rows selected in the order 3, 1 still run in list order, b then d, and each is deselected.
  bench.list.selectRow(3);
  bench.list.selectRow(1);

  bench.runPerRow();
  EXPECT_EQ(bench.scriptsRun,
            (std::vector<std::u16string>{rowScript(u"b.dwg"), rowScript(u"d.dwg")}));
  EXPECT_EQ(bench.processes.runs().size(), 2u);
  EXPECT_EQ(bench.list.selectedCount(), 0);
  EXPECT_EQ(bench.progress, (std::vector<std::u16string>{u"1/2 b.dwg", u"2/2 d.dwg", u""}));

  // The window lives during the run: a row the user selects meanwhile is not run.
  bench.list.selectRow(4);
  bench.list.selectRow(2);
  bench.scriptsRun.clear();
  // The hook now selects row 0 during each run. Only rows 2 and 4, chosen at the start, run; row 0
  // does not.
  bench.processes.whileRunning = [&bench](const RecordingProcesses::Event&) {
    bench.scriptsRun.push_back(bench.files.text(kScript));
    bench.list.selectRow(0);
  };
  bench.runPerRow();
  EXPECT_EQ(bench.scriptsRun, (std::vector<std::u16string>{rowScript(u"c.dwg"), rowScript(u"e.dwg")}));
}

TEST(RestartPerRowByCommand, EndsWhenTheCadApplicationCannotStart) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});
  bench.list.selectRow(0);
  bench.list.selectRow(1);
  // The second start fails: the run ends with #6, and the progress still shows b beginning before
  // the empty end text.
  bench.processes.failFromStart = 1;

  bench.runPerRow();
  EXPECT_EQ(bench.processes.log(), (std::vector<std::u16string>{u"run" + kCommandLine, u"pause 500",
                                                                u"failed" + kCommandLine}));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#6"});
  EXPECT_EQ(bench.progress, (std::vector<std::u16string>{u"1/2 a.dwg", u"2/2 b.dwg", u""}));
}

TEST(RestartPerRowByCommand, EndsWhenTheScriptCannotBeWrittenAndRunsNothingOnIt) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});
  bench.list.selectRow(0);
  // Nothing starts, #19 shows, and the progress holds only the empty text that ends the run.
  bench.files.unwritable.insert(kScript);

  bench.runPerRow();
  EXPECT_TRUE(bench.processes.events.empty());
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#19"});
  EXPECT_TRUE(bench.list.isSelected(0)) << "a row that did not run stays selected";
  EXPECT_EQ(bench.progress, std::vector<std::u16string>{u""});
}

TEST(RestartPerRowByCommand, RefusesAnEmptyListAndATooLongScriptPath) {
  Bench bench;
  // With no rows, #20 comes first; once a row exists, the 254-character path gives #59 and nothing
  // is written.
  bench.settings.temp_file = std::u16string(254, u'x');
  bench.runPerRow();
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#20"});

  bench.ui.boxes.clear();
  bench.addRows({u"a.dwg"});
  bench.runPerRow();
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#59"});
  EXPECT_TRUE(bench.processes.events.empty());
  EXPECT_TRUE(bench.files.files.empty());
}

TEST(RestartPerRowByCommand, ARowWithATooLongLineEndsTheRunBeforeItsStart) {
  Bench bench;
  bench.addRows({u"a.dwg"});
  // Row 1 has a 259-character name and folder. The run stops there with #58, so a ran but c never
  // does.
  bench.list.addDrawingRow(*bench.set, std::u16string(259, u'n'), std::u16string(259, u'f'), u"", 0,
                           1);
  bench.addRows({u"c.dwg"});

  bench.runPerRow();
  EXPECT_EQ(bench.scriptsRun, std::vector<std::u16string>{rowScript(u"a.dwg")});
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#58"});
}

// ---- The timer run ------------------------------------------------------------------------

TEST(TimerRun, VisitsEveryRowOnePerTickAndEndsAfterTheLast) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg"});
  // Starting only arms the timer at row 0 of 3; no process starts until a tick.
  bench.startTimer();
  EXPECT_TRUE(bench.runner.timerRunning());
  EXPECT_EQ(bench.runner.timerRow(), 0);
  EXPECT_EQ(bench.runner.timerRowCount(), 3);
  EXPECT_TRUE(bench.processes.events.empty()) << "the start only sets the timer";

  EXPECT_EQ(bench.tickToTheEnd(), (std::vector<StepResult>(3, StepResult::kRunNow)));
  EXPECT_EQ(bench.scriptsRun, (std::vector<std::u16string>{rowScript(u"a.dwg"), rowScript(u"b.dwg"),
                                                           rowScript(u"c.dwg")}));
  EXPECT_TRUE(bench.processes.runs(Kind::kPause).empty()) << "the timer, not a sleep, paces it";
  EXPECT_EQ(bench.progress,
            (std::vector<std::u16string>{u"1/3 a.dwg", u"2/3 b.dwg", u"3/3 c.dwg", u""}));
  EXPECT_FALSE(bench.runner.timerTick(*bench.set, bench.list)) << "a stray tick does nothing";
  EXPECT_EQ(bench.scriptsRun.size(), 3u);
}

// Two CAD processes that end a few milliseconds apart: each start runs the script written
// for its own row, whichever worker came free first.
TEST(TimerRun, EachStartRunsTheScriptWrittenForItsOwnRow) {
  // The two CAD processes last 1000 and 1000 + gap ms, so either can end first. Each start must
  // still open its own row's drawing, in row order.
  for (int gap = -4; gap <= 4; ++gap) {
    Bench bench;
    bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg"});
    bench.runner.setCadAtOnce(2);
    bench.processes.clock->step = 1;
    bench.processes.behaviours[0].milliseconds = 1000;
    bench.processes.behaviours[1].milliseconds = 1000 + gap;
    ASSERT_TRUE(bench.startTimer(500));
    bench.tickToTheEnd();
    std::vector<std::u16string> opened;
    for (const std::u16string& script : bench.scriptsRun) {
      // Only each script's first line, its open command, is compared.
      opened.push_back(script.substr(0, script.find(u'\r')));
    }
    EXPECT_EQ(opened, (std::vector<std::u16string>{u"open \"C:\\p\\a.dwg\"", u"open \"C:\\p\\b.dwg\"",
                                                   u"open \"C:\\p\\c.dwg\"", u"open \"C:\\p\\d.dwg\""}))
        << "a gap of " << gap << " ms";
  }
}

// The run keeps the rows it started with, the selected ones or all: whatever the user
// selects or clears meanwhile, every one of them runs, and no other. Rows added meanwhile
// are not its rows; a row deleted is skipped, an emptied list ends the run.
TEST(TimerRun, KeepsTheRowsItStartedWithWhateverHappensToTheListMeanwhile) {
  using R = StepResult;
  struct Case {
    std::vector<int> selectedAtStart;
    std::function<void(Bench&, int)> meanwhile;
    std::vector<R> results;
    std::vector<const char16_t*> run;
  };
  // Makes a meanwhile hook that applies the change only on tick `when`.
  const auto at = [](int when, std::function<void(Bench&)> change) {
    return [when, change](Bench& bench, int tick) { if (tick == when) change(bench); };
  };
  const std::vector<R> sixRuns(6, R::kRunNow);
  // Rows selected at the start run even if cleared later, and no selection runs all six even if
  // one is selected later. The added g never runs, deleting c skips its step, and emptying the
  // list ends the run.
  const Case cases[] = {
      {{1, 3}, nullptr, {R::kRunNow, R::kRunNow}, {u"b.dwg", u"d.dwg"}},
      {{0, 3}, at(1, [](Bench& b) { b.list.selectNone(); }), {R::kRunNow, R::kRunNow}, {u"a.dwg", u"d.dwg"}},
      {{}, at(1, [](Bench& b) { b.list.selectRow(0); }), sixRuns,
       {u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg", u"e.dwg", u"f.dwg"}},
      {{}, at(0, [](Bench& b) { b.addRows({u"g.dwg"}); }), sixRuns,
       {u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg", u"e.dwg", u"f.dwg"}},
      {{0, 1, 2}, at(1, [](Bench& b) { b.list.deleteRow(2); }), {R::kRunNow, R::kRunNow, R::kSkipped},
       {u"a.dwg", u"b.dwg"}},
      {{0, 1, 2}, at(1, [](Bench& b) { b.list.deleteAllRows(); }), {R::kRunNow, R::kListEmpty}, {u"a.dwg"}},
  };
  for (const Case& c : cases) {
    Bench bench;
    bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg", u"d.dwg", u"e.dwg", u"f.dwg"});
    for (const int row : c.selectedAtStart) bench.list.selectRow(row);
    bench.startTimer();
    EXPECT_EQ(bench.tickToTheEnd([&](int tick) {
      if (c.meanwhile) c.meanwhile(bench, tick);
    }), c.results);
    std::vector<std::u16string> scripts;
    for (const char16_t* name : c.run) scripts.push_back(rowScript(name));
    EXPECT_EQ(bench.scriptsRun, scripts);
    // A box is shown only when the run ended on an empty list.
    EXPECT_EQ(bench.ui.boxes.empty(), c.results.back() != R::kListEmpty);
  }
}

TEST(TimerRun, AnEmptyListTakesOneTickThatEndsTheRunWithMessage20) {
  Bench bench;
  bench.startTimer();
  EXPECT_TRUE(bench.runner.timerRunning());
  // A direct step on an empty list gives kListEmpty and #20; the boxes are cleared so the tick's
  // own box is counted.
  EXPECT_EQ(bench.runner.perRowStep(*bench.set, bench.list), StepResult::kListEmpty);
  bench.ui.boxes.clear();

  EXPECT_EQ(bench.tickToTheEnd(), std::vector<StepResult>{StepResult::kListEmpty});
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#20"});
  EXPECT_EQ(bench.progress, std::vector<std::u16string>{u""});
}

TEST(TimerRun, ACadApplicationThatCannotStartEndsTheRun) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg"});
  // The first tick runs a; the second start fails, so that tick returns false and shows #6.
  bench.processes.failFromStart = 1;
  bench.startTimer();
  EXPECT_TRUE(bench.runner.timerTick(*bench.set, bench.list));
  EXPECT_FALSE(bench.runner.timerTick(*bench.set, bench.list));
  EXPECT_FALSE(bench.runner.timerRunning());
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#6"});
  EXPECT_EQ(bench.processes.events.size(), 2u);
  EXPECT_EQ(bench.progress, (std::vector<std::u16string>{u"1/3 a.dwg", u"2/3 b.dwg", u""}));
}

TEST(TimerRun, AScriptThatCannotBeWrittenSkipsTheRowAndTheRunGoesOn) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});
  bench.files.unwritable.insert(kScript);
  bench.startTimer();
  // The direct step leaves the timer row alone: the two ticks that follow still visit a, skipped,
  // and then b once the file is writable.
  EXPECT_EQ(bench.runner.perRowStep(*bench.set, bench.list), StepResult::kSkipped);
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#19"});

  bench.ui.boxes.clear();
  const auto results = bench.tickToTheEnd([&](int tick) {
    if (tick == 1) bench.files.unwritable.clear();
  });
  EXPECT_EQ(results, (std::vector<StepResult>{StepResult::kSkipped, StepResult::kRunNow}));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#19"});
  EXPECT_EQ(bench.scriptsRun, std::vector<std::u16string>{rowScript(u"b.dwg")});

  // Of the selected rows, the next one still runs.
  Bench selected;
  selected.addRows({u"a.dwg", u"b.dwg", u"c.dwg"});
  selected.list.selectRow(0);
  selected.list.selectRow(2);
  selected.files.unwritable.insert(kScript);
  selected.startTimer();
  const auto steps = selected.tickToTheEnd([&](int tick) {
    if (tick == 1) selected.files.unwritable.clear();
  });
  EXPECT_EQ(steps, (std::vector<StepResult>{StepResult::kSkipped, StepResult::kRunNow}));
  EXPECT_EQ(selected.scriptsRun, std::vector<std::u16string>{rowScript(u"c.dwg")});
}

TEST(TimerRun, ASetWithoutPathItemsOrATooLongScriptPathEndsTheRun) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});
  bench.settings.temp_file = std::u16string(254, u'x');
  bench.startTimer();
  // A 254-character path gives kStopped with #59, and the next tick ends the run with a second
  // #59.
  EXPECT_EQ(bench.runner.perRowStep(*bench.set, bench.list), StepResult::kStopped);
  EXPECT_FALSE(bench.runner.timerTick(*bench.set, bench.list));
  EXPECT_EQ(bench.shown(), (std::vector<std::u16string>{u"#59", u"#59"}));

  bench.ui.boxes.clear();
  bench.settings.temp_file = kScript;
  bench.set->items[0].display_mode = DisplayMode::kValue;  // no file-name item any more
  bench.startTimer();
  // Without the file-name item, the first tick ends the run with #57 and starts nothing.
  EXPECT_FALSE(bench.runner.timerTick(*bench.set, bench.list));
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#57"});
  EXPECT_TRUE(bench.processes.events.empty());
}

TEST(TimerRun, StartingAgainWhileRunningRestartsFromRowZeroWithANewCount) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg", u"c.dwg"});
  bench.startTimer();
  EXPECT_TRUE(bench.runner.timerTick(*bench.set, bench.list));
  EXPECT_TRUE(bench.runner.timerTick(*bench.set, bench.list));
  bench.addRows({u"d.dwg"});
  // Restarting mid-run goes back to row 0 and recounts to 4, so a and b run twice.
  bench.startTimer();
  EXPECT_EQ(bench.runner.timerRow(), 0);
  EXPECT_EQ(bench.runner.timerRowCount(), 4);
  bench.tickToTheEnd();
  EXPECT_EQ(bench.scriptsRun, (std::vector<std::u16string>{
                                  rowScript(u"a.dwg"), rowScript(u"b.dwg"), rowScript(u"a.dwg"),
                                  rowScript(u"b.dwg"), rowScript(u"c.dwg"), rowScript(u"d.dwg")}));
}

TEST(TimerRun, ThePerRowStepGivesItsResultCodes) {
  Bench bench;
  bench.addRows({u"a.dwg", u"b.dwg"});
  bench.list.selectRow(1);
  bench.files.unwritable.insert(kScript);
  bench.startTimer();
  // The codes as integers: kRunNow 0, kSkipped 1, kListEmpty 2. A skipped step on the only
  // selected row b leaves it to be tried again.
  EXPECT_EQ(static_cast<int>(bench.runner.perRowStep(*bench.set, bench.list)), 1);
  EXPECT_TRUE(bench.files.files.empty()) << "a skipped row writes nothing";
  bench.files.unwritable.clear();
  EXPECT_EQ(static_cast<int>(bench.runner.perRowStep(*bench.set, bench.list)), 0);
  EXPECT_EQ(bench.files.text(kScript), rowScript(u"b.dwg"));
  EXPECT_FALSE(bench.list.isSelected(1));
  bench.list.deleteAllRows();
  EXPECT_EQ(static_cast<int>(bench.runner.perRowStep(*bench.set, bench.list)), 2);
  EXPECT_TRUE(bench.processes.events.empty()) << "the step itself starts nothing";
}

// ---- Notepad ---------------------------------------------------------------------------------

TEST(ShowExecutedScript, StartsNotepadOnTheScriptWithoutWaitingWhetherOrNotItExists) {
  Bench bench;
  // Notepad is started without waiting, on the quoted script path, although no script file exists
  // yet; a missing notepad shows #7.
  EXPECT_TRUE(bench.runner.showExecutedScript());
  ASSERT_EQ(bench.processes.events.size(), 1u);
  EXPECT_EQ(bench.processes.events[0].kind, Kind::kStartWithoutWait);
  EXPECT_EQ(bench.processes.events[0].application, u"notepad.exe");
  EXPECT_EQ(bench.processes.events[0].commandLine, u"\"C:\\dv\\atcprint.scr\"");
  EXPECT_TRUE(bench.ui.boxes.empty());

  bench.processes.missingPrograms.insert(u"notepad.exe");
  EXPECT_FALSE(bench.runner.showExecutedScript());
  EXPECT_EQ(bench.shown(), std::vector<std::u16string>{u"#7"});
}

TEST(RunProgress, TheTextIsOrdinalSlashTotalAndTheFileName) {
  EXPECT_EQ(progressText(3, 5, u"a.dwg"), u"3/5 a.dwg");
  // An empty file name still leaves the space after the count.
  EXPECT_EQ(progressText(12, 100, u""), u"12/100 ");
}

}  // namespace
}  // namespace dovevar
