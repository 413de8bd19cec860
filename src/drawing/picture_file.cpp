/*
 * Turns the picture stored inside a drawing into a whole image file and reads its pixel size. A
 * PNG is checked and kept as it is. A DIB is checked against its own header and gets a 14-byte BMP
 * file header put in front of it. takePicture chooses the reader by kind, then either fills the
 * preview with the picture, its kind and its size, or marks the preview damaged with zero sides.
 */
#include "drawing/picture_file.h"

#include <cstdlib>

namespace dovevar {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kBmpFileHeaderSize = 14;
// The longest side allowed for either width or height; a larger side, or one of zero or less,
// makes the header count as damaged.
constexpr std::uint32_t kLongestSide = 65535;

// Reads the four bytes at `at` most significant first, the order PNG uses; the caller makes sure
// four bytes are there.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool sane(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

bool takePng(std::string_view png, DrawingPreview& preview) {
  // IHDR must be the first chunk: its name is at 12, its width at 16 and its height at 20, so 24
  // bytes are the fewest that can hold them.
  if (png.size() < 24 || !png.starts_with(kPngSignature) || png.substr(12, 4) != "IHDR") return false;
  // The top bit is cleared so that the cast to int can never give a negative side; a zero side
  // still fails sane.
  preview.width = static_cast<int>(bigEndian32(png, 16) & 0x7fffffff);
  preview.height = static_cast<int>(bigEndian32(png, 20) & 0x7fffffff);
  return sane(preview.width, preview.height);
}

// A DIB's file header, after its header, colour table and masks; false when the header
// does not hold together or its pixels would reach past the bytes there are.
bool takeDib(std::string& dib, DrawingPreview& preview) {
  // Twelve bytes hold the header size and every field of the core header, the shortest header that
  // is read.
  if (dib.size() < 12) return false;
  const std::uint32_t headerSize = littleEndian32(dib, 0);
  std::int64_t width = 0, height = 0;
  std::uint32_t bitCount = 0, compression = 0, colours = 0, colourSize = 4, masks = 0;
  if (headerSize == 12) {  // the old core header: 16-bit sides, 3-byte colours
    width = littleEndian16(dib, 4);
    height = littleEndian16(dib, 6);
    bitCount = littleEndian16(dib, 10);
    colourSize = 3;
  } else if (headerSize >= 40 && headerSize <= 124 && dib.size() >= headerSize) {
    // Read as signed 32-bit, so a negative width fails sane below.
    width = static_cast<std::int32_t>(littleEndian32(dib, 4));
    height = std::llabs(static_cast<std::int32_t>(littleEndian32(dib, 8)));  // negative: top down
    bitCount = littleEndian16(dib, 14);
    compression = littleEndian32(dib, 16);
    colours = littleEndian32(dib, 32);
    if (headerSize == 40 && compression == 3) masks = 12;  // BI_BITFIELDS
    if (headerSize == 40 && compression == 6) masks = 16;  // BI_ALPHABITFIELDS
  } else {
    return false;
  }
  const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                          bitCount == 32;
  if (!knownDepth || !sane(width, height) || colours > 256) return false;
  // A palette image that gives no colour count has a full table: 8 bits gives 256 entries, 4 bits
  // gives 16.
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  // The offset of the pixels from the header's start: a 40-byte header with 256 four-byte colours
  // puts them at 40 + 1024 = 1064.
  const std::uint64_t pixelsAt = std::uint64_t{headerSize} + std::uint64_t{colours} * colourSize + masks;
  // Each row is padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, rounded up to
  // 256, which is 32 bytes.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  // Run-length pixels (1 and 2) have no fixed size; every other kind must be whole.
  const bool runLength = compression == 1 || compression == 2;
  const std::uint64_t pixelBytes = runLength ? 0 : rowBytes * static_cast<std::uint64_t>(height);
  // Every term is 64-bit and the sides are at most 65535, so the sum cannot wrap.
  if (pixelsAt + pixelBytes > dib.size()) return false;
  preview.width = static_cast<int>(width);
  preview.height = static_cast<int>(height);
  // The BMP file header is "BM", then the file size, two reserved 16-bit words written as one
  // zero, and the pixel offset counted from the file's start, each little-endian, 14 bytes in all.
  std::string header = "BM";
  for (const std::uint64_t value : {std::uint64_t{kBmpFileHeaderSize + dib.size()}, std::uint64_t{0},
                                    kBmpFileHeaderSize + pixelsAt}) {
    for (int i = 0; i < 4; ++i) header += static_cast<char>((value >> (8 * i)) & 0xff);
  }
  dib.insert(0, header);
  return true;
}

}  // namespace

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Counts down from the fourth byte so that the first byte ends up least significant.
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t littleEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The bytes are taken by value so that the DIB can get its file header in place before it is moved
// into the preview.
void takePicture(PictureKind kind, std::string bytes, DrawingPreview& preview) {
  const bool taken = kind == PictureKind::kPng ? takePng(bytes, preview) : takeDib(bytes, preview);
  if (!taken) {
    preview.state = PreviewState::kDamaged;
    // takePng writes the sides before sane checks them, so they are set back to zero here.
    preview.width = preview.height = 0;
    return;
  }
  preview.state = PreviewState::kPicture;
  preview.kind = kind;
  preview.picture = std::move(bytes);
}

}  // namespace dovevar
