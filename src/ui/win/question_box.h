// A Yes or No question that leaves the run going on while it is open (a message box would
// hold up the run's waits, its next starts and its watchdog until answered): a modeless
// box owned by the main window, with the text and buttons a message box has.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace dovevar::win {

// Opens the question; `onYes` runs when Yes is pressed, nothing when No or the close box
// is. Gives the box's window, or null when it could not be made.
HWND askWithoutWaiting(HINSTANCE instance, HWND owner, int language, std::u16string_view text,
                       std::function<void()> onYes);

}  // namespace dovevar::win
