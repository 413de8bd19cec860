// The texts of Dovevar's own extensions in the four interface languages. They are part
// of the program, not of the UI text file, so an older wchar_set.ini still serves.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dovevar {

enum class OwnText : int {
  kCheckCaption,       // the check dialog's title
  kCheckFoundProblems,  // {0} problems found in {1} rows checked
  kCheckFoundNone,      // no problems in {0} rows checked
  kCheckAskToRun,       // the question under the list before a run
  kHeadingRow,
  kHeadingColumn,
  kHeadingProblem,
  kSelectRows,
  kClose,
  kRunAnyway,
  kCancel,
  kDrawingMissing,     // {0} the path
  kPrinterMissing,     // {0} the printer
  kPrinterProhibited,  // {0} the printer
  kPaperMissing,       // {0} the paper, {1} the printer
  kPlotStyleMissing,   // {0} the plot-style table
  kControlCharacters,  // {0} the cell without them
  kNoPathColumns,      // the set has no file-name or folder column
  kProgress,           // {0}/{1} {2}, {3} (elapsed), about {4} left
  kWholeListRunning,   // {0} rows in one run
  kSummary,            // {0} done, {1} failed
  kReportNotWritten,   // {0} the report's path
  kReportNotOpened,    // {0} the report's path
  kSettingsCaption,     // the extras settings dialog
  kSettingsCheckFirst,
  kSettingsWatchdog,
  kOk,
  kUnexpectedFailure,
  kUnexpectedFailureNotSaved,  // the same, when not even the list could be saved
  kYes,
  kNo,
  kReportPutOff,  // {0} the report's path: not written now, tried again at the end of the run
  kPickNotTaken,
  kRowsAtOnce,          // {0} done, {1} running, {2} left, {3} (elapsed), about {4} left
  kRowsAtOnceStarting,  // the same before the first row has ended: {0} done, {1} running, {2} left
  kStoppedSummary,      // stopped: {0} done, {1} not done
  kStopping,            // the status while the starts that run end
  kStopNowQuestion,     // end the running CAD application now?
  kCloseDuringRun,      // a run is going on: stop it and close?
  kNoFailedRows,        // the last run had no failed row
  kFailedRowsSelected,  // {0} rows selected of the last run
  kSettingsCadAtOnce,
  kDropPassedOver,      // {0} dropped files that are neither drawings nor folders
  kChooserCaption,      // the folder chooser's texts outside Japanese, whose are the template's
  kChooserFavourite,    // {0} the favourite's number
  kChooserUnsetFavourite,  // {0} the favourite's number
  kChooserOtherFolder,
  kUndoneRows,    // {0} the step, {1} its rows
  kUndoneRow,     // {0} the step of one row
  kRedoneRows,    // {0} the step, {1} its rows
  kRedoneRow,     // {0} the step of one row
  kNothingToUndo,
  kNothingToRedo,
  kStepsCleared,  // the columns changed under the steps
  kStepCollection,  // the steps' names, in the order of StepKind
  kStepFileNameRules,
  kStepCellEdit,
  kStepLineEdit,
  kStepColumnEdit,
  kStepPaste,
  kStepAddRows,
  kStepMoveRow,
  kStepLayoutNumbers,
  kStepDelete,
  kStepSort,
  kStepListLoad,
  kStepDrawingRules,
  kStepLayoutRows,
  kTreeWalkListing,   // {0} folders looked into of {1} found
  kTreeWalkScanning,  // drawings of folder {0} of {1}
  kListFileNotFound,  // {0} the path typed in the load dialog
  kNoReportYet,       // {0} the report's path, which no run has written yet
  kReportHeldAtExit,  // {0} records not written to {1}: free it and write them?
  kPreviewPicture,          // the preview pane's line: {0} the format, {1} x {2} the picture's size
  kPreviewNone,             // {0} the format
  kPreviewDamaged,          // {0} the format
  kPreviewDrawingNotFound,
  kPreviewUnreadable,
  kPreviewNotADrawing,
  kFrameFound,       // the pane's second line: {0} the paper, {1} its orientation, {2} the scale
  kFrameExtents,     // the same when no frame was drawn and the extents fit a paper
  kFrameNoneFound,
  kFrameNoDxfCopy,
  kFrameUnreadable,  // the DXF (or the DXF copy) is damaged or cut short
  kPortrait,
  kLandscape,
  kDrawingsNeedCopies,  // {0} drawings, {1} the name of the set that makes DXF copies
  kDxfCopiesSetName,
  kDrawingsUnreadable,  // {0} drawings
  kDrawingRulesSet,     // {0} rows set of {1}
  kLayoutRowsMade,      // {0} drawings became {1} rows
  kLayoutRowsNone,      // {0} drawings without paper-space layouts
  kKeepModelQuestion,
  kReadingDrawings,     // {0} of {1}
  kDrawingRulesCaption,  // the dialog of the rules from the drawing
  kDrawingRulesOnCollect,
  kDrawingRulesSize,
  kDrawingRulesPrinter,
  kDrawingRulesPaper,
  kDrawingRulesCopies,
  kDxfCopyFolderNotMade,  // {0} the folder
  kOutputFolderMissing,   // {0} the folder of a row's output file
  kOutputTwice,           // {0} the output file, {1} the earlier row that writes it
  kOutputFileMark,        // the script details' check box
  kRowsToRunAgain,        // {0} rows selected of {1}
  kNoOutputItem,          // {0} the set's title
  kSettingsRowsPerStart,  // the extras dialog's field of drawings per CAD start
  kStartWordsLeftOut,     // {0} the words of the command line left out, one per line
  kListFileNotEmptyList,  // {0} the List file named on the command line
  kInternetFileQuestion,  // {0} a List file or Script set export marked as from the internet
  kLoadAnyway,
  kListNotAutosaved,  // {0} listview.ini's path, {1} the system's reason
  kCount
};

// The text in the UI language (0 Japanese, 1 English, 2 Korean, 3 Chinese; any other
// number gives English).
std::u16string_view ownText(int language, OwnText text);

// The pattern with "{0}", "{1}", ... replaced by the values in turn.
std::u16string fillText(std::u16string_view pattern, std::initializer_list<std::u16string_view> values);

}  // namespace dovevar
