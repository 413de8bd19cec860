// The picture inside a drawing as a file the system's decoders take: a DIB given its BMP
// file header, a PNG as it is, and the size of each read from its header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/drawing_preview.h"

namespace dovevar {

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at);
std::uint16_t littleEndian16(std::string_view bytes, std::size_t at);

// A picture of `kind` from a drawing's bytes (a DIB for kBmp), made a whole file, with
// its width and height, into `preview` as kPicture; kDamaged when its header does not
// hold together.
void takePicture(PictureKind kind, std::string bytes, DrawingPreview& preview);

}  // namespace dovevar
