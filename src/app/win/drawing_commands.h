// The commands that read the drawings of the rows: "Set from the drawing" on the selected
// rows, the same rules after every collection when they are on, and "A row per layout";
// and the rules' dialog. Reading many drawings shows its progress in the status bar and a
// progress window, and Escape stops it before anything changes.
#pragma once

#include "app/win/app_state.h"

namespace dovevar::win {

void setFromDrawing(AppState& app);
// After a collection: the rows from `firstNewRow` on, when the rules are on.
void applyDrawingRulesToNewRows(AppState& app, int firstNewRow);
void makeLayoutRows(AppState& app);
void runDrawingRules(AppState& app);

}  // namespace dovevar::win
