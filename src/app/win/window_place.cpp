/*
 * Keeps the main window's place and the dragged column widths in the window memory, which is read
 * from and written to the extras file. recallWindowMemory reads the memory at start and keeps a
 * copy, windowMemoryAtStart, to compare against. showMainWindow fits the kept place onto the
 * monitors present now and notes the place the window started with. noteNormalPlace follows the
 * last place the window had while neither maximized nor minimized. Widths pass between the list
 * view and the memory under a (language, set) key, and saveWindowMemory writes only what differs
 * from the start.
 */
#include "app/win/window_place.h"

#include <vector>

#include "script/script_sets.h"
#include "store/extras_settings.h"

namespace dovevar::win {
namespace {

// Work areas in enumeration order; primary indexes into them and stays 0 when no monitor is
// flagged primary.
struct Monitors {
  std::vector<ScreenRect> workAreas;
  std::size_t primary = 0;
};

// A monitor whose info cannot be read is skipped, but enumeration goes on. primary is set before
// the push, so it equals the new entry's index.
BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& monitors = *reinterpret_cast<Monitors*>(data);
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) monitors.primary = monitors.workAreas.size();
  const RECT& area = info.rcWork;
  monitors.workAreas.push_back({area.left, area.top, area.right, area.bottom});
  return TRUE;
}

std::optional<WindowPlace> placeOf(HWND window) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(window, &placement)) return std::nullopt;
  const RECT& r = placement.rcNormalPosition;
  return WindowPlace{{r.left, r.top, r.right, r.bottom}, IsZoomed(window) != FALSE};
}

// A maximized window keeps the place it had last when it was not: some systems (Wine)
// give its maximized rectangle as its normal place.
std::optional<WindowPlace> currentPlace(const AppState& app) {
  std::optional<WindowPlace> place = placeOf(app.mainWindow);
  if (place && place->maximized && app.normalPlace) place->normal = *app.normalPlace;
  return place;
}

std::vector<int> itemWidths(const AppState& app) {
  std::vector<int> widths;
  for (const ListColumn& column : app.list.columns()) widths.push_back(column.width);
  return widths;
}

}  // namespace

void recallWindowMemory(AppState& app) {
  // The rest of the file counts from the start too: the preview pane looks for DXF copies.
  app.extras = readExtrasSettings(app.files, app.settingsFolder);
  app.windowMemory = app.extras.window;
  app.windowMemoryAtStart = app.windowMemory;
}

void showMainWindow(AppState& app, int showCommand) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  // With no kept place, or a placement that cannot be read, the window is shown exactly as
  // showCommand says.
  if (!app.windowMemory.place || !GetWindowPlacement(app.mainWindow, &placement)) {
    ShowWindow(app.mainWindow, showCommand);
  } else {
    Monitors monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    const ScreenRect r = placeOnMonitors(app.windowMemory.place->normal, monitors.workAreas, monitors.primary);
    placement.rcNormalPosition = {r.left, r.top, r.right, r.bottom};
    // A kept maximized state wins only over an ordinary show; a minimized start, for example,
    // keeps its own command.
    const bool asUsual = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT;
    placement.showCmd = app.windowMemory.place->maximized && asUsual ? SW_SHOWMAXIMIZED : showCommand;
    placement.flags = 0;
    SetWindowPlacement(app.mainWindow, &placement);
  }
  noteNormalPlace(app);
  // Taken after showing, so saveWindowMemory can tell whether the user moved or sized the window
  // since.
  app.placeAtStart = currentPlace(app);
}

void noteNormalPlace(AppState& app) {
  if (IsZoomed(app.mainWindow) || IsIconic(app.mainWindow)) return;
  if (const std::optional<WindowPlace> place = placeOf(app.mainWindow)) app.normalPlace = place->normal;
}

void showColumnsOfCurrentSet(AppState& app) {
  const std::pair<int, int> shown{app.settings.moji_type, app.settings.scrpit_type};
  const auto found = app.windowMemory.widths.find(shown);
  app.listView.showColumns(found == app.windowMemory.widths.end() ? std::vector<int>{}
                                                                    : widthsToShow(found->second, itemWidths(app)));
  // Records the key the widths were shown under, so keepShownWidths later stores them under the
  // same language and set.
  app.shownColumnsOf = shown;
}

void keepShownWidths(AppState& app) {
  // Nothing is kept while shownColumnsOf has a negative language or no list view exists.
  if (app.shownColumnsOf.first < 0 || app.listView.window() == nullptr) return;
  const std::vector<DraggedWidth> kept = widthsToKeep(app.listView.designWidths(), itemWidths(app));
  // When no width was dragged, the key's entry is removed instead of keeping an empty one.
  if (kept.empty()) app.windowMemory.widths.erase(app.shownColumnsOf);
  else app.windowMemory.widths[app.shownColumnsOf] = kept;
}

void saveWindowMemory(AppState& app) {
  keepShownWidths(app);
  // A window the user neither moved nor sized keeps the place it was given, stored or not.
  if (const std::optional<WindowPlace> place = currentPlace(app); place && place != app.placeAtStart) {
    app.windowMemory.place = place;
  }
  if (app.windowMemory == app.windowMemoryAtStart) return;
  // The file is read again so that its other settings stay as they are on disk; only the window
  // part is replaced. The start copy moves on only after a successful write.
  ExtrasSettings extras = readExtrasSettings(app.files, app.settingsFolder);
  extras.window = app.windowMemory;
  if (writeExtrasSettings(app.files, app.messages, app.settingsFolder, extras)) {
    app.windowMemoryAtStart = app.windowMemory;
  }
}

}  // namespace dovevar::win
