// Any bytes, read as a DXF file and as the thumbnail section at the end of an ASCII and of
// a binary one, must neither fault nor read any byte of the file twice over; a picture
// taken has a size and its bytes.
#include <string>

#include "drawing/dxf_preview.h"
#include "preview_checks.h"

namespace {

void readAndCheck(std::string bytes) {
  const std::size_t size = bytes.size();
  dovevar::BytesInMemory file(std::move(bytes));
  const dovevar::DrawingPreview preview = dovevar::readDxfPreview(file);
  check(file.bytesRead() <= size + 22);  // the head, then each byte of the tail once
  checkPicture(preview);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  readAndCheck(raw);
  readAndCheck("  0\r\nSECTION\r\n  2\r\nTHUMBNAILIMAGE\r\n" + raw);
  readAndCheck(std::string("Dovevar Binary DXF\r\n\x1a\0\0\0SECTION\0\x02\0THUMBNAILIMAGE\0", 46) + raw);
  return 0;
}
