/*
 * Tests the table that maps menu and toolbar ids to commands and the dispatch that acts on one.
 * dispatchCommand finds the command, may refuse it with a message when the list holds rows, may
 * run a printer check first, calls run() with the command, then asks for refreshes in a fixed
 * order. RecordingHost stands in for the window and logs each host call as a string, so a test
 * compares the exact sequence. Other tests check each command's undo step kind, tooltip labels,
 * and one enable rule used both for greying and for refusing commands during a run.
 */
#include "app/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "command_ids.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

// Writes down everything the dispatch asks for, in order.
class RecordingHost : public CommandHost {
 public:
  // What rowCount reports; commands that need an empty list refuse when it is above zero.
  int rows = 0;
  std::vector<std::string> calls;

  int rowCount() const override { return rows; }
  void showMessage(int number) override { calls.push_back("message " + std::to_string(number)); }
  void printerCheck() override { calls.push_back("printer check"); }
  void rememberFirstNewRow(int row) override { calls.push_back("first new row " + std::to_string(row)); }
  void run(const Command& command) override {
    // The operation is logged as its number; ran() builds the same text for the expected lists.
    calls.push_back("run " + std::to_string(static_cast<int>(command.operation)));
  }
  void showRows() override { calls.push_back("rows"); }
  void refreshStatus() override { calls.push_back("status"); }
  void rebuildColumns() override { calls.push_back("columns"); }
  void replaceMenu() override { calls.push_back("menu"); }
  void repaint() override { calls.push_back("repaint"); }
};

std::string ran(Operation operation) { return "run " + std::to_string(static_cast<int>(operation)); }

TEST(CommandTable, CommandsThatNeedAnEmptyListOnlyTellWhenItHoldsRows) {
  for (int id : {IDM_LANGUAGE, IDM_SCRIPT_SELECTION, IDM_LOAD_LIST}) {
    RecordingHost host;
    host.rows = 1;
    // A refused command still counts as handled: dispatch returns true after showing message 16,
    // and nothing runs.
    EXPECT_TRUE(dispatchCommand(id, host));
    EXPECT_EQ(host.calls, std::vector<std::string>{"message 16"}) << id;
  }
  RecordingHost host;
  dispatchCommand(IDM_LANGUAGE, host);
  // With no rows the language change runs, then the status, the columns and the menu are refreshed
  // in that order.
  EXPECT_EQ(host.calls, (std::vector<std::string>{ran(Operation::kChangeLanguage), "status", "columns", "menu"}));
}

TEST(CommandTable, EditingCommandsBuildThePrinterTableFirst) {
  for (int id : {IDM_INITIAL_VALUES, IDM_EDIT_ROW, IDM_EDIT_COLUMN, IDM_TB_INITIAL_VALUES, IDM_TB_EDIT_ROW,
                 IDM_TB_EDIT_COLUMN}) {
    RecordingHost host;
    dispatchCommand(id, host);
    // Three calls: the printer check, the run, then the rows are shown again.
    ASSERT_EQ(host.calls.size(), 3u) << id;
    EXPECT_EQ(host.calls[0], "printer check") << id;
    EXPECT_EQ(host.calls[2], "rows") << id;
  }
  RecordingHost host;
  dispatchCommand(IDM_RUN_SELECTED, host);
  // Running the selected rows shows the rows again but does no printer check.
  EXPECT_EQ(host.calls, (std::vector<std::string>{ran(Operation::kRunSelectedRows), "rows"}));
}

TEST(CommandTable, RefreshesFollowTheOperationInTheirOrder) {
  RecordingHost environment;
  dispatchCommand(IDM_ENVIRONMENT, environment);
  EXPECT_EQ(environment.calls,
            (std::vector<std::string>{ran(Operation::kEnvironmentDialog), "status", "repaint"}));
  RecordingHost printers;
  dispatchCommand(IDM_TB_PRINTER_LIST, printers);
  EXPECT_EQ(printers.calls, (std::vector<std::string>{ran(Operation::kPrinterListDialog), "repaint"}));
  RecordingHost folderSelect;
  // The row count is passed to rememberFirstNewRow before the dialog runs, so the first row it
  // adds is row 7.
  folderSelect.rows = 7;
  dispatchCommand(IDM_FOLDER_SELECT, folderSelect);
  EXPECT_EQ(folderSelect.calls,
            (std::vector<std::string>{"first new row 7", ran(Operation::kFolderSelectDialog), "rows", "status"}));
}

TEST(CommandTable, ToolbarTwinsDifferWhereTheMenuAsksAndTheButtonActs) {
  EXPECT_EQ(findCommand(IDM_DELETE_SELECTED)->operation, Operation::kDeleteSelectedRows);
  // The toolbar's delete acts on the selection or, by its operation's name, on all rows, while the
  // menu item only deletes selected rows.
  EXPECT_EQ(findCommand(IDM_TB_DELETE)->operation, Operation::kDeleteSelectedOrAll);
  EXPECT_EQ(findCommand(IDM_RUN_SELECTED)->operation, Operation::kRunSelectedRows);
  EXPECT_EQ(findCommand(IDM_TB_RUN)->operation, Operation::kRunSelectedOrAllRows);
  EXPECT_EQ(findCommand(IDM_TB_EXIT)->operation, findCommand(IDM_EXIT)->operation);
  EXPECT_EQ(findCommand(IDM_TB_FOLDER_SELECT)->operation, findCommand(IDM_FOLDER_SELECT)->operation);
}

// Every command that changes rows or cells is one undo step; Undo and Redo themselves,
// the dialogs that change no row and the selection are none. A toolbar twin makes the step
// of its menu command.
TEST(CommandTable, CommandsThatChangeTheListAreUndoStepsOfTheirKind) {
  using enum StepKind;
  // An id maps to the undo step kind it records; std::nullopt means the command is no undo step.
  const std::map<int, std::optional<StepKind>> steps = {
      {IDM_DELETE_SELECTED, kDelete},        {IDM_TB_DELETE, kDelete},          {IDM_DELETE_ALL, kDelete},
      {IDM_COLLECT_FOLDER_DXF, kCollection}, {IDM_TB_COLLECT_TREE_DWG, kCollection}, {IDM_PICK_DWG, kCollection},
      {IDM_TB_FOLDER_SELECT, kCollection},   {IDM_APPLY_FILE_NAME_RULES, kFileNameRules},
      {IDM_TB_EDIT_ROW, kLineEdit},          {IDM_TB_EDIT_COLUMN, kColumnEdit}, {IDM_TB_PASTE_ROW, kPaste},
      {IDM_ADD_ROWS_50, kAddRows},           {IDM_TB_MOVE_ROW_DOWN, kMoveRow},  {IDM_LAYOUT_NUMBERS, kLayoutNumbers},
      {IDM_LOAD_LIST, kListLoad},            {IDM_INITIAL_VALUES, std::nullopt}, {IDM_SELECT_ALL, std::nullopt},
      {IDM_SEARCH, std::nullopt},            {IDM_TB_COPY_ROW, std::nullopt},   {IDM_FILE_NAME_RULES, std::nullopt},
      {IDM_SCRIPT_SELECTION, std::nullopt},  {IDM_UNDO, std::nullopt},          {IDM_REDO, std::nullopt},
      {IDM_SELECT_FAILED_ROWS, std::nullopt}, {IDM_SELECT_RUN_AGAIN_ROWS, std::nullopt},
  };
  for (const auto& [id, step] : steps) EXPECT_EQ(findCommand(id)->step, step) << id;
  for (const Command& button : commandTable()) {
    // Toolbar ids lie between IDM_TB_FOLDER_SELECT and IDM_TB_EXIT; every other command is skipped
    // as a button.
    if (button.id < IDM_TB_FOLDER_SELECT || button.id > IDM_TB_EXIT) continue;
    for (const Command& menu : commandTable()) {
      // A button's twins are the other commands with the same operation; each must record the same
      // step and share the same duringRun setting.
      if (menu.id == button.id || menu.operation != button.operation) continue;
      EXPECT_EQ(menu.step, button.step) << button.id;
      EXPECT_EQ(menu.duringRun, button.duringRun) << button.id;
    }
  }
}

TEST(CommandTable, UnknownIdsAreLeftToTheDefaultHandling) {
  RecordingHost host;
  EXPECT_FALSE(dispatchCommand(0, host));
  EXPECT_FALSE(dispatchCommand(37839, host));
  // 329 sits one below the first toolbar id, 330; unknown ids make no host call and return false.
  EXPECT_FALSE(dispatchCommand(329, host));
  EXPECT_TRUE(host.calls.empty());
}

TEST(CommandTable, EveryIdIsListedOnceAndEveryToolbarButtonHasItsTooltip) {
  std::set<int> ids;
  // insert's second member is false for a duplicate id, which fails the expectation.
  for (const Command& command : commandTable()) EXPECT_TRUE(ids.insert(command.id).second) << command.id;
  // 60 of the program's own, the extensions' five at the end of the Start menu, Undo and Redo,
  // the preview pane, the rules from the drawing and their dialog, a row per layout.
  EXPECT_EQ(ids.size(), 72u);
  EXPECT_EQ(findCommand(IDM_STOP_RUN)->operation, Operation::kStopRun);
  EXPECT_EQ(findCommand(IDM_SELECT_FAILED_ROWS)->operation, Operation::kSelectFailedRows);
  EXPECT_EQ(findCommand(IDM_CHECK_LIST)->operation, Operation::kCheckList);
  EXPECT_EQ(findCommand(IDM_CHECK_LIST)->check, Check::kPrinterCheck) << "the check compares with the printer table";
  EXPECT_EQ(findCommand(IDM_OPEN_RUN_REPORT)->operation, Operation::kOpenRunReport);
  for (int button = 330; button <= 346; ++button) {
    EXPECT_NE(findCommand(button), nullptr) << button;
    // Tooltip labels follow the button ids in order, starting at kLabelCFirstToolTip.
    EXPECT_EQ(toolTipLabel(button), kLabelCFirstToolTip + button - 330);
  }
  // 346 is 16 past 330, so kLabelCFirstToolTip is 26 - 16 = 10.
  EXPECT_EQ(toolTipLabel(346), 26);
  // Ids outside 330 to 346 have no tooltip and give -1.
  EXPECT_EQ(toolTipLabel(329), -1);
  EXPECT_EQ(toolTipLabel(347), -1);
}

// The menus, the toolbar and the refusals ask one rule. During a run nothing may change the
// rows, the Script set or the settings, or start another run; looking, the selection,
// stopping and closing (which asks) may. Outside a run only Stop is greyed, and Undo and
// Redo while they have nothing to take; nothing is refused then.
TEST(CommandTable, OneRuleSaysWhatIsEnabledDuringARunAndOutsideOne) {
  // true means the command stays enabled during a run; false means it is greyed and refused.
  const std::map<int, bool> allowed = {
      {IDM_STOP_RUN, true},        {IDM_EXIT, true},           {IDM_MANUAL, true},
      {IDM_OPEN_RUN_REPORT, true}, {IDM_SHOW_RUN_SCRIPT, true}, {IDM_SELECT_ALL, true},
      {IDM_SELECT_NONE, true},     {IDM_VERSION, true},        {IDM_PREVIEW_PANE, true},        {IDM_RUN_ALL, false},
      {IDM_RUN_PER_ROW, false},    {IDM_RUN_TIMER, false},     {IDM_TB_RUN, false},
      {IDM_TB_DELETE, false},      {IDM_FOLDER_SELECT, false}, {IDM_LOAD_LIST, false},
      {IDM_SAVE_LIST, false},      {IDM_ENVIRONMENT, false},   {IDM_EXTRAS_SETTINGS, false},
      {IDM_SELECT_FAILED_ROWS, false}, {IDM_SEARCH, false},    {IDM_TB_MOVE_ROW_DOWN, false},
      {IDM_SCRIPT_SELECTION, false}, {IDM_LANGUAGE, false},    {IDM_CHECK_LIST, false},
      {IDM_SET_FROM_DRAWING, false}, {IDM_LAYOUT_ROWS, false},
  };
  // The first member is whether a run is going; the Undo and Redo cases below show the second and
  // third as whether Undo and Redo have something to take.
  const CommandState running{true, true, true};
  const CommandState idle{false, true, true};
  for (const auto& [id, expected] : allowed) {
    const Command& command = *findCommand(id);
    EXPECT_EQ(commandEnabled(command, running), expected) << id;
    EXPECT_EQ(refusedDuringRun(command, running), !expected) << id;
    // Outside a run only Stop is greyed, even for commands that are refused during one.
    EXPECT_EQ(commandEnabled(command, idle), id != IDM_STOP_RUN) << id;
    EXPECT_FALSE(refusedDuringRun(command, idle)) << id;
  }
  struct Case {
    CommandState state;
    bool undo, redo;
  };
  for (const Case& c : {Case{{false, false, false}, false, false}, Case{{false, true, false}, true, false},
                        Case{{false, false, true}, false, true}, Case{{true, true, true}, false, false}}) {
    EXPECT_EQ(commandEnabled(*findCommand(IDM_UNDO), c.state), c.undo);
    EXPECT_EQ(commandEnabled(*findCommand(IDM_REDO), c.state), c.redo);
    EXPECT_EQ(refusedDuringRun(*findCommand(IDM_UNDO), c.state), c.state.running);
  }
}

}  // namespace
}  // namespace dovevar
