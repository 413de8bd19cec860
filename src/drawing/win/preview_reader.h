// Reads drawings' previews on a thread of its own, so that a drawing on a slow network
// folder never holds the window up. Only the newest wish counts: while the user moves
// over rows, the ones passed by are never read.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "drawing/drawing_facts.h"
#include "drawing/drawing_preview.h"
#include "drawing/win/shown_picture.h"

namespace dovevar::win {

// What a read gives: the preview without its file's bytes, its picture ready to paint, and
// what the drawing (or its DXF copy) says of its frame.
struct ReadPreview {
  std::u16string path;
  DrawingPreview preview;
  ShownPicture picture;
  DrawingFacts facts;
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

  // Reads the drawing next, instead of any wish not yet begun; a DWG's DXF copy is looked
  // for in `dxfCopies` (empty: a "dxf" folder beside it).
  void read(const std::u16string& path, const std::u16string& dxfCopies);

 private:
  struct Shared;
  static void readWishes(const std::shared_ptr<Shared>& shared);
  std::shared_ptr<Shared> shared_;
};

}  // namespace dovevar::win
