// The runs as the main window carries them out: the check before a run, the whole-list,
// per-row and timer runs, the timer's step, the end of a run, a stop, a close during a
// run, the run report and its failure, and the failed rows. Each run waits with the
// window's messages handled; its rows are planned once, before the check.
#pragma once

#include "app/win/app_state.h"
#include "run/run_plan.h"

namespace dovevar::win {

void runWholeList(AppState& app, RowChoice choice);
void runPerRow(AppState& app);
void startTimerRun(AppState& app);
// One step of the timer run, on timer 2.
void runTimerStep(AppState& app);

// The first Stop of a per-row run takes no new row; a second one, or Stop during a
// whole-list run, asks whether to end the CAD application now.
void stopRun(AppState& app);
// The window is closed during a run: asks whether to stop the run and close once it has
// stopped.
void askToCloseDuringRun(AppState& app);
// Tells the user, once, that the run report could not be written.
void tellReportFailure(AppState& app);
// The records that could not be written during the runs, written once the window has
// closed; while the report is still held, the user is asked to free it rather than lose them.
void writeReportAtExit(AppState& app);

// "Check list" over the rows a run of the selected rows (or of all) would take.
void checkList(AppState& app);
void openRunReport(AppState& app);
void selectFailedRows(AppState& app);
// "Select rows to run again": the rows whose output file is missing or older than their
// drawing; a set that names no output file says so.
void selectRowsToRunAgain(AppState& app);
void runExtrasSettings(AppState& app);

}  // namespace dovevar::win
