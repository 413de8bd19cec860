/*
 * Steps that find message boxes and dialogs, then read or drive their controls. expect-box or
 * expect-dialog keeps the dialog it finds in dialog_, the current dialog that later steps act on,
 * and useMainWindow puts the main window there instead. Checks poll until they hold or the
 * time-out passes, while expectNoBox uses stays, so a box that turns up late still fails. Presses
 * and closes are posted, then marked with leaving, so the next expect-dialog finds the box that
 * comes after.
 */
#include "runner.h"

#include <commctrl.h>
#include <shlobj.h>

namespace uidriver {

bool Runner::expectDialog(const Words& w, std::wstring& failure) {
  // Only expect-box takes a message text, and only when a third word is given; expect-dialog
  // matches by title alone, so a text word after it is ignored.
  const std::wstring* text = w[0] == L"expect-box" && w.size() > 2 ? &w[2] : nullptr;
  return poll(
      [&](std::wstring& saw) {
        saw = describeWindows();
        // findDialog writes its match into dialog_ as it polls, so a step that passes leaves that
        // box as the current dialog for the steps after it.
        return findDialog(w[1], text, dialog_);
      },
      failure, L"a box titled " + quoted(w[1]) + (text ? L" saying " + quoted(*text) : L""));
}

bool Runner::expectNoBox(const Words&, std::wstring& failure) {
  return stays(
      [&](std::wstring& saw) {
        saw = describeWindows();
        for (const WindowInfo& window : target_.topWindows()) {
          // #32770 is the system dialog class, which message boxes and dialog boxes share; any
          // such top window other than the current dialog fails the check.
          if (window.className == L"#32770" && window.handle != dialog_) return false;
        }
        return true;
      },
      failure, L"no box or dialog but the current one");
}

bool Runner::useMainWindow(const Words&, std::wstring& failure) {
  dialog_ = mainWindow();
  if (dialog_ == nullptr) failure = L"no main window";
  return dialog_ != nullptr;
}

bool Runner::expectControl(const Words& w, std::wstring& failure) {
  if (!haveDialog(failure)) return false;
  const bool wanted = w[0] == L"expect-control";
  return poll(
      [&](std::wstring& saw) {
        HWND control = GetDlgItem(dialog_, toNumber(w[1]));
        if (control == nullptr) return (saw = L"no control " + w[1]), !wanted;
        saw = L"control " + w[1] + L" showing " + quoted(Target::windowText(control));
        // With no text word, any text will do. expect-no-control passes only once GetDlgItem finds
        // no control, and fails while the control exists, whatever it shows.
        return wanted && (w.size() < 3 || Target::windowText(control) == w[2]);
      },
      failure, wanted ? L"control " + w[1] + (w.size() > 2 ? L" showing " + quoted(w[2]) : L"")
                      : L"no control " + w[1]);
}

bool Runner::expectText(const Words& w, std::wstring& failure) {
  HWND control = dialogControl(w[1], failure);
  // The control is looked up once, not on each poll, and both sides are quoted, so the failure
  // shows the same quoting as the expectation.
  return control != nullptr &&
         poll([&](std::wstring& saw) { return (saw = quoted(Target::windowText(control))) == quoted(w[2]); },
              failure, quoted(w[2]));
}

bool Runner::pressButton(const Words& w, std::wstring& failure) {
  // Button names map to the standard dialog command ids, and any other word is taken as a control
  // id, so press 1 and press ok find the same button.
  static const std::map<std::wstring, int> named = {
      {L"ok", IDOK}, {L"cancel", IDCANCEL}, {L"yes", IDYES}, {L"no", IDNO},
      {L"abort", IDABORT}, {L"retry", IDRETRY}, {L"ignore", IDIGNORE}};
  const auto found = named.find(w[1]);
  HWND button = dialogControl(found != named.end() ? std::to_wstring(found->second) : w[1], failure);
  if (button == nullptr) return false;
  // Posted rather than sent, so the driver goes on even when the click opens a modal box of its
  // own.
  PostMessageW(button, BM_CLICK, 0, 0);
  leaving(dialog_);
  return true;
}

bool Runner::closeDialog(const Words&, std::wstring& failure) {
  if (!haveDialog(failure)) return false;
  // SC_CLOSE is what the title bar's close box sends, so the dialog closes through its own
  // handling, as it does for a user.
  PostMessageW(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
  leaving(dialog_);
  return true;
}

bool Runner::setEdit(const Words& w, std::wstring& failure) {
  HWND edit = dialogControl(w[1], failure);
  if (edit == nullptr || !Target::setWindowText(edit, w[2])) return false;
  // A combo box tells its owner of typing, which setting its text does not.
  wchar_t className[32] = {};
  GetClassNameW(edit, className, 32);
  if (_wcsicmp(className, L"ComboBox") == 0) {
    PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(toNumber(w[1]), CBN_EDITCHANGE), reinterpret_cast<LPARAM>(edit));
  }
  return true;
}

bool Runner::selectCombo(const Words& w, std::wstring& failure) {
  HWND combo = dialogControl(w[1], failure);
  if (combo == nullptr) return false;
  DWORD_PTR index = 0;
  // An index of -1 searches the whole list from the top; the match must be the whole item text, in
  // any case.
  SendMessageTimeoutW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(w[2].c_str()), SMTO_ABORTIFHUNG, 3000, &index);
  if (static_cast<LRESULT>(index) == CB_ERR) {
    failure = L"the combo box has no item " + quoted(w[2]);
    return false;
  }
  // CB_SETCURSEL does not notify the owner, so CBN_SELCHANGE is posted to the dialog with the
  // combo's id and handle, as a user's pick would send it.
  SendMessageTimeoutW(combo, CB_SETCURSEL, index, 0, SMTO_ABORTIFHUNG, 3000, nullptr);
  PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(toNumber(w[1]), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  return true;
}

bool Runner::clickListItem(const Words& w, std::wstring& failure) {
  HWND listBox = dialogControl(w[1], failure);
  RECT rect = {};
  if (listBox == nullptr) return false;
  if (!target_.listBoxItemRect(listBox, toNumber(w[2]), rect)) {
    failure = L"no item " + w[2] + L" in list box " + w[1];
    return false;
  }
  postClick(listBox, centre(rect), L"left");
  if (w.size() > 3 && w[3] == L"closes") leaving(dialog_);
  return true;
}

bool Runner::expectListBox(const Words& w, std::wstring& failure) {
  HWND listBox = dialogControl(w[1], failure);
  auto items = [&](std::wstring& saw) {
    const std::vector<std::wstring> texts = target_.listBoxItems(listBox);
    saw.clear();
    // The items are joined by |, so A, B and C read A|B|C and an empty list reads -, the same form
    // the step is written in.
    for (size_t i = 0; i < texts.size(); ++i) saw += (i ? L"|" : L"") + texts[i];
    if (texts.empty()) saw = L"-";
    return saw == w[2];
  };
  return listBox != nullptr && poll(items, failure, w[2]);
}

bool Runner::expectChecked(const Words& w, std::wstring& failure) {
  HWND box = dialogControl(w[1], failure);
  return box != nullptr && poll(
                               [&](std::wstring& saw) {
                                 DWORD_PTR state = 0;
                                 // BM_GETCHECK gives 0 for unchecked, 1 for checked and 2 for
                                 // indeterminate, so an indeterminate box never matches 0 or 1.
                                 SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 3000, &state);
                                 saw = std::to_wstring(state);
                                 return saw == w[2];
                               },
                               failure, L"check state " + w[2]);
}

bool Runner::browseSelect(const Words& w, std::wstring& failure) {
  if (!haveDialog(failure)) return false;
  // The browser may still be filling its tree when it shows, and then forgets a
  // selection made too early: ask until its tree shows the folder selected.
  const std::wstring path = toWindowsPath(w[1]);
  // Only the last part of the path is compared, because the tree shows each folder's own name:
  // /work/out becomes Z:\work\out, which gives out.
  const std::wstring leaf = path.substr(path.find_last_of(L'\\') + 1);
  HWND tree = findChildByClass(dialog_, WC_TREEVIEWW);
  return poll(
      [&](std::wstring& saw) {
        target_.sendText(dialog_, BFFM_SETSELECTIONW, TRUE, path);
        saw = tree != nullptr ? L"selected: " + target_.treeSelectionText(tree) : L"no folder tree";
        return tree != nullptr && _wcsicmp(target_.treeSelectionText(tree).c_str(), leaf.c_str()) == 0;
      },
      failure, L"the folder " + path + L" selected");
}

bool Runner::expectControlRect(const Words& w, std::wstring& failure) {
  // Built as X,Y WIDTHxHEIGHT, such as 10,20 80x24, the same form the measured rectangle takes
  // below.
  const std::wstring expected = w[2] + L"," + w[3] + L" " + w[4] + L"x" + w[5];
  return poll(
      [&](std::wstring& saw) {
        HWND control = dialog_ != nullptr ? GetDlgItem(dialog_, toNumber(w[1])) : nullptr;
        if (control == nullptr) return (saw = L"no control " + w[1]), false;
        const RECT place = rectInDialog(control);
        saw = std::to_wstring(place.left) + L"," + std::to_wstring(place.top) + L" " +
              std::to_wstring(place.right - place.left) + L"x" + std::to_wstring(place.bottom - place.top);
        return saw == expected;
      },
      failure, expected);
}

bool Runner::expectNoOverlap(const Words&, std::wstring& failure) {
  if (!haveDialog(failure)) return false;
  std::vector<std::pair<HWND, RECT>> controls;
  // Only the dialog's direct children are checked, in z-order; controls inside a child window are
  // left out.
  for (HWND child = GetWindow(dialog_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) controls.emplace_back(child, rectInDialog(child));
  }
  const auto holds = [](const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      RECT common = {};
      const RECT& a = controls[i].second;
      const RECT& b = controls[j].second;
      // Rectangles that only touch do not intersect, since the right and bottom edges lie outside
      // a rectangle; a rectangle held whole by the other, either way round, is allowed.
      if (!IntersectRect(&common, &a, &b) || holds(a, b) || holds(b, a)) continue;
      failure = L"controls " + std::to_wstring(GetDlgCtrlID(controls[i].first)) + L" and " +
                std::to_wstring(GetDlgCtrlID(controls[j].first)) + L" overlap";
      return false;
    }
  }
  return true;
}

RECT Runner::rectInDialog(HWND control) const {
  RECT place = {};
  GetWindowRect(control, &place);
  // Maps screen coordinates to the dialog's client area, with the RECT's two corners mapped as two
  // points.
  MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool Runner::setEditNames(const Words& w, std::wstring& failure) {
  std::wstring text;
  // Each name is quoted and separated by a space: prefix p and count 2 give "p001.dwg" "p002.dwg".
  for (const std::wstring& name : numberedDrawings(w[2], w[3])) text += (text.empty() ? L"\"" : L" \"") + name + L"\"";
  return setEdit({w[0], w[1], text}, failure);
}

}  // namespace uidriver
