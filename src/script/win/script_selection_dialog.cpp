/*
 * Shows a modal dialog for picking the current Script set by its title in a combo box, and opens
 * the Script details dialog from it. runScriptSelectionDialog builds the dialog on the caller's
 * store and current-set index and runs it. onInit calls fill, and so does each return from the
 * details dialog; fill writes the captions, lists the sets and shows the current set's title. OK
 * or Enter turns the typed title into an index through chooseScriptSet and writes it back only
 * when that succeeds. Cancel closes the dialog only when leaveScriptSelection agrees.
 */
#include "script/win/script_dialogs.h"

#include <array>

#include "platform/win/win_ui.h"
#include "resource.h"
#include "script/script_selection.h"
#include "script/script_set_file.h"
#include "store/text_ids.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"
#include "ui/win/dialog_texts.h"

namespace dovevar::win {
namespace {

constexpr std::array kCaptions = {
    ControlCaption{IDC_SCRIPT_SET_HEADING, kLabelDScriptSetHeading},
    ControlCaption{IDC_SCRIPT_SELECT_OK, kLabelDOk},
    ControlCaption{IDC_SCRIPT_SELECT_CANCEL, kLabelDCancel},
    ControlCaption{IDC_SCRIPT_DETAILS, kLabelDScriptDetails},
};

class ScriptSelectionDialog : public DialogBase {
 public:
  ScriptSelectionDialog(HINSTANCE instance, ScriptSetStore& store, int& currentSet)
      : DialogBase(store.texts, store.language), instance_(instance), store_(store), currentSet_(currentSet) {}

 protected:
  void onInit() override {
    fill();
  }

  bool onCommand(int id, int code, HWND) override {
    // Only button clicks are handled here; every other notification returns false, as unhandled.
    if (code != BN_CLICKED) return false;
    switch (id) {
      case IDC_SCRIPT_SELECT_OK:
      case IDOK:  // Enter confirms the typed title
        confirm();
        return true;
      case IDC_SCRIPT_SELECT_CANCEL:
        if (leaveScriptSelection(messages())) end(IDCANCEL);
        return true;
      case IDC_SCRIPT_DETAILS:
        runScriptDetailDialog(instance_, window(), store_);
        // The sets are written out once the details dialog has closed, and the box is then
        // refilled from the table, so the choices follow the table as it now stands.
        writeScriptSets(store_.files, messages(), store_.folder, store_.language, store_.table);
        fill();
        return true;
      default:
        return false;
    }
  }

 private:
  // Captions, the titles, and the current set's title in the edit field.
  void fill() {
    setCaption(window(), messages(), kLabelDScriptSelectionCaption);
    setItemTexts(window(), messages(), kCaptions);
    HWND box = item(IDC_SCRIPT_SET_TITLE);
    fillComboBox(box, scriptSetChoices(store_.table, store_.language));
    setControlText(box, currentScriptSet(store_.table, currentSet_).title);
  }

  void confirm() {
    // When chooseScriptSet gives no index, currentSet_ keeps its value and the dialog stays open.
    if (const std::optional<int> chosen =
            chooseScriptSet(store_.table, messages(), controlText(item(IDC_SCRIPT_SET_TITLE)))) {
      currentSet_ = *chosen;
      end(IDOK);
    }
  }

  HINSTANCE instance_;
  ScriptSetStore& store_;
  // A reference to the caller's index, written only by confirm.
  int& currentSet_;
};

}  // namespace

void runScriptSelectionDialog(HINSTANCE instance, HWND owner, ScriptSetStore& store, int& currentSet) {
  ScriptSelectionDialog dialog(instance, store, currentSet);
  dialog.run(instance, owner, IDD_SCRIPT_SELECTION);
}

}  // namespace dovevar::win
