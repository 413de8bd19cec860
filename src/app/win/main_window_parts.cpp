/*
 * Builds the main window's toolbar and status bar, keeps their buttons and menu entries enabled as
 * the command table allows for the current run state, and lays out the list beneath them. Lengths
 * are held at design DPI and passed through scaledToDpi whenever they are placed, so showAtDpi can
 * redo the images, fonts and panes at a new DPI and then call layOut. AppState owns the toolbar's
 * image list, the editor font and the menu; each rebuild makes and installs the new one before it
 * destroys the old. layOut sizes the list and the preview pane beside it from a client size, and
 * tells the toolbar and status bar to fit themselves.
 */
#include "app/win/main_window_parts.h"

#include <commctrl.h>

#include <array>
#include <vector>

#include "app/command_table.h"
#include "app/win/preview.h"
#include "platform/win/wide.h"
#include "resource.h"
#include "script/script_sets.h"
#include "store/text_ids.h"
#include "store/text_tables.h"
#include "ui/dpi_scale.h"

namespace dovevar::win {
namespace {

constexpr int kToolbarId = 329;
constexpr int kStatusBarId = 1;
constexpr int kButtonSize = 32;
// Right edges of the four status panes at design DPI; -1 makes the last pane reach the bar's right
// end, and showStatusPanes scales only the positive edges.
constexpr std::array<int, 4> kPaneEdges = {450, 600, 800, -1};
constexpr wchar_t kMakerPane[] = L"\"Quillmark\"";

constexpr COLORREF kButtonFace = RGB(192, 192, 192);  // the bitmap's background

// The button bitmap stretched to the window's DPI, its grey background see-through.
void showToolbarImages(AppState& app, HWND toolbar) {
  // The button edge in device pixels at the window's DPI; the strip is loaded kToolbarButtonCount
  // times that wide, so each button gets one square cell of it.
  const int size = scaledToDpi(kButtonSize, app.dpi);
  // The system stretches the bitmap as it loads it.
  auto stretched = static_cast<HBITMAP>(
      LoadImageW(app.instance, MAKEINTRESOURCEW(IDB_TOOLBAR), IMAGE_BITMAP, size * kToolbarButtonCount, size, 0));
  // A failed load leaves the toolbar with the images it already has.
  if (stretched == nullptr) return;
  HIMAGELIST images = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, kToolbarButtonCount, 0);
  // The strip is cut into size-wide images, and every pixel of kButtonFace goes into the mask so
  // the toolbar shows through; the image list keeps its own copy, so the bitmap can be deleted
  // right after.
  ImageList_AddMasked(images, stretched, kButtonFace);
  DeleteObject(stretched);
  SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(size, size));
  SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  // The old list is destroyed only after TB_SETIMAGELIST has moved the toolbar onto the new one.
  if (app.toolbarImages != nullptr) ImageList_Destroy(app.toolbarImages);
  app.toolbarImages = images;
}

}  // namespace

// Button i shows image i of the strip and sends the command id at position i of toolbarButtons(),
// so the strip's order must follow that table.
HWND createToolbar(AppState& app) {
  std::array<TBBUTTON, kToolbarButtonCount> buttons = {};
  for (int i = 0; i < kToolbarButtonCount; ++i) {
    buttons[i].iBitmap = i;
    buttons[i].idCommand = toolbarButtons()[static_cast<std::size_t>(i)];
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = BTNS_BUTTON;
  }
  HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                                 WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                     TBSTYLE_ALTDRAG | CCS_ADJUSTABLE,
                                 0, 0, 0, 0, app.mainWindow,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kToolbarId)),
                                 app.instance, nullptr);
  if (toolbar == nullptr) return nullptr;
  // Must be sent before any button is added, so the toolbar reads TBBUTTON at this size.
  SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // At design DPI the bitmap resource goes in unchanged; at any other DPI a stretched, masked
  // image list is built in its place.
  if (app.dpi == kDesignDpi) {
    SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(kButtonSize, kButtonSize));
    TBADDBITMAP bitmap = {app.instance, IDB_TOOLBAR};
    SendMessageW(toolbar, TB_ADDBITMAP, kToolbarButtonCount, reinterpret_cast<LPARAM>(&bitmap));
  } else {
    showToolbarImages(app, toolbar);
  }
  SendMessageW(toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  // After the buttons are in, the toolbar's height is fitted to them.
  SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
  return toolbar;
}

// The enabled rule reads only the run flag and whether undo and redo are possible.
CommandState commandState(const AppState& app, bool running) {
  return {running, app.steps.canUndo(), app.steps.canRedo()};
}

namespace {

// An id the command table does not know counts as enabled, so such buttons and entries are never
// greyed here.
bool enabledWhen(const CommandState& state, int id) {
  const Command* command = findCommand(id);
  return command == nullptr || commandEnabled(*command, state);
}

}  // namespace

void showRunStatus(AppState& app, std::u16string_view text) {
  const std::wstring wide = toWide(text);
  SendMessageW(app.statusBar, SB_SETTEXTW, 3, reinterpret_cast<LPARAM>(wide.c_str()));
}

// TB_ENABLEBUTTON takes the command id, not the button's position.
void showRunState(AppState& app, bool running) {
  const CommandState state = commandState(app, running);
  for (const int id : toolbarButtons()) {
    SendMessageW(app.toolbar, TB_ENABLEBUTTON, id, MAKELPARAM(enabledWhen(state, id) ? TRUE : FALSE, 0));
  }
}

void showRunState(AppState& app) { showRunState(app, app.runner.running()); }

// Runs on WM_INITMENUPOPUP, so the state is read just before the menu opens.
void greyMenuForRun(const AppState& app, HMENU popup) {
  const CommandState state = commandState(app, app.runner.running());
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    const UINT id = GetMenuItemID(popup, i);
    if (id == static_cast<UINT>(-1)) continue;  // a submenu or a separator
    const bool enabled = enabledWhen(state, static_cast<int>(id));
    // The entry is addressed by the same position its id was read from.
    EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

// Returns false for anything that is not a tooltip request, or for an id without a label, so the
// caller goes on handling the notification.
bool answerToolTip(AppState& app, NMHDR* header) {
  if (header->code != TTN_GETDISPINFOW) return false;
  const int label = toolTipLabel(static_cast<int>(header->idFrom));
  if (label < 0) return false;
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
  // Shared by every request: each tooltip's text replaces the previous one.
  static std::wstring text;  // must outlive this message
  text = toWide(app.messages.label(kLabelsC, label));
  info->lpszText = text.data();
  // A null hinst makes the tooltip read lpszText as a string, not a resource id.
  info->hinst = nullptr;
  return true;
}

HWND createStatusBar(AppState& app) {
  HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                             0, 0, app.mainWindow,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                             app.instance, nullptr);
  if (bar != nullptr) showStatusPanes(app, bar);
  return bar;
}

// At 96 DPI the parts end at 450, 600, 800 and the right end; at another DPI each positive edge is
// scaled while -1 stays.
void showStatusPanes(const AppState& app, HWND bar) {
  std::array<int, kPaneEdges.size()> edges = kPaneEdges;
  for (int& edge : edges) {
    if (edge > 0) edge = scaledToDpi(edge, app.dpi);
  }
  SendMessageW(bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

// Called from WM_PAINT, so every repaint rewrites panes 0 to 2; pane 3 belongs to showRunStatus.
void refreshStatusBar(AppState& app) {
  if (app.statusBar == nullptr) return;
  const std::wstring folder = toWide(app.settings.file_folder);
  const std::wstring title = toWide(currentScriptSet(app.scriptSets, app.settings.scrpit_type).title);
  SendMessageW(app.statusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(folder.c_str()));
  SendMessageW(app.statusBar, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(title.c_str()));
  SendMessageW(app.statusBar, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(kMakerPane));
}

// The caller owns the font and deletes it, as showAtDpi does before replacing it.
HFONT createEditorFont(int dpi) {
  return CreateFontW(scaledToDpi(12, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS UI Gothic");
}

// Clearing app.menu first means a language out of range leaves the window with no menu, since
// SetMenu with null removes it; the preview check is set afterwards because a freshly loaded menu
// does not carry the pane's state.
void attachMenu(AppState& app) {
  app.menu = nullptr;
  if (isUiLanguage(app.settings.moji_type)) {
    app.menu = LoadMenuW(app.instance, MAKEINTRESOURCEW(IDR_MENU_JAPANESE + app.settings.moji_type));
  }
  SetMenu(app.mainWindow, app.menu);
  showPreviewPaneCheck(app);
}

// The menu is taken off the window before it is destroyed, so the window never holds a destroyed
// menu.
void replaceMenu(AppState& app) {
  SetMenu(app.mainWindow, nullptr);
  if (app.menu != nullptr) DestroyMenu(app.menu);
  app.menu = nullptr;
  attachMenu(app);
}

// The editor is closed first because it was placed at the old DPI; column widths are read in
// design units before setDpi, so they come back the same at the new DPI.
void showAtDpi(AppState& app, int dpi, const RECT* suggested) {
  app.cellEditor.close();
  const std::vector<int> widths = app.listView.designWidths();
  app.dpi = dpi;
  app.listView.setDpi(dpi);
  app.listView.showColumns(widths);
  // The new font is made before the old one is deleted, so app.editorFont never names a deleted
  // font.
  HFONT old = app.editorFont;
  app.editorFont = createEditorFont(dpi);
  if (old != nullptr) DeleteObject(old);
  if (app.toolbar != nullptr) {
    showToolbarImages(app, app.toolbar);
    SendMessageW(app.toolbar, TB_AUTOSIZE, 0, 0);
  }
  if (app.statusBar != nullptr) showStatusPanes(app, app.statusBar);
  showPreviewPaneAtDpi(app);
  // Without a suggested rectangle the window keeps its place and only the layout is redone.
  if (suggested != nullptr) {
    SetWindowPos(app.mainWindow, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  layOutAgain(app);
}

// Packs the client width and height as WM_SIZE does, so layOut behaves the same whether it is
// called from the message or directly.
void layOutAgain(AppState& app) {
  RECT client = {};
  GetClientRect(app.mainWindow, &client);
  layOut(app, MAKELPARAM(client.right, client.bottom));
}

void layOut(AppState& app, LPARAM size) {
  if (app.toolbar != nullptr) SendMessageW(app.toolbar, WM_SIZE, 0, size);
  const int width = LOWORD(size);
  const int height = HIWORD(size);
  if (HWND list = app.listView.window()) {
    // At 96 DPI in an 800 x 600 client the list starts at y 40 with height 540; its width is all
    // 800 when the preview pane is hidden, since layOutPreviewPane then returns the full width.
    const int top = scaledToDpi(40, app.dpi);
    const int listHeight = height - scaledToDpi(60, app.dpi);
    MoveWindow(list, 0, top, layOutPreviewPane(app, width, top, listHeight), listHeight, TRUE);
    SendMessageW(list, LVM_ARRANGE, LVA_DEFAULT, 0);
  }
  if (app.statusBar != nullptr) SendMessageW(app.statusBar, WM_SIZE, 0, size);
  // Repainting at once also rewrites the status bar texts, through WM_PAINT.
  InvalidateRect(app.mainWindow, nullptr, TRUE);
  UpdateWindow(app.mainWindow);
}

}  // namespace dovevar::win
