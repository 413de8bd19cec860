#include "about/win/version_dialog.h"

#include <memory>

#include "about/version.h"
#include "platform/win/wide.h"
#include "resource.h"
#include "store/text_ids.h"
#include "ui/win/dialog_base.h"
#include "ui/win/dialog_texts.h"
#include "ui/win/modeless_dialog.h"

namespace dovevar::win {
namespace {

// The caption in the UI language and the program's own version, whatever the template says.
void fillVersion(HWND window, const Messages& messages) {
  setCaption(window, messages, kLabelDVersionCaption);
  SetDlgItemTextW(window, IDC_VERSION_TEXT, toWide(versionText()).c_str());
}

class VersionDialog : public DialogBase {
 public:
  explicit VersionDialog(const Messages& messages) : DialogBase(messages) {}

 protected:
  void onInit() override { fillVersion(window(), messages()); }

  bool onCommand(int id, int, HWND) override {
    if (id != IDOK) return false;
    end(IDOK);
    return true;
  }
};

// The same dialog while a run goes on, which a modal one would hold up.
class VersionWindow : public ModelessDialog {
 public:
  explicit VersionWindow(const Messages& messages) : messages_(messages) {}

 protected:
  void onInit() override { fillVersion(window(), messages_); }

  bool onCommand(int id) override {
    if (id != IDOK) return false;
    close();
    return true;
  }

  void onPaint(HDC) override {}

 private:
  const Messages& messages_;
};

}  // namespace

void showVersionDialog(HINSTANCE instance, HWND owner, const Messages& messages, bool withoutWaiting) {
  if (withoutWaiting) {
    ModelessDialog::open(std::make_unique<VersionWindow>(messages), instance, owner, IDD_VERSION);
    return;
  }
  VersionDialog dialog(messages);
  dialog.run(instance, owner, IDD_VERSION);
}

}  // namespace dovevar::win
