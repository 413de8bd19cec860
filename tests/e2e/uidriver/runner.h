// The runner of a scenario: one member per step, the steps of each area in a file of its
// own (runner.cpp holds the verbs' table, the polling and what every step shares).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "helpers.h"
#include "scenario.h"
#include "target.h"

namespace uidriver {

class Runner {
 public:
  explicit Runner(const std::map<std::wstring, std::wstring>& variables) : variables_(variables) {}
  ~Runner();
  bool run(const std::vector<Step>& steps, std::wstring& report);

 private:
  // Polls `check` until it holds or the time-out passes; `saw` tells the last state.
  bool poll(const std::function<bool(std::wstring& saw)>& check, std::wstring& failure,
            const std::wstring& expected);
  // Holds when `check` stays true for the settle time: for things that must not appear.
  bool stays(const std::function<bool(std::wstring& saw)>& check, std::wstring& failure,
             const std::wstring& expected);
  bool needArguments(const Words& words, size_t count, std::wstring& failure);
  HWND mainWindow() const { return target_.mainWindow(L"DOVEVAR"); }
  HWND mainWindowChild(const wchar_t* className) const;
  // The Drawing list, or the list view of the current dialog after "use-list ID".
  HWND listView() const;
  std::wstring describeWindows() const;
  std::wstring listSummary() const;
  // A modal box or dialog of the process matched by title (and the static text of a
  // message box when given); "*" matches anything.
  bool findDialog(const std::wstring& title, const std::wstring* text, HWND& found);
  // For the steps that act on the current dialog itself rather than on one of its controls.
  bool haveDialog(std::wstring& failure) const;
  HWND dialogControl(const std::wstring& id, std::wstring& failure);
  void postClick(HWND window, POINT point, const std::wstring& how);
  bool sendKeys(const std::wstring& keys, std::wstring& failure);
  // A step's verb: how many words must follow it, and the member that runs it. Verbs
  // that share their code (expect-box and expect-dialog, say) share a member, which
  // tells them apart by w[0].
  struct Verb {
    size_t arguments;
    bool (Runner::*run)(const Words& w, std::wstring& failure);
  };
  bool runStep(const Words& w, std::wstring& failure);
  bool setTimeout(const Words& w, std::wstring&);
  // run-scenario.sh reads this step before the driver starts: a bench without printers
  // of its own does not run the scenario at all.
  bool checkedBeforeStart(const Words&, std::wstring&) { return true; }
  // The dialog a press or close was posted to may still be on screen for a moment: the
  // next expect-box or expect-dialog passes it over for a second, so that it finds the
  // box that comes next, not the one that is going.
  void leaving(HWND dialog);
  bool setMark(const Words&, std::wstring&);
  // wait-until MS: MS after the last start or mark, for the phases of an animation
  // that runs on its own clock.
  bool waitUntil(const Words& w, std::wstring&);
  // expect-elapsed MS: no more than MS since the last start or mark; the figure is logged.
  bool expectElapsed(const Words& w, std::wstring& failure);

  // Programs started, ended and waited for (steps_processes.cpp).
  bool setEnvironment(const Words& w, std::wstring&);
  bool start(const Words& w, std::wstring& failure);
  bool closeMainWindow(const Words&, std::wstring& failure);
  // What Windows does at log-off or restart: the query, the notice, and the end of the
  // process right after. Each must be answered within five seconds.
  bool endSession(const Words&, std::wstring& failure);
  // Task Manager's End task, or a crash: the process ends without a word to its windows.
  bool endTask(const Words&, std::wstring& failure);
  bool expectExit(const Words& w, std::wstring& failure);
  // A visible window of any process whose title holds the text (Notepad, say).
  bool expectOtherWindow(const Words& w, std::wstring& failure);
  // Ends every process of the job with the given image name (a CAD stand-in that
  // was told never to end).
  bool endProcess(const Words& w, std::wstring& failure);
  // run EXIT APPLICATION COMMAND-LINE [FOLDER]: starts a program the way Dovevar starts
  // the CAD application (application name plus a raw command line), in FOLDER when
  // given, and waits for it.
  bool runAndExpectExit(const Words& w, std::wstring& failure);
  // run-later APP CMDLINE [FOLDER]: as run, but its exit is expected by expect-later-exit.
  bool runLater(const Words& w, std::wstring& failure);
  bool expectLaterExit(const Words& w, std::wstring& failure);
  bool endLater(const Words& w, std::wstring& failure);
  // start-shortcut LNK: starts the shortcut's target in its working folder.
  bool startShortcut(const Words& w, std::wstring& failure);

  // The main window, its menus, keys and DPI (steps_window.cpp).
  bool expectMainWindow(const Words& w, std::wstring& failure);
  bool postCommand(const Words& w, std::wstring& failure);
  bool pressKey(const Words& w, std::wstring& failure);
  // resize WIDTH HEIGHT: the main window's outer size, as a user drags it.
  bool resize(const Words& w, std::wstring& failure);
  // expect-list-layout X Y RIGHT-MARGIN BOTTOM-MARGIN: the Drawing list's place in
  // the main window's client area.
  bool expectListLayout(const Words& w, std::wstring& failure);
  // dpi N: the screen is at N DPI (run-scenario.sh set it before the driver started).
  bool expectScreenDpi(const Words& w, std::wstring& failure);
  // place X Y WIDTH HEIGHT: the main window moved and sized, as a user drags it.
  bool placeMainWindow(const Words& w, std::wstring& failure);
  // expect-window-place X Y WIDTH HEIGHT normal|maximized: the main window's place when
  // not maximized, and whether it is; X "*" for any place (Wine gives a maximized
  // window's own rectangle as its normal place).
  bool expectWindowPlace(const Words& w, std::wstring& failure);
  // maximize: the main window's maximize box.
  bool maximizeMainWindow(const Words&, std::wstring& failure);
  // move-to-dpi N: what Windows tells the main window when it moves onto a monitor of N
  // DPI, with its size at N DPI as the place offered.
  bool moveToDpi(const Words& w, std::wstring& failure);
  bool expectToolbarButton(const Words& w, std::wstring& failure);
  bool expectStatus(const Words& w, std::wstring& failure);
  // expect-menu ID EXPECTED: menu resource ID of the exe, one line per entry
  // (popups flush left, their entries indented, "-" for a separator, ids in
  // brackets), against the lines of an expected file.
  bool expectMenu(const Words& w, std::wstring& failure);
  // expect-responsive MS: the main window answers a message within MS.
  bool expectResponsive(const Words& w, std::wstring& failure);
  // screenshot PATH [window]: the whole display, or only the current dialog (the main
  // window when there is none), for the manual.
  bool takeScreenshot(const Words& w, std::wstring& failure);

  // Message boxes, dialogs and their controls (steps_dialogs.cpp).
  bool expectDialog(const Words& w, std::wstring& failure);
  // Nothing but the current dialog, while it is open.
  bool expectNoBox(const Words&, std::wstring& failure);
  // The main window's own controls (the cell editors) become the current dialog's.
  bool useMainWindow(const Words&, std::wstring& failure);
  // expect-control ID [TEXT]: the current dialog has the control (showing TEXT);
  // expect-no-control ID: it has none (any more).
  bool expectControl(const Words& w, std::wstring& failure);
  bool expectText(const Words& w, std::wstring& failure);
  bool pressButton(const Words& w, std::wstring& failure);
  bool closeDialog(const Words&, std::wstring& failure);
  bool setEdit(const Words& w, std::wstring& failure);
  bool selectCombo(const Words& w, std::wstring& failure);
  // click-list-item ID INDEX [closes]: a click on an item of a list box of the current
  // dialog; with "closes", the next expect-dialog passes that dialog over as it goes.
  bool clickListItem(const Words& w, std::wstring& failure);
  // expect-list-box ID A|B|C: the items of a list box of the current dialog ("-": none).
  bool expectListBox(const Words& w, std::wstring& failure);
  // expect-checked ID 0|1: a check box of the current dialog.
  bool expectChecked(const Words& w, std::wstring& failure);
  // browse-select PATH: the folder browser of the current dialog selects PATH, as its
  // owner may ask it to; the user then confirms with `press ok`.
  bool browseSelect(const Words& w, std::wstring& failure);
  // expect-control-rect ID X Y WIDTH HEIGHT: a control's place in its dialog's client area.
  bool expectControlRect(const Words& w, std::wstring& failure);
  // expect-no-overlap: no two visible controls of the current dialog overlap, but where
  // one holds the other whole (a group box and its buttons).
  bool expectNoOverlap(const Words&, std::wstring& failure);
  RECT rectInDialog(HWND control) const;
  // set-edit-names ID PREFIX COUNT: the names quoted one after another, as a user types
  // many names into the file picker.
  bool setEditNames(const Words& w, std::wstring& failure);

  // The Drawing list and the lists of dialogs (steps_list.cpp).
  bool useList(const Words& w, std::wstring&);
  bool expectHeaders(const Words& w, std::wstring& failure);
  bool expectRows(const Words& w, std::wstring& failure);
  bool expectCell(const Words& w, std::wstring& failure);
  bool expectSelected(const Words& w, std::wstring& failure);
  bool clickCell(const Words& w, std::wstring& failure);
  bool clickHeader(const Words& w, std::wstring& failure);
  // drop-files PATH...: the paths dragged from this process and dropped onto the Drawing
  // list, taken as a copy; drop-refused PATH...: the same drop, which the list refuses.
  bool dropOntoList(const Words& w, std::wstring& failure);
  // set-column-width COL WIDTH: a column of the list sized, as a drag of its header's edge ends.
  bool setColumnWidth(const Words& w, std::wstring& failure);
  // expect-column-widths A|B|C: the widths of the list's columns, in pixels as shown.
  bool expectColumnWidths(const Words& w, std::wstring& failure);

  // Files and folders (steps_files.cpp).
  bool expectFile(const Words& w, std::wstring& failure);
  // expect-gone PATH: a file or folder that another program removes (an uninstaller
  // that finishes after its first process has ended) is gone within the time-out.
  bool expectGone(const Words& w, std::wstring& failure);
  // The file (UTF-16 with byte-order mark, or UTF-8) against the lines of an expected
  // file, whose ${NAME}s are expanded too.
  bool expectFileText(const Words& w, std::wstring& failure);
  // expect-csv PATH EXPECTED: a UTF-8 CSV file with byte-order mark, read as a
  // spreadsheet reads it, against an expected CSV whose cells "*" match anything.
  bool expectCsv(const Words& w, std::wstring& failure);
  // A fixture: UTF-16 with byte-order mark, as Dovevar writes its files, or the
  // forms it must refuse: utf8, or utf16-without-mark.
  bool writeFile(const Words& w, std::wstring& failure);
  // fixture NAME PATH: a file of tests/e2e/fixtures/ written where the program reads it,
  // its ${...} replaced, as UTF-16 with byte-order mark and CR LF line ends.
  bool writeFixture(const Words& w, std::wstring& failure);
  // The names PREFIX001.dwg to PREFIX<COUNT>.dwg, for many drawings at once.
  static std::vector<std::wstring> numberedDrawings(const std::wstring& prefix, const std::wstring& count);
  // write-drawings FOLDER PREFIX COUNT [folders]: empty drawings to pick or collect; with
  // "folders", each in a subfolder of its own name (p001\p001.dwg).
  bool writeDrawings(const Words& w, std::wstring& failure);
  // write-drawing PATH FORMAT PICTURE: a drawing with a preview, shaped as the real ones
  // are where Dovevar reads them; FORMAT a DWG version (AC1032) or dxf, PICTURE
  // png:WxH, bmp:WxH or none (a DXF's is its thumbnail, a BMP). A DXF may add a frame in
  // millimetres, frame:420x297, and paper-space layouts, layouts:Plan,Sections.
  bool writeDrawing(const Words& w, std::wstring& failure);
  // set-file-time PATH "YYYY/MM/DD HH:MM": the file's last write, in local time.
  bool setFileTime(const Words& w, std::wstring& failure);
  // make-folder PATH: the folder and the folders above it.
  bool makeFolder(const Words& w, std::wstring& failure);
  // remove-folder PATH: a folder and all it holds, gone (or never there).
  bool removeFolder(const Words& w, std::wstring& failure);
  bool fillDisk(const Words& w, std::wstring& failure);
  bool expectSmallDisk(const Words& w, std::wstring& failure);
  bool copyFile(const Words& w, std::wstring& failure);
  // copy-files FROM TO PATTERN: every file of FROM matching PATTERN (e.g. the UI
  // text file and the starter script sets beside the program).
  bool copyFiles(const Words& w, std::wstring& failure);
  // Some line of the file (UTF-16 or UTF-8) is exactly this text.
  static bool fileHasLine(const std::wstring& path, const std::wstring& line, std::wstring& saw);
  bool expectFileLine(const Words& w, std::wstring& failure);
  bool expectNoFileLine(const Words& w, std::wstring& failure);
  // Opens the file without sharing and keeps it open, as another program may.
  bool holdFile(const Words& w, std::wstring& failure);
  bool releaseFile(const Words& w, std::wstring& failure);
  // Exactly these file names, sorted and joined by |, "-" for none.
  bool expectFolderFiles(const Words& w, std::wstring& failure);
  // write-list-file PATH SET ROWS COLUMNS: a List file of ROWS full rows, its file
  // names and numbers shuffled so that sorting them has work to do.
  bool writeListFile(const Words& w, std::wstring& failure);
  // unzip ZIP FOLDER: a downloaded archive unpacked into a folder, as a user would.
  bool unzipArchive(const Words& w, std::wstring& failure);

  const std::map<std::wstring, std::wstring>& variables_;
  Target target_;
  HWND dialog_ = nullptr;
  std::map<std::wstring, HANDLE> held_;
  HANDLE later_ = nullptr;  // the program of run-later
  HWND leaving_ = nullptr;  // the dialog the last press or close was posted to
  ULONGLONG leftAt_ = 0;
  int dialogListId_ = 0;
  DWORD timeoutMs_ = kDefaultTimeoutMs;
  ULONGLONG mark_ = 0;
  std::wstring note_;  // a figure the step measured, logged beside it
};

}  // namespace uidriver
