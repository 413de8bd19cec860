/*
 * Walks a DXF file's bytes one group at a time: ASCII as pairs of lines, binary as a code followed
 * by a value whose width the code's range decides. The constructor tells the two formats apart and
 * steps past the binary sentinel or a UTF-8 mark; next hands each call to the format's reader and
 * latches damage, after which every call returns false. Text values are views into the caller's
 * bytes, so those bytes must outlive the groups read.
 */
#include "drawing/dxf_groups.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "drawing/dxf_preview.h"
#include "drawing/picture_file.h"

namespace dovevar {
namespace {

// The binary sentinel's length; the first pair starts right after it.
constexpr std::size_t kBinarySentinelSize = 22;

using ValueKind = DxfValueKind;

// Strips spaces, tabs and carriage returns at both ends; all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Ranges are checked in order, and every code not listed, 0 to 9 and 999 among them, is
// null-terminated text: 40 is a double, 70 an int16, 290 an int8, 310 a chunk.
DxfValueKind dxfValueKind(int code) {
  auto in = [code](int first, int last) { return code >= first && code <= last; };
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return ValueKind::kDouble;
  if (in(60, 79) || in(170, 179) || in(270, 279) || in(370, 389) || in(400, 409) || in(1060, 1070)) {
    return ValueKind::kInt16;
  }
  if (in(280, 299)) return ValueKind::kInt8;
  if (in(90, 99) || in(420, 429) || in(440, 449) || code == 1071) return ValueKind::kInt32;
  if (in(160, 169) || in(450, 459)) return ValueKind::kInt64;
  if (in(310, 319) || code == 1004) return ValueKind::kChunk;
  return ValueKind::kText;
}

DxfGroupReader::DxfGroupReader(std::string_view bytes) : bytes_(bytes) {
  binary_ = isBinaryDxf(bytes);
  if (binary_) {
    at_ = kBinarySentinelSize;
    // The first pair is 0 SECTION: a zero after the first code byte means two-byte codes.
    wideCodes_ = bytes.size() > at_ + 1 && bytes[at_ + 1] == '\0';
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    at_ = 3;
  }
}

bool DxfGroupReader::next(DxfGroup& group) {
  // Once damaged, the reader stays stopped even when bytes remain.
  if (damaged_ || at_ >= bytes_.size()) return false;
  const bool read = binary_ ? nextBinary(group) : nextAscii(group);
  if (!read) damaged_ = true;
  return read;
}

bool DxfGroupReader::line(std::string_view& text) {
  if (at_ >= bytes_.size()) return false;
  const std::size_t end = bytes_.find('\n', at_);
  const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
  text = bytes_.substr(at_, stop - at_);
  // CRLF line ends lose their carriage return; a last line without a newline runs to the end of
  // the bytes.
  if (text.ends_with('\r')) text.remove_suffix(1);
  at_ = end == std::string_view::npos ? bytes_.size() : end + 1;
  return true;
}

bool DxfGroupReader::nextAscii(DxfGroup& group) {
  std::string_view codeLine;
  if (!line(codeLine)) return false;
  codeLine = trimmed(codeLine);
  const auto parsed = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), group.code);
  // The whole trimmed line must be the code, so "10x" or a blank line counts as damage.
  if (parsed.ec != std::errc() || parsed.ptr != codeLine.data() + codeLine.size()) return false;
  if (!line(group.text)) return false;
  // ASCII values stay text; numberOf parses them when asked.
  group.isNumber = false;
  return true;
}

bool DxfGroupReader::nextBinary(DxfGroup& group) {
  auto take = [this](std::size_t size) {
    // Compares against what remains before advancing, and at_ never passes the end, so the
    // subtraction cannot wrap.
    if (bytes_.size() - at_ < size) return false;
    at_ += size;
    return true;
  };
  std::size_t codeAt = at_;
  if (wideCodes_) {
    if (!take(2)) return false;
    group.code = static_cast<std::int16_t>(littleEndian16(bytes_, codeAt));
  } else {
    if (!take(1)) return false;
    group.code = static_cast<unsigned char>(bytes_[codeAt]);
    // In one-byte-code files, 255 leads a two-byte code that follows it.
    if (group.code == 255) {
      codeAt = at_;
      if (!take(2)) return false;
      group.code = static_cast<std::int16_t>(littleEndian16(bytes_, codeAt));
    }
  }
  const std::size_t valueAt = at_;
  group.text = {};
  group.isNumber = true;
  switch (dxfValueKind(group.code)) {
    case ValueKind::kDouble: {
      if (!take(8)) return false;
      std::memcpy(&group.number, bytes_.data() + valueAt, 8);  // little-endian, as every Windows machine
      // Infinities and NaN become 0, as numberOf also gives for them.
      if (!std::isfinite(group.number)) group.number = 0;
      return true;
    }
    case ValueKind::kInt8:
      if (!take(1)) return false;
      group.number = static_cast<signed char>(bytes_[valueAt]);
      return true;
    case ValueKind::kInt16:
      if (!take(2)) return false;
      group.number = static_cast<std::int16_t>(littleEndian16(bytes_, valueAt));
      return true;
    case ValueKind::kInt32:
      if (!take(4)) return false;
      group.number = static_cast<std::int32_t>(littleEndian32(bytes_, valueAt));
      return true;
    case ValueKind::kInt64:
      if (!take(8)) return false;
      // The two 32-bit halves are joined low first and only then made signed, so a stored -1 reads
      // as -1.0.
      group.number = static_cast<double>(static_cast<std::int64_t>(
          littleEndian32(bytes_, valueAt) | (std::uint64_t{littleEndian32(bytes_, valueAt + 4)} << 32)));
      return true;
    case ValueKind::kChunk: {
      if (!take(1)) return false;
      // A chunk is one length byte followed by up to 255 raw bytes.
      const std::size_t size = static_cast<unsigned char>(bytes_[valueAt]);
      if (!take(size)) return false;
      group.text = bytes_.substr(valueAt + 1, size);
      group.isNumber = false;
      return true;
    }
    case ValueKind::kText: {
      // Text runs to a null byte; no null before the end is damage.
      const std::size_t end = bytes_.find('\0', valueAt);
      if (end == std::string_view::npos) return false;
      group.text = bytes_.substr(valueAt, end - valueAt);
      group.isNumber = false;
      at_ = end + 1;
      return true;
    }
  }
  return false;
}

double DxfGroupReader::numberOf(const DxfGroup& group) {
  if (group.isNumber) return group.number;
  const std::string_view text = trimmed(group.text);
  double value = 0;
  const char* first = text.data();
  // from_chars does not take a leading '+', so it is stepped over; characters after the number are
  // ignored, so "1.5mm" gives 1.5.
  if (!text.empty() && text.front() == '+') ++first;
  const auto parsed = std::from_chars(first, text.data() + text.size(), value);
  return parsed.ec == std::errc() && std::isfinite(value) ? value : 0;
}

double DxfGroupReader::clampedInteger(double value) {
  // Clamping keeps integerOf's cast to int in range; the cast then drops any fraction.
  constexpr double kLimit = 2147483647.0;
  return value > kLimit ? kLimit : value < -kLimit ? -kLimit : value;
}

}  // namespace dovevar
