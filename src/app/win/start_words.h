// Drawings, folders and a List file named on the command line ("Dovevar.exe PATH..."), and
// by Explorer's Send To: taken by the window this start opens, or handed to the window
// already open on the same settings folder, which takes them as a drop.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/win/app_state.h"
#include "run/unattended_run.h"

namespace dovevar::win {

// Posted to the window when words wait to be taken; the timer tries again while a run
// or a dialog holds the window.
inline constexpr UINT kStartWordsMessage = WM_APP + 2;
inline constexpr UINT_PTR kStartWordsTimerId = 4;

// The words of a window's start: its paths made whole against the current directory (the
// settings folder, which the open window shares), then its unknown switches.
std::vector<std::u16string> windowStartWords(const StartRequest& request);

// Hands the words to the folder's open window; false when it did not take them.
bool handOverStartWords(HWND window, const std::vector<std::u16string>& words);

// The words of this start, or of a later one (WM_COPYDATA), kept until the window takes them.
void keepStartWords(AppState& app, const std::vector<std::u16string>& words);
bool keepCopiedStartWords(AppState& app, const COPYDATASTRUCT& copied);

// Takes the kept words once no run and no dialog holds the window: a List file alone is
// loaded into an empty list, anything else added as a drop; what was left out is said in
// one message.
void takeStartWords(AppState& app);

}  // namespace dovevar::win
