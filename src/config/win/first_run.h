#pragma once

#include <windows.h>

#include "config/first_run.h"

namespace dovevar::win {

// The set-up of a settings folder that has no readable Main settings file, run while
// the main window is being created: language, CAD executable, plot-style folder, the
// default paths, then the environment dialog. What the user chose is written to the
// Main settings file at exit.
void runFirstRunSetUp(HINSTANCE instance, HWND owner, FileSystem& files, Messages& messages,
                      const std::u16string& settingsFolder, Settings& settings, ScriptSetTable& scriptSets);

}  // namespace dovevar::win
