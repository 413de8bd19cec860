#pragma once

#include <windows.h>

#include "store/messages.h"

namespace dovevar::win {

// VERSION and its accelerators: the modal version dialog (dialog 103); during a run, the
// same dialog without waiting for it, so that the run goes on.
void showVersionDialog(HINSTANCE instance, HWND owner, const Messages& messages, bool withoutWaiting);

}  // namespace dovevar::win
