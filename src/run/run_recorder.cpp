#include "run/run_recorder.h"

#include <algorithm>
#include <utility>

#include "platform/file_times.h"
#include "run/run_progress.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {
namespace {

RowOutcome outcomeOf(const ProcessRun& run) {
  if (run.stopped) return RowOutcome::kStopped;
  if (!run.started) return RowOutcome::kNotStarted;
  return run.timedOut ? RowOutcome::kTimedOut : RowOutcome::kStarted;
}

// The outcome of a start whose row names an output file, and the note that says why. A
// batch that failed still did the rows whose files came out.
std::pair<RowOutcome, std::u16string> withOutput(FileSystem& files, const ProcessRun& run, const std::u16string& output,
                                                 const LocalTime& start, bool inBatch) {
  const RowOutcome outcome = outcomeOf(run);
  // A start stopped before it began wrote nothing, whatever another row wrote meanwhile.
  if (output.empty() || !run.started) return {outcome, {}};
  const std::optional<LocalTime> written = fileWriteTime(files, output);
  const bool cameOut = writtenSince(written, start);
  const std::u16string missing = (written ? u"the output file is older than the start: " : u"no output file: ") + output;
  const bool batchFailed = inBatch && outcome == RowOutcome::kStarted && run.exitCode != 0;
  if (outcome != RowOutcome::kStarted || batchFailed) {
    if (!cameOut && batchFailed) return {RowOutcome::kNoOutput, missing};
    if (!cameOut) return {outcome, {}};
    const std::u16string how = outcome == RowOutcome::kTimedOut ? u"timed out"
                               : outcome == RowOutcome::kStopped ? u"stopped"
                                                                 : u"ended with exit code " + decimalText(static_cast<int>(run.exitCode));
    return {RowOutcome::kOutputWritten, how + u" after its output file was written: " + output};
  }
  if (cameOut) return {outcome, {}};
  return {RowOutcome::kNoOutput, missing};
}

}  // namespace

std::string_view RunRecorder::kindWord() const {
  switch (kind_) {
    case RunKind::kWholeList:
      return unattended_ ? "command line" : "one run";
    case RunKind::kPerRowCommand:
      return "per row";
    case RunKind::kTimer:
      return unattended_ ? "command line per row" : "timer";
  }
  return "";
}

void RunRecorder::show(std::u16string_view text) {
  if (status_) status_(text);
}

void RunRecorder::runBegins(RunKind kind, int total, int atOnce) {
  // A timer run started again while it runs begins a run of its own.
  if (running_) runEnds(false);
  running_ = true;
  kind_ = kind;
  runStart_ = clock_.now();
  runStartMs_ = clock_.milliseconds();
  total_ = total;
  atOnce_ = atOnce;
  ended_ = 0;
  failed_ = 0;
  counted_.clear();
  runningRows_.clear();
  if (kind == RunKind::kWholeList) show(wholeListLine(language_, total));
}

void RunRecorder::rowBegins(const PlannedRow& row, int ordinal, std::u16string_view note) {
  runningRows_.push_back({row.row, row.drawing, row.output, std::u16string(note), clock_.now(), clock_.milliseconds()});
  if (atOnce_ > 1) return showRowsAtOnce();
  const std::int64_t elapsed = runningRows_.back().startMs - runStartMs_;
  show(progressLine(language_, ordinal, total_, row.fileName(), elapsed, remainingEstimate(elapsed, ended_, total_)));
}

void RunRecorder::showRowsAtOnce() {
  const int running = static_cast<int>(runningRows_.size());
  const std::int64_t elapsed = clock_.milliseconds() - runStartMs_;
  show(rowsAtOnceLine(language_, ended_, running, total_ - ended_ - running, elapsed,
                      remainingEstimate(elapsed, ended_, total_)));
}

void RunRecorder::record(int row, std::u16string_view drawing, RowOutcome outcome, const ProcessRun& run,
                         const LocalTime& start, std::int64_t startMs, std::u16string_view note) {
  ReportRow line;
  line.run = runStart_;
  line.kind = kindWord();
  line.row = row;
  line.drawing = drawing;
  line.start = start;
  line.end = clock_.now();
  line.milliseconds = clock_.milliseconds() - startMs;
  line.outcome = outcome;
  line.exitCode = run.exitCode;
  // A start that failed says what the system said.
  line.note = outcome == RowOutcome::kNotStarted && note.empty() ? run.error.reason : std::u16string(note);
  report_.add(line);
  // A row run once more after its batch failed counts once, as its last record says.
  const Counted counted{isFailure(outcome, run.exitCode),
                        outcome != RowOutcome::kStarted && outcome != RowOutcome::kOutputWritten};
  const auto [earlier, first] = counted_.emplace(row, counted);
  if (first) {
    ++ended_;
    ++rows_;
  } else {
    failed_ -= earlier->second.failed ? 1 : 0;
    failedStarts_ -= earlier->second.failedStart ? 1 : 0;
    earlier->second = counted;
  }
  failed_ += counted.failed ? 1 : 0;
  failedStarts_ += counted.failedStart ? 1 : 0;
}

void RunRecorder::recordStart(int row, std::u16string_view drawing, const std::u16string& output, const ProcessRun& run,
                              const LocalTime& start, std::int64_t startMs, std::u16string_view batchNote) {
  const auto [outcome, proof] = withOutput(files_, run, output, start, !batchNote.empty());
  // A batch's rows name their batch before what the system or the proof says.
  const std::u16string said = proof.empty() && outcome == RowOutcome::kNotStarted ? run.error.reason : proof;
  std::u16string note(batchNote);
  if (!note.empty() && !said.empty()) note += u"; ";
  record(row, drawing, outcome, run, start, startMs, note + said);
}

void RunRecorder::rowEnds(int row, const ProcessRun& run) {
  const auto found = std::find_if(runningRows_.begin(), runningRows_.end(),
                                  [row](const Running& running) { return running.row == row; });
  if (found == runningRows_.end()) return;
  const Running ended = *found;
  runningRows_.erase(found);
  recordStart(ended.row, ended.drawing, ended.output, run, ended.start, ended.startMs, ended.note);
  if (atOnce_ > 1) showRowsAtOnce();
  // A report that could not be written (a spreadsheet holds it) is not tried again, with
  // its pauses, after every row: the run says so once and tries again at its end.
  if (!putOff_ && !flush() && running_) {
    putOff_ = true;
    show(fillText(ownText(language_, OwnText::kReportPutOff), {report_.path()}));
  }
}

void RunRecorder::rowNotRun(int row, std::u16string_view drawing, bool runEnded, std::u16string_view reason) {
  record(row, drawing, runEnded ? RowOutcome::kSkipped : RowOutcome::kNotStarted, {}, clock_.now(),
         clock_.milliseconds(), reason);
}

void RunRecorder::wholeListRan(const RunPlan& plan, const ProcessRun& run) {
  for (const PlannedRow& row : plan.rows) recordStart(row.row, row.drawing, row.output, run, runStart_, runStartMs_);
}

void RunRecorder::runEnds(bool stopped) {
  if (!running_) return;
  running_ = false;
  putOff_ = false;
  flush();
  const int done = ended_ - failed_;
  show(stopped ? stoppedLine(language_, done, total_ - done) : summaryLine(language_, done, failed_));
}

void RunRecorder::log(std::u16string_view note) {
  ReportRow line;
  line.run = running_ ? runStart_ : clock_.now();
  line.kind = running_ ? kindWord() : (unattended_ ? "command line" : "");
  line.outcome = RowOutcome::kLog;
  line.note = note;
  report_.add(line);
}

// A flush that succeeds after one that failed leaves nothing to tell: every line is in.
bool RunRecorder::flush() {
  const PortResult written = report_.flush();
  writeFailed_ = !written.done;
  if (!written) writeError_ = written.error;
  return written.done;
}

bool RunRecorder::takeWriteFailure() {
  const bool failed = writeFailed_;
  writeFailed_ = false;
  return failed;
}

}  // namespace dovevar
