/*
 * A modal dialog for four extra settings: the check-first box, the watchdog seconds, the
 * CAD-at-once count and the rows per start. runExtrasSettingsDialog reads a fresh copy from the
 * settings folder and lets the dialog edit that copy. It writes the copy back, and only after a
 * good write copies it into the caller's settings. A cancel or a failed write leaves the caller's
 * settings unchanged.
 */
#include "config/win/extras_settings_dialog.h"

#include "platform/win/wide.h"
#include "resource.h"
#include "store/own_texts.h"
#include "store/settings_text.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"

namespace dovevar::win {
namespace {

// "86400", a day in seconds, is the longest limit.
constexpr int kWatchdogDigits = 5;
// Four digits allow at most 9999 rows to be typed.
constexpr int kRowsPerStartDigits = 4;

class ExtrasSettingsDialog : public DialogBase {
 public:
  ExtrasSettingsDialog(ExtrasSettings& settings, const Messages& messages)
      : DialogBase(messages), settings_(settings) {}

 protected:
  void onInit() override {
    // Every caption comes from the own texts in the current language.
    SetWindowTextW(window(), text(OwnText::kSettingsCaption).c_str());
    SetDlgItemTextW(window(), IDC_EXTRAS_CHECK_FIRST, text(OwnText::kSettingsCheckFirst).c_str());
    SetDlgItemTextW(window(), IDC_EXTRAS_WATCHDOG_HEADING, text(OwnText::kSettingsWatchdog).c_str());
    SetDlgItemTextW(window(), IDOK, text(OwnText::kOk).c_str());
    SetDlgItemTextW(window(), IDCANCEL, text(OwnText::kCancel).c_str());
    CheckDlgButton(window(), IDC_EXTRAS_CHECK_FIRST, settings_.checkBeforeRun ? BST_CHECKED : BST_UNCHECKED);
    // Each EM_LIMITTEXT caps only how many characters can be typed. The CAD-at-once edit takes a
    // single digit.
    SendDlgItemMessageW(window(), IDC_EXTRAS_WATCHDOG, EM_LIMITTEXT, kWatchdogDigits, 0);
    SetDlgItemTextW(window(), IDC_EXTRAS_WATCHDOG, toWide(decimalText(settings_.watchdogSeconds)).c_str());
    SetDlgItemTextW(window(), IDC_EXTRAS_CAD_AT_ONCE_HEADING, text(OwnText::kSettingsCadAtOnce).c_str());
    SendDlgItemMessageW(window(), IDC_EXTRAS_CAD_AT_ONCE, EM_LIMITTEXT, 1, 0);
    SetDlgItemTextW(window(), IDC_EXTRAS_CAD_AT_ONCE, toWide(decimalText(settings_.cadAtOnce)).c_str());
    SetDlgItemTextW(window(), IDC_EXTRAS_ROWS_PER_START_HEADING, text(OwnText::kSettingsRowsPerStart).c_str());
    SendDlgItemMessageW(window(), IDC_EXTRAS_ROWS_PER_START, EM_LIMITTEXT, kRowsPerStartDigits, 0);
    SetDlgItemTextW(window(), IDC_EXTRAS_ROWS_PER_START, toWide(decimalText(settings_.rowsPerStart)).c_str());
  }

  bool onCommand(int id, int, HWND) override {
    // Only OK is handled; Cancel and other ids return false.
    if (id != IDOK) return false;
    settings_.checkBeforeRun = IsDlgButtonChecked(window(), IDC_EXTRAS_CHECK_FIRST) == BST_CHECKED;
    // The FromText parsers decide what empty or unreadable text turns into.
    settings_.watchdogSeconds = watchdogSecondsFromText(controlText(item(IDC_EXTRAS_WATCHDOG)));
    settings_.cadAtOnce = cadAtOnceFromText(controlText(item(IDC_EXTRAS_CAD_AT_ONCE)));
    settings_.rowsPerStart = rowsPerStartFromText(controlText(item(IDC_EXTRAS_ROWS_PER_START)));
    end(IDOK);
    return true;
  }

 private:
  std::wstring text(OwnText id) const { return toWide(ownText(messages().language(), id)); }

  ExtrasSettings& settings_;
};

}  // namespace

bool runExtrasSettingsDialog(HINSTANCE instance, HWND owner, FileSystem& files, Messages& messages,
                             const std::u16string& settingsFolder, ExtrasSettings& settings) {
  // The dialog edits the values read from the file, not the settings passed in.
  ExtrasSettings edited = readExtrasSettings(files, settingsFolder);
  ExtrasSettingsDialog dialog(edited, messages);
  if (dialog.run(instance, owner, IDD_EXTRAS_SETTINGS) != IDOK) return false;
  // If the write fails, false is returned and the caller's settings stay as they were.
  if (!writeExtrasSettings(files, messages, settingsFolder, edited)) return false;
  settings = edited;
  return true;
}

}  // namespace dovevar::win
