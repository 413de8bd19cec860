#include "config/win/first_run.h"

#include "collect/win/shell_pickers.h"
#include "config/first_run.h"
#include "config/win/environment_dialog.h"
#include "platform/win/win_ui.h"
#include "store/win/language_dialog.h"

namespace dovevar::win {
namespace {

class WinSetUpDialogs : public SetUpDialogs {
 public:
  WinSetUpDialogs(HINSTANCE instance, HWND owner, Settings& settings, Messages& messages)
      : instance_(instance), owner_(owner), settings_(settings), messages_(messages) {}

  void chooseLanguage(int32_t& language) override {
    runLanguageDialog(instance_, owner_, language, messages_);
  }

  // The main window is not shown yet, so the picker stands on its own.
  bool pickCadExecutable(const UiPort::FileDialog& picker, std::u16string& path) override {
    WinUi unowned(nullptr);
    return unowned.chooseFileToOpen(picker, path);
  }

  bool browseForFolder(std::u16string_view title, std::u16string& folder) override {
    return win::browseForFolder(owner_, title, u"", folder) && !folder.empty();
  }

  void editEnvironment() override {
    runEnvironmentDialog(instance_, owner_, settings_, messages_);
  }

 private:
  HINSTANCE instance_;
  HWND owner_;
  Settings& settings_;
  Messages& messages_;
};

}  // namespace

void runFirstRunSetUp(HINSTANCE instance, HWND owner, FileSystem& files, Messages& messages,
                      const std::u16string& settingsFolder, Settings& settings, ScriptSetTable& scriptSets) {
  WinSetUpDialogs dialogs(instance, owner, settings, messages);
  FirstRunSetUp{files, messages, dialogs, settingsFolder, settings, scriptSets}.run();
}

}  // namespace dovevar::win
