/*
 * Takes paths dropped onto the list. During a run, or while the main window is disabled, the drop
 * is refused with a beep. Otherwise the cell editor is closed and the paths are added under a
 * collection undo step. The rules are then applied to the new rows, and the number of paths passed
 * over is shown.
 */
#include "app/win/dropped_files.h"

#include "app/win/commands.h"
#include "collect/win/tree_walk_window.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar::win {

bool dropAccepted(const AppState& app) {
  return !app.runner.running() && IsWindowEnabled(app.mainWindow) != FALSE;
}

DropOutcome addAsDropped(AppState& app, const DroppedPaths& paths) {
  app.cellEditor.close();
  // The step lives until `addAsDropped` returns, so the rules applied after the adding fall inside
  // it too.
  ListStep step(app.steps, app.list, StepKind::kCollection);
  const ScriptSet& current = currentScriptSet(app.scriptSets, app.settings.scrpit_type);
  TreeWalkWindow progress(app.instance, app.mainWindow, app.settings.moji_type);
  const DropOutcome outcome = addDroppedPaths(app.files, app.list, current, paths, &progress);
  applyRulesToNewRows(app, outcome.firstNewRow);
  return outcome;
}

void takeDroppedFiles(AppState& app, const DroppedPaths& paths) {
  if (!dropAccepted(app)) {
    MessageBeep(MB_OK);
    return;
  }
  const DropOutcome outcome = addAsDropped(app, paths);
  app.listView.showRows();
  // A box appears only when something was passed over; its text gives their count.
  if (outcome.passedOver.empty()) return;
  app.ui.messageBox(fillText(ownText(app.settings.moji_type, OwnText::kDropPassedOver),
                             {decimalText(static_cast<int>(outcome.passedOver.size()))}),
                    u"Dovevar", UiPort::BoxStyle::kExclamation);
}

}  // namespace dovevar::win
