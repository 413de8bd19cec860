// Carries out the command table for the main window.
#pragma once

#include <optional>
#include <vector>

#include "app/command_table.h"
#include "app/win/app_state.h"
#include "collect/collection_commands.h"
#include "list/list_editing.h"
#include "list/list_file.h"
#include "list/step_status.h"

namespace dovevar::win {

class MainCommands : public CommandHost {
 public:
  explicit MainCommands(AppState& app) : app_(app) {}

  int rowCount() const override;
  void showMessage(int number) override;
  void printerCheck() override;
  void rememberFirstNewRow(int row) override;
  void run(const Command& command) override;
  void showRows() override;
  void refreshStatus() override;
  void rebuildColumns() override;
  void replaceMenu() override;
  void repaint() override;

 private:
  // Every operation has its handler; the switch that gives them has no default case, so
  // an operation without one does not build.
  using Handler = void (*)(MainCommands&);
  static Handler handlerOf(Operation operation);

  const ScriptSet& currentSet() const;
  void changeLanguage();
  void openManual();
  // During a run the version dialog does not hold the run up.
  void showVersion();
  // Undo or Redo of the last step, said in the status bar.
  void takeStep(StepDirection direction);
  void exitOrAsk();
  void saveScript(RowChoice choice);
  ListFileCommand listFileCommand();
  void saveList();
  void loadList();
  void runFolderSelect();
  void applyRulesFrom(int firstRow);
  void deleteSelectedRows(WhenNoneSelected whenNone);
  void runEnvironment();
  void runFileNameRules();
  void runPrinterList();
  void runScriptSelection();
  // Runs a collection command, then the file-name rules over its new rows when they
  // are to follow every collection.
  template <typename Type>
  void collect(std::optional<int> (DrawingCollection::*command)(const ScriptSet&, Type), Type type);
  void applyRulesAfterCollecting(int firstNewRow);
  // Adds rows from the line buffer; cells that hold names by rules get the new rows' own.
  void addRows(int count);
  // Runs a list editing command with the dialogs of the current language.
  template <typename Result, typename... Parameters, typename... Arguments>
  void editList(Result (ListEditing::*command)(Parameters...), Arguments... arguments);

  AppState& app_;
};

// Where the editors' choice lists come from: the printer table and the plot-style folder.
ChoiceSources choiceSources(AppState& app);

// The file-name rules over the rows a collection or a drop has just added, when they are on.
void applyRulesToNewRows(AppState& app, int firstNewRow);

}  // namespace dovevar::win
