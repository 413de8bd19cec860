// Which manual the Help menu's manual command opens.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace dovevar {

inline constexpr char16_t kManualFileName[] = u"Dovevar.pdf";

// The manual in the settings folder (where the installer copies it), else the one beside
// the program. A bare name would be looked up in the current directory, which file
// dialogs move.
std::u16string manualPath(FileSystem& files, const std::u16string& settingsFolder,
                          const std::u16string& programFolder);

}  // namespace dovevar
