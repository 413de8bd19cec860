#pragma once

#include <windows.h>

#include "store/messages.h"

namespace dovevar::win {

// Command 104 and its accelerators: the modal version dialog (dialog 103).
void showVersionDialog(HINSTANCE instance, HWND owner, const Messages& messages);

}  // namespace dovevar::win
