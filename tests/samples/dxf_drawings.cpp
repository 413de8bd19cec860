/*
 * Builds DXF drawings for the tests as an ordered list of group code and value pairs, then writes
 * that list out as ASCII or as binary DXF. Every builder method appends groups and returns the
 * same Dxf, so calls chain, and the order of the calls is the order of the groups in the file.
 * Callers must bracket entities with section() and end() themselves. framedDxf composes a header,
 * an ENTITIES section and optional layouts, then adds the thumbnail text and EOF after the groups.
 */
#include "samples/dxf_drawings.h"

#include <cstdint>
#include <cstring>
#include <sstream>

#include "drawing/dxf_groups.h"

namespace dovevar::samples {

// The value is copied into an owned string, so the view may end once the call returns.
Dxf& Dxf::text(int code, std::string_view value) {
  groups_.emplace_back(code, std::string(value));
  return *this;
}

// Integer groups are also kept as double; binary() narrows each one by its code's kind.
Dxf& Dxf::number(int code, double value) {
  groups_.emplace_back(code, value);
  return *this;
}

Dxf& Dxf::header(int insUnits, std::string_view version) {
  return section("HEADER").text(9, "$ACADVER").text(1, version).text(9, "$INSUNITS").number(70, insUnits).end();
}

Dxf& Dxf::rectangle(double x0, double y0, double x1, double y1) {
  // Group 90 gives four vertices and 70 set to 1 closes the polyline; the four points then go
  // round the corners starting at (x0, y0).
  text(0, "LWPOLYLINE").text(8, "FRAME").number(90, 4).number(70, 1);
  return point(10, x0, y0).point(10, x1, y0).point(10, x1, y1).point(10, x0, y1);
}

Dxf& Dxf::line(double x0, double y0, double x1, double y1) {
  return text(0, "LINE").text(8, "0").point(10, x0, y0).point(11, x1, y1);
}

Dxf& Dxf::lines(double x0, double y0, double x1, double y1) {
  // Each line starts where the previous one ends: (0,0) to (2,1) gives
  // (0,0)→(2,0)→(2,1)→(0,1)→(0,0).
  return line(x0, y0, x1, y0).line(x1, y0, x1, y1).line(x1, y1, x0, y1).line(x0, y1, x0, y0);
}

Dxf& Dxf::circle(double x, double y, double radius) {
  return text(0, "CIRCLE").text(8, "0").point(10, x, y).number(40, radius);
}

Dxf& Dxf::label(double x, double y, std::string_view words) {
  // Every label gets the same height of 2.5.
  return text(0, "TEXT").text(8, "0").point(10, x, y).number(40, 2.5).text(1, words);
}

Dxf& Dxf::insert(std::string_view block, double x, double y, double scale, double rotation) {
  // The one scale goes to both 41 and 42, so X and Y scale alike.
  text(0, "INSERT").text(8, "0").text(2, block).point(10, x, y).number(41, scale).number(42, scale);
  return number(50, rotation);
}

Dxf& Dxf::block(std::string_view name, double baseX, double baseY, const std::function<void(Dxf&)>& contents) {
  text(0, "BLOCK").text(8, "0").text(2, name).number(70, 0).point(10, baseX, baseY);
  // The callback appends to this same builder, between the BLOCK and ENDBLK groups.
  contents(*this);
  return text(0, "ENDBLK").text(8, "0");
}

Dxf& Dxf::layout(std::string_view name, int tabOrder, std::string_view paper, double width, double height,
                 int rotation) {
  text(0, "LAYOUT").text(5, "1F").text(100, "AcDbPlotSettings").text(1, "").text(2, "Office printer");
  text(4, paper).number(44, width).number(45, height).number(72, 1).number(73, rotation).number(74, 5);
  return text(100, "AcDbLayout").text(1, name).number(70, 1).number(71, tabOrder);
}

std::string Dxf::ascii() const {
  std::ostringstream out;
  // With 17 significant digits, a double read back from the text equals the one written.
  out.precision(17);
  for (const auto& [code, value] : groups_) {
    // Codes are padded to three characters: 0 becomes "  0", 40 becomes " 40", 100 stays "100".
    out << (code < 10 ? "  " : code < 100 ? " " : "") << code << "\r\n";
    if (const auto* words = std::get_if<std::string>(&value)) out << *words << "\r\n";
    else out << std::get<double>(value) << "\r\n";
  }
  return out.str();
}

std::string Dxf::binary() const {
  // The length 22 keeps the trailing NUL, which the constructor would stop at if given only the
  // pointer.
  std::string out("Dovevar Binary DXF\r\n\x1a\0", 22);
  // Writes the low `bytes` bytes of the value, least significant first: put(0x0102, 2) appends
  // 0x02 then 0x01.
  auto put = [&out](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  for (const auto& [code, value] : groups_) {
    put(static_cast<std::uint16_t>(code), 2);
    if (const auto* words = std::get_if<std::string>(&value)) {
      out += *words;
      out += '\0';
      continue;
    }
    const double number = std::get<double>(value);
    switch (dxfValueKind(code)) {
      case DxfValueKind::kDouble: {
        std::uint64_t bits = 0;
        // memcpy takes the double's bit pattern without a type-punning cast, and it is then
        // written as 8 little-endian bytes.
        std::memcpy(&bits, &number, 8);
        put(bits, 8);
        break;
      }
      // The int64 cast truncates toward zero and put keeps only the low bytes, so -1 as kInt16
      // becomes 0xFF 0xFF.
      case DxfValueKind::kInt8: put(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)), 1); break;
      case DxfValueKind::kInt16: put(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)), 2); break;
      case DxfValueKind::kInt32: put(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)), 4); break;
      default: put(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)), 8); break;
    }
  }
  return out;
}

std::string framedDxf(double width, double height, const Sheet& sheet) {
  Dxf dxf;
  dxf.header(sheet.insUnits).section("ENTITIES");
  // Without a positive size, neither the frame nor the circle is drawn. A 100 × 60 frame gets a
  // circle at (50, 30) with radius 15.
  if (width > 0 && height > 0) dxf.rectangle(0, 0, width, height).circle(width / 2, height / 2, height / 4);
  for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
    // Labels sit at 80% of the width and climb by 5% of the height each: with height 200, they are
    // at y 10, 20, 30.
    dxf.label(width * 0.8, height * 0.05 * static_cast<double>(i + 1), sheet.texts[i]);
  }
  dxf.end();
  if (!sheet.layouts.empty()) {
    // When any layout is asked for, a Model layout with tab order 0 and no paper comes first.
    dxf.section("OBJECTS").layout("Model", 0, "", 0, 0, 0);
    for (std::size_t i = 0; i < sheet.layouts.size(); ++i) {
      // Even indexes get A3 (420 × 297) and odd ones A1 (841 × 594); tab orders count from 1.
      const bool a3 = i % 2 == 0;
      dxf.layout(sheet.layouts[i], static_cast<int>(i + 1), a3 ? "ISO_A3_(420.00_x_297.00_MM)" : "ISO_A1_(841.00_x_594.00_MM)",
                 a3 ? 420 : 841, a3 ? 297 : 594, 0);
    }
    dxf.end();
  }
  // The thumbnail text goes after every group but before EOF; binary() never includes it.
  return dxf.ascii() + sheet.thumbnailSection + "  0\r\nEOF\r\n";
}

}  // namespace dovevar::samples
