/*
 * Reads the drawings behind list rows and writes what the drawing rules find back into the rows.
 * `readRows` drives `readRowDrawings` with a ReadingProgress that reports each drawing. An empty
 * result means the reading was stopped, and then every caller returns without touching the list.
 * `setFromDrawing` and `applyDrawingRulesToNewRows` both end in `applyRules`, while
 * `makeLayoutRows` turns the drawings it reads into rows per layout. Afterwards `tellWhatWasLeft`
 * puts the counts of what was not read, and any further note, into one message box.
 */
#include "app/win/drawing_commands.h"

#include "app/win/main_window_parts.h"
#include "drawing/drawing_rules.h"
#include "drawing/win/drawing_rules_dialog.h"
#include "list/list_editing.h"
#include "run/run_plan.h"
#include "store/own_texts.h"
#include "store/settings_text.h"
#include "store/text_ids.h"
#include "ui/win/progress_window.h"

namespace dovevar::win {
namespace {

// Each drawing read shows in the status bar; once the reading takes a while, the progress
// window too, whose Cancel (or Escape) stops it.
class ReadingProgress : public DrawingReadProgress {
 public:
  explicit ReadingProgress(AppState& app) : app_(app), window_(app.instance, app.mainWindow, app.settings.moji_type) {}

  // `done` counts the drawings already finished, so the text shows the one being read. With `done`
  // 0 and `of` 12 it shows 1 and 12.
  bool keepGoing(std::size_t done, std::size_t of) override {
    const std::u16string text = fillText(ownText(app_.settings.moji_type, OwnText::kReadingDrawings),
                                         {decimalText(static_cast<int32_t>(done + 1)), decimalText(static_cast<int32_t>(of))});
    // The lambda puts the text in the status bar and returns it to the window. The window's
    // answer, which `readRowDrawings` gets, decides whether reading goes on.
    return window_.keepGoing([&] {
      showRunStatus(app_, text);
      return text;
    });
  }

 private:
  AppState& app_;
  ProgressWindow window_;
};

RuleLabels labels(const AppState& app) { return ruleLabels(app.texts, app.settings.moji_type); }

std::optional<std::vector<RowFacts>> readRows(AppState& app, const std::vector<PlannedRow>& rows) {
  ReadingProgress progress(app);
  std::optional<std::vector<RowFacts>> read = readRowDrawings(app.files, rows, app.extras.dxfCopies, &progress);
  // Only a stopped reading clears the status bar; after a finished one the caller writes its own
  // line there.
  if (!read) showRunStatus(app, u"");
  return read;
}

// What could not be read, and any more that went wrong, in one box.
void tellWhatWasLeft(AppState& app, const std::vector<RowFacts>& read, std::u16string more = {}) {
  // The text stays empty when there is nothing to report, and then no box is shown. The line break
  // is added only when both parts have text.
  std::u16string text = readCountsMessage(app.settings.moji_type, countReads(read));
  if (!more.empty()) text += (text.empty() ? u"" : u"\r\n") + more;
  if (!text.empty()) app.ui.messageBox(text, u"Dovevar", UiPort::BoxStyle::kPlain);
}

void applyRules(AppState& app, const std::vector<PlannedRow>& rows) {
  const std::optional<std::vector<RowFacts>> read = readRows(app, rows);
  if (!read) return;
  // The count from `applyDrawingRules` is shown against the number of rows that were read.
  const int set = applyDrawingRules(app.list, *read, app.extras.drawingRules, labels(app));
  showRunStatus(app, fillText(ownText(app.settings.moji_type, OwnText::kDrawingRulesSet),
                              {decimalText(set), decimalText(static_cast<int32_t>(rows.size()))}));
  tellWhatWasLeft(app, *read);
}

}  // namespace

void setFromDrawing(AppState& app) {
  const RunPlan plan = planRun(currentSet(app), app.list, RowChoice::kSelected);
  // An empty plan means no row is selected; the message shared with paste and numbering says so.
  if (plan.rows.empty()) {
    app.messages.show(kMsgPasteOrNumberWithoutSelection);
    return;
  }
  applyRules(app, plan.rows);
}

void applyDrawingRulesToNewRows(AppState& app, int firstNewRow) {
  if (!app.extras.drawingRules.onCollect) return;
  std::vector<PlannedRow> rows;
  // `std::max` turns a negative start into 0. A start equal to the row count gives no rows, so no
  // drawing is read.
  for (int row = std::max(firstNewRow, 0); row < app.list.rowCount(); ++row) rows.push_back(plannedRow(currentSet(app), app.list, row));
  if (!rows.empty()) applyRules(app, rows);
}

void makeLayoutRows(AppState& app) {
  const int column = layoutColumn(currentSet(app));
  // The selection is checked before the layout column, so with neither only the selection message
  // shows.
  if (app.list.selectedCount() == 0) {
    app.messages.show(kMsgPasteOrNumberWithoutSelection);
    return;
  }
  if (column < 0) {
    app.messages.show(kMsgNoLayoutColumn);
    return;
  }
  const int language = app.settings.moji_type;
  // The box's default button is No; only a Yes answer keeps the model.
  const bool keepModel = app.ui.messageBox(ownText(language, OwnText::kKeepModelQuestion), u"Dovevar",
                                           UiPort::BoxStyle::kNoByDefault) == UiPort::kYes;
  const std::optional<std::vector<RowFacts>> read = readRows(app, planRun(currentSet(app), app.list, RowChoice::kSelected).rows);
  if (!read) return;
  const LayoutRows made = makeRowsPerLayout(app.list, currentSet(app), *read, keepModel, app.extras.drawingRules,
                                             labels(app), app.extras.dxfCopies);
  showRunStatus(app, fillText(ownText(language, OwnText::kLayoutRowsMade), {decimalText(made.drawings), decimalText(made.rows)}));
  // The note about drawings without rows is added only when `made.without` is above 0.
  tellWhatWasLeft(app, *read,
                  made.without > 0 ? fillText(ownText(language, OwnText::kLayoutRowsNone), {decimalText(made.without)})
                                   : std::u16string());
}

void runDrawingRules(AppState& app) {
  runDrawingRulesDialog(app.instance, app.mainWindow, app.files, app.messages, app.settingsFolder, app.printers, app.extras);
}

}  // namespace dovevar::win
