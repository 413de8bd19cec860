/*
 * Shows the list check's problems in a modal dialog, one grid line per problem, under a summary
 * line and captions taken from the own texts of the UI language. runCheckDialog builds the dialog,
 * runs it and reads back two things: whether it ended with IDOK, which onCommand allows only in
 * kBeforeRun, and whether the select button was pressed. That button changes the Drawing list's
 * selection at once, while the dialog is still open, so the caller learns of it only through
 * rowsSelected.
 */
#include "run/win/check_dialog.h"

#include <commctrl.h>

#include "platform/win/wide.h"
#include "resource.h"
#include "store/own_texts.h"
#include "store/settings_text.h"
#include "ui/win/dialog_base.h"
#include "ui/win/list_view_cells.h"
#include "ui/win/window_dpi.h"

namespace dovevar::win {
namespace {

// Column widths in unscaled units; fillGrid passes each through scaled for the window's DPI.
constexpr int kRowWidth = 44;
constexpr int kColumnWidth = 110;
constexpr int kProblemWidth = 420;

class CheckDialog : public DialogBase {
 public:
  CheckDialog(CheckDialogMode mode, const CheckResult& result, DrawingList& list, const Messages& messages)
      : DialogBase(messages), mode_(mode), result_(result), list_(list), language_(messages.language()) {}

  bool rowsSelected() const { return rowsSelected_; }

 protected:
  void onInit() override {
    SetWindowTextW(window(), text(OwnText::kCheckCaption).c_str());
    SetDlgItemTextW(window(), IDC_CHECK_SUMMARY, summary().c_str());
    SetDlgItemTextW(window(), IDC_CHECK_SELECT_ROWS, text(OwnText::kSelectRows).c_str());
    SetDlgItemTextW(window(), IDOK, text(OwnText::kRunAnyway).c_str());
    const bool beforeRun = mode_ == CheckDialogMode::kBeforeRun;
    SetDlgItemTextW(window(), IDCANCEL, text(beforeRun ? OwnText::kCancel : OwnText::kClose).c_str());
    // Without a run to go on with, there is no button for it.
    if (!beforeRun) DestroyWindow(item(IDOK));
    // The select button is greyed when rowsWithProblems gives no rows for the found problems.
    EnableWindow(item(IDC_CHECK_SELECT_ROWS), !rowsWithProblems(result_.problems).empty());
    fillGrid();
    // Nothing runs by a stray Enter: the focus starts on Cancel or Close.
    SendMessageW(window(), DM_SETDEFID, IDCANCEL, 0);
    SetFocus(item(IDCANCEL));
  }

  bool onCommand(int id, int, HWND) override {
    switch (id) {
      case IDOK:
        // In report mode the OK button is destroyed in onInit; an IDOK that still arrives is taken
        // as handled and the dialog stays open.
        if (mode_ == CheckDialogMode::kBeforeRun) end(IDOK);
        return true;
      case IDC_CHECK_SELECT_ROWS:
        // The selection is cleared first, so that afterwards only the problem rows are selected;
        // the dialog does not end here.
        list_.selectNone();
        for (const int row : rowsWithProblems(result_.problems)) list_.selectRow(row);
        rowsSelected_ = true;
        return true;
      default:
        return false;
    }
  }

 private:
  std::wstring text(OwnText id) const { return toWide(ownText(language_, id)); }

  std::wstring summary() const {
    // Example: 3 problems in 20 checked rows fill kCheckFoundProblems with "3" and "20"; before a
    // run the ask-to-run text follows after a space.
    const std::u16string rows = decimalText(result_.rowsChecked);
    std::u16string line =
        result_.problems.empty()
            ? fillText(ownText(language_, OwnText::kCheckFoundNone), {rows})
            : fillText(ownText(language_, OwnText::kCheckFoundProblems),
                       {decimalText(static_cast<int>(result_.problems.size())), rows});
    if (mode_ == CheckDialogMode::kBeforeRun) {
      line += u" ";
      line += ownText(language_, OwnText::kCheckAskToRun);
    }
    return toWide(line);
  }

  void fillGrid() {
    HWND grid = item(IDC_CHECK_GRID);
    SendMessageW(grid, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    insertColumn(grid, 0, scaled(window(), kRowWidth), ownText(language_, OwnText::kHeadingRow));
    insertColumn(grid, 1, scaled(window(), kColumnWidth), ownText(language_, OwnText::kHeadingColumn));
    insertColumn(grid, 2, scaled(window(), kProblemWidth), ownText(language_, OwnText::kHeadingProblem));
    int line = 0;
    for (const CheckProblem& problem : result_.problems) {
      LVITEMW row = {};
      row.mask = LVIF_TEXT;
      row.iItem = line;
      // Rows are counted from 0 in a problem and shown from 1; a negative row, a problem tied to
      // no row, shows "-".
      std::wstring number = problem.row >= 0 ? toWide(decimalText(problem.row + 1)) : L"-";
      // The text buffer must stay alive until the insert message below has read it.
      row.pszText = number.data();
      SendMessageW(grid, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
      setCellText(grid, line, 1, problemColumnTitle(list_, problem));
      setCellText(grid, line, 2, problemText(problem, language_));
      ++line;
    }
  }

  CheckDialogMode mode_;
  // Held by reference: the result, and the problem vector it refers to, must outlive the dialog,
  // which runCheckDialog keeps within its own call.
  const CheckResult& result_;
  DrawingList& list_;
  int language_;
  bool rowsSelected_ = false;
};

}  // namespace

CheckAnswer runCheckDialog(HINSTANCE instance, HWND owner, CheckDialogMode mode, const CheckResult& result,
                           DrawingList& list, const Messages& messages) {
  CheckDialog dialog(mode, result, list, messages);
  CheckAnswer answer;
  // Any end other than IDOK, such as Cancel or Close, gives runAnyway false.
  answer.runAnyway = dialog.run(instance, owner, IDD_LIST_CHECK) == IDOK;
  answer.rowsSelected = dialog.rowsSelected();
  return answer;
}

}  // namespace dovevar::win
