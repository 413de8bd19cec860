// Which paper a sheet frame is drawn for, and at what scale: its size against the usual
// paper sizes at the usual scales, at the sheet's edge or as its inner border.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dovevar {

struct PaperSize {
  std::u16string_view name;  // "A3", "B4" (JIS), "ANSI D", "ARCH C"
  double width = 0;          // millimetres, portrait
  double height = 0;
};
const std::vector<PaperSize>& paperSizes();

// A scale as written: 1:100 is {1, 100}, 2:1 is {2, 1}.
struct DrawingScale {
  int paper = 1;
  int model = 1;
  bool operator==(const DrawingScale&) const = default;
};

struct PaperMatch {
  const PaperSize* paper = nullptr;  // none when nothing fits
  bool landscape = false;
  DrawingScale scale;
  bool innerBorder = false;  // the frame is drawn inside the sheet's edge
};

// The scales written in texts ("1:50", "1/50", "S=1:50") that are among the usual ones,
// in the order they are found.
std::vector<DrawingScale> scalesInTexts(const std::vector<std::string>& texts);

// The paper of a frame of that size in millimetres. Of several that fit, 1:1 first, then
// a scale written in the drawing, then the smallest paper; at one scale the sheet's edge
// before an inner border.
PaperMatch matchPaper(double width, double height, const std::vector<DrawingScale>& writtenScales);

// "1:100", "2:1".
std::u16string scaleText(DrawingScale scale);

}  // namespace dovevar
