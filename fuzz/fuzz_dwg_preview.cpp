// Any bytes, read as a DWG file and as the image block of one, must neither fault nor
// read more than its header, its image block and the picture; a picture taken has a size
// and its bytes.
#include <string>

#include "drawing/dwg_preview.h"
#include "preview_checks.h"

namespace {

void readAndCheck(std::string bytes) {
  const std::size_t size = bytes.size();
  dovevar::BytesInMemory file(std::move(bytes));
  const dovevar::DrawingPreview preview = dovevar::readDwgPreview(file);
  // The header, the block's head, at most 255 entries, then the picture: never more.
  check(file.bytesRead() <= 0x11 + 21 + 255 * 9 + size);
  checkPicture(preview);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  readAndCheck(raw);
  // The same bytes behind a header whose address points at a good sentinel.
  std::string framed("AC1032\0\0\0\0\0\0\0\x20\0\0\0", 0x11);
  framed.resize(0x20, '\0');
  readAndCheck(framed + "\x1f\x25\x6d\x07\xd4\x36\x28\x28\x9d\x57\xca\x3f\x9d\x44\x10\x2b" + raw);
  return 0;
}
