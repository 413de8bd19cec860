#pragma once

#include <windows.h>

#include "store/messages.h"

namespace dovevar::win {

// Command 53: a new modeless about window (dialog 1) with its picture, every time.
void showAboutWindow(HINSTANCE instance, HWND owner, const Messages& messages);

}  // namespace dovevar::win
