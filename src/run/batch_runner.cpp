#include "run/batch_runner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_times.h"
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
bool BatchRunner::beginWorkers(int count, int restMs, int timeLimitSeconds) {
  workers_.begin(count, timeLimitSeconds, restMs, observer_);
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

std::vector<BatchRunner::Start> BatchRunner::startsOf(const RunPlan& plan) const {
  std::vector<RunPlan> batches = batchesOf(plan, rows_per_start_);
  std::vector<Start> starts;
  starts.reserve(batches.size());
  const int count = static_cast<int>(batches.size());
  for (int i = 0; i < count; ++i) {
    RunPlan& batch = batches[static_cast<std::size_t>(i)];
    std::u16string note = rows_per_start_ > 1 ? batchNote(i + 1, count, batch) : u"";
    starts.push_back({std::move(batch), std::move(note)});
  }
  return starts;
}

// A batch that timed out, did not start, was stopped or ended with another exit code than
// 0 leaves its rows whose output file did not come out during it; they run once more, one
// per start, so that nothing is plotted twice. Without output files nothing tells which
// rows are done: they stay failed.
std::vector<BatchRunner::Start> BatchRunner::startsOnceMore() const {
  std::vector<Start> again;
  for (const CadWorkers::Ended& ended : workers_.ended()) {
    const ProcessRun& run = ended.run;
    const bool failed = !run.started || run.timedOut || run.stopped || run.exitCode != 0;
    if (ended.batch.rows.size() < 2 || !failed) continue;
    for (const PlannedRow& row : ended.batch.rows) {
      if (row.output.empty() || writtenSince(fileWriteTime(files_, row.output), ended.start)) continue;
      RunPlan single;
      single.takesSelection = ended.batch.takesSelection;
      single.rows.push_back(row);
      again.push_back({std::move(single), u"once more alone: its batch failed"});
    }
  }
  return again;
}

ScriptOutcome BatchRunner::writeStartScript(const ScriptSet& set, DrawingList& list, const RunPlan& rows, int worker,
                                            SystemError* writeError) {
  if (rows.rows.size() == 1) {
    return writePerRowScript(files_, messages_, set, list, rows.rows.front().row, rows.takesSelection,
                             scriptPath(worker), endDrawing(worker), writeError);
  }
  return writeWholeListScript(files_, messages_, set, list, rows, scriptPath(worker), endDrawing(worker));
}

bool BatchRunner::runStart(const Start& start, int ordinal, int worker) {
  return workers_.start(worker, settings_.autocad_file, cadCommandLine(scriptPath(worker)), start.rows, ordinal,
                        start.note);
}

void BatchRunner::rowNotRun(const PlannedRow& row, bool runEnded, std::u16string_view reason) {
  if (observer_ != nullptr) observer_->rowNotRun(row.row, row.drawing, runEnded, reason);
}

void BatchRunner::startsNotRun(const std::vector<Start>& starts, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < starts.size(); ++i) {
    for (const PlannedRow& row : starts[i].rows.rows) rowNotRun(row, true);
  }
}

void BatchRunner::runEnds() {
  if (observer_ != nullptr) observer_->runEnds(workers_.stopAsked());
}

bool BatchRunner::runWholeList(const ScriptSet& set, DrawingList& list, const RunPlan& plan) {
  if (cad_at_once_ > 1 && plan.rows.size() > 1) return runWholeListInParts(set, list, plan);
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

// One part per CAD process, each the whole-list script of its rows, all waited for without
// a time limit as the whole-list run is.
bool BatchRunner::runWholeListInParts(const ScriptSet& set, DrawingList& list, const RunPlan& plan) {
  if (!commandLineFits() || !beginWorkers(cad_at_once_, 0, 0)) return false;
  std::vector<Start> parts;
  const std::vector<RunPlan> split = partsOf(plan, cad_at_once_);
  const int count = static_cast<int>(split.size());
  for (int i = 0; i < count; ++i) {
    const RunPlan& part = split[static_cast<std::size_t>(i)];
    parts.push_back({part, batchNote(i + 1, count, part)});
  }
  if (observer_ != nullptr) observer_->runBegins(RunKind::kWholeList, static_cast<int>(plan.rows.size()), count);
  running_ = true;
  kind_ = RunKind::kWholeList;
  std::size_t next = 0;
  int ordinal = 1;
  runStarts(set, list, parts, next, ordinal);
  workers_.waitUntilAllHaveEnded();
  startsNotRun(parts, next, parts.size());
  running_ = false;
  runEnds();
  const std::vector<CadWorkers::Ended>& ended = workers_.ended();
  return std::any_of(ended.begin(), ended.end(), [](const CadWorkers::Ended& part) { return part.run.started; });
}

bool BatchRunner::runStarts(const ScriptSet& set, DrawingList& list, const std::vector<Start>& starts,
                            std::size_t& next, int& ordinal) {
  for (; next < starts.size() && !workers_.stopAsked(); ++next) {
    const Start& start = starts[next];
    const int worker = workers_.idleWorker();
    SystemError writeError;
    if (writeStartScript(set, list, start.rows, worker, &writeError) != ScriptOutcome::kWritten) {
      for (const PlannedRow& row : start.rows.rows) rowNotRun(row, false, writeError.reason);
      ++next;
      return false;
    }
    const bool started = runStart(start, ordinal, worker);
    ordinal += static_cast<int>(start.rows.rows.size());
    if (!started) {
      ++next;
      return false;
    }
    workers_.waitUntilOneIsReady();
  }
  return true;
}

void BatchRunner::runPerRowByCommand(const ScriptSet& set, DrawingList& list, const RunPlan& plan) {
  const int count = list.rowCount();
  if (count == 0) {
    messages_.show(kMsgListIsEmpty);
    return;
  }
  if (!commandLineFits() || !beginWorkers(cad_at_once_, kPauseBetweenRowsMs, time_limit_seconds_)) return;
  // The plan's rows: the selection the user changes meanwhile changes nothing of it.
  const int total = static_cast<int>(plan.rows.size());
  if (observer_ != nullptr) observer_->runBegins(RunKind::kPerRowCommand, total, workers_.count() * rows_per_start_);
  running_ = true;
  kind_ = RunKind::kPerRowCommand;
  const std::vector<Start> starts = startsOf(plan);
  std::size_t next = 0;
  int ordinal = 1;
  const bool wentOn = runStarts(set, list, starts, next, ordinal);
  workers_.waitUntilAllHaveEnded();
  // A stop takes no new start, these neither; their rows already have their failed record.
  if (wentOn && !workers_.stopAsked()) {
    const std::vector<Start> again = startsOnceMore();
    std::size_t nextAgain = 0;
    runStarts(set, list, again, nextAgain, ordinal);
    workers_.waitUntilAllHaveEnded();
  }
  // A run that ended early leaves the rest of its rows.
  startsNotRun(starts, next, starts.size());
  running_ = false;
  runEnds();
}

bool BatchRunner::startTimerRun(RunPlan plan, int restMs) {
  if (!beginWorkers(cad_at_once_, restMs, time_limit_seconds_)) return false;
  timer_running_ = true;
  timer_row_ = 0;
  timer_row_count_ = static_cast<int>(plan.rows.size());
  timer_starts_ = startsOf(plan);
  timer_start_ = 0;
  timer_batches_ = timer_starts_.size();
  if (observer_ != nullptr) observer_->runBegins(RunKind::kTimer, timer_row_count_, workers_.count() * rows_per_start_);
  return true;
}

StepResult BatchRunner::perRowStep(const ScriptSet& set, DrawingList& list) {
  if (list.rowCount() == 0) {
    messages_.show(kMsgListIsEmpty);
    return StepResult::kListEmpty;
  }
  if (timer_start_ >= timer_starts_.size()) return StepResult::kSkipped;
  RunPlan& rows = timer_starts_[timer_start_].rows;
  // A row deleted or moved since the run started: its place holds another drawing or none.
  std::erase_if(rows.rows, [&](const PlannedRow& planned) {
    const bool gone = planned.row >= list.rowCount() || drawingPathOfRow(set, list, planned.row) != planned.drawing;
    if (gone) rowNotRun(planned, false, u"the row was deleted during the run");
    return gone;
  });
  if (rows.rows.empty()) return StepResult::kSkipped;
  if (!commandLineFits()) return StepResult::kStopped;
  SystemError writeError;
  // The worker is chosen once: another may come free before the start, and the start must
  // run the script written here.
  timer_worker_ = std::max(workers_.idleWorker(), 0);
  const ScriptOutcome outcome = writeStartScript(set, list, rows, timer_worker_, &writeError);
  if (outcome != ScriptOutcome::kWritten) {
    for (const PlannedRow& row : rows.rows) rowNotRun(row, false, writeError.reason);
  }
  switch (outcome) {
    case ScriptOutcome::kWritten:
      return StepResult::kRunNow;
    case ScriptOutcome::kNoPathItems:
      return StepResult::kStopped;
    default:
      return StepResult::kSkipped;  // this start's file or line: the next one may do
  }
}

bool BatchRunner::timerTick(const ScriptSet& set, DrawingList& list) {
  if (!timer_running_) return false;
  const std::size_t index = timer_start_;
  const int taken = index < timer_starts_.size() ? static_cast<int>(timer_starts_[index].rows.rows.size()) : 0;
  // A stop asked between two ticks leaves this start too.
  const bool stoppedBefore = workers_.stopAsked();
  bool goOn = false;
  switch (stoppedBefore ? StepResult::kStopped : perRowStep(set, list)) {
    case StepResult::kRunNow:
      goOn = runStart(timer_starts_[index], timer_row_ + 1, timer_worker_);
      break;
    case StepResult::kSkipped:
      goOn = true;
      break;
    case StepResult::kListEmpty:
    case StepResult::kStopped:
      break;
  }
  ++timer_start_;
  // A tick with no start left (an empty list) still moves on, as one row would.
  timer_row_ += std::max(taken, 1);
  // The next tick needs a CAD process that is free.
  if (goOn && timer_start_ < timer_starts_.size()) workers_.waitUntilOneIsReady();
  goOn = goOn && !workers_.stopAsked();
  // After the last batch, the rows of failed batches without their output, once more.
  if (goOn && timer_start_ == timer_batches_ && timer_starts_.size() == timer_batches_) {
    workers_.waitUntilAllHaveEnded();
    for (Start& again : startsOnceMore()) timer_starts_.push_back(std::move(again));
    goOn = !workers_.stopAsked();
  }
  if (goOn && timer_start_ < timer_starts_.size()) return true;
  workers_.waitUntilAllHaveEnded();
  // The batches after the last one taken are the run's too: their rows are told as not run.
  if (!goOn) startsNotRun(timer_starts_, stoppedBefore ? index : index + 1, timer_batches_);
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
