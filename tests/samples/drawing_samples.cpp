/*
 * Builds sample files byte by byte for the tests. raster() turns lines into a grid of palette
 * indices, which dib() writes as a bottom-up 8-bit bitmap with a two-colour palette and png() as
 * an RGB PNG whose image data is zlib in stored, uncompressed blocks. dwg() puts image entries in
 * a block whose address is stored at offset 0x0D, and the DXF builders write group-code pairs as
 * text or in binary, with an optional thumbnail section carrying a bitmap such as dib() makes.
 * Numbers are little-endian except the PNG fields and the zlib checksum, which go through
 * putBig32.
 */
#include "samples/drawing_samples.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace dovevar::samples {
namespace {

// Low byte first; bits above the sixteenth are dropped.
void put16(std::string& out, unsigned value) {
  for (int i = 0; i < 2; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void put32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Big-endian, as PNG fields and the zlib checksum need.
void putBig32(std::string& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 0 background, 1 line, by pixel, rows from the top.
std::vector<std::uint8_t> raster(int width, int height, const std::vector<Line>& lines) {
  // Each line takes max(|dx|,|dy|) steps with truncating division, and points off the grid are
  // skipped. Example: (0,0) to (3,1) sets (0,0), (1,0), (2,0) and (3,1).
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
  for (const Line& line : lines) {
    const int steps = std::max(std::abs(line.x1 - line.x0), std::abs(line.y1 - line.y0));
    for (int i = 0; i <= steps; ++i) {
      const int x = steps == 0 ? line.x0 : line.x0 + (line.x1 - line.x0) * i / steps;
      const int y = steps == 0 ? line.y0 : line.y0 + (line.y1 - line.y0) * i / steps;
      if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<std::size_t>(y) * width + x] = 1;
    }
  }
  return pixels;
}

// put32 writes each value as blue, green, red, zero, the layout of a bitmap palette entry, while
// png() shifts out red, green, blue, so both formats show the same colours.
constexpr std::array<std::uint32_t, 2> kColours = {0x00203040, 0x00f0f0f0};  // dark blue-grey, near white

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const char c : bytes) {
    crc ^= static_cast<std::uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

void pngChunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts only the data, while the CRC covers the type and the data.
  putBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  putBig32(out, crc32(typed));
}

// The zlib stream of the bytes in stored blocks.
std::string storedZlib(std::string_view raw) {
  std::string out = "\x78\x01";
  // Adler-32 of the raw bytes, both sums taken modulo 65521, appended big-endian as b then a.
  std::uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t at = 0;
  // Each stored block holds at most 65535 bytes: a header byte that is 1 only on the last block,
  // then the length and its complement, then the bytes. The do-while still writes one empty final
  // block for empty input. Example: 70000 bytes give a block of 65535 and a final one of 4465.
  do {
    const std::size_t size = std::min<std::size_t>(raw.size() - at, 65535);
    out += static_cast<char>(at + size == raw.size() ? 1 : 0);
    put16(out, static_cast<unsigned>(size));
    put16(out, static_cast<unsigned>(~size & 0xffff));
    out.append(raw.substr(at, size));
    at += size;
  } while (at < raw.size());
  putBig32(out, (b << 16) | a);
  return out;
}

void pair(std::string& out, int code, std::string_view value) {
  out += std::to_string(code) + "\r\n" + std::string(value) + "\r\n";
}

}  // namespace

std::vector<Line> frameAndCross(int width, int height) {
  // Two pixels of margin on each side: width 10 gives r = 7, leaving columns 0, 1, 8 and 9 empty.
  // The last two lines are the diagonals.
  const int r = width - 3, b = height - 3;
  return {{2, 2, r, 2}, {r, 2, r, b}, {r, b, 2, b}, {2, b, 2, 2}, {2, 2, r, b}, {2, b, r, 2}};
}

std::string dib(int width, int height, const std::vector<Line>& lines) {
  const std::vector<std::uint8_t> pixels = raster(width, height, lines);
  // Rows are padded to a multiple of four bytes: width 10 gives 12.
  const int rowBytes = (width + 3) / 4 * 4;
  std::string out;
  // A 40-byte BITMAPINFOHEADER with no file header before it; the positive height makes rows run
  // bottom-up, followed by 1 plane, 8 bits per pixel, no compression, the image size, zero
  // resolutions and 2 colours used.
  for (const std::uint32_t value : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
    put32(out, value);
  }
  put16(out, 1);
  put16(out, 8);
  for (const std::uint32_t value : {0u, static_cast<std::uint32_t>(rowBytes * height), 0u, 0u, 2u, 0u}) {
    put32(out, value);
  }
  for (const std::uint32_t colour : kColours) put32(out, colour);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < rowBytes; ++x) out += static_cast<char>(x < width ? pixels[y * width + x] : 0);
  }
  return out;
}

std::string png(int width, int height, const std::vector<Line>& lines) {
  const std::vector<std::uint8_t> pixels = raster(width, height, lines);
  std::string raw;
  for (int y = 0; y < height; ++y) {
    // Width 4 gives rows of 13 bytes: this one plus 3 per pixel.
    raw += '\0';  // no filter
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = kColours[pixels[y * width + x]];
      for (const int shift : {16, 8, 0}) raw += static_cast<char>((colour >> shift) & 0xff);
    }
  }
  std::string header;
  putBig32(header, static_cast<std::uint32_t>(width));
  putBig32(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  std::string out = "\x89PNG\r\n\x1a\n";
  pngChunk(out, "IHDR", header);
  pngChunk(out, "IDAT", storedZlib(raw));
  pngChunk(out, "IEND", "");
  return out;
}

std::string dwg(std::string_view version, const std::vector<ImageEntry>& entries, std::size_t gap) {
  // The version text is padded with zeros to offset 0x0D, where the block's address goes as 32
  // bits; 0x55 filler runs up to that address.
  const std::size_t address = 0x20 + gap;
  std::string out(version);
  out.resize(0x0D, '\0');
  put32(out, static_cast<std::uint32_t>(address));
  out.resize(address, '\x55');
  // The data begins after the block's 16-byte opening sequence, 4-byte size, count byte, 9 bytes
  // per entry and 16-byte closing sequence: with gap 0 and one entry, at 0x20 + 46 = 78.
  std::size_t dataAt = address + 16 + 4 + 1 + entries.size() * 9 + 16;
  std::string block = "\x1f\x25\x6d\x07\xd4\x36\x28\x28\x9d\x57\xca\x3f\x9d\x44\x10\x2b";
  std::string data;
  std::string table;
  for (const ImageEntry& entry : entries) {
    table += entry.code;
    put32(table, static_cast<std::uint32_t>(dataAt + data.size()));
    put32(table, static_cast<std::uint32_t>(entry.bytes.size()));
    data += entry.bytes;
  }
  // The size counts the count byte, the table and the data; entry offsets are absolute file
  // positions.
  put32(block, static_cast<std::uint32_t>(1 + table.size() + data.size()));
  block += static_cast<char>(entries.size());
  block += table;
  block += "\xe0\xda\x92\xf8\x2b\xc9\xd7\xd7\x62\xa8\x35\xc0\x62\xbb\xef\xd4";
  return out + block + data + std::string(32, '\x55');
}

std::string asciiThumbnail(std::string_view dib) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  pair(out, 0, "SECTION");
  pair(out, 2, "THUMBNAILIMAGE");
  pair(out, 90, std::to_string(dib.size()));
  // Each 310 line holds up to 128 bytes as hex, so a 300-byte bitmap takes lines of 128, 128 and
  // 44 bytes.
  for (std::size_t at = 0; at < dib.size(); at += 128) {
    std::string hex;
    for (const char c : dib.substr(at, 128)) {
      hex += kHex[static_cast<std::uint8_t>(c) >> 4];
      hex += kHex[static_cast<std::uint8_t>(c) & 15];
    }
    pair(out, 310, hex);
  }
  pair(out, 0, "ENDSEC");
  return out;
}

std::string asciiDxf(std::string_view entities, std::optional<std::string> thumbnailSection) {
  std::string out;
  pair(out, 0, "SECTION");
  pair(out, 2, "HEADER");
  pair(out, 9, "$ACADVER");
  pair(out, 1, "AC1015");
  pair(out, 0, "ENDSEC");
  pair(out, 0, "SECTION");
  pair(out, 2, "ENTITIES");
  // Inserted unchanged, so the entities must already be CR LF pairs.
  out += entities;
  pair(out, 0, "ENDSEC");
  if (thumbnailSection) out += *thumbnailSection;
  pair(out, 0, "EOF");
  return out;
}

std::string binaryDxf(std::optional<std::string> dib) {
  // The explicit length keeps the trailing NUL, which a C-string constructor would stop before.
  std::string out = std::string("Dovevar Binary DXF\r\n\x1a\0", 22);
  auto code = [&out](int value) { put16(out, static_cast<unsigned>(value)); };
  auto text = [&](int group, std::string_view value) {
    code(group);
    out += std::string(value) + '\0';
  };
  text(0, "SECTION");
  text(2, "ENTITIES");
  text(0, "LINE");
  text(8, "0");
  text(0, "ENDSEC");
  if (dib) {
    text(0, "SECTION");
    text(2, "THUMBNAILIMAGE");
    code(90);
    put32(out, static_cast<std::uint32_t>(dib->size()));
    // Each 310 group holds at most 127 bytes behind a one-byte length, so 300 bytes give chunks of
    // 127, 127 and 46.
    for (std::size_t at = 0; at < dib->size(); at += 127) {
      const std::string part = dib->substr(at, 127);
      code(310);
      out += static_cast<char>(part.size());
      out += part;
    }
    text(0, "ENDSEC");
  }
  text(0, "EOF");
  return out;
}

}  // namespace dovevar::samples
