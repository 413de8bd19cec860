#include "ui/win/progress_window.h"

#include "platform/win/wide.h"
#include "resource.h"
#include "store/own_texts.h"

namespace dovevar::win {
namespace {

// Work shorter than this never shows the window; the text changes at most this often.
constexpr ULONGLONG kShowAfterMs = 400;
constexpr ULONGLONG kRefreshMs = 100;

}  // namespace

ProgressWindow::~ProgressWindow() {
  if (window_ == nullptr) return;
  // The owner first, so that it takes the activation back when the window goes.
  EnableWindow(owner_, TRUE);
  DestroyWindow(window_);
}

INT_PTR CALLBACK ProgressWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    auto* self = reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self != nullptr) self->cancelled_ = true;
    return TRUE;
  }
  return FALSE;
}

void ProgressWindow::show() {
  window_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_TREE_WALK), owner_, procedure,
                               reinterpret_cast<LPARAM>(this));
  if (window_ == nullptr) return;
  SetDlgItemTextW(window_, IDCANCEL, toWide(ownText(language_, OwnText::kCancel)).c_str());
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
}

void ProgressWindow::pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The program is ending: the walk ends with it, and the loop gets its quit back.
      PostQuitMessage(static_cast<int>(message.wParam));
      cancelled_ = true;
      return;
    }
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool ProgressWindow::keepGoing(const std::function<std::u16string()>& text) {
  const ULONGLONG now = GetTickCount64();
  if (started_ == 0) started_ = now;
  if (window_ == nullptr && now - started_ >= kShowAfterMs) show();
  if (window_ == nullptr) return true;
  if (now - lastShown_ >= kRefreshMs) {
    lastShown_ = now;
    SetDlgItemTextW(window_, IDC_TREE_WALK_TEXT, toWide(text()).c_str());
  }
  pumpMessages();
  return !cancelled_;
}

}  // namespace dovevar::win
