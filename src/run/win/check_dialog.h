// The list check dialog: the problems the check found, one per line, and a button that
// selects their rows in the Drawing list. Before a run it asks whether to run anyway.
#pragma once

#include <windows.h>

#include <vector>

#include "list/drawing_list.h"
#include "run/list_check.h"

namespace dovevar::win {

enum class CheckDialogMode { kReport, kBeforeRun };

struct CheckResult {
  const std::vector<CheckProblem>& problems;
  int rowsChecked;
};

struct CheckAnswer {
  bool runAnyway = false;     // kBeforeRun: the user chose to run; false when the dialog was closed
  bool rowsSelected = false;  // the button selected the problem rows in the list
};

CheckAnswer runCheckDialog(HINSTANCE instance, HWND owner, CheckDialogMode mode, const CheckResult& result,
                           DrawingList& list, const Messages& messages);

}  // namespace dovevar::win
