// The pairs of a DXF file, one at a time: a group code and its value. ASCII DXF holds
// them as pairs of lines; binary DXF as a code of one or two bytes and a value typed by
// the code's range. Either way the reader only looks: it never copies the file.
#pragma once

#include <cstdint>
#include <string_view>

namespace dovevar {

struct DxfGroup {
  int code = 0;
  std::string_view text;  // a text value; in ASCII DXF every value as written
  double number = 0;      // a number value of binary DXF, or as read from the text
  bool isNumber = false;  // whether `number` holds the value
};

// How binary DXF stores a group's value, by the range its code falls in.
enum class DxfValueKind { kText, kDouble, kInt8, kInt16, kInt32, kInt64, kChunk };
DxfValueKind dxfValueKind(int code);

class DxfGroupReader {
 public:
  // Bytes of a whole ASCII or binary DXF file.
  explicit DxfGroupReader(std::string_view bytes);

  // The next pair; false at the end of the bytes or at a pair that cannot be read, which
  // `damaged()` then tells apart from an end met between pairs.
  bool next(DxfGroup& group);
  bool damaged() const { return damaged_; }
  bool binary() const { return binary_; }

  // The value as a number: binary numbers as they are, ASCII text parsed; 0 when the text
  // is not a number.
  static double numberOf(const DxfGroup& group);
  static int integerOf(const DxfGroup& group) { return static_cast<int>(clampedInteger(numberOf(group))); }

 private:
  static double clampedInteger(double value);
  bool nextAscii(DxfGroup& group);
  bool nextBinary(DxfGroup& group);
  bool line(std::string_view& text);

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool binary_ = false;
  bool wideCodes_ = true;  // binary DXF with two-byte group codes
  bool damaged_ = false;
};

}  // namespace dovevar
