/*
 * Keeps a set of worker slots, each running at most one CAD process on a batch of planned rows,
 * and records every finished start in ended_ with its batch, outcome and start time. begin resets
 * the slots, the stop request and the ended list, so it comes before each run. start launches a
 * batch on a slot chosen by idleWorker, and the waits go through waitOnce, which blocks on
 * processes_.waitForEnd until a process ends, a deadline passes or a rest runs out. A stop request
 * only ever rises, and kNow ends every running process at the next wait. runAlone runs a single
 * process outside the slots.
 */
#include "run/cad_workers.h"

#include <algorithm>

#include "store/ascii_case.h"
#include "store/text_ids.h"

namespace dovevar {

void CadWorkers::begin(int count, int timeLimitSeconds, int restMs, RunObserver* observer) {
  // The count is clamped, so 0 or a negative count still gives one worker, and a count above
  // kMaxCadAtOnce gives kMaxCadAtOnce.
  workers_.assign(static_cast<std::size_t>(std::clamp(count, 1, kMaxCadAtOnce)), Worker{});
  time_limit_seconds_ = timeLimitSeconds;
  rest_ms_ = restMs;
  observer_ = observer;
  stop_ = StopRequest::kNone;
  ended_.clear();
}

int CadWorkers::idleWorker() const {
  const std::int64_t now = clock_.milliseconds();
  for (std::size_t i = 0; i < workers_.size(); ++i) {
    // A worker is idle only once it is not running and its rest has passed. For example, with a
    // 500 ms rest after a start that ended at 1000, the worker is idle from 1500. The lowest such
    // index wins.
    if (!workers_[i].running && workers_[i].restsUntil <= now) return static_cast<int>(i);
  }
  return -1;
}

int CadWorkers::runningCount() const {
  return static_cast<int>(std::count_if(workers_.begin(), workers_.end(), [](const Worker& w) { return w.running; }));
}

bool CadWorkers::runsDrawingOf(const RunPlan& batch) const {
  return std::any_of(workers_.begin(), workers_.end(), [&batch](const Worker& w) {
    if (!w.running) return false;
    return std::any_of(w.batch.rows.begin(), w.batch.rows.end(), [&batch](const PlannedRow& running) {
      return std::any_of(batch.rows.begin(), batch.rows.end(), [&running](const PlannedRow& row) {
        // Drawings are compared ignoring ASCII case, so two paths differing only in letter case
        // count as one drawing.
        return equalIgnoringAsciiCase(running.drawing, row.drawing);
      });
    });
  });
}

bool CadWorkers::start(int worker, const std::u16string& application, const std::u16string& commandLine,
                       const RunPlan& batch, int ordinal, std::u16string_view note) {
  // Two CAD processes on one drawing would fight over it: the later start waits.
  while (runsDrawingOf(batch) && stop_ != StopRequest::kNow) waitOnce(-1);
  // Rows are told as begun before the stop check, so a start stopped here still reports rowBegins,
  // and then rowEnds through ended().
  for (std::size_t i = 0; i < batch.rows.size() && observer_ != nullptr; ++i) {
    observer_->rowBegins(batch.rows[i], ordinal + static_cast<int>(i), note);
  }
  Worker& w = workers_[static_cast<std::size_t>(worker)];
  // The batch and start time are set before the launch so that ended() can report them on the
  // paths that never start.
  w.batch = batch;
  w.start = clock_.now();
  // Stopped while it waited for that drawing: it never starts.
  if (stop_ == StopRequest::kNow) {
    ProcessRun run;
    run.stopped = true;
    ended(w, run);
    return false;
  }
  const ProcessStart started = processes_.start(application, commandLine);
  if (!started.started) {
    messages_.showFailure(kMsgCadNotStarted, started.error);
    ProcessRun run;
    run.error = started.error;
    ended(w, run);
    return false;
  }
  w.running = true;
  w.id = started.id;
  // The limit grows with the batch: 60 s per row and 3 rows give 180000 ms. It is computed in 64
  // bits so a large product does not overflow int.
  const std::int64_t limit = std::int64_t{time_limit_seconds_} * 1000 * static_cast<std::int64_t>(batch.rows.size());
  // A deadline of -1 means no limit, and waitOnce skips it.
  w.deadline = time_limit_seconds_ > 0 ? clock_.milliseconds() + limit : -1;
  return true;
}

void CadWorkers::ended(Worker& worker, const ProcessRun& run) {
  worker.running = false;
  // Only a process that really started earns a rest; a failed or stopped-before-start worker is
  // idle again at once.
  worker.restsUntil = run.started ? clock_.milliseconds() + rest_ms_ : 0;
  for (const PlannedRow& row : worker.batch.rows) {
    if (observer_ != nullptr) observer_->rowEnds(row.row, run);
  }
  // The batch is moved into ended_ and the slot's batch emptied, so runsDrawingOf no longer sees
  // its drawings.
  ended_.push_back({std::move(worker.batch), run, worker.start});
  worker.batch = {};
}

void CadWorkers::endEveryStart() {
  for (Worker& worker : workers_) {
    if (!worker.running) continue;
    processes_.endNow(worker.id);
    ProcessRun run;
    run.started = true;
    run.stopped = true;
    ended(worker, run);
  }
}

void CadWorkers::waitOnce(std::int64_t until) {
  if (stop_ == StopRequest::kNow) {
    endEveryStart();
    return;
  }
  const std::int64_t now = clock_.milliseconds();
  // The wait runs to the earliest of `until` and the running workers' deadlines, with -1 meaning
  // none. For example, with until -1, deadlines 5000 and 3000 and now 2000, the wait lasts 1000
  // ms; a deadline already past gives 0.
  std::int64_t next = until;
  for (const Worker& worker : workers_) {
    if (worker.running && worker.deadline >= 0 && (next < 0 || worker.deadline < next)) next = worker.deadline;
  }
  const int milliseconds = next < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(next - now, 0));
  const ProcessWait waited = processes_.waitForEnd(milliseconds);
  // A stop reported by the wait becomes kAfterCurrent only when none was asked, so it never lowers
  // kNow.
  if (waited.outcome == ProcessWait::Outcome::kStopAsked && stop_ == StopRequest::kNone) {
    stop_ = StopRequest::kAfterCurrent;
  }
  for (Worker& worker : workers_) {
    if (!worker.running) continue;
    ProcessRun run;
    run.started = true;
    // Only the worker whose id ended gets its exit code; each other running worker is checked
    // against its deadline with a fresh clock reading.
    if (waited.outcome == ProcessWait::Outcome::kEnded && waited.id == worker.id) {
      run.exitCode = waited.exitCode;
      ended(worker, run);
    } else if (worker.deadline >= 0 && clock_.milliseconds() >= worker.deadline) {
      // A hung CAD process would hold the rest of the run: it is ended with all it started.
      processes_.endNow(worker.id);
      run.timedOut = true;
      ended(worker, run);
    }
  }
  // A kNow request made during the wait ends every start before returning.
  if (stop_ == StopRequest::kNow) endEveryStart();
}

void CadWorkers::waitUntilOneIsReady() {
  while (idleWorker() < 0 && !stopAsked()) {
    std::int64_t until = -1;
    for (const Worker& worker : workers_) {
      // The wait wakes when the earliest resting worker becomes idle; with every worker running it
      // stays -1 and waits for an end or a deadline.
      if (!worker.running && (until < 0 || worker.restsUntil < until)) until = worker.restsUntil;
    }
    waitOnce(until);
  }
}

void CadWorkers::waitUntilAllHaveEnded() {
  while (runningCount() > 0) waitOnce(-1);
}

// Uses no slot, no deadline and no rest, and nothing goes into ended_; ends of other ids just loop
// back to waiting.
ProcessRun CadWorkers::runAlone(const std::u16string& application, const std::u16string& commandLine) {
  ProcessRun run;
  const ProcessStart started = processes_.start(application, commandLine);
  if (!started.started) {
    messages_.showFailure(kMsgCadNotStarted, started.error);
    run.error = started.error;
    return run;
  }
  run.started = true;
  for (;;) {
    if (stop_ == StopRequest::kNow) {
      processes_.endNow(started.id);
      run.stopped = true;
      return run;
    }
    const ProcessWait waited = processes_.waitForEnd(-1);
    if (waited.outcome == ProcessWait::Outcome::kEnded && waited.id == started.id) {
      run.exitCode = waited.exitCode;
      return run;
    }
  }
}

void CadWorkers::requestStop(StopRequest request) {
  // Only a greater request replaces the current one, so asking kAfterCurrent after kNow keeps
  // kNow.
  if (request > stop_) stop_ = request;
}

}  // namespace dovevar
