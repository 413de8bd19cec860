/*
 * Finds the manual PDF by trying names in order of preference across two folders.
 */
#include "app/manual_path.h"

#include "store/settings_text.h"

namespace dovevar {

std::u16string manualFileName(int language) {
  constexpr const char16_t* kNames[] = {u"Dovevar-ja.pdf", u"Dovevar-en.pdf", u"Dovevar-ko.pdf", u"Dovevar-zh.pdf"};
  // Languages outside 0 to 3 get index 1, English.
  return kNames[language >= 0 && language < 4 ? language : 1];
}

std::u16string manualPath(FileSystem& files, const std::u16string& settingsFolder, const std::u16string& programFolder,
                          int language) {
  // Names vary outermost, so the program folder's manual in the UI language wins over an English
  // one in the settings folder.
  for (const std::u16string& name : {manualFileName(language), manualFileName(1), std::u16string(u"Dovevar.pdf")}) {
    for (const std::u16string* folder : {&settingsFolder, &programFolder}) {
      const std::u16string path = settingsFilePath(*folder, name);
      if (files.exists(path)) return path;
    }
  }
  return settingsFilePath(programFolder, manualFileName(language));
}

}  // namespace dovevar
