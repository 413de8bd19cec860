/*
 * Accepts files dragged onto a window through OLE and queues them for the window to take later.
 * FileDropTarget owns one reference to a COM Target, registers it on attach and revokes it on
 * detach. On Drop the Target reads the file paths, queues them and posts the given message to the
 * notify window, which then calls takeDrops. The accepts callback is asked on each enter, over and
 * drop.
 */
#include "collect/win/file_drop.h"

#include <ole2.h>
#include <shellapi.h>

#include <utility>

#include "platform/win/wide.h"
#include "ui/win/com_object.h"

namespace dovevar::win {

DroppedPaths pathsOfDrop(HDROP drop) {
  DroppedPaths paths;
  // The index 0xFFFFFFFF asks DragQueryFileW for the number of files rather than for a name.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // With no buffer the call gives the path's length without its terminating NUL; one more
    // character is allocated for the NUL and then cut off.
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(length);
    paths.push_back(fromWide(path));
  }
  return paths;
}

// The COM object that OLE calls during a drag over the window. It lives as long as
// OLE holds a reference, which may outlast the window by a call or two.
class FileDropTarget::Target final : public ComObject<IDropTarget> {
 public:
  Target(std::function<bool()> accepts, HWND notify, UINT message)
      : accepts_(std::move(accepts)), notify_(notify), message_(message) {}

  // After this, any later call from OLE refuses every drop and posts nothing.
  void forget() {
    accepts_ = [] { return false; };
    notify_ = nullptr;
  }

  // Hands over the queued drops and leaves the queue empty.
  std::vector<DroppedPaths> takeDrops() { return std::exchange(drops_, {}); }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC format = fileFormat();
    // Only data that offers a file list in global memory counts as holding files; the answer is
    // kept for DragOver and Drop.
    holdsFiles_ = data != nullptr && data->QueryGetData(&format) == S_OK;
    *effect = effectNow(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = effectNow(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    holdsFiles_ = false;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_NONE;
    // A drop that holds no files, or comes while accepts_ refuses, only beeps and leaves the
    // effect at none.
    if (!holdsFiles_ || !accepts_()) {
      MessageBeep(MB_OK);
      return S_OK;
    }
    FORMATETC format = fileFormat();
    STGMEDIUM medium = {};
    // If the data cannot be fetched, the drop ends with no effect and no notification.
    if (data->GetData(&format, &medium) != S_OK) return S_OK;
    DroppedPaths paths;
    if (auto drop = static_cast<HDROP>(GlobalLock(medium.hGlobal))) {
      paths = pathsOfDrop(drop);
      GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    // The drawings are copied into the list, never moved: the source keeps its files.
    *effect = DROPEFFECT_COPY;
    drops_.push_back(std::move(paths));
    // Posting rather than sending lets OLE's Drop call return before the window adds rows.
    PostMessageW(notify_, message_, 0, 0);
    return S_OK;
  }

 private:
  static FORMATETC fileFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

  // Copy is offered only when the source allows copying; a source offering only move or link gets
  // no effect.
  DWORD effectNow(DWORD allowed) const {
    return holdsFiles_ && accepts_() && (allowed & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  }

  bool holdsFiles_ = false;
  std::function<bool()> accepts_;
  HWND notify_;
  UINT message_;
  std::vector<DroppedPaths> drops_;
};

FileDropTarget::FileDropTarget(std::function<bool()> accepts, HWND notify, UINT message)
    : target_(new Target(std::move(accepts), notify, message)) {}

FileDropTarget::~FileDropTarget() {
  detach();
  // Revoking first stops new registrations from reaching the target; forget covers calls OLE still
  // makes, and then the owner's reference is released.
  target_->forget();
  target_->Release();
}

bool FileDropTarget::attach(HWND window) {
  // window_ is set only on success, so detach revokes only a window that was registered.
  if (RegisterDragDrop(window, target_) != S_OK) return false;
  window_ = window;
  return true;
}

std::vector<DroppedPaths> FileDropTarget::takeDrops() { return target_->takeDrops(); }

void FileDropTarget::detach() {
  if (window_ == nullptr) return;
  RevokeDragDrop(window_);
  window_ = nullptr;
}

}  // namespace dovevar::win
