// The preview picture of a DWG file: the file header's address of the image block at
// 0x0D, the block's start sentinel, its entries, and the BMP or PNG entry's bytes.
#pragma once

#include <string_view>

#include "drawing/drawing_preview.h"

namespace dovevar {

// The name of the format whose version the first six bytes hold ("AC1032": "2018"),
// empty for a version this program does not read.
std::u16string_view dwgFormatName(std::string_view firstBytes);

// The preview of a DWG file; reads its header, the image block and the picture alone.
DrawingPreview readDwgPreview(ReadableFile& file);

}  // namespace dovevar
