// The runs of the CAD application: one run over the whole list, the restart-per-row run
// driven by one command, and the restart-per-row run driven by main-window timer 2 (the
// timer run), whose per-row step is a plain state machine here that the window calls once
// per tick. Also Notepad on the last Run script.
//
// The per-row runs may give each CAD start a batch of several rows (the whole-list script
// of those rows), so that a hung drawing costs one batch, not the night, and the rest pay
// fewer starts; a failed batch's rows whose output file did not come out run once more,
// one per start, at the end of the run. The whole-list run may split its rows into one
// part per CAD process.
//
// The CAD application is the program at `autocad_file`, started with the command line
// " /b \"" + the Run script's path + "\"" and waited for: without time-out, unless a time
// limit is set for the per-row runs, after which a hung start is ended and the run goes
// on. The per-row runs may keep several CAD processes running at once, each on a Run
// script of its own (`temp_file` with the worker's number) and an end drawing of its own;
// with one, everything is as it always was. A run can be asked to stop after the starts
// that run, or at once. Every failure is shown through the interface message box and ends
// or skips the run; nothing is ever started on a script that was not written whole. A run
// observer, when one is set, is told about every row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list/drawing_list.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/process_port.h"
#include "run/cad_workers.h"
#include "run/run_observer.h"
#include "run/run_plan.h"
#include "run/run_script.h"
#include "script/script_sets.h"
#include "store/messages.h"
#include "store/settings.h"

namespace dovevar {

// Main-window timer 2 drives the timer run, one row per tick.
inline constexpr int kRunTimerId = 2;
inline constexpr int kRunTimerIntervalMs = 500;
// The command-driven run pauses this long after each run of the CAD application.
inline constexpr int kPauseBetweenRowsMs = 500;
// The CAD command line is built in 260 code units with its terminating zero; the six
// characters around the path leave room for a `temp_file` of 253 characters.
inline constexpr std::size_t kCadCommandLineCapacity = 260;
inline constexpr std::size_t kMaxRunScriptPathLength = kCadCommandLineCapacity - 7;
// SHOW_RUN_SCRIPT opens the last Run script with this program.
inline constexpr std::u16string_view kScriptViewer = u"notepad.exe";

// " /b \"" + path + "\"": the command line the CAD application receives.
std::u16string cadCommandLine(std::u16string_view scriptPath);
bool fitsCadCommandLine(std::u16string_view scriptPath);

// The status text of a restart-per-row run before a start: "3/5 a.dwg" for the third of
// the five rows the run goes through, whose file-name cell is a.dwg.
std::u16string progressText(int ordinal, int total, std::u16string_view fileName);

// What the per-row step of the timer run did with the current row.
enum class StepResult : int {
  kRunNow = 0,     // the per-row script is written: run the CAD application now
  kSkipped = 1,    // nothing to run for this row; go on with the next one
  kListEmpty = 2,  // the Drawing list is empty (message 20): the run ends
  kStopped = 3,    // no row can be run (message 57 or 59 shown): the run ends
};

class BatchRunner {
 public:
  // The settings are read at every call: `autocad_file`, `temp_file`, `end_file_dwg`.
  BatchRunner(FileSystem& files, ProcessPort& processes, Clock& clock, Messages& messages,
              const Settings& settings)
      : files_(files), processes_(processes), messages_(messages), settings_(settings),
        workers_(processes, clock, messages) {}

  // Told about every run; null for none. It must outlive the runs.
  void setObserver(RunObserver* observer) { observer_ = observer; }
  // The time limit of one start in the per-row runs, in seconds; 0 waits without one.
  void setTimeLimit(int seconds) { time_limit_seconds_ = seconds; }
  // How many CAD processes the runs keep running at once, 1 to 8.
  void setCadAtOnce(int count) { cad_at_once_ = count; }
  // How many rows each start of the per-row runs takes, 1 to 1,000.
  void setRowsPerStart(int rows) { rows_per_start_ = rows; }
  // The tag of a run that may go on beside another in the same folder (the night run's
  // "night"): the end-drawing copies of its workers carry it, as its Run script does.
  void setCopyTag(std::u16string tag) { copy_tag_ = std::move(tag); }

  // The Run script and the end drawing of a worker of the per-row runs: with one,
  // `temp_file` and `end_file_dwg`; with several, "atcprint.2.scr" and "endfile.2.dwg"
  // (a copy made in the Run script's folder; "endfile.night.2.dwg" with the copy tag
  // "night") for the second.
  std::u16string scriptPath(int worker) const;
  std::u16string endDrawing(int worker) const;

  // A run is going on (for the timer run: between its start and its end).
  bool running() const { return running_ || timer_running_; }
  // The run going on restarts the CAD application per row.
  bool runningPerRow() const { return timer_running_ || (running_ && kind_ != RunKind::kWholeList); }
  // Asked from within a run's waits: the per-row runs take no new row after a stop; a
  // stop now also ends the CAD processes that run.
  void requestStop(StopRequest request) { workers_.requestStop(request); }
  StopRequest stopRequest() const { return workers_.stopRequest(); }

  // RUN_ALL (kAll), RUN_SELECTED (kSelected) and the toolbar's TB_RUN (kSelectedOrAll):
  // the whole-list script of the plan's rows to `temp_file`, then one run when it was
  // written. With several CAD processes, the rows go in as many consecutive parts, each
  // on a worker's script and end drawing, all at once. True when the CAD application ran.
  bool runWholeList(const ScriptSet& set, DrawingList& list, const RunPlan& plan);

  // RUN_PER_ROW over the plan of kSelectedOrAll: per row (or batch of rows), the per-row
  // script (the batch's whole-list script) to `temp_file`, a run, a pause of 500 ms (with
  // several CAD processes, each pauses after its own start); a row taken as selected is
  // deselected once its script is written. Ends at the first failure to write or start.
  void runPerRowByCommand(const ScriptSet& set, DrawingList& list, const RunPlan& plan);

  // RUN_TIMER: (re)starts the timer run at the first of the plan's rows (the selected
  // rows, or every row). The run keeps those rows whatever the user selects meanwhile, as
  // the per-row run does. The window then sets timer 2 to 500 ms; a run without a window
  // calls the ticks one after another and passes the timer's interval as the rest of
  // each CAD process after its row. False when the end drawings of several CAD processes
  // could not be made (message 19).
  bool startTimerRun(RunPlan plan, int restMs = 0);
  // Timer 2, after the window has killed it: one step for the current row, the run when
  // the step says so (and, with every CAD process busy, the wait until one has ended),
  // then the next row. True when timer 2 is to be set again; false when the run has
  // ended (or was not running, or was asked to stop); the rows it did not come to are
  // then told as not run.
  bool timerTick(const ScriptSet& set, DrawingList& list);
  // The per-row step for the current row of the plan, without the run: its script written
  // (a row taken as selected is deselected), or the row told as not run and skipped.
  StepResult perRowStep(const ScriptSet& set, DrawingList& list);

  bool timerRunning() const { return timer_running_; }
  // The rows the timer run has taken, and all it takes.
  int timerRow() const { return timer_row_; }
  int timerRowCount() const { return timer_row_count_; }

  // SHOW_RUN_SCRIPT: Notepad on `temp_file`, not waited for; false after message 7.
  bool showExecutedScript();

 private:
  bool commandLineFits();
  // The end drawings of several workers are made; then the workers begin, each start
  // with the time limit per drawing (0: none).
  bool beginWorkers(int count, int restMs, int timeLimitSeconds);
  // The starts of a per-row run: its batches, numbered in the report when they hold
  // several rows.
  struct Start {
    RunPlan rows;
    std::u16string note;
  };
  std::vector<Start> startsOf(const RunPlan& plan) const;
  // The rows of failed batches whose output file did not come out, one start each.
  std::vector<Start> startsOnceMore() const;
  // The script of a start for `worker`: the per-row script of one row, the whole-list
  // script of several.
  ScriptOutcome writeStartScript(const ScriptSet& set, DrawingList& list, const RunPlan& rows, int worker,
                                 SystemError* writeError);
  // The start of a batch on an idle worker, told to the observer; false when the run must
  // end.
  bool runStart(const Start& start, int ordinal, int worker);
  // The starts from `next` on, each on the next idle worker (a per-row run's batches, a
  // whole-list run's parts); false when one failed to be written or to start, which ends
  // the run.
  bool runStarts(const ScriptSet& set, DrawingList& list, const std::vector<Start>& starts, std::size_t& next,
                 int& ordinal);
  bool runWholeListInParts(const ScriptSet& set, DrawingList& list, const RunPlan& plan);
  void rowNotRun(const PlannedRow& row, bool runEnded, std::u16string_view reason = {});
  // The rows of starts `from` to `to` (not included), told as not run: the run ended first.
  void startsNotRun(const std::vector<Start>& starts, std::size_t from, std::size_t to);
  void runEnds();
  void endTimerRun();

  FileSystem& files_;
  ProcessPort& processes_;
  Messages& messages_;
  const Settings& settings_;
  RunObserver* observer_ = nullptr;
  int time_limit_seconds_ = 0;
  int cad_at_once_ = 1;
  int rows_per_start_ = 1;
  std::u16string copy_tag_;
  CadWorkers workers_;
  bool running_ = false;  // a whole-list or command-driven run
  RunKind kind_ = RunKind::kWholeList;
  bool timer_running_ = false;
  std::vector<Start> timer_starts_;
  std::size_t timer_start_ = 0;    // the start the next tick takes
  std::size_t timer_batches_ = 0;  // the starts of the plan; the starts once more follow them
  int timer_row_ = 0;  // rows taken
  int timer_row_count_ = 0;
  int timer_worker_ = 0;  // the worker the current start's script was written for
};

}  // namespace dovevar
