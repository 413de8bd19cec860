/*
 * Test steps on the program's main window. They wait for it, send it commands and keys, size and
 * place it, and check its list layout, toolbar, status bar, menu, responsiveness and DPI handling;
 * they also take screenshots. Each step or probe looks its windows up afresh through mainWindow,
 * listView and mainWindowChild rather than keeping handles. Checks that may need time pass poll a
 * probe and the expected text. The probe fills saw with what it found and returns whether that
 * matched.
 */
#include "runner.h"

#include <commctrl.h>

namespace uidriver {

bool Runner::expectMainWindow(const Words& w, std::wstring& failure) {
  // With no title word, any main window will do. Otherwise its text must equal w[1] exactly.
  const std::wstring* title = w.size() > 1 ? &w[1] : nullptr;
  return poll(
      [&](std::wstring& saw) {
        HWND main = mainWindow();
        saw = describeWindows();
        return main != nullptr && (title == nullptr || Target::windowText(main) == *title);
      },
      failure, L"a visible DOVEVAR window" + (title ? L" titled " + quoted(*title) : L""));
}

bool Runner::postCommand(const Words& w, std::wstring& failure) {
  HWND main = mainWindow();
  if (main == nullptr) {
    failure = L"no main window to send the command to";
    return false;
  }
  // commandId gives a negative value for a name it does not know.
  const int id = commandId(w[1]);
  if (id < 0) {
    failure = L"no command is named " + w[1];
    return false;
  }
  // Posted rather than sent, so the step does not wait while the command runs, for example when it
  // opens a modal dialog.
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return true;
}

bool Runner::pressKey(const Words& w, std::wstring& failure) {
  return sendKeys(w[1], failure);
}

bool Runner::resize(const Words& w, std::wstring& failure) {
  HWND main = mainWindow();
  // Only the width and height change. The flags keep the position, z-order and activation as they
  // are.
  if (main == nullptr || !SetWindowPos(main, nullptr, 0, 0, toNumber(w[1]), toNumber(w[2]),
                                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    failure = L"cannot resize the main window";
    return false;
  }
  return true;
}

bool Runner::expectListLayout(const Words& w, std::wstring& failure) {
  // The list's place is described as its top-left corner plus the gaps to the client area's right
  // and bottom edges.
  const std::wstring expected = w[1] + L"," + w[2] + L" to client width - " + w[3] +
                                L", client height - " + w[4];
  return poll(
      [&](std::wstring& saw) {
        HWND main = mainWindow();
        HWND list = listView();
        if (main == nullptr || list == nullptr) return (saw = L"no list view"), false;
        RECT client = {};
        RECT place = {};
        GetClientRect(main, &client);
        GetWindowRect(list, &place);
        // Converts the list's screen rectangle into the main window's client coordinates. Passing
        // the RECT as two POINTs maps both corners.
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&place), 2);
        // With a client area of 800x600 and a list from 0,28 to 800,578, this reads "0,28 to
        // client width - 0, client height - 22".
        saw = std::to_wstring(place.left) + L"," + std::to_wstring(place.top) + L" to client width - " +
              std::to_wstring(client.right - place.right) + L", client height - " +
              std::to_wstring(client.bottom - place.bottom);
        return saw == expected;
      },
      failure, expected);
}

bool Runner::expectScreenDpi(const Words& w, std::wstring& failure) {
  HDC screen = GetDC(nullptr);
  // The screen's vertical logical DPI is taken as its DPI.
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (dpi == toNumber(w[1])) return true;
  failure = L"the screen is at " + std::to_wstring(dpi) + L" DPI";
  return false;
}

bool Runner::placeMainWindow(const Words& w, std::wstring& failure) {
  HWND main = mainWindow();
  if (main == nullptr || !SetWindowPos(main, nullptr, toNumber(w[1]), toNumber(w[2]), toNumber(w[3]),
                                       toNumber(w[4]), SWP_NOZORDER | SWP_NOACTIVATE)) {
    failure = L"cannot place the main window";
    return false;
  }
  return true;
}

bool Runner::expectWindowPlace(const Words& w, std::wstring& failure) {
  const bool anyPlace = w[1] == L"*";
  // A * as the first word skips the position and checks only the state in w[5]. Otherwise the
  // expected text reads like "10,20 800x600 normal".
  const std::wstring expected = anyPlace ? w[5] : w[1] + L"," + w[2] + L" " + w[3] + L"x" + w[4] + L" " + w[5];
  return poll(
      [&](std::wstring& saw) {
        HWND main = mainWindow();
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        if (main == nullptr || !GetWindowPlacement(main, &placement)) return (saw = L"no main window"), false;
        // rcNormalPosition is the restored rectangle, so a maximized window still reports the
        // place it would return to.
        const RECT& r = placement.rcNormalPosition;
        const std::wstring state = IsZoomed(main) ? L"maximized" : L"normal";
        const std::wstring place = std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L" " +
                                   std::to_wstring(r.right - r.left) + L"x" + std::to_wstring(r.bottom - r.top);
        saw = anyPlace ? state : place + L" " + state;
        return saw == expected;
      },
      failure, expected);
}

bool Runner::maximizeMainWindow(const Words&, std::wstring& failure) {
  HWND main = mainWindow();
  if (main == nullptr) return (failure = L"no main window"), false;
  // Posted as the same system command the caption's maximize button sends.
  PostMessageW(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  return true;
}

bool Runner::moveToDpi(const Words& w, std::wstring& failure) {
  HWND main = mainWindow();
  RECT place = {};
  if (main == nullptr || !GetWindowRect(main, &place)) return (failure = L"no main window"), false;
  const int dpi = toNumber(w[1]);
  HDC screen = GetDC(nullptr);
  const int now = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // Scales the current size by dpi/now, the way the system suggests a rectangle in WM_DPICHANGED:
  // 800 pixels wide at 96 DPI moving to 144 DPI becomes MulDiv(800, 144, 96) = 1200.
  place.right = place.left + MulDiv(place.right - place.left, dpi, now);
  place.bottom = place.top + MulDiv(place.bottom - place.top, dpi, now);
  // WM_DPICHANGED carries a pointer to the suggested rectangle, so sendRect copies it into the
  // target process. Both words of wParam carry the new DPI.
  target_.sendRect(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), place);
  return true;
}

bool Runner::expectToolbarButton(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND toolbar = mainWindowChild(TOOLBARCLASSNAMEW);
        if (toolbar == nullptr) return (saw = L"no toolbar"), false;
        // TB_COMMANDTOINDEX answers -1 when no button has that command id.
        const LRESULT index = SendMessageW(toolbar, TB_COMMANDTOINDEX, commandId(w[1]), 0);
        saw = index < 0 ? L"no such button" : L"button at index " + std::to_wstring(index);
        return index >= 0;
      },
      failure, L"a toolbar button with command " + w[1]);
}

bool Runner::expectStatus(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND status = mainWindowChild(STATUSCLASSNAMEW);
        if (status == nullptr) return (saw = L"no status bar"), false;
        // w[1] is the pane index and w[2] the expected text.
        saw = quoted(target_.statusText(status, toNumber(w[1])));
        return saw == quoted(w[2]);
      },
      failure, quoted(w[2]));
}

bool Runner::expectMenu(const Words& w, std::wstring& failure) {
  bool found = false;
  // readTextFile sets found. An unreadable file fails the step before the menu is read.
  const Words expected = textLines(readTextFile(toWindowsPath(w[2]), found));
  if (!found) {
    failure = L"cannot read the expected file " + w[2];
    return false;
  }
  const Words actual = menuLines(variables_.at(L"EXE"), toNumber(w[1]));
  std::wstring want, got;
  // firstDifferentLine returns 0 when nothing differs. Otherwise it returns a line number and puts
  // the two differing texts in want and got.
  const size_t line = firstDifferentLine(expected, actual, want, got);
  if (line == 0) return true;
  failure = L"expected line " + std::to_wstring(line) + L" " + want + L"\n     saw      " + got;
  return false;
}

bool Runner::expectResponsive(const Words& w, std::wstring& failure) {
  HWND main = mainWindow();
  const ULONGLONG began = GetTickCount64();
  DWORD_PTR answer = 0;
  // WM_NULL does no work, so the reply time shows only how soon the window's thread takes
  // messages. w[1] is the timeout in milliseconds.
  const bool answered =
      main != nullptr && SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL,
                                             static_cast<UINT>(toNumber(w[1])), &answer) != 0;
  // The elapsed time is noted whether or not the window answered.
  note_ = L"answered in " + std::to_wstring(GetTickCount64() - began) + L" ms";
  if (answered) return true;
  failure = L"expected an answer within " + w[1] + L" ms\n     saw      no answer";
  return false;
}

bool Runner::takeScreenshot(const Words& w, std::wstring& failure) {
  // A window that has just opened may still be painting its controls; the picture
  // is for people, no check depends on it, so it may wait a moment for them.
  target_.waitIdle();
  Sleep(kScreenshotSettleMs);
  // With only a name, screenshot gets no rectangle. A third word of any text limits it to the
  // dialog's rectangle while that dialog is still a window, otherwise to the main window's.
  if (w.size() < 3) return screenshot(w[1], nullptr, failure);
  HWND window = dialog_ != nullptr && IsWindow(dialog_) ? dialog_ : mainWindow();
  RECT part = {};
  if (window == nullptr || !GetWindowRect(window, &part)) {
    failure = L"no window to take";
    return false;
  }
  return screenshot(w[1], &part, failure);
}

}  // namespace uidriver
