/*
 * Turns each entry of the command table into work on the shared AppState. `run` opens an undo step
 * when the command names one, then `handlerOf` gives a plain function for the operation and calls
 * it with this object. Most handlers pass the parts of AppState they need to a dialog or a free
 * function. `editList` and `collect` build their dialogs and editing objects anew on every call.
 * Rows added by a collection get the file-name rules, names filled from the current script set and
 * the drawing rules, in that order; rows added by `addRows` only get the names.
 */
#include "app/win/commands.h"

#include <shellapi.h>

#include <optional>

#include "about/win/about_window.h"
#include "about/win/family_window.h"
#include "about/win/version_dialog.h"
#include "app/manual_path.h"
#include "app/win/drawing_commands.h"
#include "app/win/main_window_parts.h"
#include "app/win/preview.h"
#include "app/win/runs.h"
#include "app/win/startup.h"
#include "collect/collection_commands.h"
#include "collect/file_name_rules.h"
#include "collect/win/file_name_rules_dialog.h"
#include "collect/win/folder_select_dialog.h"
#include "collect/win/tree_walk_window.h"
#include "collect/win/win_collection_dialogs.h"
#include "config/win/environment_dialog.h"
#include "drawing/dxf_copies.h"
#include "list/list_file.h"
#include "list/win/win_list_edit_dialogs.h"
#include "platform/win/wide.h"
#include "printers/win/printer_list_dialog.h"
#include "run/run_script.h"
#include "script/script_set_file.h"
#include "script/win/script_dialogs.h"
#include "store/own_texts.h"
#include "store/settings_text.h"
#include "store/text_ids.h"
#include "store/win/language_dialog.h"

namespace dovevar::win {
namespace {

// The folder of the running program.
std::u16string programFolder() {
  // GetModuleFileNameW returns the count of characters copied. The string is built from that
  // count, not from the terminator; a failed call returns 0 and gives an empty string.
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::u16string folder = fromWide(std::wstring(path, length));
  // With no backslash, as for that empty string, the folder is "."; otherwise the name is cut off
  // after the last backslash, so "C:\Tools\app.exe" gives "C:\Tools".
  const std::size_t slash = folder.rfind(u'\\');
  return slash == std::u16string::npos ? std::u16string(u".") : folder.substr(0, slash);
}

}  // namespace

// `firstNewRow` is the row count from before the collection or drop, so rows above it are left as
// they were; all three steps get the same start row.
void applyRulesToNewRows(AppState& app, int firstNewRow) {
  applyRulesAfterCollection(app.list, app.settings.file_set, ruleLabels(app.texts, app.settings.moji_type),
                            firstNewRow);
  fillNewRowNames(app.list, currentSet(app), firstNewRow, app.extras.dxfCopies);
  // The drawing knows better than its name: its rules come last.
  applyDrawingRulesToNewRows(app, firstNewRow);
}

// The set is looked up again on every call from the type number in the settings. A choice made in
// the script selection dialog is therefore seen by the next command without any refresh.
const ScriptSet& MainCommands::currentSet() const {
  return currentScriptSet(app_.scriptSets, app_.settings.scrpit_type);
}

int MainCommands::rowCount() const { return app_.list.rowCount(); }

void MainCommands::showMessage(int number) { app_.messages.show(number); }

void MainCommands::printerCheck() {
  dovevar::printerCheck(app_.printers, app_.spooler, app_.settings, app_.messages);
}

// Kept in AppState rather than passed on, so `runFolderSelect` can read it once its dialog has
// returned.
void MainCommands::rememberFirstNewRow(int row) { app_.firstNewRow = row; }

void MainCommands::refreshStatus() { refreshStatusBar(app_); }

void MainCommands::rebuildColumns() { win::rebuildColumns(app_); }

void MainCommands::replaceMenu() { win::replaceMenu(app_); }

// Invalidating the whole client area with erase and then calling UpdateWindow sends WM_PAINT at
// once. Without UpdateWindow the paint would wait for the message queue.
void MainCommands::repaint() {
  InvalidateRect(app_.mainWindow, nullptr, TRUE);
  UpdateWindow(app_.mainWindow);
}

// After the language dialog the script sets are read again, in the language the dialog leaves in
// `moji_type`. A non-zero result from `readScriptSets` means the file was not read, and only a
// message follows.
void MainCommands::changeLanguage() {
  runLanguageDialog(app_.instance, app_.mainWindow, app_.settings.moji_type, app_.messages);
  if (readScriptSets(app_.files, app_.messages, app_.settingsFolder, app_.settings.moji_type,
                     app_.scriptSets) != 0) {
    app_.messages.show(kMsgScriptSetFileNotRead);
  }
}

// The store bundles the sets, the file access and the last imported set for the dialog. The type
// number is handed over for the dialog to change.
void MainCommands::runScriptSelection() {
  ScriptSetStore store{app_.scriptSets, app_.files, app_.settingsFolder, app_.lastImportedScriptSet,
                       app_.texts,      app_.settings.moji_type};
  runScriptSelectionDialog(app_.instance, app_.mainWindow, store, app_.settings.scrpit_type);
}

// The manual's path depends on the language and on both the settings folder and the program's own
// folder. ShellExecuteW opens it with the program the system has for its type.
void MainCommands::openManual() {
  const std::u16string path = manualPath(app_.files, app_.settingsFolder, programFolder(), app_.settings.moji_type);
  ShellExecuteW(app_.mainWindow, L"open", toWide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void MainCommands::showVersion() {
  showVersionDialog(app_.instance, app_.mainWindow, app_.messages, app_.runner.running());
}

// While a run goes on, the choice is left to `askToCloseDuringRun`; only with no run does the
// window get destroyed at once.
void MainCommands::exitOrAsk() {
  if (app_.runner.running()) {
    askToCloseDuringRun(app_);
  } else {
    DestroyWindow(app_.mainWindow);
  }
}

// `end_file_dwg` from the settings goes along to the writer with the chosen rows of the current
// set.
void MainCommands::saveScript(RowChoice choice) {
  saveScriptFile(app_.files, app_.messages, currentSet(), app_.list, choice, app_.settingsFolder,
                 app_.settings.end_file_dwg);
}

void MainCommands::applyRulesAfterCollecting(int firstNewRow) { applyRulesToNewRows(app_, firstNewRow); }

// The count is taken before adding. With 8 rows and `count` 5, names are filled for rows 8 to 12;
// no file-name or drawing rules run here.
void MainCommands::addRows(int count) {
  const int firstNewRow = app_.list.rowCount();
  editList(&ListEditing::addRows, count);
  fillNewRowNames(app_.list, currentSet(), firstNewRow, app_.extras.dxfCopies);
}

// Only the file-name rules, from `firstRow` on; the menu command passes 0 to cover every row. Name
// filling and drawing rules are not part of this.
void MainCommands::applyRulesFrom(int firstRow) {
  applyFileNameRules(app_.list, app_.settings.file_set, ruleLabels(app_.texts, app_.settings.moji_type), firstRow);
}

void MainCommands::deleteSelectedRows(WhenNoneSelected whenNone) {
  editList(&ListEditing::deleteSelectedRows, whenNone);
}

void MainCommands::runEnvironment() {
  runEnvironmentDialog(app_.instance, app_.mainWindow, app_.settings, app_.messages);
}

void MainCommands::runFileNameRules() {
  runFileNameRulesDialog(app_.instance, app_.mainWindow, app_.settings.file_set, app_.printers, app_.messages);
}

void MainCommands::runPrinterList() {
  runPrinterListDialog(app_.instance, app_.mainWindow, app_.printers, app_.spooler, app_.settings, app_.texts);
}

// The dialogs, the progress window and the collection exist only for this call. `progress` is
// declared before `collection`, so it is destroyed after it and outlives the pointer it hands
// over. The rules run only when the command returns a first new row.
template <typename Type>
void MainCommands::collect(std::optional<int> (DrawingCollection::*command)(const ScriptSet&, Type),
                           Type type) {
  WinCollectionDialogs dialogs(app_.instance, app_.mainWindow, app_.settings, app_.messages);
  TreeWalkWindow progress(app_.instance, app_.mainWindow, app_.settings.moji_type);
  DrawingCollection collection(app_.files, dialogs, app_.messages, app_.settings, app_.list, &progress);
  if (const std::optional<int> firstNewRow = (collection.*command)(currentSet(), type)) {
    applyRulesAfterCollecting(*firstNewRow);
  }
}

ChoiceSources choiceSources(AppState& app) {
  return {app.printers, app.files, app.settings.ctb_file};
}

// `arguments` are taken by value and passed on unchanged, so each must convert to the matching
// parameter, such as the int +1 or -1 for `moveRow`. The editor, its dialogs and the context are
// rebuilt for every command. They therefore use the font, language and script set in force at that
// moment.
template <typename Result, typename... Parameters, typename... Arguments>
void MainCommands::editList(Result (ListEditing::*command)(Parameters...), Arguments... arguments) {
  const ChoiceSources sources = choiceSources(app_);
  const LineEditContext context{app_.instance, app_.mainWindow, app_.editorFont, currentSet(),
                                sources,       app_.messages,   app_.texts,      app_.settings.moji_type,
                                app_.lineEditWatch};
  WinListEditDialogs dialogs(context);
  ListEditing editing(app_.list, currentScriptSet(app_.scriptSets, app_.settings.scrpit_type), app_.listEdit,
                      dialogs, app_.messages);
  (editing.*command)(arguments...);
}

// A new bundle for each save or load, made from the AppState parts in use at that moment.
ListFileCommand MainCommands::listFileCommand() {
  return {app_.files, app_.messages, app_.ui, app_.settingsFolder, app_.list, app_.settings.scrpit_type,
          app_.rememberedListPath};
}

void MainCommands::saveList() {
  ListFileCommand command = listFileCommand();
  saveListCommand(command);
}

void MainCommands::loadList() {
  ListFileCommand command = listFileCommand();
  // The callback lets the load command rebuild the columns without knowing the window.
  loadListCommand(command, [this] { win::rebuildColumns(app_); });
}

// The rows read before the dialog was closed get the rules too.
void MainCommands::runFolderSelect() {
  runFolderSelectDialog(app_.instance, app_.mainWindow, app_.files, app_.list, currentSet(), app_.settings,
                        app_.texts, app_.folderSelectTypes);
  // The start row is read from AppState after the dialog returns, as last set through
  // `rememberFirstNewRow`. The rules are called even when the dialog added no rows.
  applyRulesAfterCollecting(app_.firstNewRow);
}

void MainCommands::showRows() { app_.listView.showRows(); }

// The step's rows are selected again; the first is brought into view.
void MainCommands::takeStep(StepDirection direction) {
  // Either call may give no step, for example when there is nothing left to undo or redo.
  const std::optional<StepSummary> step =
      direction == StepDirection::kUndo ? app_.steps.undo(app_.list) : app_.steps.redo(app_.list);
  app_.listView.showRows();
  // A `firstRow` below zero means the step has no row to scroll to. An empty step still goes to
  // `stepStatusText`.
  if (step && step->firstRow >= 0) app_.listView.showRow(step->firstRow);
  showRunStatus(app_, stepStatusText(app_.settings.moji_type, direction, step));
}

// What an operation changes in the rows and cells is one undo step.
void MainCommands::run(const Command& command) {
  std::optional<ListStep> step;
  // The ListStep is declared before the handler call and destroyed after it returns, so everything
  // the handler changes falls inside the one step. Commands without a step kind get no step.
  if (command.step) step.emplace(app_.steps, app_.list, *command.step);
  handlerOf(command.operation)(*this);
}

// Each case returns a captureless lambda, which converts to the plain function pointer `Handler`.
MainCommands::Handler MainCommands::handlerOf(Operation operation) {
  using enum Operation;
  using C = MainCommands;
  using Collection = DrawingCollection;
  switch (operation) {
    case kExit: return [](C& c) { c.exitOrAsk(); };
    case kDeleteSelectedRows: return [](C& c) { c.deleteSelectedRows(WhenNoneSelected::kTellUser); };
    case kDeleteSelectedOrAll: return [](C& c) { c.deleteSelectedRows(WhenNoneSelected::kDeleteAll); };
    // Deletes every row straight from the list, with no dialog and no check of the selection.
    case kDeleteAllRows: return [](C& c) { c.app_.list.deleteAllRows(); };
    case kSelectAll: return [](C& c) { c.app_.list.selectAll(); };
    case kSelectNone: return [](C& c) { c.app_.list.selectNone(); };
    case kScriptSelectionDialog: return [](C& c) { c.runScriptSelection(); };
    case kEnvironmentDialog: return [](C& c) { c.runEnvironment(); };
    case kOpenManual: return [](C& c) { c.openManual(); };
    case kChangeLanguage: return [](C& c) { c.changeLanguage(); };
    case kSaveList: return [](C& c) { c.saveList(); };
    case kLoadList: return [](C& c) { c.loadList(); };
    case kRunAllRows: return [](C& c) { runWholeList(c.app_, RowChoice::kAll); };
    case kRunSelectedRows: return [](C& c) { runWholeList(c.app_, RowChoice::kSelected); };
    case kRunSelectedOrAllRows: return [](C& c) { runWholeList(c.app_, RowChoice::kSelectedOrAll); };
    case kRunRestartingPerRow: return [](C& c) { runPerRow(c.app_); };
    case kStartTimerRun: return [](C& c) { startTimerRun(c.app_); };
    case kCheckList: return [](C& c) { checkList(c.app_); };
    case kOpenRunReport: return [](C& c) { openRunReport(c.app_); };
    case kExtrasSettingsDialog: return [](C& c) { runExtrasSettings(c.app_); };
    case kStopRun: return [](C& c) { stopRun(c.app_); };
    case kSelectFailedRows: return [](C& c) { selectFailedRows(c.app_); };
    case kSelectRowsToRunAgain: return [](C& c) { selectRowsToRunAgain(c.app_); };
    case kShowRunScript: return [](C& c) { c.app_.runner.showExecutedScript(); };
    case kSaveScriptOfAllRows: return [](C& c) { c.saveScript(RowChoice::kAll); };
    case kSaveScriptOfSelectedRows: return [](C& c) { c.saveScript(RowChoice::kSelected); };
    case kVersionDialog: return [](C& c) { c.showVersion(); };
    case kAboutWindow: return [](C& c) { showAboutWindow(c.app_.instance, c.app_.mainWindow, c.app_.messages); };
    case kFamilyWindow: return [](C& c) { showFamilyWindow(c.app_.instance, c.app_.mainWindow); };
    // `Type` is deduced both from the member pointer and from the argument, so the two must agree:
    // `collectFolder` and `collectFolderTree` take DrawingType, and `pickDrawings` takes
    // PickerFirstFilter.
    case kCollectFolderDwg: return [](C& c) { c.collect(&Collection::collectFolder, DrawingType::kDwg); };
    case kCollectFolderDxf: return [](C& c) { c.collect(&Collection::collectFolder, DrawingType::kDxf); };
    case kCollectTreeDwg: return [](C& c) { c.collect(&Collection::collectFolderTree, DrawingType::kDwg); };
    case kCollectTreeDxf: return [](C& c) { c.collect(&Collection::collectFolderTree, DrawingType::kDxf); };
    case kPickDwgFiles: return [](C& c) { c.collect(&Collection::pickDrawings, PickerFirstFilter::kDwg); };
    case kPickDxfFiles: return [](C& c) { c.collect(&Collection::pickDrawings, PickerFirstFilter::kDxf); };
    case kFolderSelectDialog: return [](C& c) { c.runFolderSelect(); };
    // Start row 0 applies the file-name rules to the whole list.
    case kApplyFileNameRules: return [](C& c) { c.applyRulesFrom(0); };
    case kFileNameRulesDialog: return [](C& c) { c.runFileNameRules(); };
    case kPrinterListDialog: return [](C& c) { c.runPrinterList(); };
    case kSearchList: return [](C& c) { c.editList(&ListEditing::search); };
    case kEditRow: return [](C& c) { c.editList(&ListEditing::editRow); };
    case kEditColumn: return [](C& c) { c.editList(&ListEditing::editColumn); };
    case kCopyRow: return [](C& c) { c.editList(&ListEditing::copyRow); };
    case kPasteRow: return [](C& c) { c.editList(&ListEditing::pasteRow); };
    case kAddRows1: return [](C& c) { c.addRows(1); };
    case kAddRows5: return [](C& c) { c.addRows(5); };
    case kAddRows10: return [](C& c) { c.addRows(10); };
    case kAddRows50: return [](C& c) { c.addRows(50); };
    // +1 moves the row down and -1 moves it up, through the same `moveRow`.
    case kMoveRowDown: return [](C& c) { c.editList(&ListEditing::moveRow, +1); };
    case kMoveRowUp: return [](C& c) { c.editList(&ListEditing::moveRow, -1); };
    case kLayoutSerialNumbers: return [](C& c) { c.editList(&ListEditing::numberLayouts); };
    case kInitialValues: return [](C& c) { c.editList(&ListEditing::editInitialValues); };
    case kUndo: return [](C& c) { c.takeStep(StepDirection::kUndo); };
    case kRedo: return [](C& c) { c.takeStep(StepDirection::kRedo); };
    case kTogglePreviewPane: return [](C& c) { togglePreviewPane(c.app_); };
    case kSetFromDrawing: return [](C& c) { setFromDrawing(c.app_); };
    case kDrawingRulesDialog: return [](C& c) { runDrawingRules(c.app_); };
    case kLayoutRows: return [](C& c) { makeLayoutRows(c.app_); };
  }
  // Reached only by a value outside the enum, such as one cast from a number; it does nothing.
  return [](C&) {};
}

}  // namespace dovevar::win
