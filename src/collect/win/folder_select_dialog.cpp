/*
 * A modal dialog that lets the user walk folders in a report-style list and read the drawings of
 * the selected folders. onInit sizes the window, places the top controls and builds the list, then
 * runs the folder chooser. If folderSelectStartFolder gives no start folder, the dialog ends at
 * once with IDCANCEL. Otherwise the start folder is stored in settings_.file_folder. Each
 * double-click replaces that folder and showCurrentFolder lists it again. The type radio buttons
 * write straight into the caller's types_, and the read button passes the selected row names to
 * readSelectedFolders.
 */
#include "collect/win/folder_select_dialog.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "collect/recent_folders.h"
#include "collect/win/folder_chooser_dialog.h"
#include "platform/win/wide.h"
#include "platform/win/win_ui.h"
#include "resource.h"
#include "store/messages.h"
#include "store/text_ids.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"
#include "ui/win/dialog_texts.h"
#include "ui/win/list_view_cells.h"
#include "ui/win/window_dpi.h"

namespace dovevar::win {
namespace {

// The list starts 40 design pixels down, below the two lines of top controls: the lower line ends
// at y 22 + 16 = 38.
constexpr int kListTop = 40;
// The list is 400 by 400, and so the client area is 400 by 440.
constexpr int kListSize = 400;
// The name and date columns take 200 + 120 = 320 of the list's 400 pixels.
constexpr int kNameColumnWidth = 200;
constexpr int kDateColumnWidth = 120;
// Icons are 12 by 12 pixels whatever the DPI, since this size goes to ImageList_Create unscaled.
constexpr int kIconSize = 12;

// The folder list's seven icons, drawn here: a dot entry, a folder, then fixed, CD-ROM,
// removable, network and RAM drives, each a small coloured shape.
HIMAGELIST createFolderIcons() {
  // Each picture is appended in this order, so a colour's position is its image index; a row's
  // image value picks the entry at the same position.
  constexpr std::array<COLORREF, 7> kColours = {
      RGB(160, 160, 160), RGB(236, 196, 64), RGB(96, 96, 112),  RGB(64, 128, 200),
      RGB(80, 160, 96),   RGB(176, 96, 176), RGB(200, 96, 64),
  };
  // With ILC_MASK, the white passed to ImageList_AddMasked becomes transparent. The list starts
  // with room for all seven pictures and does not grow.
  HIMAGELIST icons = ImageList_Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK,
                                      static_cast<int>(kColours.size()), 0);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    // The bitmap is made compatible with the screen, not the memory DC, because a bitmap
    // compatible with a fresh memory DC would be monochrome.
    HBITMAP picture = CreateCompatibleBitmap(screen, kIconSize, kIconSize);
    HGDIOBJ old = SelectObject(dc, picture);
    const RECT all = {0, 0, kIconSize, kIconSize};
    // The white background is the part the mask colour later makes transparent.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH brush = CreateSolidBrush(kColours[i]);
    // Folders have a tab; drives are a flat box; the dot entry a small square.
    const RECT body = i == 0 ? RECT{3, 3, 9, 9} : i == 1 ? RECT{0, 3, 12, 11} : RECT{0, 4, 12, 10};
    FillRect(dc, &body, brush);
    if (i == 1) {
      const RECT tab = {0, 1, 5, 3};
      FillRect(dc, &tab, brush);
    }
    DeleteObject(brush);
    // The bitmap is deselected before the image list reads it and before it is deleted.
    SelectObject(dc, old);
    // The image list keeps its own copy, so the bitmap can be deleted right after.
    ImageList_AddMasked(icons, picture, RGB(255, 255, 255));
    DeleteObject(picture);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return icons;
}

// Reads the text of column 0 of a row, up to MAX_PATH - 1 characters. The length that
// LVM_GETITEMTEXTW returns trims the buffer to the copied text.
std::u16string rowName(HWND list, int row) {
  std::wstring text(MAX_PATH, L'\0');
  LVITEMW item = {};
  item.iSubItem = 0;
  item.pszText = text.data();
  item.cchTextMax = MAX_PATH;
  const auto length = SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  text.resize(static_cast<std::size_t>(length));
  return fromWide(text);
}

class FolderSelectDialog : public DialogBase {
 public:
  // Everything but the list view is held by reference. Changes to settings and types are therefore
  // seen by the caller.
  FolderSelectDialog(HINSTANCE instance, FileSystem& files, DrawingList& list, const ScriptSet& current,
                     Settings& settings, const TextTables& texts, FolderSelectTypes& types)
      : DialogBase(texts, settings.moji_type), instance_(instance), files_(files), list_(list),
        current_(current), settings_(settings), types_(types) {}

 protected:
  void onInit() override {
    setCaption(window(), messages(), kLabelDFolderSelectCaption);
    setItemText(window(), IDC_FOLDER_SELECT_TYPE_HEADING, messages(), kLabelDDrawingTypeHeading);
    setItemText(window(), IDC_FOLDER_SELECT_READ, messages(), kLabelDReadDrawings);
    // The client area is fixed before any control is placed against it.
    fitClientArea();
    placeTopControls();
    createFolderList();
    // The three radio ids must be consecutive: types_ is the offset from IDC_FOLDER_SELECT_DWG, so
    // value 1 checks the button one id after DWG.
    CheckRadioButton(window(), IDC_FOLDER_SELECT_DWG, IDC_FOLDER_SELECT_BOTH,
                     IDC_FOLDER_SELECT_DWG + static_cast<int>(types_));

    // The chooser runs while this dialog is already built but its list is still empty. Its result,
    // a close included, decides the start folder.
    const int choice = runFolderChooser(instance_, window(), settings_, messages(), kFolderSelectDialog);
    const std::optional<std::u16string> start = folderSelectStartFolder(settings_, choice);
    // With no start folder, the dialog ends before it shows anything.
    if (!start) {
      end(IDCANCEL);
      return;
    }
    settings_.file_folder = *start;
    showCurrentFolder();
  }

  bool onCommand(int id, int code, HWND) override {
    // Only button clicks are handled. Any other id returns false and is left unhandled here.
    if (code != BN_CLICKED) return false;
    if (id >= IDC_FOLDER_SELECT_DWG && id <= IDC_FOLDER_SELECT_BOTH) {
      // The clicked radio's offset becomes the type, as in onInit.
      types_ = static_cast<FolderSelectTypes>(id - IDC_FOLDER_SELECT_DWG);
      return true;
    }
    if (id == IDC_FOLDER_SELECT_READ) {
      readSelected();
      return true;
    }
    return false;
  }

  LRESULT onNotify(NMHDR* header) override {
    // A double-click anywhere else, or any other notification, is ignored, and the result is
    // always 0.
    if (header->idFrom == IDC_FOLDER_SELECT_LIST && header->code == NM_DBLCLK) openSelected();
    return 0;
  }

 private:
  // Lengths in pixels at 96 DPI, placed at the dialog's DPI.
  int px(int designPixels) const { return scaled(window(), designPixels); }

  // The folder list takes 400 by 400 pixels below the first 40, whatever the font
  // makes of the template's size.
  void fitClientArea() {
    // The client rectangle is scaled first, then AdjustWindowRectEx grows it by the frame and
    // caption for the window's styles (FALSE: no menu).
    RECT frame = {0, 0, px(kListSize), px(kListTop + kListSize)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The window is centred on the primary screen.
    SetWindowPos(window(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
  }

  // The controls above the list, in pixels: the type heading and buttons and the read
  // button on the first line, the current folder on the second.
  void placeTopControls() {
    struct Place {
      int id, x, y, width, height;
    };
    // The positions are design pixels. On the first line, the buttons run from x 82 to 396, inside
    // the list's 400.
    static constexpr Place kPlaces[] = {
        {IDC_FOLDER_SELECT_TYPE_HEADING, 4, 4, 76, 16}, {IDC_FOLDER_SELECT_DWG, 82, 2, 52, 18},
        {IDC_FOLDER_SELECT_DXF, 136, 2, 52, 18},        {IDC_FOLDER_SELECT_BOTH, 190, 2, 96, 18},
        {IDC_FOLDER_SELECT_READ, 290, 1, 106, 19},      {IDC_FOLDER_SELECT_CURRENT, 2, 22, 396, 16},
    };
    for (const Place& place : kPlaces) {
      SetWindowPos(item(place.id), nullptr, px(place.x), px(place.y), px(place.width), px(place.height),
                   SWP_NOZORDER);
    }
  }

  void createFolderList() {
    // LVS_SHOWSELALWAYS keeps the selection visible while the read button has focus, because that
    // button reads the selection.
    folders_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0,
                               px(kListTop), px(kListSize), px(kListSize), window(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_FOLDER_SELECT_LIST)),
                               instance_, nullptr);
    // The list view owns the image list and destroys it with itself.
    SendMessageW(folders_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(createFolderIcons()));
    // The name is column 0, where the row's own text and icon go; the date is subitem 1.
    insertColumn(folders_, 0, px(kNameColumnWidth), messages().label(kLabelsC, kLabelCFolderNameColumn));
    insertColumn(folders_, 1, px(kDateColumnWidth), messages().label(kLabelsC, kLabelCFolderDateColumn));
  }

  void showCurrentFolder() {
    setControlText(item(IDC_FOLDER_SELECT_CURRENT), settings_.file_folder);
    // The rows are gathered before the list is cleared.
    const std::vector<FolderListRow> rows = folderListRows(files_, settings_.file_folder);
    // Redrawing is off while the list is refilled. Turning it back on does not repaint, so the
    // list is invalidated afterwards.
    SendMessageW(folders_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(folders_, LVM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      std::wstring name = toWide(rows[i].name);
      LVITEMW row = {};
      row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
      row.iItem = i;
      row.pszText = name.data();
      row.iImage = rows[i].image;
      // Each row's parameter is its index in rows.
      row.lParam = i;
      SendMessageW(folders_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
      // The date can only be set once the row exists.
      setCellText(folders_, i, 1, rows[i].date);
    }
    SendMessageW(folders_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(folders_, nullptr, TRUE);
  }

  int firstSelectedRow() const {
    // Searching from -1 finds the first selected row, or gives -1 when no row is selected.
    return static_cast<int>(SendMessageW(folders_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }

  void openSelected() {
    const int row = firstSelectedRow();
    // With no selection, the double-click does nothing.
    if (row < 0) return;
    // Only the first selected row is followed; folderAfterDoubleClick works out the new folder
    // from the current one and the row's name.
    settings_.file_folder = folderAfterDoubleClick(settings_.file_folder, rowName(folders_, row));
    showCurrentFolder();
  }

  // Each selected row, first to last, loses its selection and focus as it is read.
  void readSelected() {
    std::vector<std::u16string> names;
    for (int row = firstSelectedRow(); row >= 0; row = firstSelectedRow()) {
      names.push_back(rowName(folders_, row));
      LVITEMW state = {};
      // The state's bits are zero and the mask covers selection and focus, so both are cleared. If
      // they were not cleared, firstSelectedRow would return the same row forever.
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageW(folders_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
    // Only kRead closes the dialog. The other two results show a message and keep it open for
    // another try.
    switch (readSelectedFolders(files_, list_, current_, settings_, names, types_)) {
      case FolderReadResult::kRead:
        end(IDOK);
        break;
      case FolderReadResult::kNoneSelected:
        messages().show(kMsgFolderSelectNoFolderChosen);
        break;
      case FolderReadResult::kNothingFound:
        messages().show(kMsgFolderSelectNothingAdded);
        break;
    }
  }

  HINSTANCE instance_;
  FileSystem& files_;
  DrawingList& list_;
  const ScriptSet& current_;
  Settings& settings_;
  FolderSelectTypes& types_;
  // Created in createFolderList as a child of the dialog; it is null until onInit runs.
  HWND folders_ = nullptr;
};

}  // namespace

// Returns nothing. Its results reach the caller through list, settings and types.
void runFolderSelectDialog(HINSTANCE instance, HWND owner, FileSystem& files, DrawingList& list,
                           const ScriptSet& current, Settings& settings, const TextTables& texts,
                           FolderSelectTypes& types) {
  FolderSelectDialog dialog(instance, files, list, current, settings, texts, types);
  dialog.run(instance, owner, IDD_FOLDER_SELECT);
}

}  // namespace dovevar::win
