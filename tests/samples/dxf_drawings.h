// DXF drawings written for the tests, the benchmark and the demo: the groups of a
// drawing, put out as ASCII or as binary DXF.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dovevar::samples {

class Dxf {
 public:
  Dxf& text(int code, std::string_view value);
  Dxf& number(int code, double value);
  Dxf& point(int code, double x, double y) { return number(code, x).number(code + 10, y); }

  Dxf& section(std::string_view name) { return text(0, "SECTION").text(2, name); }
  Dxf& end() { return text(0, "ENDSEC"); }
  // A HEADER section of the version and units.
  Dxf& header(int insUnits, std::string_view version = "AC1015");
  // Model-space entities, inside an ENTITIES section or a block.
  Dxf& rectangle(double x0, double y0, double x1, double y1);  // a closed light polyline
  Dxf& line(double x0, double y0, double x1, double y1);
  Dxf& lines(double x0, double y0, double x1, double y1);      // four lines meeting at their ends
  Dxf& circle(double x, double y, double radius);
  Dxf& label(double x, double y, std::string_view words);      // a TEXT
  Dxf& insert(std::string_view block, double x, double y, double scale = 1, double rotation = 0);
  // A BLOCKS section entry: BLOCK ... ENDBLK around what `contents` adds.
  Dxf& block(std::string_view name, double baseX, double baseY, const std::function<void(Dxf&)>& contents);
  // A LAYOUT object with its page setup.
  Dxf& layout(std::string_view name, int tabOrder, std::string_view paper, double width, double height,
              int rotation);
  Dxf& eof() { return text(0, "EOF"); }

  std::string ascii() const;
  std::string binary() const;

 private:
  std::vector<std::pair<int, std::variant<std::string, double>>> groups_;
};

// What a framed drawing holds besides its frame.
struct Sheet {
  std::vector<std::string> texts = {};    // in model space
  int insUnits = 4;                       // millimetres
  std::vector<std::string> layouts = {};  // paper-space layouts, one A3 and one A1 in turn
  std::string thumbnailSection = {};      // before the end, when given
};

// An ASCII DXF whose model space holds a frame of that size in drawing units (none when
// 0) around a circle, with what the sheet adds.
std::string framedDxf(double width, double height, const Sheet& sheet = {});

}  // namespace dovevar::samples
