// A drawing's preview made ready to paint: a BMP as the DIB it is, a PNG decoded by the
// Windows Imaging Component; painted by GDI, scaled to its place.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawing_preview.h"

namespace dovevar::win {

struct ShownPicture {
  std::vector<std::uint8_t> info;  // a BITMAPINFO: the header and any colours
  std::string pixels;
  int width = 0;
  int height = 0;

  bool empty() const { return pixels.empty(); }
};

// The preview's picture for GDI; empty when the system cannot decode it. A PNG needs COM
// on the calling thread.
ShownPicture pictureToShow(const DrawingPreview& preview);

// The picture scaled into the area with its proportions kept, the rest of the area in the
// colour of the picture's top left corner, its own background; an empty picture leaves
// the area in the window's colour.
void paintPicture(HDC dc, const RECT& area, const ShownPicture& picture);

}  // namespace dovevar::win
