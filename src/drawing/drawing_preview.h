// The small preview picture a drawing carries, as the preview pane shows it: which
// format the drawing is in, and its picture as a whole BMP or PNG file for the system's
// own decoders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace dovevar {

enum class PreviewState {
  kPicture,      // a picture to show
  kNoPicture,    // a drawing that carries none
  kDamaged,      // a drawing whose preview cannot be trusted: a wrong sentinel, a size past the end
  kNotFound,     // no such file
  kUnreadable,   // a file that is there but cannot be read
  kNotADrawing,  // not a DWG or DXF this version reads
};

enum class PictureKind { kNone, kBmp, kPng };

struct DrawingPreview {
  PreviewState state = PreviewState::kNotADrawing;
  std::u16string format;  // "R14" ... "2018" for a DWG, "DXF"; empty when not a drawing
  PictureKind kind = PictureKind::kNone;
  std::string picture;  // the whole BMP file (file header added) or PNG file
  int width = 0;
  int height = 0;

  bool operator==(const DrawingPreview&) const = default;
};

// No preview picture is larger than this; a size past it is damage.
inline constexpr std::size_t kLargestPicture = 1u << 20;

// The preview of the drawing at `path`, told apart by its first bytes: a DWG by its
// version, a DXF, ASCII or binary.
DrawingPreview readDrawingPreview(FileSystem& files, const std::u16string& path);
DrawingPreview readDrawingPreview(ReadableFile& file);

// The line under the picture in the UI language: "2018 format · preview 256 × 94".
std::u16string previewLine(int language, const DrawingPreview& preview);

struct PictureRect {
  int left = 0, top = 0, width = 0, height = 0;

  bool operator==(const PictureRect&) const = default;
};

// The place of a picture scaled to fill the area with its proportions kept, centred.
PictureRect fitPicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight);

}  // namespace dovevar
