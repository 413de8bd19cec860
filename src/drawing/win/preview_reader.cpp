/*
 * Reads previews on one detached thread that waits on a shared slot holding only the newest wish.
 * read() overwrites the slot and wakes the thread, which takes the wish, reads the preview, its
 * picture and the drawing's facts without the lock, then posts a heap ReadPreview to the window.
 * The destructor sets finished under the same lock, so nothing is posted once it has returned.
 * Shared is held through a shared_ptr, so the thread keeps it alive after the reader is gone.
 */
#include "drawing/win/preview_reader.h"

#include <objbase.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/win/win_file_system.h"

namespace dovevar::win {

// Shared by the window's side and the thread, which may outlive the reader while a read
// of a slow file ends.
struct PreviewReader::Shared {
  std::mutex mutex;
  std::condition_variable woken;
  struct Wish {
    std::u16string path;
    std::u16string dxfCopies;
  };
  std::optional<Wish> wanted;
  bool finished = false;
  HWND window = nullptr;
  UINT message = 0;
};

void PreviewReader::readWishes(const std::shared_ptr<Shared>& shared) {
  // pngToShow creates its WIC factory through COM, so this thread needs COM of its own; it is
  // uninitialised at the end only when this call succeeded.
  const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));  // for the PNG decoder
  WinFileSystem files;
  for (;;) {
    Shared::Wish wish;
    {
      std::unique_lock lock(shared->mutex);
      // finished is checked before the wish, so a wish still waiting at shutdown is dropped.
      shared->woken.wait(lock, [&] { return shared->finished || shared->wanted.has_value(); });
      if (shared->finished) break;
      wish = std::move(*shared->wanted);
      // The slot is emptied so that read() can put a newer wish in while this one is read without
      // the lock.
      shared->wanted.reset();
    }
    auto read = std::make_unique<ReadPreview>();
    read->path = wish.path;
    read->preview = readDrawingPreview(files, wish.path);
    read->picture = pictureToShow(read->preview);
    // A picture the system cannot decode is no picture to show.
    if (read->preview.state == PreviewState::kPicture && read->picture.empty()) {
      read->preview.state = PreviewState::kDamaged;
    }
    // Once decoded, the file's bytes are no longer needed, so the posted read carries only the
    // picture.
    read->preview.picture.clear();
    if (read->preview.state != PreviewState::kNotFound && read->preview.state != PreviewState::kNotADrawing) {
      // Facts are read only for a file that exists and is a drawing.
      read->facts = readDrawingFacts(files, wish.path, wish.dxfCopies);
    }
    std::lock_guard lock(shared->mutex);
    // Checked under the lock the destructor takes: once finished is set, no read reaches a window
    // that may be gone.
    if (shared->finished) break;
    // The window owns the read only when the post succeeds; otherwise the unique_ptr frees it.
    if (PostMessageW(shared->window, shared->message, 0, reinterpret_cast<LPARAM>(read.get()))) read.release();
  }
  if (com) CoUninitialize();
}

PreviewReader::PreviewReader(HWND window, UINT message) : shared_(std::make_shared<Shared>()) {
  shared_->window = window;
  shared_->message = message;
  // The thread holds its own copy of the shared state.
  std::thread(readWishes, shared_).detach();
}

PreviewReader::~PreviewReader() {
  std::lock_guard lock(shared_->mutex);
  shared_->finished = true;
  shared_->woken.notify_one();
}

void PreviewReader::read(const std::u16string& path, const std::u16string& dxfCopies) {
  std::lock_guard lock(shared_->mutex);
  // Replaces any wish the thread has not taken yet.
  shared_->wanted = Shared::Wish{path, dxfCopies};
  shared_->woken.notify_one();
}

}  // namespace dovevar::win
