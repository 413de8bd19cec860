/*
 * Runs modal dialogs from templates and routes their messages to virtual handlers. The object
 * pointer travels as the create parameter, is stored in DWLP_USER at WM_INITDIALOG, and is read
 * back for every later message.
 */
#include "ui/win/dialog_base.h"

#include "ui/win/window_guard.h"

namespace dovevar::win {

INT_PTR DialogBase::run(HINSTANCE instance, HWND owner, int id) {
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(id), owner, procedure,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK DialogBase::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return guarded<INT_PTR>(FALSE, [&] { return handle(window, message, wParam, lParam); });
}

INT_PTR DialogBase::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<DialogBase*>(lParam);
    dialog->window_ = window;
    dialog->ui_.setOwner(window);
    dialog->onInit();
    return TRUE;
  }
  auto* dialog = reinterpret_cast<DialogBase*>(GetWindowLongPtrW(window, DWLP_USER));
  // Messages that arrive before WM_INITDIALOG find no pointer and get the default handling.
  if (dialog == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      // Only an IDCANCEL whose notification code is 0 goes to onCancel; any other IDCANCEL code is
      // passed on to onCommand.
      if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0) {
        dialog->onCancel();
        return TRUE;
      }
      return dialog->onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      // A dialog procedure hands back its WM_NOTIFY result through DWLP_MSGRESULT and returns TRUE
      // to say the result was set.
      SetWindowLongPtrW(window, DWLP_MSGRESULT, dialog->onNotify(reinterpret_cast<NMHDR*>(lParam)));
      return TRUE;
    case WM_CLOSE:
      return dialog->onClose() ? TRUE : FALSE;
    case WM_TIMER:
      dialog->onTimer(wParam);
      return TRUE;
    case WM_PAINT:
      return dialog->onPaint() ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

}  // namespace dovevar::win
