#include "run/batch_runner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "store/settings_text.h"
#include "store/text_ids.h"

namespace dovevar {

std::u16string cadCommandLine(std::u16string_view scriptPath) {
  std::u16string line = u" /b \"";
  line.append(scriptPath);
  line += u'"';
  return line;
}

bool fitsCadCommandLine(std::u16string_view scriptPath) {
  return scriptPath.size() <= kMaxRunScriptPathLength;
}

std::u16string progressText(int ordinal, int total, std::u16string_view fileName) {
  std::u16string text = decimalText(ordinal) + u"/" + decimalText(total) + u" ";
  text.append(fileName);
  return text;
}

std::u16string BatchRunner::scriptPath(int worker) const {
  if (cad_at_once_ <= 1) return settings_.temp_file;
  return taggedFilePath(settings_.temp_file, decimalText(worker + 1));
}

std::u16string BatchRunner::endDrawing(int worker) const {
  if (cad_at_once_ <= 1 || settings_.end_file_dwg.empty()) return settings_.end_file_dwg;
  const std::u16string& script = settings_.temp_file;
  const std::u16string& end = settings_.end_file_dwg;
  const std::size_t scriptSlash = script.rfind(u'\\');
  const std::size_t endSlash = end.rfind(u'\\');
  const std::u16string folder = scriptSlash == std::u16string::npos ? u"" : script.substr(0, scriptSlash + 1);
  const std::u16string name = endSlash == std::u16string::npos ? end : end.substr(endSlash + 1);
  const std::u16string number = decimalText(worker + 1);
  return folder + taggedFilePath(name, copy_tag_.empty() ? number : copy_tag_ + u"." + number);
}

// Checked for the longest of the workers' scripts, the one of the last worker.
bool BatchRunner::commandLineFits() {
  if (fitsCadCommandLine(scriptPath(std::max(cad_at_once_, 1) - 1))) return true;
  messages_.show(kMsgRunScriptPathTooLong);
  return false;
}

// Every CAD process closes its drawing by opening the end drawing; several must not open
// one file, so each gets a copy of its own. A missing end drawing is opened by none.
bool BatchRunner::beginWorkers(int count, int restMs) {
  workers_.begin(count, time_limit_seconds_, restMs, observer_);
  if (count <= 1 || settings_.end_file_dwg.empty() || !files_.exists(settings_.end_file_dwg)) return true;
  std::string bytes;
  const FileSystem::ReadOutcome read = files_.readFile(settings_.end_file_dwg, false, bytes);
  SystemError error = read.error;
  for (int worker = 0; worker < count && read == FileSystem::ReadResult::kRead; ++worker) {
    const PortResult copied = files_.replaceFile(endDrawing(worker), bytes);
    if (!copied) {
      error = copied.error;
      break;
    }
    if (worker == count - 1) return true;
  }
  messages_.showFailure(kMsgRunScriptNotCreated, error);
  return false;
}

bool BatchRunner::runRow(const PlannedRow& row, int ordinal, int worker) {
  return workers_.start(worker, settings_.autocad_file, cadCommandLine(scriptPath(worker)), row, ordinal);
}

void BatchRunner::rowNotRun(const PlannedRow& row, bool runEnded, std::u16string_view reason) {
  if (observer_ != nullptr) observer_->rowNotRun(row.row, row.drawing, runEnded, reason);
}

void BatchRunner::runEnds() {
  if (observer_ != nullptr) observer_->runEnds(workers_.stopAsked());
}

bool BatchRunner::runWholeList(const ScriptSet& set, DrawingList& list, const RunPlan& plan) {
  // Checked before the script is written, so that no selection is used up for nothing;
  // an empty list is told first, by the writer.
  if (list.rowCount() > 0 && !fitsCadCommandLine(settings_.temp_file)) {
    messages_.show(kMsgRunScriptPathTooLong);
    return false;
  }
  // Nothing to tell of no rows: the writer refuses an empty list or selection itself.
  const bool told = !plan.rows.empty() && observer_ != nullptr;
  if (told) observer_->runBegins(RunKind::kWholeList, static_cast<int>(plan.rows.size()), 1);
  running_ = true;
  kind_ = RunKind::kWholeList;
  ProcessRun run;
  if (writeWholeListScript(files_, messages_, set, list, plan, settings_.temp_file,
                           settings_.end_file_dwg) == ScriptOutcome::kWritten) {
    workers_.begin(1, 0, 0, nullptr);
    run = workers_.runAlone(settings_.autocad_file, cadCommandLine(settings_.temp_file));
  }
  running_ = false;
  if (told) {
    observer_->wholeListRan(plan, run);
    observer_->runEnds(workers_.stopAsked());
  }
  return run.started;
}

void BatchRunner::runPerRowByCommand(const ScriptSet& set, DrawingList& list, const RunPlan& plan) {
  const int count = list.rowCount();
  if (count == 0) {
    messages_.show(kMsgListIsEmpty);
    return;
  }
  if (!commandLineFits() || !beginWorkers(cad_at_once_, kPauseBetweenRowsMs)) return;
  // The plan's rows: the selection the user changes meanwhile changes nothing of it.
  const int total = static_cast<int>(plan.rows.size());
  if (observer_ != nullptr) observer_->runBegins(RunKind::kPerRowCommand, total, workers_.count());
  running_ = true;
  kind_ = RunKind::kPerRowCommand;
  int taken = 0;
  for (; taken < total && !workers_.stopAsked(); ++taken) {
    const PlannedRow& row = plan.rows[static_cast<std::size_t>(taken)];
    const int worker = workers_.idleWorker();
    SystemError writeError;
    if (writePerRowScript(files_, messages_, set, list, row.row, plan.takesSelection, scriptPath(worker),
                          endDrawing(worker), &writeError) != ScriptOutcome::kWritten) {
      rowNotRun(row, false, writeError.reason);
      ++taken;
      break;
    }
    if (!runRow(row, taken + 1, worker)) {
      ++taken;
      break;
    }
    workers_.waitUntilOneIsReady();
  }
  workers_.waitUntilAllHaveEnded();
  // A run that ended early leaves the rest of its rows.
  for (; taken < total; ++taken) rowNotRun(plan.rows[static_cast<std::size_t>(taken)], true);
  running_ = false;
  runEnds();
}

bool BatchRunner::startTimerRun(RunPlan plan, int restMs) {
  if (!beginWorkers(cad_at_once_, restMs)) return false;
  timer_running_ = true;
  timer_row_ = 0;
  timer_plan_ = std::move(plan);
  timer_row_count_ = static_cast<int>(timer_plan_.rows.size());
  if (observer_ != nullptr) observer_->runBegins(RunKind::kTimer, timer_row_count_, workers_.count());
  return true;
}

StepResult BatchRunner::perRowStep(const ScriptSet& set, DrawingList& list) {
  if (list.rowCount() == 0) {
    messages_.show(kMsgListIsEmpty);
    return StepResult::kListEmpty;
  }
  if (timer_row_ >= timer_row_count_) return StepResult::kSkipped;
  const PlannedRow& planned = timer_plan_.rows[static_cast<std::size_t>(timer_row_)];
  // A row deleted or moved since the run started: its place holds another drawing or none.
  if (planned.row >= list.rowCount() || drawingPathOfRow(set, list, planned.row) != planned.drawing) {
    rowNotRun(planned, false, u"the row was deleted during the run");
    return StepResult::kSkipped;
  }
  if (!commandLineFits()) return StepResult::kStopped;
  SystemError writeError;
  // The worker is chosen once: another may come free before the start, and the start must
  // run the script written here.
  timer_worker_ = std::max(workers_.idleWorker(), 0);
  const ScriptOutcome outcome =
      writePerRowScript(files_, messages_, set, list, planned.row, timer_plan_.takesSelection,
                        scriptPath(timer_worker_), endDrawing(timer_worker_), &writeError);
  if (outcome != ScriptOutcome::kWritten) rowNotRun(planned, false, writeError.reason);
  switch (outcome) {
    case ScriptOutcome::kWritten:
      return StepResult::kRunNow;
    case ScriptOutcome::kNoPathItems:
      return StepResult::kStopped;
    default:
      return StepResult::kSkipped;  // this row's file or line: the next row may do
  }
}

bool BatchRunner::timerTick(const ScriptSet& set, DrawingList& list) {
  if (!timer_running_) return false;
  const int index = timer_row_;
  // A stop asked between two ticks leaves this row too.
  const bool stoppedBefore = workers_.stopAsked();
  bool goOn = false;
  switch (stoppedBefore ? StepResult::kStopped : perRowStep(set, list)) {
    case StepResult::kRunNow:
      goOn = runRow(timer_plan_.rows[static_cast<std::size_t>(index)], index + 1, timer_worker_);
      break;
    case StepResult::kSkipped:
      goOn = true;
      break;
    case StepResult::kListEmpty:
    case StepResult::kStopped:
      break;
  }
  ++timer_row_;
  // The next tick needs a CAD process that is free.
  if (goOn && timer_row_ < timer_row_count_) workers_.waitUntilOneIsReady();
  goOn = goOn && !workers_.stopAsked();
  if (goOn && timer_row_ < timer_row_count_) return true;
  workers_.waitUntilAllHaveEnded();
  // The rows after the last one taken are the run's too: each is told as not run.
  if (!goOn) {
    for (int next = stoppedBefore ? index : index + 1; next < timer_row_count_; ++next)
      rowNotRun(timer_plan_.rows[static_cast<std::size_t>(next)], true);
  }
  endTimerRun();
  return false;
}

void BatchRunner::endTimerRun() {
  timer_running_ = false;
  runEnds();
}

bool BatchRunner::showExecutedScript() {
  std::u16string arguments = u"\"";
  arguments += settings_.temp_file;
  arguments += u'"';
  const PortResult started = processes_.startWithoutWait(std::u16string(kScriptViewer), arguments);
  if (started) return true;
  messages_.showFailure(kMsgScriptViewerNotStarted, started.error);
  return false;
}

}  // namespace dovevar
