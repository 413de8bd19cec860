// The preview pane at the right of the Drawing list: the focused row's drawing as its
// preview picture (302), and under it two lines (statics, so that screen readers read
// them): the drawing's format and the picture's size, or why there is none (303); and the
// paper, orientation and scale of its sheet frame (304).
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "drawing/recent_by_path.h"
#include "drawing/win/preview_reader.h"

namespace dovevar::win {

class PreviewPane {
 public:
  static constexpr int kPictureId = 302;
  static constexpr int kLineId = 303;
  static constexpr int kFrameLineId = 304;

  PreviewPane() = default;
  ~PreviewPane() { destroy(); }
  PreviewPane(const PreviewPane&) = delete;
  PreviewPane& operator=(const PreviewPane&) = delete;

  // The pane's two windows in `parent`, in `font`; false when they cannot be made.
  bool create(HWND parent, HINSTANCE instance, HFONT font);
  void destroy();
  bool shown() const { return picture_ != nullptr; }

  // The pane's place in the parent's client area; each line takes `lineHeight` at its foot.
  void place(const RECT& pane, int lineHeight);
  void setFont(HFONT font);

  // The drawing at `path` (empty: none) with its lines in the UI language: at once when it
  // was read lately, and as it is on disk as soon as it has been read. A DWG's frame is
  // read from its DXF copy in `dxfCopies` (empty: a "dxf" folder beside it).
  void show(const std::u16string& path, int language, const std::u16string& dxfCopies);

 private:
  static LRESULT CALLBACK pictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void display(std::shared_ptr<const ReadPreview> read);

  HWND picture_ = nullptr;
  HWND line_ = nullptr;
  HWND frameLine_ = nullptr;
  std::unique_ptr<PreviewReader> reader_;
  RecentByPath<std::shared_ptr<const ReadPreview>> recent_{16};
  std::shared_ptr<const ReadPreview> displayed_;
  std::u16string path_;
  std::u16string dxfCopies_;
  int language_ = 1;
};

}  // namespace dovevar::win
