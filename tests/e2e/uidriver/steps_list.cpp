/*
 * Test steps that read and drive the list view of the program under test. That list is either the
 * main window's or one in a dialog, as chosen by useList. Each check hands poll a probe lambda and
 * the expected text. The probe fills saw with what it found and returns whether it matched. Text
 * and rectangles come from target_, which reads them out of the other process. Clicks, drops and
 * width changes go to whatever window listView returns at the time of the step.
 */
#include "runner.h"

#include <commctrl.h>
#include <ole2.h>

#include "file_drop.h"

namespace uidriver {

bool Runner::useList(const Words& w, std::wstring&) {
  // Stores the id in dialogListId_: the word main maps to 0, and anything else goes through
  // toNumber.
  dialogListId_ = w[1] == L"main" ? 0 : toNumber(w[1]);
  return true;
}

bool Runner::expectHeaders(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND list = listView();
        saw.clear();
        if (list == nullptr) return (saw = L"no list view"), false;
        const int count = target_.columnCount(list);
        // Joins the column titles with |, so columns Name and Size read Name|Size, the form w[1]
        // is compared with.
        for (int c = 0; c < count; ++c) saw += (c ? L"|" : L"") + target_.columnText(list, c);
        return saw == w[1];
      },
      failure, w[1]);
}

bool Runner::expectRows(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        saw = listSummary();
        // listSummary is compared with the wanted count plus " rows", so an argument of 3 expects
        // "3 rows".
        return saw == w[1] + L" rows";
      },
      failure, w[1] + L" rows");
}

bool Runner::expectCell(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND list = listView();
        if (list == nullptr) return (saw = L"no list view"), false;
        // The row is w[1] and the column w[2]. The seen and the wanted text both go through
        // quoted, so they compare in the same form.
        saw = quoted(target_.cellText(list, toNumber(w[1]), toNumber(w[2])));
        return saw == quoted(w[3]);
      },
      failure, quoted(w[3]));
}

bool Runner::expectSelected(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND list = listView();
        if (list == nullptr) return (saw = L"no list view"), false;
        saw.clear();
        int row = -1;
        // Starting from -1 searches from the top, and each found index is fed back as the next
        // start. The loop ends when the list answers -1, so selected rows 1 and 4 read "1,4".
        while ((row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                                    LVNI_SELECTED))) >= 0) {
          saw += (saw.empty() ? L"" : L",") + std::to_wstring(row);
        }
        // No selection reads as -, so a step can expect that nothing is selected.
        if (saw.empty()) saw = L"-";
        return saw == w[1];
      },
      failure, L"selected rows " + w[1]);
}

bool Runner::clickCell(const Words& w, std::wstring& failure) {
  HWND list = listView();
  RECT rect = {};
  if (list == nullptr || !target_.cellRect(list, toNumber(w[1]), toNumber(w[2]), rect)) {
    failure = L"no cell " + w[1] + L"," + w[2] + L" (" + listSummary() + L")";
    return false;
  }
  // An optional fourth word picks the mouse button, left by default. The click lands at the centre
  // of the cell, whose rectangle is in the list's client coordinates.
  postClick(list, centre(rect), w.size() > 3 ? w[3] : L"left");
  return true;
}

bool Runner::clickHeader(const Words& w, std::wstring& failure) {
  HWND list = listView();
  RECT rect = {};
  if (list == nullptr || !target_.headerRect(list, toNumber(w[1]), rect)) {
    failure = L"no column header " + w[1];
    return false;
  }
  // HDM_GETITEMRECT measures relative to the header control, so the click is posted to the header
  // window rather than to the list.
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  postClick(header, centre(rect), L"left");
  return true;
}

bool Runner::dropOntoList(const Words& w, std::wstring& failure) {
  HWND list = listView();
  DWORD effect = DROPEFFECT_NONE;
  if (list == nullptr) {
    failure = L"no Drawing list";
    return false;
  }
  if (!dropFiles(list, Words(w.begin() + 1, w.end()), effect, failure)) return false;
  // The step named drop-files expects the list to accept with a copy effect. Any other step routed
  // here expects a refusal with no effect.
  const bool wanted = w[0] == L"drop-files" ? effect == DROPEFFECT_COPY : effect == DROPEFFECT_NONE;
  if (!wanted) failure = L"the list answered the drop with effect " + std::to_wstring(effect);
  return wanted;
}

bool Runner::setColumnWidth(const Words& w, std::wstring& failure) {
  HWND list = listView();
  // The width w[2] goes in the low word of lParam. A zero reply from the list counts as a failure.
  if (list == nullptr || !SendMessageW(list, LVM_SETCOLUMNWIDTH, toNumber(w[1]), MAKELPARAM(toNumber(w[2]), 0))) {
    failure = L"cannot size column " + w[1];
    return false;
  }
  return true;
}

bool Runner::expectColumnWidths(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        HWND list = listView();
        if (list == nullptr) return (saw = L"no list view"), false;
        std::vector<std::wstring> widths;
        for (int column = 0; column < target_.columnCount(list); ++column) {
          widths.push_back(std::to_wstring(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)));
        }
        // Lists each column's width in pixels, in column order, joined by joinedOrDash for
        // comparison with w[1].
        saw = joinedOrDash(widths);
        return saw == w[1];
      },
      failure, w[1]);
}

}  // namespace uidriver
