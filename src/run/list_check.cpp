/*
 * Finds, without starting the CAD application, what would make a planned row fail, and turns each
 * finding into the user's text. checkRows walks the plan's rows in plan order, adding output-file,
 * drawing, printer and paper, control-character and plot-style problems, then sorts them by row
 * and column. OutputCheck carries folder and file state from row to row, so the later writer of a
 * shared output file is the one reported. checkBeforeRun puts the check behind the Extras setting
 * and the caller's decision; the remaining functions serve the display of the problems.
 */
#include "run/list_check.h"

#include <algorithm>
#include <unordered_map>

#include "list/cell_choices.h"
#include "store/ascii_case.h"
#include "store/own_texts.h"
#include "store/plain_text.h"
#include "store/settings_text.h"

namespace dovevar {
namespace {

// The column's own item decides, the one whose title the list shows above it.
bool editsAs(const ScriptSet& set, const DrawingList& list, int column, std::int32_t editMode) {
  // A column beyond the list's own edits as nothing, so a list with fewer columns skips the
  // printer and paper checks instead of reading past columns().
  if (column < 0 || column >= list.columnCount()) return false;
  return set.items[list.columns()[column].item].edit_mode == editMode;
}

// A cell as the Run script writes it: without control characters.
std::u16string asScripted(const DrawingList& list, int row, int column) {
  return withoutControlCharacters(list.cell(row, column));
}

// A record's first paper entry doubles as a marker: kPaperProhibition for a prohibited printer,
// kPaperCannotSearch when its papers could not be read, and kPaperNoKind, for which offersPaper
// finds no paper.
bool isProhibitedRecord(const PrinterRecord& printer) {
  return printer.papers[0] == kPaperProhibition;
}

// A printer whose papers could not be read tells nothing about its papers.
bool papersKnown(const PrinterRecord& printer) {
  return printer.papers[0] != kPaperCannotSearch;
}

bool offersPaper(const PrinterRecord& printer, std::u16string_view paper) {
  if (printer.papers[0] == kPaperNoKind) return false;
  const std::vector<std::u16string_view> papers = paperChoices(printer);
  return std::find(papers.begin(), papers.end(), paper) != papers.end();
}

void checkPrinterAndPaper(const ScriptSet& set, const DrawingList& list, int row,
                          const CheckSources& sources, std::vector<CheckProblem>& problems) {
  if (!editsAs(set, list, kPrinterColumn, EditMode::kPrinter)) return;
  const std::u16string printerName = asScripted(list, row, kPrinterColumn);
  // Neither printer nor paper is checked for an empty printer cell, so a paper is only ever judged
  // against a named printer.
  if (printerName.empty()) return;
  const PrinterRecord* printer = findPrinter(sources.printers, printerName);
  if (printer == nullptr) {
    problems.push_back({row, kPrinterColumn, ProblemKind::kPrinterMissing, printerName, {}});
    // The early returns give a row at most one printer problem and no paper problem once its
    // printer has failed.
    return;
  }
  if (isProhibitedRecord(*printer)) {
    problems.push_back({row, kPrinterColumn, ProblemKind::kPrinterProhibited, printerName, {}});
    return;
  }
  if (!editsAs(set, list, kPaperColumn, EditMode::kPaper)) return;
  const std::u16string paper = asScripted(list, row, kPaperColumn);
  // With unknown papers no paper is reported, rather than every paper.
  if (!paper.empty() && papersKnown(*printer) && !offersPaper(*printer, paper)) {
    problems.push_back({row, kPaperColumn, ProblemKind::kPaperMissing, paper, printerName});
  }
}

// The output files of the run: each folder looked for once, each file remembered with the
// first row that writes it.
class OutputCheck {
 public:
  OutputCheck(const ScriptSet& set, FileSystem& files)
      : column_(outputFileItem(set) >= 0 ? columnOfItem(set, outputFileItem(set)) : -1), files_(files) {}

  void check(const PlannedRow& row, std::vector<CheckProblem>& problems) {
    if (column_ < 0 || row.output.empty()) return;
    const std::size_t slash = row.output.rfind(u'\\');
    // A path without a backslash has an empty folder; "C:\a.pdf" has the folder "C:".
    const std::u16string folder = slash == std::u16string::npos ? u"" : row.output.substr(0, slash);
    const auto [known, added] = folders_.emplace(foldedAsciiCase(folder), false);
    // A folder is looked up on disk only the first time its folded name appears; an empty folder
    // and a bare drive such as "C:" count as there without a lookup.
    if (added) known->second = folder.empty() || files_.exists(folder) || (folder.size() == 2 && folder[1] == u':');
    if (!known->second) problems.push_back({row.row, column_, ProblemKind::kOutputFolderMissing, folder, {}});
    const auto [first, isFirst] = writers_.emplace(foldedAsciiCase(row.output), row.row);
    // emplace keeps the first row, so rows 2 and 7 writing "D:\Out\A.pdf" and "d:\out\a.pdf"
    // report row 7 with earlierRow 2, which problemText shows as 3.
    if (!isFirst) problems.push_back({row.row, column_, ProblemKind::kOutputTwice, row.output, {}, first->second});
  }

 private:
  int column_;
  FileSystem& files_;
  std::unordered_map<std::u16string, bool> folders_;  // by folded folder: there
  std::unordered_map<std::u16string, int> writers_;   // by folded file: the first row
};

}  // namespace

std::vector<CheckProblem> checkRows(const ScriptSet& set, const DrawingList& list, const RunPlan& plan,
                                    const CheckSources& sources) {
  std::vector<CheckProblem> problems;
  // Without both columns no drawing path can be built, so one problem of row -1 and column -1 is
  // given and no row is checked.
  if (fileNameItem(set) < 0 || folderItem(set) < 0) {
    problems.push_back({-1, -1, ProblemKind::kNoPathColumns, {}, {}});
    return problems;
  }
  const int nameColumn = columnOfItem(set, fileNameItem(set));
  std::vector<int> plotStyleColumns;
  for (int column = 0; column < list.columnCount(); ++column) {
    if (editsAs(set, list, column, EditMode::kPlotStyle)) plotStyleColumns.push_back(column);
  }
  OutputCheck outputs(set, sources.files);
  for (const PlannedRow& planned : plan.rows) {
    const int row = planned.row;
    // Planned rows the list no longer has are skipped.
    if (row < 0 || row >= list.rowCount()) continue;
    outputs.check(planned, problems);
    const std::u16string& drawing = planned.drawing;
    // An empty file-name cell counts as a missing drawing even when the joined path names
    // something on disk.
    if (list.cell(row, nameColumn).empty() || !sources.files.exists(drawing)) {
      problems.push_back({row, nameColumn, ProblemKind::kDrawingMissing, drawing, {}});
    }
    checkPrinterAndPaper(set, list, row, sources, problems);
    for (int column = 0; column < list.columnCount(); ++column) {
      const std::u16string_view cell = list.cell(row, column);
      if (hasControlCharacters(cell)) {
        // The value is the cell as the script would write it, so the user sees what the run would
        // use.
        problems.push_back({row, column, ProblemKind::kControlCharacters, withoutControlCharacters(cell), {}});
      }
    }
    for (const int column : plotStyleColumns) {
      const std::u16string style = asScripted(list, row, column);
      if (!style.empty() && !sources.files.exists(settingsFilePath(sources.plotStyleFolder, style))) {
        problems.push_back({row, column, ProblemKind::kPlotStyleMissing, style, {}});
      }
    }
  }
  // Problems arrive per row in check order and plan rows need not be in list order; the stable
  // sort puts rows in list order and keeps the check order among problems of one cell.
  std::stable_sort(problems.begin(), problems.end(), [](const CheckProblem& a, const CheckProblem& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  return problems;
}

bool checkBeforeRun(const ExtrasSettings& extras, const ScriptSet& set, const DrawingList& list,
                    const RunPlan& plan, const std::function<CheckSources()>& sources,
                    const ProblemsDecision& decide) {
  if (!extras.checkBeforeRun || plan.rows.empty()) return true;
  const std::vector<CheckProblem> problems = checkRows(set, list, plan, sources());
  // rowsChecked is the number of planned rows, including any skipped because the list no longer
  // has them.
  return problems.empty() || decide(problems, static_cast<int>(plan.rows.size()));
}

std::vector<int> rowsWithProblems(const std::vector<CheckProblem>& problems) {
  std::vector<int> rows;
  for (const CheckProblem& problem : problems) {
    // Problems of row -1 belong to no row and are left out.
    if (problem.row >= 0) rows.push_back(problem.row);
  }
  std::sort(rows.begin(), rows.end());
  // Sorting first lets unique drop every repeat, leaving each row once in ascending order.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

std::u16string problemColumnTitle(const DrawingList& list, const CheckProblem& problem) {
  // A problem of column -1, such as kNoPathColumns, has no title.
  if (problem.column < 0 || problem.column >= list.columnCount()) return {};
  return list.columns()[problem.column].title;
}

std::u16string problemText(const CheckProblem& problem, int language) {
  switch (problem.kind) {
    case ProblemKind::kNoPathColumns:
      return std::u16string(ownText(language, OwnText::kNoPathColumns));
    case ProblemKind::kDrawingMissing:
      return fillText(ownText(language, OwnText::kDrawingMissing), {problem.value});
    case ProblemKind::kPrinterMissing:
      return fillText(ownText(language, OwnText::kPrinterMissing), {problem.value});
    case ProblemKind::kPrinterProhibited:
      return fillText(ownText(language, OwnText::kPrinterProhibited), {problem.value});
    case ProblemKind::kPaperMissing:
      return fillText(ownText(language, OwnText::kPaperMissing), {problem.value, problem.printer});
    case ProblemKind::kPlotStyleMissing:
      return fillText(ownText(language, OwnText::kPlotStyleMissing), {problem.value});
    case ProblemKind::kControlCharacters:
      return fillText(ownText(language, OwnText::kControlCharacters), {problem.value});
    case ProblemKind::kOutputFolderMissing:
      return fillText(ownText(language, OwnText::kOutputFolderMissing), {problem.value});
    case ProblemKind::kOutputTwice:
      // earlierRow counts from 0; the user reads rows from 1.
      return fillText(ownText(language, OwnText::kOutputTwice), {problem.value, decimalText(problem.earlierRow + 1)});
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace dovevar
