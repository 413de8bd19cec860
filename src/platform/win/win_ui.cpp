/*
 * Shows Win32 message boxes and the common file dialogs, owned by the current owner window. A
 * question renames its box's Yes and No buttons through a CBT hook on this thread. The texts and
 * the hook are set up before MessageBoxW, and both are taken down once it returns.
 */
#include "platform/win/win_ui.h"

#include "platform/win/file_dialog_request.h"
#include "platform/win/wide.h"

namespace dovevar::win {
namespace {

// The button texts of the question that opens next on this thread; one at a time, as
// message boxes are modal.
struct ButtonTexts {
  std::wstring yes;
  std::wstring no;
  HHOOK hook = nullptr;
};
// Set only while a question's box is open; with it null, the hook lets events pass without
// touching them.
thread_local ButtonTexts* renaming = nullptr;

LRESULT CALLBACK renameButtons(int code, WPARAM wParam, LPARAM lParam) {
  ButtonTexts* texts = renaming;
  if (texts == nullptr) return 0;
  // HCBT_ACTIVATE arrives as the box is about to activate, when its buttons already exist.
  if (code == HCBT_ACTIVATE) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    SetDlgItemTextW(box, IDYES, texts->yes.c_str());
    SetDlgItemTextW(box, IDNO, texts->no.c_str());
  }
  return CallNextHookEx(texts->hook, code, wParam, lParam);
}

}  // namespace

int WinUi::question(std::u16string_view text, std::u16string_view title, std::u16string_view yes,
                    std::u16string_view no) {
  ButtonTexts texts{toWide(yes), toWide(no)};
  texts.hook = SetWindowsHookExW(WH_CBT, renameButtons, nullptr, GetCurrentThreadId());
  renaming = &texts;
  HWND owner = IsWindow(owner_) ? owner_ : nullptr;
  const int answer = MessageBoxW(owner, toWide(text).c_str(), toWide(title).c_str(),
                                 MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
  renaming = nullptr;
  // If the hook could not be set, the box still opens with the plain Yes and No texts.
  if (texts.hook != nullptr) UnhookWindowsHookEx(texts.hook);
  // Any answer other than Yes is given as No, the default button.
  return answer == IDYES ? kYes : kNo;
}

int WinUi::messageBox(std::u16string_view text, std::u16string_view title, BoxStyle style) {
  UINT flags = MB_OK;
  if (style == BoxStyle::kYesNo) flags = MB_YESNO;
  if (style == BoxStyle::kNoByDefault) flags = MB_YESNO | MB_DEFBUTTON2;
  if (style == BoxStyle::kExclamation) flags = MB_OK | MB_ICONEXCLAMATION;
  // At exit the main window is gone; the box then stands on its own.
  HWND owner = IsWindow(owner_) ? owner_ : nullptr;
  return MessageBoxW(owner, toWide(text).c_str(), toWide(title).c_str(), flags);
}

bool WinUi::chooseFileToSave(const FileDialog& dialog, std::u16string& path) {
  return runFileDialog(dialog, true, path);
}

bool WinUi::chooseFileToOpen(const FileDialog& dialog, std::u16string& path) {
  return runFileDialog(dialog, false, path);
}

bool WinUi::runFileDialog(const FileDialog& dialog, bool save, std::u16string& path) {
  // The result buffer holds MAX_PATH characters, and the dialog hides its read-only box.
  FileDialogRequest request(owner_, dialog.title, dialog.filters, dialog.filterIndex, dialog.initialPath, MAX_PATH,
                            OFN_HIDEREADONLY);
  if (!(save ? request.save() : request.open())) return false;
  // The chosen path is read from the request's buffer up to its first null.
  path = fromWide(request.buffer().data());
  return true;
}

}  // namespace dovevar::win
