// What a batch tool needs of a DXF drawing and nothing more: the header's units and
// extents, the blocks and the model-space entities as plain geometry, the texts of model
// space, and the paper-space layouts in tab order with their page setups.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovevar {

struct Point2 {
  double x = 0;
  double y = 0;
};

struct Bounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void add(Point2 point);
  void add(const Bounds& other);
  double width() const { return empty ? 0 : maxX - minX; }
  double height() const { return empty ? 0 : maxY - minY; }
};

// An entity as the frame finder sees it.
struct DxfShape {
  enum class Kind { kLine, kPolyline, kCircle, kArc, kSolid, kText, kInsert };
  Kind kind = Kind::kLine;
  std::vector<Point2> points;  // line ends, vertices, corners, a centre or an insertion point
  bool closed = false;         // a closed polyline
  double radius = 0;
  double startAngle = 0, endAngle = 360;  // of an arc, in degrees
  std::string text;                       // a text's string (UTF-8), an insert's block name
  double scaleX = 1, scaleY = 1, rotation = 0;  // of an insert
};

struct DxfBlock {
  Point2 base;
  std::vector<DxfShape> shapes;
};

// A layout's page setup, as its plot settings hold it.
struct PageSetup {
  std::string paperName;       // the device's name of the paper (group 4)
  double paperWidth = 0;       // millimetres (44)
  double paperHeight = 0;      // (45)
  int rotation = 0;            // 0 none, 1 90°, 2 180°, 3 270° (73)
  int plotType = 0;            // 0 display ... 5 layout (74)
};

struct DxfLayout {
  std::u16string name;
  int tabOrder = 0;
  PageSetup pageSetup;
};

struct DxfContent {
  enum class State { kRead, kNotDxf, kDamaged };
  State state = State::kNotDxf;
  std::string version;  // $ACADVER, e.g. AC1015
  int insUnits = 0;     // $INSUNITS: 0 none, 1 inches, 2 feet, 4 mm, 5 cm, 6 m ...
  Bounds headerExtents;  // $EXTMIN/$EXTMAX when kept
  Bounds limits;         // $LIMMIN/$LIMMAX
  std::map<std::string, DxfBlock, std::less<>> blocks;
  std::vector<DxfShape> modelSpace;
  std::vector<DxfLayout> layouts;  // paper-space layouts in tab order; "Model" is not one
};

// Reads the whole file's bytes. A file whose first bytes are not DXF is kNotDxf; one cut
// short, with a pair that cannot be read, or without the end of its last section is
// kDamaged.
DxfContent readDxfContent(std::string_view bytes);

// A DXF text as UTF-16: UTF-8 (as the 2007 format and later write), or, when that is not
// valid, single bytes; "\U+XXXX" escapes become their characters.
std::u16string dxfText(std::string_view text);

}  // namespace dovevar
