/*
 * A pane of three child windows: a picture window painted by the pane, and two centred lines for
 * the preview and the frame. show starts a read of a row's drawing through PreviewReader, which
 * posts each finished read to the picture window as kReadMessage. The window procedure takes
 * ownership of the read, keeps it among the recent reads and displays it only if its path is still
 * the one shown. create must come before show and place; destroy drops the reader and frees the
 * posted reads that were never taken.
 */
#include "drawing/win/preview_pane.h"

#include <algorithm>

#include "platform/win/wide.h"
#include "ui/win/window_guard.h"

namespace dovevar::win {
namespace {

// Registered once for each instance; a later create finds the class through GetClassInfoExW and
// leaves it alone.
constexpr wchar_t kPictureClass[] = L"DovevarPreviewPicture";
// Posted to the picture window; its lParam is a ReadPreview made with new, which the receiver
// owns.
constexpr UINT kReadMessage = WM_APP + 2;

void registerPictureClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  if (GetClassInfoExW(instance, kPictureClass, &windowClass)) return;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kPictureClass;
  RegisterClassExW(&windowClass);
}

HWND child(HWND parent, HINSTANCE instance, const wchar_t* className, DWORD style, DWORD extendedStyle, int id,
           void* data) {
  return CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, data);
}

}  // namespace

bool PreviewPane::create(HWND parent, HINSTANCE instance, HFONT font) {
  // A second create keeps the windows it already has.
  if (shown()) return true;
  registerPictureClass(instance, pictureProc);
  // `this` goes in as creation data, which pictureProc stores at WM_NCCREATE.
  picture_ = child(parent, instance, kPictureClass, 0, WS_EX_CLIENTEDGE, kPictureId, this);
  line_ = child(parent, instance, L"STATIC", SS_CENTER | SS_NOPREFIX | SS_ENDELLIPSIS, 0, kLineId, nullptr);
  frameLine_ = child(parent, instance, L"STATIC", SS_CENTER | SS_NOPREFIX | SS_ENDELLIPSIS, 0, kFrameLineId, nullptr);
  if (picture_ == nullptr || line_ == nullptr || frameLine_ == nullptr) {
    // A part-made pane is taken down again, so shown() stays false.
    destroy();
    return false;
  }
  setFont(font);
  // Made only after the picture window exists, because it posts its reads there.
  reader_ = std::make_unique<PreviewReader>(picture_, kReadMessage);
  // Cleared so that the first show is never taken for a repeat.
  path_.clear();
  displayed_.reset();
  return true;
}

void PreviewPane::destroy() {
  // The reader goes first; then each read left in the queue is freed, since its lParam is owned by
  // nobody else.
  reader_.reset();
  if (picture_ != nullptr) {
    // Reads posted and not yet taken go with the window.
    MSG pending;
    while (PeekMessageW(&pending, picture_, kReadMessage, kReadMessage, PM_REMOVE)) {
      delete reinterpret_cast<ReadPreview*>(pending.lParam);
    }
    DestroyWindow(picture_);
  }
  for (HWND line : {line_, frameLine_}) {
    if (line != nullptr) DestroyWindow(line);
  }
  picture_ = line_ = frameLine_ = nullptr;
}

void PreviewPane::place(const RECT& pane, int lineHeight) {
  if (!shown()) return;
  const int width = pane.right - pane.left;
  const int pictureHeight = std::max(0, static_cast<int>(pane.bottom - pane.top) - 2 * lineHeight);
  MoveWindow(picture_, pane.left, pane.top, width, pictureHeight, TRUE);
  MoveWindow(line_, pane.left, pane.top + pictureHeight, width, lineHeight, TRUE);
  MoveWindow(frameLine_, pane.left, pane.top + pictureHeight + lineHeight, width, lineHeight, TRUE);
}

void PreviewPane::setFont(HFONT font) {
  for (HWND line : {line_, frameLine_}) {
    if (line != nullptr) SendMessageW(line, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

void PreviewPane::show(const std::u16string& path, int language, const std::u16string& dxfCopies) {
  // The same path, language and folder as before change nothing; a change in any one of them shows
  // and reads again.
  if (!shown() || (path == path_ && language == language_ && dxfCopies == dxfCopies_)) return;
  path_ = path;
  language_ = language;
  dxfCopies_ = dxfCopies;
  if (path.empty()) {
    // An empty path clears both lines and the picture.
    display(nullptr);
    return;
  }
  // A picture read lately shows at once, and is read again in case the drawing was saved
  // since; else the pane is empty until the read comes, never showing the row left.
  const auto* recent = recent_.find(path);
  display(recent != nullptr ? *recent : nullptr);
  // The read always starts, even when a recent read is shown.
  reader_->read(path, dxfCopies);
}

void PreviewPane::display(std::shared_ptr<const ReadPreview> read) {
  displayed_ = std::move(read);
  // With nothing displayed, both lines are cleared.
  const std::wstring text = displayed_ ? toWide(previewLine(language_, displayed_->preview)) : std::wstring();
  SetWindowTextW(line_, text.c_str());
  const std::wstring frame = displayed_ ? toWide(frameLine(language_, displayed_->facts)) : std::wstring();
  SetWindowTextW(frameLine_, frame.c_str());
  // No erase is asked for, since the paint covers every pixel.
  InvalidateRect(picture_, nullptr, FALSE);
}

LRESULT CALLBACK PreviewPane::pictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return guarded<LRESULT>(0, [&]() -> LRESULT {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      // The pane pointer is stored at WM_NCCREATE; messages that come before it go to
      // DefWindowProcW.
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* pane = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (pane == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return pane->onMessage(window, message, wParam, lParam);
  });
}

LRESULT PreviewPane::onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kReadMessage: {
      // The shared_ptr takes over the posted pointer and frees it once the last holder lets go.
      std::shared_ptr<const ReadPreview> read(reinterpret_cast<ReadPreview*>(lParam));
      // Kept even when the user has moved on, so that coming back to that row shows the read at
      // once.
      recent_.keep(read->path, read);
      // A read for a row that is no longer shown is kept but not displayed.
      if (read->path == path_) display(read);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client = {};
      GetClientRect(window, &client);
      // Painted off screen first, so that moving over rows does not flicker.
      HDC buffer = CreateCompatibleDC(dc);
      // At least one by one pixel, so a client area with no size still gets a bitmap.
      HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
      HGDIOBJ old = SelectObject(buffer, bitmap);
      paintPicture(buffer, client, displayed_ ? displayed_->picture : ShownPicture{});
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      // The old bitmap is selected back before the buffer's own is deleted.
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace dovevar::win
