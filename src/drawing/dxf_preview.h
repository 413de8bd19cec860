// The preview picture of a DXF file: the THUMBNAILIMAGE section, its byte count (group
// 90) and its picture in hexadecimal lines (group 310) in ASCII DXF, in binary chunks in
// binary DXF. The section is the file's last, so only the file's tail is read.
#pragma once

#include <string_view>

#include "drawing/drawing_preview.h"

namespace dovevar {

// Whether the first bytes are those of a binary DXF file.
bool isBinaryDxf(std::string_view firstBytes);

// Whether the first bytes look like an ASCII DXF file: a group code 0 or 999 first.
bool looksLikeAsciiDxf(std::string_view firstBytes);

DrawingPreview readDxfPreview(ReadableFile& file);

}  // namespace dovevar
