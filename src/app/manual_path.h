// Which manual the Help menu's manual command opens.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace dovevar {

// The manual of an interface language (0 Japanese, 1 English, 2 Korean, 3 Chinese):
// "Dovevar-ja.pdf", "Dovevar-en.pdf", "Dovevar-ko.pdf", "Dovevar-zh.pdf".
std::u16string manualFileName(int language);

// The manual of the UI language, else the English one, else "Dovevar.pdf", the one manual
// of earlier versions; each in the settings folder first (where the user may keep one of
// their own), then beside the program. A bare name would be looked up in the current
// directory, which file dialogs move. When none is there: the language's beside the program.
std::u16string manualPath(FileSystem& files, const std::u16string& settingsFolder, const std::u16string& programFolder,
                          int language);

}  // namespace dovevar
