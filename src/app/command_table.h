// Every user action arrives as a command id: menu entries, toolbar buttons,
// accelerators. The table says, per id, what is checked first, which operation runs
// and what is refreshed afterwards; the main window only carries it out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "list/list_steps.h"

namespace dovevar {

enum class Operation {
  kExit,
  kDeleteSelectedRows,      // message 4 when none is selected
  kDeleteSelectedOrAll,     // toolbar: every row when none is selected
  kDeleteAllRows,
  kEnvironmentDialog,
  kOpenManual,
  kAboutWindow,
  kChangeLanguage,
  kVersionDialog,
  kFamilyWindow,
  kInitialValues,
  kCollectFolderDwg,
  kCollectFolderDxf,
  kCollectTreeDwg,
  kCollectTreeDxf,
  kPickDwgFiles,
  kPickDxfFiles,
  kFolderSelectDialog,
  kSelectNone,
  kSelectAll,
  kRunSelectedRows,
  kRunAllRows,
  kRunSelectedOrAllRows,
  kRunRestartingPerRow,
  kStartTimerRun,
  kShowRunScript,
  kSaveScriptOfAllRows,
  kSaveScriptOfSelectedRows,
  kPrinterListDialog,
  kEditRow,
  kEditColumn,
  kCopyRow,
  kPasteRow,
  kScriptSelectionDialog,
  kApplyFileNameRules,
  kFileNameRulesDialog,
  kSaveList,
  kLoadList,
  kSearchList,
  kAddRows1,
  kAddRows5,
  kAddRows10,
  kAddRows50,
  kLayoutSerialNumbers,
  kMoveRowDown,
  kMoveRowUp,
  kCheckList,
  kOpenRunReport,
  kExtrasSettingsDialog,
  kStopRun,
  kSelectFailedRows,
  kSelectRowsToRunAgain,
  kUndo,
  kRedo,
  kTogglePreviewPane,
  kSetFromDrawing,
  kDrawingRulesDialog,
  kLayoutRows,
};

enum class Check {
  kNone,
  kListMustBeEmpty,  // else message 16 and nothing more
  kPrinterCheck,     // build the printer table first when it is not ready
  kCountRows,        // remember the row count as the first row that will be added
};

// Refreshes after the operation, carried out in this order: the Drawing list shows its
// rows again (after an operation that may have changed rows, cells or the selection),
// the status bar, the columns, the menu, the whole window.
enum Refresh : std::uint8_t {
  kRefreshNothing = 0,
  kRefreshRows = 16,
  kRefreshStatus = 1,
  kRefreshColumns = 2,
  kRefreshMenu = 4,
  kRefreshRepaint = 8,
};

// While a run goes on, only what neither changes the list, the Script set or the settings
// nor starts another run may be given: such commands are allowed, all else is greyed. The
// selection may change (a timer run follows it).
enum class DuringRun : bool { kGreyed, kAllowed };

struct Command {
  int id;
  Check check;
  Operation operation;
  std::uint8_t refreshes;
  DuringRun duringRun;
  std::optional<StepKind> step;  // none for a command that changes no row and no cell
};

std::span<const Command> commandTable();

// The command of an id, or null: ids not in the table get the default handling.
const Command* findCommand(int id);

// What carrying out a command needs from the program around it.
class CommandHost {
 public:
  virtual ~CommandHost() = default;
  virtual int rowCount() const = 0;
  virtual void showMessage(int number) = 0;
  virtual void printerCheck() = 0;
  virtual void rememberFirstNewRow(int row) = 0;
  // Carries out the operation; what it changes in the rows and cells is one undo step of
  // the command's kind.
  virtual void run(const Command& command) = 0;
  virtual void showRows() = 0;
  virtual void refreshStatus() = 0;
  virtual void rebuildColumns() = 0;
  virtual void replaceMenu() = 0;
  virtual void repaint() = 0;
};

// What decides whether a command can be given now.
struct CommandState {
  bool running = false;
  bool canUndo = false;
  bool canRedo = false;
};

// Whether the menus and the toolbar show the command enabled: during a run, what the table
// allows then; outside one, all but Stop, and Undo and Redo when they have a step to take.
bool commandEnabled(const Command& command, const CommandState& state);

// A command that arrives while it is greyed by the run (posted, or a key) is refused with
// a beep. Outside a run nothing is refused: Undo with nothing to undo says so in the
// status bar, and Stop does nothing.
bool refusedDuringRun(const Command& command, const CommandState& state);

// Check, operation, refreshes. Gives false for an id that is not in the table.
bool dispatchCommand(int id, CommandHost& host);

// The toolbar's buttons from the left: button i shows picture i of the toolbar's bitmap.
std::span<const int> toolbarButtons();

// The label of a toolbar button's tooltip (C010 on, in the buttons' order); -1 for an id
// that is no toolbar button.
int toolTipLabel(int buttonId);

}  // namespace dovevar
