/*
 * Runs a parsed scenario step by step against the target program and writes the report. Each
 * step's first word is looked up in a table of verbs, checked against its minimum argument count
 * and handed to a member function. The Runner's fields carry state between steps: the target, the
 * current dialog and list, the timeout, a time mark, a note for the report, a dialog being left
 * and held handles. Waiting checks use `poll`, which retries until the timeout, or `stays`, which
 * needs a condition to hold for the settle time. The first failing step ends the run.
 */
#include "runner.h"

#include <commctrl.h>

namespace uidriver {

// The target is ended and every handle in `held_` is closed when the Runner goes away, a failed
// run included.
Runner::~Runner() {
  target_.terminate();
  for (auto& held : held_) CloseHandle(held.second);
}

// Steps run in order and stop at the first failure. A word is shown as it is when it is not empty
// and has no space, tab, line end or quote; otherwise it is quoted, so the words set-edit, 1001
// and "a b" read `set-edit 1001 "a b"`. A passing step's line starts "ok", a failing one starts
// "FAIL line" with the reason on the next line, and PASS ends a run where every step held.
bool Runner::run(const std::vector<Step>& steps, std::wstring& report) {
  for (const Step& step : steps) {
    std::wstring failure;
    const bool ok = runStep(step.words, failure);
    std::wstring line;
    for (const std::wstring& word : step.words) {
      const bool plain = !word.empty() && word.find_first_of(L" \t\r\n\"") == std::wstring::npos;
      line += (line.empty() ? L"" : L" ") + (plain ? word : quoted(word));
    }
    if (!ok) {
      report += L"FAIL line " + std::to_wstring(step.line) + L": " + line + L"\n     " + failure;
      // The screen as it was when the step failed, before the program is ended.
      if (auto shot = variables_.find(L"FAILURE_SHOT"); shot != variables_.end()) {
        std::wstring problem;
        // A failed screenshot is reported in its place; the step's failure stays the result either
        // way.
        report += screenshot(shot->second, nullptr, problem) ? L"\n     screenshot " + shot->second
                                                    : L"\n     " + problem;
      }
      return false;
    }
    report += L"ok   " + std::to_wstring(step.line) + L": " + line;
    // A note a step left, such as the time from expect-elapsed, goes on its ok line and is cleared
    // so it does not follow the next step.
    if (!note_.empty()) report += L"   (" + note_ + L")";
    report += L"\n";
    note_.clear();
  }
  report += L"PASS";
  return true;
}

// The check runs at least once, even with a zero timeout, then every kPollMs until `timeoutMs_`
// has passed; a 5000 ms timeout gives about 250 tries. The failure quotes what the last check saw.
bool Runner::poll(const std::function<bool(std::wstring& saw)>& check, std::wstring& failure,
          const std::wstring& expected) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs_;
  std::wstring saw;
  for (;;) {
    if (check(saw)) return true;
    if (GetTickCount64() >= deadline) break;
    Sleep(kPollMs);
  }
  failure = L"expected " + expected + L"\n     saw      " + saw;
  return false;
}

// The reverse of poll: the check must hold on every try for kSettleMs, about 25 tries 20 ms apart,
// and the first miss fails at once, so something that appears late in that time is still caught.
bool Runner::stays(const std::function<bool(std::wstring& saw)>& check, std::wstring& failure,
           const std::wstring& expected) {
  const ULONGLONG deadline = GetTickCount64() + kSettleMs;
  std::wstring saw;
  do {
    if (!check(saw)) {
      failure = L"expected " + expected + L"\n     saw      " + saw;
      return false;
    }
    Sleep(kPollMs);
  } while (GetTickCount64() < deadline);
  return true;
}

// Counts the words after the verb, so extra arguments pass and only too few fail: "expect-cell 2
// 3" for a verb of three gives "expect-cell needs 3 argument(s)".
bool Runner::needArguments(const Words& words, size_t count, std::wstring& failure) {
  if (words.size() - 1 >= count) return true;
  failure = words[0] + L" needs " + std::to_wstring(count) + L" argument(s)";
  return false;
}

HWND Runner::mainWindowChild(const wchar_t* className) const {
  HWND main = mainWindow();
  return main != nullptr ? findChildByClass(main, className) : nullptr;
}

// A nonzero dialogListId_ picks the control with that id in the current dialog, or null without a
// dialog; zero means the list view of the main window.
HWND Runner::listView() const {
  if (dialogListId_ != 0) return dialog_ != nullptr ? GetDlgItem(dialog_, dialogListId_) : nullptr;
  return mainWindowChild(WC_LISTVIEWW);
}

// Lists each top-level window of the target as its class and quoted title. Windows of class #32770
// also get the text of their control 0xFFFF when they have one.
std::wstring Runner::describeWindows() const {
  std::wstring out;
  for (const WindowInfo& window : target_.topWindows()) {
    out += L"[" + window.className + L" " + quoted(window.title);
    if (window.className == L"#32770") {
      if (HWND text = GetDlgItem(window.handle, 0xFFFF)) out += L" text " + quoted(Target::windowText(text));
    }
    out += L"] ";
  }
  return out.empty() ? L"no window" : out;
}

// Gives only the row count, as in "12 rows", or "no list view" when there is no list.
std::wstring Runner::listSummary() const {
  HWND list = listView();
  if (list == nullptr) return L"no list view";
  const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  return std::to_wstring(rows) + L" rows";
}

// Takes the first top-level window of class #32770 that is enabled and whose title matches
// `title`, unless `title` is "*". When `text` is given and is not "*", the text of the window's
// control 0xFFFF must match it too. The dialog last passed to leaving() is skipped for 1000 ms, so
// a dialog on its way out is not taken as the current one.
bool Runner::findDialog(const std::wstring& title, const std::wstring* text, HWND& found) {
  for (const WindowInfo& window : target_.topWindows()) {
    if (window.className != L"#32770") continue;
    if (window.handle == leaving_ && GetTickCount64() - leftAt_ < 1000) continue;
    // A dialog under a modal one is disabled until that one is gone: not current yet.
    if (!IsWindowEnabled(window.handle)) continue;
    if (title != L"*" && window.title != title) continue;
    if (text != nullptr && *text != L"*") {
      HWND label = GetDlgItem(window.handle, 0xFFFF);
      if (label == nullptr || Target::windowText(label) != *text) continue;
    }
    found = window.handle;
    return true;
  }
  return false;
}

// A stored handle may outlive its window once the dialog closes, so IsWindow is checked as well.
bool Runner::haveDialog(std::wstring& failure) const {
  if (dialog_ != nullptr && IsWindow(dialog_)) return true;
  failure = L"no current dialog";
  return false;
}

// The control id goes through toNumber, so "0x3E9" and "1001" name the same control.
HWND Runner::dialogControl(const std::wstring& id, std::wstring& failure) {
  if (dialog_ == nullptr || !IsWindow(dialog_)) {
    failure = L"no current dialog (use expect-box or expect-dialog first)";
    return nullptr;
  }
  HWND control = GetDlgItem(dialog_, toNumber(id));
  if (control == nullptr) failure = L"the dialog has no control " + id;
  return control;
}

// Moves the real cursor to the point in screen coordinates, then posts the button messages with
// the point in client coordinates. "right" gives one right click, "ctrl" a left click with
// MK_CONTROL, and "double" adds a second press as WM_LBUTTONDBLCLK. Posting returns before the
// window has handled the messages.
void Runner::postClick(HWND window, POINT point, const std::wstring& how) {
  POINT screen = point;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  const LPARAM at = MAKELPARAM(point.x, point.y);
  if (how == L"right") {
    PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
    PostMessageW(window, WM_RBUTTONUP, 0, at);
    return;
  }
  const WPARAM keys = how == L"ctrl" ? MK_CONTROL : 0;
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  PostMessageW(window, WM_LBUTTONUP, keys, at);
  if (how == L"double") {
    PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
  }
}

// Strips known modifier prefixes joined by "+" and looks the rest up as one key, so
// "ctrl+shift+f5" holds Ctrl and Shift around F5. The loop stops at a plus that starts or ends the
// text, so "ctrl++" presses Ctrl with the plus key. An unknown prefix leaves the whole text to be
// looked up, which then fails.
bool Runner::sendKeys(const std::wstring& keys, std::wstring& failure) {
  std::vector<WORD> modifiers;
  std::wstring rest = keys;
  for (;;) {
    const size_t plus = rest.find(L'+');
    if (plus == std::wstring::npos || plus == 0 || plus + 1 >= rest.size()) break;
    const std::wstring modifier = rest.substr(0, plus);
    if (modifier == L"ctrl") modifiers.push_back(VK_CONTROL);
    else if (modifier == L"alt") modifiers.push_back(VK_MENU);
    else if (modifier == L"shift") modifiers.push_back(VK_SHIFT);
    else break;
    rest = rest.substr(plus + 1);
  }
  const WORD key = virtualKey(rest);
  if (key == 0) {
    failure = L"unknown key " + rest;
    return false;
  }
  // A character typed with shift on this keyboard ("?" for one) brings shift along.
  if (rest.size() == 1 && (HIBYTE(VkKeyScanW(rest[0])) & 1) != 0) modifiers.push_back(VK_SHIFT);
  // SendInput goes to the window with the focus, so the current dialog, or else the main window,
  // is brought to the foreground first.
  HWND foreground = dialog_ != nullptr && IsWindow(dialog_) ? dialog_ : mainWindow();
  if (foreground != nullptr) SetForegroundWindow(foreground);
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(keyInput(modifier, false));
  inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(key, true));
  // Modifiers are pressed in order and released in reverse, the way a user would hold them.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) inputs.push_back(keyInput(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return true;
}

// Each verb gives its minimum argument count and its handler; some names share a handler, which
// gets all the words, the verb included. The table is built once, on the first call.
bool Runner::runStep(const Words& w, std::wstring& failure) {
  static const std::map<std::wstring, Verb> verbs = {
      {L"timeout", {1, &Runner::setTimeout}},
      {L"needs-printers", {0, &Runner::checkedBeforeStart}},
      {L"env", {2, &Runner::setEnvironment}},
      {L"start", {0, &Runner::start}},
      {L"expect-main-window", {0, &Runner::expectMainWindow}},
      {L"command", {1, &Runner::postCommand}},
      {L"key", {1, &Runner::pressKey}},
      {L"expect-box", {1, &Runner::expectDialog}},
      {L"expect-dialog", {1, &Runner::expectDialog}},
      {L"expect-no-box", {0, &Runner::expectNoBox}},
      {L"use-main-window", {0, &Runner::useMainWindow}},
      {L"expect-control", {1, &Runner::expectControl}},
      {L"expect-no-control", {1, &Runner::expectControl}},
      {L"expect-text", {2, &Runner::expectText}},
      {L"press", {1, &Runner::pressButton}},
      {L"close-dialog", {0, &Runner::closeDialog}},
      {L"set-edit", {2, &Runner::setEdit}},
      {L"select-combo", {2, &Runner::selectCombo}},
      {L"use-list", {1, &Runner::useList}},
      {L"expect-headers", {1, &Runner::expectHeaders}},
      {L"expect-rows", {1, &Runner::expectRows}},
      {L"expect-cell", {3, &Runner::expectCell}},
      {L"expect-selected", {1, &Runner::expectSelected}},
      {L"click-cell", {2, &Runner::clickCell}},
      {L"click-list-item", {2, &Runner::clickListItem}},
      {L"expect-list-box", {2, &Runner::expectListBox}},
      {L"expect-checked", {2, &Runner::expectChecked}},
      {L"browse-select", {1, &Runner::browseSelect}},
      {L"click-header", {1, &Runner::clickHeader}},
      {L"resize", {2, &Runner::resize}},
      {L"drop-files", {1, &Runner::dropOntoList}},
      {L"dpi", {1, &Runner::expectScreenDpi}},
      {L"move-to-dpi", {1, &Runner::moveToDpi}},
      {L"place", {4, &Runner::placeMainWindow}},
      {L"expect-window-place", {5, &Runner::expectWindowPlace}},
      {L"set-column-width", {2, &Runner::setColumnWidth}},
      {L"maximize", {0, &Runner::maximizeMainWindow}},
      {L"expect-column-widths", {1, &Runner::expectColumnWidths}},
      {L"expect-control-rect", {5, &Runner::expectControlRect}},
      {L"expect-no-overlap", {0, &Runner::expectNoOverlap}},
      {L"drop-refused", {1, &Runner::dropOntoList}},
      {L"expect-list-layout", {4, &Runner::expectListLayout}},
      {L"expect-toolbar-button", {1, &Runner::expectToolbarButton}},
      {L"expect-status", {2, &Runner::expectStatus}},
      {L"close", {0, &Runner::closeMainWindow}},
      {L"end-session", {0, &Runner::endSession}},
      {L"end-task", {0, &Runner::endTask}},
      {L"expect-exit", {1, &Runner::expectExit}},
      {L"expect-file", {1, &Runner::expectFile}},
      {L"expect-no-file", {1, &Runner::expectFile}},
      {L"expect-gone", {1, &Runner::expectGone}},
      {L"expect-file-text", {2, &Runner::expectFileText}},
      {L"expect-csv", {2, &Runner::expectCsv}},
      {L"expect-other-window", {1, &Runner::expectOtherWindow}},
      {L"end-process", {1, &Runner::endProcess}},
      {L"write-file", {2, &Runner::writeFile}},
      {L"fixture", {2, &Runner::writeFixture}},
      {L"write-drawings", {3, &Runner::writeDrawings}},
      {L"write-drawing", {3, &Runner::writeDrawing}},
      {L"set-edit-names", {3, &Runner::setEditNames}},
      {L"set-file-time", {2, &Runner::setFileTime}},
      {L"make-folder", {1, &Runner::makeFolder}},
      {L"remove-folder", {1, &Runner::removeFolder}},
      {L"fill-disk", {1, &Runner::fillDisk}},
      {L"small-disk", {0, &Runner::expectSmallDisk}},
      {L"copy-file", {2, &Runner::copyFile}},
      {L"copy-files", {3, &Runner::copyFiles}},
      {L"expect-menu", {2, &Runner::expectMenu}},
      {L"expect-file-line", {2, &Runner::expectFileLine}},
      {L"expect-no-file-line", {2, &Runner::expectNoFileLine}},
      {L"hold-file", {1, &Runner::holdFile}},
      {L"release-file", {1, &Runner::releaseFile}},
      {L"run", {3, &Runner::runAndExpectExit}},
      {L"run-later", {2, &Runner::runLater}},
      {L"expect-later-exit", {1, &Runner::expectLaterExit}},
      {L"end-later", {0, &Runner::endLater}},
      {L"expect-folder-files", {2, &Runner::expectFolderFiles}},
      {L"write-list-file", {4, &Runner::writeListFile}},
      {L"mark", {0, &Runner::setMark}},
      {L"wait-until", {1, &Runner::waitUntil}},
      {L"expect-elapsed", {1, &Runner::expectElapsed}},
      {L"expect-responsive", {1, &Runner::expectResponsive}},
      {L"screenshot", {1, &Runner::takeScreenshot}},
      {L"unzip", {2, &Runner::unzipArchive}},
      {L"start-shortcut", {1, &Runner::startShortcut}},
  };
  const auto verb = verbs.find(w[0]);
  if (verb == verbs.end()) {
    failure = L"unknown step " + w[0];
    return false;
  }
  // The handler runs only when the argument count passes, and it sets its own failure text.
  return needArguments(w, verb->second.arguments, failure) && (this->*verb->second.run)(w, failure);
}

// The new timeout, in milliseconds read through toNumber, applies to every later poll.
bool Runner::setTimeout(const Words& w, std::wstring&) {
  timeoutMs_ = static_cast<DWORD>(toNumber(w[1]));
  return true;
}

// Records the dialog being closed and when, so findDialog skips it for a second.
void Runner::leaving(HWND dialog) {
  leaving_ = dialog;
  leftAt_ = GetTickCount64();
}

// The mark is the tick count that wait-until and expect-elapsed measure from.
bool Runner::setMark(const Words&, std::wstring&) {
  mark_ = GetTickCount64();
  return true;
}

// Sleeps until N ms after the mark: a mark at tick 1000 and "wait-until 300" at tick 1100 sleep
// 200 ms. Once that point has passed, it returns at once.
bool Runner::waitUntil(const Words& w, std::wstring&) {
  const ULONGLONG until = mark_ + static_cast<ULONGLONG>(toNumber(w[1]));
  const ULONGLONG now = GetTickCount64();
  if (until > now) Sleep(static_cast<DWORD>(until - now));
  return true;
}

// Always leaves the elapsed time as the step's note, so it shows on the ok line; the step fails
// when more than the given number of milliseconds has passed since the mark.
bool Runner::expectElapsed(const Words& w, std::wstring& failure) {
  const ULONGLONG took = GetTickCount64() - mark_;
  note_ = L"took " + std::to_wstring(took) + L" ms";
  if (took <= static_cast<ULONGLONG>(toNumber(w[1]))) return true;
  failure = L"expected at most " + w[1] + L" ms since the mark\n     saw      " + note_;
  return false;
}

}  // namespace uidriver
