#include "app/manual_path.h"

#include "store/settings_text.h"

namespace dovevar {

std::u16string manualPath(FileSystem& files, const std::u16string& settingsFolder,
                          const std::u16string& programFolder) {
  const std::u16string inSettings = settingsFilePath(settingsFolder, kManualFileName);
  return files.exists(inSettings) ? inSettings : settingsFilePath(programFolder, kManualFileName);
}

}  // namespace dovevar
