// Reads drawings' previews on a thread of its own, so that a drawing on a slow network
// folder never holds the window up. Only the newest wish counts: while the user moves
// over rows, the ones passed by are never read.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "drawing/drawing_preview.h"
#include "drawing/win/shown_picture.h"

namespace dovevar::win {

// What a read gives: the preview without its file's bytes, and its picture ready to paint.
struct ReadPreview {
  std::u16string path;
  DrawingPreview preview;
  ShownPicture picture;
};

class PreviewReader {
 public:
  // Each read is posted to `window` as `message`, its lParam a ReadPreview* that the
  // window takes over.
  PreviewReader(HWND window, UINT message);
  // Posts nothing more; a read under way ends on its own.
  ~PreviewReader();
  PreviewReader(const PreviewReader&) = delete;
  PreviewReader& operator=(const PreviewReader&) = delete;

  // Reads the drawing next, instead of any wish not yet begun.
  void read(const std::u16string& path);

 private:
  struct Shared;
  static void readWishes(const std::shared_ptr<Shared>& shared);
  std::shared_ptr<Shared> shared_;
};

}  // namespace dovevar::win
