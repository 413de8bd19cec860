// Drawings written for the tests, shaped as the real ones are where the readers look:
// the DWG header and image block, DXF sections, and small pictures to carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovevar::samples {

struct Line {
  int x0, y0, x1, y1;  // in the picture, from its top left
};

// A picture of the lines on a background, as an 8-bit DIB (header, colour table, pixels
// bottom up) and as a PNG file (stored, not compressed).
std::string dib(int width, int height, const std::vector<Line>& lines);
std::string png(int width, int height, const std::vector<Line>& lines);

// The frame and cross the tests' pictures show.
std::vector<Line> frameAndCross(int width, int height);

struct ImageEntry {
  char code;  // 1 header, 2 BMP, 3 WMF, 6 PNG
  std::string bytes;
};

// A DWG-shaped file of the version: the address at 0x0D, `gap` bytes of drawing, then the
// image block with its entries and their data.
std::string dwg(std::string_view version, const std::vector<ImageEntry>& entries, std::size_t gap = 64);

// A THUMBNAILIMAGE section of the DIB in hexadecimal lines of 256 characters.
std::string asciiThumbnail(std::string_view dib);

// An ASCII DXF of the entities with the thumbnail section (when given) before its end.
std::string asciiDxf(std::string_view entities, std::optional<std::string> thumbnailSection);

// A binary DXF of one line, with a thumbnail of the DIB when given.
std::string binaryDxf(std::optional<std::string> dib);

}  // namespace dovevar::samples
