#include "app/win/dropped_files.h"

#include "app/win/commands.h"
#include "collect/win/tree_walk_window.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar::win {

bool dropAccepted(const AppState& app) {
  return !app.runner.running() && IsWindowEnabled(app.mainWindow) != FALSE;
}

void takeDroppedFiles(AppState& app, const DroppedPaths& paths) {
  if (!dropAccepted(app)) {
    MessageBeep(MB_OK);
    return;
  }
  app.cellEditor.close();
  DropOutcome outcome;
  {
    ListStep step(app.steps, app.list, StepKind::kCollection);
    const ScriptSet& current = currentScriptSet(app.scriptSets, app.settings.scrpit_type);
    TreeWalkWindow progress(app.instance, app.mainWindow, app.settings.moji_type);
    outcome = addDroppedPaths(app.files, app.list, current, paths, &progress);
    applyRulesToNewRows(app, outcome.firstNewRow);
  }
  app.listView.showRows();
  if (outcome.passedOver == 0) return;
  app.ui.messageBox(fillText(ownText(app.settings.moji_type, OwnText::kDropPassedOver),
                             {decimalText(outcome.passedOver)}),
                    u"Dovevar", UiPort::BoxStyle::kExclamation);
}

}  // namespace dovevar::win
