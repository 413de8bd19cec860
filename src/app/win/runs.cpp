#include "app/win/runs.h"

#include <shellapi.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/win/main_window_parts.h"
#include "config/win/extras_settings_dialog.h"
#include "drawing/dxf_copies.h"
#include "platform/win/wide.h"
#include "run/failed_rows.h"
#include "run/list_check.h"
#include "run/rows_to_run_again.h"
#include "run/win/check_dialog.h"
#include "store/own_texts.h"
#include "store/settings_text.h"
#include "ui/win/question_box.h"

namespace dovevar::win {
namespace {

CheckSources checkSources(AppState& app) { return {app.printers, app.files, app.settings.ctb_file}; }

CheckAnswer showCheckDialog(AppState& app, CheckDialogMode mode, const std::vector<CheckProblem>& problems,
                            int rowsChecked) {
  const CheckAnswer answer =
      runCheckDialog(app.instance, app.mainWindow, mode, {problems, rowsChecked}, app.list, app.messages);
  app.listView.showRows();
  return answer;
}

// The extras file is read again before every run, so that a change to it counts at once;
// the list is on disk before the CAD application starts. The run keeps the rows it was
// planned with: rows the check's dialog selected are selected again once it has ended.
bool checkedBeforeRun(AppState& app, const RunPlan& plan) {
  app.autosave.writeNow(app.list, app.settings.scrpit_type);
  app.extras = readExtrasSettings(app.files, app.settingsFolder);
  app.runner.setTimeLimit(app.extras.watchdogSeconds);
  app.runner.setCadAtOnce(app.extras.cadAtOnce);
  app.runner.setRowsPerStart(app.extras.rowsPerStart);
  std::vector<int> problemRows;
  const bool goOn = checkBeforeRun(
      app.extras, currentSet(app), app.list, plan,
      [&app] {
        printerCheck(app.printers, app.spooler, app.settings, app.messages);
        return checkSources(app);
      },
      [&](const std::vector<CheckProblem>& problems, int rowsChecked) {
        const CheckAnswer answer = showCheckDialog(app, CheckDialogMode::kBeforeRun, problems, rowsChecked);
        if (answer.rowsSelected) problemRows = rowsWithProblems(problems);
        return answer.runAnyway;
      });
  if (goOn && !problemRows.empty()) {
    selectPlannedRows(app.list, plan);
    app.listView.showRows();
    app.rowsToSelectAfterRun = std::move(problemRows);
  }
  std::u16string folder;
  if (goOn && !makeDxfCopyFolders(app.files, app.list, plan, app.extras.dxfCopies, folder)) {
    app.ui.messageBox(fillText(ownText(app.settings.moji_type, OwnText::kDxfCopyFolderNotMade), {folder}), u"Dovevar",
                      UiPort::BoxStyle::kExclamation);
    return false;
  }
  return goOn;
}

// A question during a run is a box that lets the run go on (its starts and its watchdog);
// one at a time: asked again, the open one comes to the front.
void askDuringRun(AppState& app, RunQuestion kind, OwnText text, std::function<void()> onYes) {
  if (IsWindow(app.runQuestion) != FALSE) {
    SetForegroundWindow(app.runQuestion);
    return;
  }
  app.runQuestion = askWithoutWaiting(app.instance, app.mainWindow, app.settings.moji_type,
                                      ownText(app.settings.moji_type, text), std::move(onYes));
  app.runQuestionKind = kind;
}

// After a run: the toolbar as it was, the report's failure told, the rows the check asked
// to see selected, and the window closed when the user chose that during the run. Whether
// to end the CAD application now is no question any more.
void runHasEnded(AppState& app) {
  if (app.runQuestionKind == RunQuestion::kStopNow && IsWindow(app.runQuestion) != FALSE) {
    DestroyWindow(app.runQuestion);
  }
  showRunState(app);
  tellReportFailure(app);
  if (!app.rowsToSelectAfterRun.empty()) {
    app.list.selectNone();
    for (const int row : app.rowsToSelectAfterRun) {
      if (row < app.list.rowCount()) app.list.selectRow(row);
    }
    app.rowsToSelectAfterRun.clear();
    app.listView.showRows();
  }
  if (!app.closeAfterRun) return;
  app.closeAfterRun = false;
  DestroyWindow(app.mainWindow);
}

// A run that waits: its rows planned, then checked, then run with the toolbar greying what
// a run does not allow from before the first start.
template <typename Run>
void runPlanned(AppState& app, RowChoice choice, Run run) {
  const RunPlan plan = planRun(currentSet(app), app.list, choice);
  if (checkedBeforeRun(app, plan)) {
    showRunState(app, true);
    run(plan);
  }
  runHasEnded(app);
}

}  // namespace

void runWholeList(AppState& app, RowChoice choice) {
  runPlanned(app, choice, [&app](const RunPlan& plan) {
    app.runner.runWholeList(currentSet(app), app.list, plan);
  });
}

void runPerRow(AppState& app) {
  runPlanned(app, RowChoice::kSelectedOrAll, [&app](const RunPlan& plan) {
    app.runner.runPerRowByCommand(currentSet(app), app.list, plan);
  });
}

// The timer run keeps the plan's rows: a click in the list meanwhile changes none of them.
void startTimerRun(AppState& app) {
  RunPlan plan = planRun(currentSet(app), app.list, RowChoice::kSelectedOrAll);
  if (!checkedBeforeRun(app, plan) || !app.runner.startTimerRun(std::move(plan))) {
    runHasEnded(app);
    return;
  }
  showRunState(app);
  SetTimer(app.mainWindow, kRunTimerId, kRunTimerIntervalMs, nullptr);
}

void runTimerStep(AppState& app) {
  KillTimer(app.mainWindow, kRunTimerId);
  const bool again = app.runner.timerTick(currentSet(app), app.list);
  app.listView.showRows();
  if (again) {
    SetTimer(app.mainWindow, kRunTimerId, kRunTimerIntervalMs, nullptr);
  } else {
    runHasEnded(app);
  }
}

void stopRun(AppState& app) {
  if (!app.runner.running()) return;
  if (app.runner.runningPerRow() && app.runner.stopRequest() == StopRequest::kNone) {
    app.runner.requestStop(StopRequest::kAfterCurrent);
    showRunStatus(app, ownText(app.settings.moji_type, OwnText::kStopping));
    return;
  }
  askDuringRun(app, RunQuestion::kStopNow, OwnText::kStopNowQuestion, [&app] {
    if (app.runner.running()) app.runner.requestStop(StopRequest::kNow);
  });
}

void askToCloseDuringRun(AppState& app) {
  askDuringRun(app, RunQuestion::kClose, OwnText::kCloseDuringRun, [&app] {
    // The run may have ended while the question was open: then nothing is left to wait
    // for, and a flag left behind would close the window at some later run.
    if (!app.runner.running()) {
      DestroyWindow(app.mainWindow);
      return;
    }
    app.closeAfterRun = true;
    app.runner.requestStop(app.runner.runningPerRow() ? StopRequest::kAfterCurrent : StopRequest::kNow);
  });
}

void tellReportFailure(AppState& app) {
  if (app.recorder == nullptr || !app.recorder->takeWriteFailure()) return;
  std::u16string text = fillText(ownText(app.settings.moji_type, OwnText::kReportNotWritten), {app.report->path()});
  const std::u16string& reason = app.recorder->writeError().reason;
  if (!reason.empty()) text += u"\r\n\r\n" + reason;
  app.ui.messageBox(text, u"Dovevar", UiPort::BoxStyle::kExclamation);
}

void writeReportAtExit(AppState& app) {
  if (app.recorder == nullptr || app.report->waiting() == 0) return;
  while (!app.recorder->flush()) {
    const std::u16string text = fillText(ownText(app.settings.moji_type, OwnText::kReportHeldAtExit),
                                         {decimalText(static_cast<int32_t>(app.report->waiting())),
                                          app.report->path()});
    if (app.ui.messageBox(text, u"Dovevar", UiPort::BoxStyle::kYesNo) != UiPort::kYes) return;
  }
}

void checkList(AppState& app) {
  const RunPlan plan = planRun(currentSet(app), app.list, RowChoice::kSelectedOrAll);
  showCheckDialog(app, CheckDialogMode::kReport, checkRows(currentSet(app), app.list, plan, checkSources(app)),
                  static_cast<int>(plan.rows.size()));
}

// The report opens in the program the system gives .csv files.
void openRunReport(AppState& app) {
  const std::u16string& path = app.report->path();
  if (!app.files.exists(path)) {
    app.ui.messageBox(fillText(ownText(app.settings.moji_type, OwnText::kNoReportYet), {path}), u"Dovevar",
                      UiPort::BoxStyle::kPlain);
    return;
  }
  const bool opened = reinterpret_cast<INT_PTR>(ShellExecuteW(app.mainWindow, L"open", toWide(path).c_str(),
                                                              nullptr, nullptr, SW_SHOWNORMAL)) > 32;
  if (!opened) {
    app.ui.messageBox(fillText(ownText(app.settings.moji_type, OwnText::kReportNotOpened), {path}), u"Dovevar",
                      UiPort::BoxStyle::kExclamation);
  }
}

void selectFailedRows(AppState& app) {
  const std::u16string& path = app.report->path();
  const int language = app.settings.moji_type;
  const FailedDrawings failed = readFailedDrawings(app.files, path);
  if (failed.read == FileSystem::ReadResult::kFailed) {
    app.ui.failureBox(fillText(ownText(language, OwnText::kReportNotOpened), {path}), u"Dovevar",
                      UiPort::BoxStyle::kExclamation, failed.read.error);
    return;
  }
  if (failed.drawings.empty()) {
    app.ui.messageBox(ownText(language, OwnText::kNoFailedRows), u"Dovevar", UiPort::BoxStyle::kPlain);
    return;
  }
  const int selected = selectRowsOfDrawings(currentSet(app), app.list, failed.drawings);
  showRunStatus(app, fillText(ownText(language, OwnText::kFailedRowsSelected), {decimalText(selected)}));
}

void selectRowsToRunAgain(AppState& app) {
  const int language = app.settings.moji_type;
  const ScriptSet& set = currentSet(app);
  const std::optional<int> selected = dovevar::selectRowsToRunAgain(app.files, set, app.list);
  if (!selected) {
    app.ui.messageBox(fillText(ownText(language, OwnText::kNoOutputItem), {set.title}), u"Dovevar",
                      UiPort::BoxStyle::kPlain);
    return;
  }
  showRunStatus(app, fillText(ownText(language, OwnText::kRowsToRunAgain),
                              {decimalText(*selected), decimalText(app.list.rowCount())}));
}

void runExtrasSettings(AppState& app) {
  if (runExtrasSettingsDialog(app.instance, app.mainWindow, app.files, app.messages, app.settingsFolder,
                              app.extras)) {
    app.runner.setTimeLimit(app.extras.watchdogSeconds);
    app.runner.setCadAtOnce(app.extras.cadAtOnce);
    app.runner.setRowsPerStart(app.extras.rowsPerStart);
  }
}

}  // namespace dovevar::win
