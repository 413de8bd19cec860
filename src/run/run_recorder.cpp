#include "run/run_recorder.h"

#include <algorithm>
#include <utility>

#include "platform/file_times.h"
#include "run/run_progress.h"
#include "store/own_texts.h"

namespace dovevar {
namespace {

RowOutcome outcomeOf(const ProcessRun& run) {
  if (run.stopped) return RowOutcome::kStopped;
  if (!run.started) return RowOutcome::kNotStarted;
  return run.timedOut ? RowOutcome::kTimedOut : RowOutcome::kStarted;
}

// Some file systems keep write times in steps of two seconds.
constexpr std::int64_t kWriteTimeSlackSeconds = 2;

// The outcome of a start whose row names an output file, and the note that says why.
std::pair<RowOutcome, std::u16string> withOutput(FileSystem& files, const ProcessRun& run, const std::u16string& output,
                                                 const LocalTime& start) {
  const RowOutcome outcome = outcomeOf(run);
  // A start stopped before it began wrote nothing, whatever another row wrote meanwhile.
  if (output.empty() || !run.started) return {outcome, {}};
  const std::optional<LocalTime> written = fileWriteTime(files, output);
  const bool cameOut = written && secondsOf(*written) + kWriteTimeSlackSeconds >= secondsOf(start);
  if (outcome != RowOutcome::kStarted) {
    if (!cameOut) return {outcome, {}};
    return {RowOutcome::kOutputWritten, (outcome == RowOutcome::kTimedOut ? u"timed out" : u"stopped") +
                                            std::u16string(u" after its output file was written: ") + output};
  }
  if (cameOut) return {outcome, {}};
  return {RowOutcome::kNoOutput, (written ? u"the output file is older than the start: " : u"no output file: ") + output};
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
  runningRows_.clear();
  if (kind == RunKind::kWholeList) show(wholeListLine(language_, total));
}

void RunRecorder::rowBegins(const PlannedRow& row, int ordinal) {
  runningRows_.push_back({row.row, row.drawing, row.output, clock_.now(), clock_.milliseconds()});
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
  ++ended_;
  ++rows_;
  if (isFailure(outcome, run.exitCode)) ++failed_;
  if (outcome != RowOutcome::kStarted && outcome != RowOutcome::kOutputWritten) ++failedStarts_;
}

void RunRecorder::recordStart(int row, std::u16string_view drawing, const std::u16string& output, const ProcessRun& run,
                              const LocalTime& start, std::int64_t startMs) {
  const auto [outcome, note] = withOutput(files_, run, output, start);
  record(row, drawing, outcome, run, start, startMs, note);
}

void RunRecorder::rowEnds(int row, const ProcessRun& run) {
  const auto found = std::find_if(runningRows_.begin(), runningRows_.end(),
                                  [row](const Running& running) { return running.row == row; });
  if (found == runningRows_.end()) return;
  const Running ended = *found;
  runningRows_.erase(found);
  recordStart(ended.row, ended.drawing, ended.output, run, ended.start, ended.startMs);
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
