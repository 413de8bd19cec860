#include "drawing/dxf_preview.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "drawing/picture_file.h"

namespace dovevar {
namespace {

constexpr std::string_view kBinarySentinelEnd = std::string_view("Binary DXF\r\n\x1a\0", 14);
constexpr std::size_t kBinarySentinelSize = 22;
constexpr std::string_view kSectionName = "THUMBNAILIMAGE";
constexpr std::size_t kChunk = 32 * 1024;
// The largest picture in hexadecimal, with its group codes and line ends, fits in this
// tail: a binary DXF without a thumbnail, which shows nothing else to stop at, is read
// back this far and no further.
constexpr std::uint64_t kLongestTail = 3 * kLargestPicture;

// What the tail of an ASCII thumbnail section holds: hexadecimal, group codes, line ends
// and the words SECTION, THUMBNAILIMAGE, ENDSEC and EOF. A tail read from the end that
// holds anything else has passed the section's start, or there is none.
bool canBeInThumbnailSection(char c) {
  static constexpr std::string_view kAllowed = "0123456789ABCDEFabcdef \r\nSTINOHUMLG";
  return kAllowed.find(c) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The bytes before the name that tell its group code.
constexpr std::size_t kContext = 16;

struct Tail {
  std::string bytes;
  std::size_t name = 0;  // where "THUMBNAILIMAGE" begins, at least kContext in unless the file begins there
};

// The file's tail from a little before the last "THUMBNAILIMAGE", read backwards a chunk
// at a time; none when it is not there or, in ASCII DXF, the tail shows it cannot be.
std::optional<Tail> thumbnailTail(ReadableFile& file, bool binary, bool& failed) {
  Tail tail;
  std::uint64_t end = file.size();
  while (end > 0 && tail.bytes.size() < kLongestTail) {
    const std::uint64_t start = end > kChunk ? end - kChunk : 0;
    std::string chunk;
    if (!file.read(start, static_cast<std::size_t>(end - start), chunk)) {
      failed = true;
      return std::nullopt;
    }
    const std::size_t chunkSize = chunk.size();
    tail.bytes.insert(0, chunk);
    // The name may straddle two chunks, or lack its context: look into the start of the
    // tail read before.
    const std::size_t searchEnd = std::min(tail.bytes.size(), chunkSize + 2 * kContext);
    const std::size_t found = std::string_view(tail.bytes).substr(0, searchEnd).rfind(kSectionName);
    if (found != std::string_view::npos && (found >= kContext || start == 0)) {
      const std::size_t from = found - std::min(found, kContext);
      tail.bytes.erase(0, from);
      tail.name = found - from;
      return tail;
    }
    if (!binary && !std::all_of(chunk.begin(), chunk.end(), canBeInThumbnailSection)) return std::nullopt;
    end = start;
  }
  return std::nullopt;
}

// Whether the name stands alone as the value of group 2, as a section's name does, rather
// than in a text or as the start of a block's name.
bool isSectionName(const Tail& tail, bool binary, bool& wideCodes) {
  const std::string_view before = std::string_view(tail.bytes).substr(0, tail.name);
  const std::string_view after = std::string_view(tail.bytes).substr(tail.name + kSectionName.size());
  // The whole value, not the start of a longer name.
  if (binary ? !after.starts_with('\0') : !trimmed(after.substr(0, after.find('\n'))).empty()) return false;
  if (binary) {
    wideCodes = before.ends_with(std::string_view("\x02\x00", 2));
    return wideCodes || before.ends_with('\x02');
  }
  if (!before.ends_with('\n')) return false;
  const std::string_view lines = before.substr(0, before.size() - 1);
  const std::size_t lineStart = lines.rfind('\n');
  return lineStart != std::string_view::npos && trimmed(lines.substr(lineStart + 1)) == "2";
}

bool hexValue(char c, int& value) {
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else return false;
  return true;
}


// The section's pairs after its name, in ASCII: the byte count and the picture; false
// when a line is not what its group code says.
bool readAsciiPairs(std::string_view section, std::int64_t& count, std::string& picture) {
  std::size_t at = section.find('\n');
  auto nextLine = [&](std::string_view& line) {
    if (at == std::string_view::npos || at + 1 >= section.size()) return false;
    const std::size_t end = section.find('\n', at + 1);
    line = trimmed(section.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
    at = end;
    return true;
  };
  std::string_view code, value;
  while (nextLine(code) && nextLine(value)) {
    if (code == "0") return true;
    if (code == "90") {
      const auto parsed = std::from_chars(value.data(), value.data() + value.size(), count);
      if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) return false;
    } else if (code == "310") {
      if (value.size() % 2 != 0 || picture.size() + value.size() / 2 > kLargestPicture) return false;
      for (std::size_t i = 0; i < value.size(); i += 2) {
        int high = 0, low = 0;
        if (!hexValue(value[i], high) || !hexValue(value[i + 1], low)) return false;
        picture += static_cast<char>(high * 16 + low);
      }
    }
  }
  return false;  // cut short before the section's end
}

// The same in binary DXF, whose group codes are two bytes after the name's zero (or one,
// in the oldest files, 255 leading a two-byte one).
bool readBinaryPairs(std::string_view section, bool wideCodes, std::int64_t& count, std::string& picture) {
  std::size_t at = kSectionName.size() + 1;
  auto take = [&](std::size_t size) {
    const bool there = at + size <= section.size();
    at += size;
    return there;
  };
  for (;;) {
    const std::size_t codeAt = at;
    int code = 0;
    if (wideCodes) {
      if (!take(2)) return false;
      code = littleEndian16(section, codeAt);
    } else {
      if (!take(1)) return false;
      code = static_cast<unsigned char>(section[codeAt]);
      if (code == 255) {
        if (!take(2)) return false;
        code = littleEndian16(section, codeAt + 1);
      }
    }
    if (code == 0) return true;
    const std::size_t valueAt = at;
    if (code == 90) {
      if (!take(4)) return false;
      count = static_cast<std::int32_t>(littleEndian32(section, valueAt));
    } else if (code == 310) {
      if (!take(1)) return false;
      const std::size_t size = static_cast<unsigned char>(section[valueAt]);
      if (!take(size) || picture.size() + size > kLargestPicture) return false;
      picture.append(section.substr(valueAt + 1, size));
    } else {
      return false;  // nothing else belongs in the section
    }
  }
}

}  // namespace

bool isBinaryDxf(std::string_view firstBytes) {
  return firstBytes.size() >= kBinarySentinelSize && firstBytes.substr(8, kBinarySentinelEnd.size()) == kBinarySentinelEnd;
}

bool looksLikeAsciiDxf(std::string_view firstBytes) {
  if (firstBytes.starts_with("\xEF\xBB\xBF")) firstBytes.remove_prefix(3);  // UTF-8's mark
  const std::size_t end = firstBytes.find('\n');
  if (end == std::string_view::npos) return false;
  const std::string_view code = trimmed(firstBytes.substr(0, end));
  return code == "0" || code == "999";
}

DrawingPreview readDxfPreview(ReadableFile& file) {
  DrawingPreview preview;
  std::string head;
  if (!file.read(0, kBinarySentinelSize, head)) {
    preview.state = PreviewState::kUnreadable;
    return preview;
  }
  const bool binary = isBinaryDxf(head);
  if (!binary && !looksLikeAsciiDxf(head)) return preview;
  preview.format = u"DXF";
  preview.state = PreviewState::kNoPicture;
  bool failed = false;
  const std::optional<Tail> tail = thumbnailTail(file, binary, failed);
  if (failed) preview.state = PreviewState::kUnreadable;
  bool wideCodes = false;
  if (!tail || !isSectionName(*tail, binary, wideCodes)) return preview;
  const std::string_view section = std::string_view(tail->bytes).substr(tail->name);
  std::int64_t count = -1;
  std::string picture;
  const bool read = binary ? readBinaryPairs(section, wideCodes, count, picture)
                           : readAsciiPairs(section, count, picture);
  preview.state = PreviewState::kDamaged;
  if (!read || count < 0 || static_cast<std::uint64_t>(count) > picture.size()) return preview;
  if (count == 0) {
    preview.state = PreviewState::kNoPicture;
    return preview;
  }
  picture.resize(static_cast<std::size_t>(count));
  takePicture(PictureKind::kBmp, std::move(picture), preview);
  return preview;
}

}  // namespace dovevar
