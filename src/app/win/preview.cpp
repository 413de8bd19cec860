/*
 * Shows the preview pane at the right of the list and lets the strip between them be dragged to
 * resize it. The pane's shown flag and width live in app.windowMemory in design pixels, created
 * with defaults on first use and scaled each time the pane is placed. The main layout calls
 * layOutPreviewPane, which places the pane and returns the width left for the list; a splitter
 * drag changes the remembered width and lays out again.
 */
#include "app/win/preview.h"

#include <windowsx.h>

#include <algorithm>

#include "app/win/main_window_parts.h"
#include "command_ids.h"
#include "run/run_plan.h"
#include "ui/dpi_scale.h"

namespace dovevar::win {
namespace {

// At 96 DPI.
constexpr int kDefaultWidth = 280;
constexpr int kNarrowestPane = 120;
constexpr int kNarrowestList = 160;
constexpr int kSplitterWidth = 5;
constexpr int kLineHeight = 24;

HFONT createPaneFont(int dpi) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HDC screen = GetDC(nullptr);
  const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTW font = metrics.lfMessageFont;
  // The system message font is rescaled from the screen's DPI to the window's; a screen DPI read
  // as zero falls back to design DPI, so the divisor is never zero.
  font.lfHeight = MulDiv(font.lfHeight, dpi, screenDpi > 0 ? screenDpi : kDesignDpi);
  return CreateFontIndirectW(&font);
}

PreviewPanePlace& panePlace(AppState& app) {
  // First use makes a hidden pane of the default width.
  if (!app.windowMemory.previewPane) app.windowMemory.previewPane = PreviewPanePlace{false, kDefaultWidth};
  return *app.windowMemory.previewPane;
}

// The font is made once and reused; the result tells whether the pane window exists, which
// togglePreviewPane stores as the shown flag.
bool showPane(AppState& app) {
  if (app.previewFont == nullptr) app.previewFont = createPaneFont(app.dpi);
  return app.previewPane.create(app.mainWindow, app.instance, app.previewFont);
}

// The pane's width shown, the list keeping its narrowest.
int shownWidth(AppState& app, int clientWidth) {
  const int wanted = scaledToDpi(panePlace(app).width, app.dpi);
  const int widest = clientWidth - scaledToDpi(kNarrowestList + kSplitterWidth, app.dpi);
  // At 96 DPI in a 600-pixel client: 280 wanted, widest 435, shown 280; in a 200-pixel client
  // widest is 35, so the 120 floor wins over the list's narrowest.
  return std::max(scaledToDpi(kNarrowestPane, app.dpi), std::min(wanted, widest));
}

}  // namespace

void recallPreviewPane(AppState& app) {
  if (app.windowMemory.previewPane && app.windowMemory.previewPane->shown) showPane(app);
}

void togglePreviewPane(AppState& app) {
  if (app.previewPane.shown()) {
    app.previewPane.destroy();
    panePlace(app).shown = false;
  } else {
    panePlace(app).shown = showPane(app);
  }
  showPreviewPaneCheck(app);
  layOutAgain(app);
  followFocusedRow(app);
}

void showPreviewPaneCheck(const AppState& app) {
  if (app.menu == nullptr) return;
  CheckMenuItem(app.menu, IDM_PREVIEW_PANE, MF_BYCOMMAND | (app.previewPane.shown() ? MF_CHECKED : MF_UNCHECKED));
}

void followFocusedRow(AppState& app) {
  if (!app.previewPane.shown()) return;
  const int row = app.list.focusedRow();
  const ScriptSet& set = currentSet(app);
  std::u16string path;
  // A focus of -1 or past the last row, or a planned row with no file name, leaves the path empty.
  if (row >= 0 && row < app.list.rowCount()) {
    const PlannedRow planned = plannedRow(set, app.list, row);
    if (!planned.fileName().empty()) path = planned.drawing;
  }
  app.previewPane.show(path, app.settings.moji_type, app.extras.dxfCopies);
}

int layOutPreviewPane(AppState& app, int clientWidth, int top, int height) {
  if (!app.previewPane.shown()) return clientWidth;
  const int width = shownWidth(app, clientWidth);
  const RECT pane = {clientWidth - width, top, clientWidth, top + height};
  app.previewPane.place(pane, scaledToDpi(kLineHeight, app.dpi));
  // With a 280-wide pane in a 600 client the pane spans 320 to 600 and the list gets 315, leaving
  // the 5-pixel splitter between them.
  return std::max(0, clientWidth - width - scaledToDpi(kSplitterWidth, app.dpi));
}

void showPreviewPaneAtDpi(AppState& app) {
  HFONT old = app.previewFont;
  app.previewFont = createPaneFont(app.dpi);
  // The pane takes the new font before the old one is deleted.
  app.previewPane.setFont(app.previewFont);
  if (old != nullptr) DeleteObject(old);
}

bool onSplitterMouse(AppState& app, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!app.previewPane.shown()) return false;
  RECT client = {};
  GetClientRect(app.mainWindow, &client);
  int x = GET_X_LPARAM(lParam);
  // WM_SETCURSOR's lParam holds a hit-test code, not coordinates, so the cursor's place is read
  // instead.
  if (message == WM_SETCURSOR) {
    POINT cursor = {};
    GetCursorPos(&cursor);
    ScreenToClient(app.mainWindow, &cursor);
    x = cursor.x;
  }
  // paneLeft is computed the same way layOutPreviewPane places the pane, so the splitter is the
  // strip just left of it.
  const int paneLeft = client.right - shownWidth(app, client.right);
  const bool overSplitter = x >= paneLeft - scaledToDpi(kSplitterWidth, app.dpi) && x < paneLeft;
  switch (message) {
    case WM_SETCURSOR:
      // Only the main window's own client area; children keep their cursors.
      if (LOWORD(lParam) != HTCLIENT || reinterpret_cast<HWND>(wParam) != app.mainWindow) return false;
      if (!overSplitter && !app.draggingSplitter) return false;
      SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
      return true;
    case WM_LBUTTONDOWN:
      if (!overSplitter) return false;
      SetCapture(app.mainWindow);
      app.draggingSplitter = true;
      return true;
    case WM_MOUSEMOVE:
      if (!app.draggingSplitter) return false;
      // The width is the distance from the mouse to the right edge, at least 1, stored in design
      // pixels; limits apply only when shown, so the stored value may exceed them until the drag
      // ends.
      panePlace(app).width = designPixels(std::max(1, static_cast<int>(client.right) - x), app.dpi);
      layOutAgain(app);
      return true;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (!app.draggingSplitter) return false;
      app.draggingSplitter = false;
      // WM_CAPTURECHANGED means the capture is already gone, so only a button release gives it
      // back.
      if (message == WM_LBUTTONUP) ReleaseCapture();
      // What the drag left is kept: the pane as wide as it shows.
      panePlace(app).width = designPixels(shownWidth(app, client.right), app.dpi);
      return true;
    default:
      return false;
  }
}

}  // namespace dovevar::win
