/*
 * Holds the one table that maps each command id to its check, operation, refresh flags, run
 * permission and undo step kind; menu and toolbar ids may share an operation. findCommand looks an
 * id up in table order. commandEnabled and refusedDuringRun decide from the table and the run
 * state. dispatchCommand performs the check, hands the command to the CommandHost, then calls the
 * host's refreshes in a fixed order. The toolbar's button order is kept in its own array, and a
 * button's position there also picks its tooltip label.
 */
#include "app/command_table.h"

#include <algorithm>
#include <array>

#include "command_ids.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

using enum Operation;
// Short aliases for the table's columns; the refresh ones are plain bytes so that flags can be
// combined, as in kStatus | kRepaint.
constexpr Check kNone = Check::kNone;
constexpr Check kEmpty = Check::kListMustBeEmpty;
constexpr Check kPrinters = Check::kPrinterCheck;
constexpr Check kCount = Check::kCountRows;
constexpr std::uint8_t kNothing = kRefreshNothing;
constexpr std::uint8_t kRows = kRefreshRows;
// Rows and status together: 16 | 1 gives 17.
constexpr std::uint8_t kRowsStatus = kRefreshRows | kRefreshStatus;
constexpr std::uint8_t kStatus = kRefreshStatus;
constexpr std::uint8_t kColumns = kRefreshColumns;
constexpr std::uint8_t kMenu = kRefreshMenu;
constexpr std::uint8_t kRepaint = kRefreshRepaint;
constexpr DuringRun kDuringRun = DuringRun::kAllowed;
constexpr DuringRun kIdleOnly = DuringRun::kGreyed;
// Marks commands whose changes make no undo step.
constexpr std::optional<StepKind> kNoStep = std::nullopt;
using S = StepKind;

// Menu commands, then the toolbar's buttons. Columns: id, check, operation, refreshes,
// whether it may be given during a run, the undo step its changes to the list make.
constexpr std::array kCommands = {
    Command{IDM_EXIT_BAR, kNone, kExit, kNothing, kDuringRun, kNoStep},
    Command{IDM_DELETE_SELECTED, kNone, kDeleteSelectedRows, kRows, kIdleOnly, S::kDelete},
    Command{IDM_DELETE_ALL, kNone, kDeleteAllRows, kRows, kIdleOnly, S::kDelete},
    Command{IDM_ENVIRONMENT, kNone, kEnvironmentDialog, kStatus | kRepaint, kIdleOnly, kNoStep},
    Command{IDM_MANUAL, kNone, kOpenManual, kNothing, kDuringRun, kNoStep},
    Command{IDM_ABOUT, kNone, kAboutWindow, kNothing, kDuringRun, kNoStep},
    Command{IDM_LANGUAGE, kEmpty, kChangeLanguage, kStatus | kColumns | kMenu, kIdleOnly, kNoStep},
    Command{IDM_VERSION, kNone, kVersionDialog, kNothing, kDuringRun, kNoStep},
    Command{IDM_EXIT, kNone, kExit, kNothing, kDuringRun, kNoStep},
    Command{IDM_FAMILY, kNone, kFamilyWindow, kNothing, kDuringRun, kNoStep},
    Command{IDM_INITIAL_VALUES, kPrinters, kInitialValues, kRows, kIdleOnly, kNoStep},
    Command{IDM_COLLECT_FOLDER_DWG, kNone, kCollectFolderDwg, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_SELECT_NONE, kNone, kSelectNone, kRows, kDuringRun, kNoStep},
    Command{IDM_COLLECT_FOLDER_DXF, kNone, kCollectFolderDxf, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_RUN_SELECTED, kNone, kRunSelectedRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_PRINTER_LIST, kNone, kPrinterListDialog, kRepaint, kIdleOnly, kNoStep},
    Command{IDM_RUN_ALL, kNone, kRunAllRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_EDIT_ROW, kPrinters, kEditRow, kRows, kIdleOnly, S::kLineEdit},
    Command{IDM_EDIT_COLUMN, kPrinters, kEditColumn, kRows, kIdleOnly, S::kColumnEdit},
    Command{IDM_SHOW_RUN_SCRIPT, kNone, kShowRunScript, kNothing, kDuringRun, kNoStep},
    Command{IDM_SELECT_ALL, kNone, kSelectAll, kRows, kDuringRun, kNoStep},
    Command{IDM_COLLECT_TREE_DXF, kNone, kCollectTreeDxf, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_COLLECT_TREE_DWG, kNone, kCollectTreeDwg, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_PASTE_ROW, kNone, kPasteRow, kRows, kIdleOnly, S::kPaste},
    Command{IDM_COPY_ROW, kNone, kCopyRow, kRows, kIdleOnly, kNoStep},
    Command{IDM_FOLDER_SELECT, kCount, kFolderSelectDialog, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_SCRIPT_SELECTION, kEmpty, kScriptSelectionDialog, kStatus | kColumns, kIdleOnly, kNoStep},
    Command{IDM_PICK_DWG, kNone, kPickDwgFiles, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_PICK_DXF, kNone, kPickDxfFiles, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_RUN_PER_ROW, kNone, kRunRestartingPerRow, kRows, kIdleOnly, kNoStep},
    Command{IDM_APPLY_FILE_NAME_RULES, kNone, kApplyFileNameRules, kRows, kIdleOnly, S::kFileNameRules},
    Command{IDM_FILE_NAME_RULES, kNone, kFileNameRulesDialog, kNothing, kIdleOnly, kNoStep},
    Command{IDM_SAVE_LIST, kNone, kSaveList, kNothing, kIdleOnly, kNoStep},
    Command{IDM_LOAD_LIST, kEmpty, kLoadList, kRowsStatus, kIdleOnly, S::kListLoad},
    Command{IDM_RUN_TIMER, kNone, kStartTimerRun, kNothing, kIdleOnly, kNoStep},
    Command{IDM_SAVE_SCRIPT_ALL, kNone, kSaveScriptOfAllRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_SAVE_SCRIPT_SELECTED, kNone, kSaveScriptOfSelectedRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_SEARCH, kNone, kSearchList, kRows, kIdleOnly, kNoStep},
    Command{IDM_ADD_ROWS_1, kNone, kAddRows1, kRows, kIdleOnly, S::kAddRows},
    Command{IDM_ADD_ROWS_5, kNone, kAddRows5, kRows, kIdleOnly, S::kAddRows},
    Command{IDM_ADD_ROWS_10, kNone, kAddRows10, kRows, kIdleOnly, S::kAddRows},
    Command{IDM_ADD_ROWS_50, kNone, kAddRows50, kRows, kIdleOnly, S::kAddRows},
    Command{IDM_LAYOUT_NUMBERS, kNone, kLayoutSerialNumbers, kRows, kIdleOnly, S::kLayoutNumbers},
    // Dovevar's own extensions, at the end of the Start menu.
    Command{IDM_CHECK_LIST, kPrinters, kCheckList, kNothing, kIdleOnly, kNoStep},
    Command{IDM_OPEN_RUN_REPORT, kNone, kOpenRunReport, kNothing, kDuringRun, kNoStep},
    Command{IDM_EXTRAS_SETTINGS, kNone, kExtrasSettingsDialog, kNothing, kIdleOnly, kNoStep},
    Command{IDM_STOP_RUN, kNone, kStopRun, kNothing, kDuringRun, kNoStep},
    Command{IDM_SELECT_FAILED_ROWS, kNone, kSelectFailedRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_SELECT_RUN_AGAIN_ROWS, kNone, kSelectRowsToRunAgain, kRows, kIdleOnly, kNoStep},
    // In the EDIT menu after the file-name rules, and at the end of the L-EDIT menu.
    Command{IDM_SET_FROM_DRAWING, kNone, kSetFromDrawing, kRows, kIdleOnly, S::kDrawingRules},
    Command{IDM_DRAWING_RULES, kNone, kDrawingRulesDialog, kNothing, kIdleOnly, kNoStep},
    Command{IDM_LAYOUT_ROWS, kNone, kLayoutRows, kRowsStatus, kIdleOnly, S::kLayoutRows},
    // At the end of the EDIT menu.
    Command{IDM_UNDO, kNone, kUndo, kRows, kIdleOnly, kNoStep},
    Command{IDM_REDO, kNone, kRedo, kRows, kIdleOnly, kNoStep},
    // At the end of the Configuration menu.
    Command{IDM_PREVIEW_PANE, kNone, kTogglePreviewPane, kNothing, kDuringRun, kNoStep},
    // The toolbar, buttons 330 to 346.
    Command{IDM_TB_FOLDER_SELECT, kCount, kFolderSelectDialog, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_TB_COLLECT_TREE_DWG, kNone, kCollectTreeDwg, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_TB_COLLECT_FOLDER_DWG, kNone, kCollectFolderDwg, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_TB_COLLECT_FOLDER_DXF, kNone, kCollectFolderDxf, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_TB_PICK_DWG, kNone, kPickDwgFiles, kRowsStatus, kIdleOnly, S::kCollection},
    Command{IDM_TB_DELETE, kNone, kDeleteSelectedOrAll, kRows, kIdleOnly, S::kDelete},
    Command{IDM_TB_RUN, kNone, kRunSelectedOrAllRows, kRows, kIdleOnly, kNoStep},
    Command{IDM_TB_PRINTER_LIST, kNone, kPrinterListDialog, kRepaint, kIdleOnly, kNoStep},
    Command{IDM_TB_INITIAL_VALUES, kPrinters, kInitialValues, kRows, kIdleOnly, kNoStep},
    Command{IDM_TB_EDIT_ROW, kPrinters, kEditRow, kRows, kIdleOnly, S::kLineEdit},
    Command{IDM_TB_COPY_ROW, kNone, kCopyRow, kRows, kIdleOnly, kNoStep},
    Command{IDM_TB_PASTE_ROW, kNone, kPasteRow, kRows, kIdleOnly, S::kPaste},
    Command{IDM_TB_EDIT_COLUMN, kPrinters, kEditColumn, kRows, kIdleOnly, S::kColumnEdit},
    Command{IDM_TB_MOVE_ROW_DOWN, kNone, kMoveRowDown, kRows, kIdleOnly, S::kMoveRow},
    Command{IDM_TB_MOVE_ROW_UP, kNone, kMoveRowUp, kRows, kIdleOnly, S::kMoveRow},
    Command{IDM_TB_MANUAL, kNone, kOpenManual, kNothing, kDuringRun, kNoStep},
    Command{IDM_TB_EXIT, kNone, kExit, kNothing, kDuringRun, kNoStep},
};

// The index of an id in this array is both its picture in the toolbar bitmap and its tooltip
// offset.
constexpr std::array kToolbarButtons = {
    IDM_TB_FOLDER_SELECT, IDM_TB_COLLECT_TREE_DWG, IDM_TB_COLLECT_FOLDER_DWG, IDM_TB_COLLECT_FOLDER_DXF,
    IDM_TB_PICK_DWG,      IDM_TB_DELETE,           IDM_TB_RUN,                IDM_TB_PRINTER_LIST,
    IDM_TB_INITIAL_VALUES, IDM_TB_EDIT_ROW,        IDM_TB_COPY_ROW,           IDM_TB_PASTE_ROW,
    IDM_TB_EDIT_COLUMN,   IDM_TB_MOVE_ROW_DOWN,    IDM_TB_MOVE_ROW_UP,        IDM_TB_MANUAL,
    IDM_TB_EXIT,
};
// Each button needs one picture and one tooltip, so adding a button here without raising
// kToolbarButtonCount fails to compile.
static_assert(kToolbarButtons.size() == kToolbarButtonCount, "a picture and a tooltip per button");

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const Command> commandTable() { return kCommands; }

std::span<const int> toolbarButtons() { return kToolbarButtons; }

// Linear search in table order: the first entry with the id wins, and an id not in the table gives
// null.
const Command* findCommand(int id) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [id](const Command& command) { return command.id == id; });
  return found == kCommands.end() ? nullptr : &*found;
}

bool commandEnabled(const Command& command, const CommandState& state) {
  // During a run only the table decides and canUndo and canRedo are not read; Undo and Redo are
  // idle-only, so they are greyed then, while Stop is enabled.
  if (state.running) return command.duringRun == DuringRun::kAllowed;
  switch (command.operation) {
    // Outside a run, Stop has nothing to stop and is shown greyed.
    case kStopRun: return false;
    case kUndo: return state.canUndo;
    case kRedo: return state.canRedo;
    // Every other command, idle-only ones included, is enabled outside a run.
    default: return true;
  }
}

bool refusedDuringRun(const Command& command, const CommandState& state) {
  // True only during a run and only for commands the run greys. Undo with nothing to undo outside
  // a run passes here although commandEnabled gives false.
  return state.running && !commandEnabled(command, state);
}

bool dispatchCommand(int id, CommandHost& host) {
  // An unknown id gives false, so the caller can use its default handling.
  const Command* command = findCommand(id);
  if (command == nullptr) return false;
  switch (command->check) {
    case Check::kListMustBeEmpty:
      // The command ends here with kMsgListMustBeEmpty. It still counts as handled, so true comes
      // back and no refresh runs.
      if (host.rowCount() > 0) {
        host.showMessage(kMsgListMustBeEmpty);
        return true;
      }
      break;
    case Check::kPrinterCheck:
      // Runs before the operation, so the operation finds the printer table ready.
      host.printerCheck();
      break;
    // kCount is the alias of Check::kCountRows. The row count before the operation is the first
    // row it will add: with 12 rows, 12 is passed.
    case kCount:
      host.rememberFirstNewRow(host.rowCount());
      break;
    case Check::kNone:
      break;
  }
  // Reached only once the check has let the command through.
  host.run(*command);
  // Refreshes follow this fixed order, not bit order: rows come first though their flag, 16, is
  // the highest. kRowsStatus, 17, calls showRows and then refreshStatus.
  if (command->refreshes & kRefreshRows) host.showRows();
  if (command->refreshes & kRefreshStatus) host.refreshStatus();
  if (command->refreshes & kRefreshColumns) host.rebuildColumns();
  if (command->refreshes & kRefreshMenu) host.replaceMenu();
  // Repaint comes last, so the whole window is drawn after the other parts are up to date.
  if (command->refreshes & kRefreshRepaint) host.repaint();
  return true;
}

int toolTipLabel(int buttonId) {
  // The label is kLabelCFirstToolTip plus the button's position: the third button,
  // IDM_TB_COLLECT_FOLDER_DWG, gets kLabelCFirstToolTip + 2.
  const auto found = std::find(kToolbarButtons.begin(), kToolbarButtons.end(), buttonId);
  // Menu ids, even those with the same operation as a button, give -1.
  if (found == kToolbarButtons.end()) return -1;
  return kLabelCFirstToolTip + static_cast<int>(found - kToolbarButtons.begin());
}

}  // namespace dovevar
