#include "drawing/dxf_content.h"

#include <algorithm>

#include "drawing/dxf_groups.h"
#include "drawing/dxf_preview.h"
#include "store/text_codec.h"

namespace dovevar {
namespace {

// Programs that keep no extents write ±1e20.
constexpr double kNotKept = 1e19;

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && upperAscii(a) == upperAscii(b);
}

// The groups of one entity or object, gathered until the next 0 group.
struct Gathered {
  std::string_view type;
  std::vector<Point2> points;  // 10/20 in order
  std::vector<Point2> others;  // 11/21, 12/22, 13/23 in order
  double radius = 0;
  double scaleX = 1, scaleY = 1, rotation = 0;
  double startAngle = 0, endAngle = 360;
  int flags = 0;
  bool paperSpace = false;
  std::string_view text;  // 1
  std::string_view name;  // 2
};

class Parser {
 public:
  Parser(std::string_view bytes, DxfContent& content) : reader_(bytes), content_(content) {}

  bool run() {
    if (!advance()) return false;
    for (;;) {
      if (group_.code == 999) {
        if (!advance()) return false;
        continue;
      }
      if (group_.code != 0) return false;
      if (sameWord(group_.text, "EOF")) return true;
      if (!sameWord(group_.text, "SECTION") || !advance() || group_.code != 2) return false;
      const std::string name = upperAscii(group_.text);
      if (!advance()) return false;
      bool read = true;
      if (name == "HEADER") read = header();
      else if (name == "BLOCKS") read = blocks();
      else if (name == "ENTITIES") read = entities(content_.modelSpace, true);
      else if (name == "OBJECTS") read = objects();
      else read = skipToEndOfSection();
      if (!read || !isZero("ENDSEC") || !advance()) return false;
    }
  }

 private:
  bool advance() { return reader_.next(group_); }
  bool isZero(std::string_view word) const { return group_.code == 0 && sameWord(group_.text, word); }
  double number() const { return DxfGroupReader::numberOf(group_); }

  bool skipToEndOfSection() {
    while (!isZero("ENDSEC")) {
      if (!advance()) return false;
    }
    return true;
  }

  bool header() {
    std::string variable;
    while (!isZero("ENDSEC")) {
      if (group_.code == 9) {
        variable = upperAscii(group_.text);
      } else if (variable == "$ACADVER" && group_.code == 1) {
        content_.version = std::string(group_.text.substr(0, 16));
      } else if (variable == "$INSUNITS" && group_.code == 70) {
        content_.insUnits = DxfGroupReader::integerOf(group_);
      } else if (group_.code == 10 || group_.code == 20) {
        const bool x = group_.code == 10;
        if (variable == "$EXTMIN") (x ? extMin_.x : extMin_.y) = number();
        if (variable == "$EXTMAX") (x ? extMax_.x : extMax_.y) = number();
        if (variable == "$LIMMIN") (x ? limMin_.x : limMin_.y) = number();
        if (variable == "$LIMMAX") (x ? limMax_.x : limMax_.y) = number();
      }
      if (!advance()) return false;
    }
    if (extMin_.x < extMax_.x && extMin_.y < extMax_.y && std::abs(extMin_.x) < kNotKept &&
        std::abs(extMax_.x) < kNotKept && std::abs(extMin_.y) < kNotKept && std::abs(extMax_.y) < kNotKept) {
      content_.headerExtents.add(extMin_);
      content_.headerExtents.add(extMax_);
    }
    if (limMin_.x < limMax_.x && limMin_.y < limMax_.y) {
      content_.limits.add(limMin_);
      content_.limits.add(limMax_);
    }
    return true;
  }

  bool blocks() {
    while (!isZero("ENDSEC")) {
      if (!isZero("BLOCK")) {
        if (!advance()) return false;
        continue;
      }
      Gathered block;
      if (!gather(block)) return false;
      DxfBlock& into = content_.blocks[upperAscii(block.name)];
      into = DxfBlock{};
      if (!block.points.empty()) into.base = block.points.front();
      if (!entities(into.shapes, false)) return false;
      if (isZero("ENDBLK") && !skipGroups()) return false;
    }
    return true;
  }

  // Reads entities into `shapes` up to the 0 group that ends them (ENDSEC or ENDBLK).
  bool entities(std::vector<DxfShape>& shapes, bool modelSpaceOnly) {
    while (!isZero("ENDSEC") && !isZero("ENDBLK")) {
      if (group_.code != 0) return false;
      Gathered entity;
      if (!gather(entity)) return false;
      if (sameWord(entity.type, "POLYLINE")) {
        // Its vertices follow as entities of their own, up to SEQEND.
        while (isZero("VERTEX")) {
          Gathered vertex;
          if (!gather(vertex)) return false;
          entity.points.insert(entity.points.end(), vertex.points.begin(), vertex.points.end());
        }
      }
      if (modelSpaceOnly && entity.paperSpace) continue;
      keep(entity, shapes);
    }
    return true;
  }

  static void keep(const Gathered& entity, std::vector<DxfShape>& shapes) {
    using Kind = DxfShape::Kind;
    DxfShape shape;
    const std::string type = upperAscii(entity.type);
    if (type == "LINE") {
      if (entity.points.empty() || entity.others.empty()) return;
      shape.kind = Kind::kLine;
      shape.points = {entity.points.front(), entity.others.front()};
    } else if (type == "LWPOLYLINE" || type == "POLYLINE") {
      if (entity.points.empty()) return;
      shape.kind = Kind::kPolyline;
      shape.points = entity.points;
      shape.closed = (entity.flags & 1) != 0;
    } else if (type == "CIRCLE" || type == "ARC") {
      if (entity.points.empty()) return;
      shape.kind = type == "ARC" ? Kind::kArc : Kind::kCircle;
      shape.points = {entity.points.front()};
      shape.radius = std::abs(entity.radius);
      shape.startAngle = entity.startAngle;
      shape.endAngle = entity.endAngle;
    } else if (type == "SOLID" || type == "TRACE" || type == "3DFACE") {
      if (entity.points.empty()) return;
      shape.kind = Kind::kSolid;
      shape.points = {entity.points.front()};
      shape.points.insert(shape.points.end(), entity.others.begin(), entity.others.end());
    } else if (type == "TEXT" || type == "MTEXT" || type == "ATTRIB") {
      if (entity.points.empty()) return;
      shape.kind = Kind::kText;
      shape.points = {entity.points.front()};
      shape.text = std::string(entity.text);
    } else if (type == "INSERT") {
      shape.kind = Kind::kInsert;
      shape.points = {entity.points.empty() ? Point2{} : entity.points.front()};
      shape.text = upperAscii(entity.name);
      shape.scaleX = entity.scaleX;
      shape.scaleY = entity.scaleY;
      shape.rotation = entity.rotation;
    } else {
      return;
    }
    shapes.push_back(std::move(shape));
  }

  // The groups after the current 0 group, up to the next 0 group.
  bool gather(Gathered& into) {
    into.type = group_.text;
    for (;;) {
      if (!advance()) return false;
      if (group_.code == 0) return true;
      switch (group_.code) {
        case 10: into.points.push_back({number(), 0}); break;
        case 20: if (!into.points.empty()) into.points.back().y = number(); break;
        case 11: case 12: case 13: into.others.push_back({number(), 0}); break;
        case 21: case 22: case 23: if (!into.others.empty()) into.others.back().y = number(); break;
        case 40: into.radius = number(); break;
        case 41: into.scaleX = number(); break;
        case 42: into.scaleY = number(); break;
        case 50: into.rotation = into.startAngle = number(); break;
        case 51: into.endAngle = number(); break;
        case 70: into.flags = DxfGroupReader::integerOf(group_); break;
        case 67: into.paperSpace = DxfGroupReader::integerOf(group_) == 1; break;
        case 1: into.text = group_.text; break;
        case 2: into.name = group_.text; break;
        default: break;
      }
    }
  }

  bool skipGroups() {
    do {
      if (!advance()) return false;
    } while (group_.code != 0);
    return true;
  }

  bool objects() {
    while (!isZero("ENDSEC")) {
      if (!isZero("LAYOUT")) {
        if (!advance()) return false;
        continue;
      }
      if (!layout()) return false;
    }
    std::stable_sort(content_.layouts.begin(), content_.layouts.end(),
                     [](const DxfLayout& a, const DxfLayout& b) { return a.tabOrder < b.tabOrder; });
    return true;
  }

  bool layout() {
    DxfLayout layout;
    bool inLayout = false;  // the plot settings come first, then the layout's own groups
    std::string_view name;
    for (;;) {
      if (!advance()) return false;
      if (group_.code == 0) break;
      if (group_.code == 100) {
        inLayout = sameWord(group_.text, "AcDbLayout");
      } else if (inLayout) {
        if (group_.code == 1) name = group_.text;
        if (group_.code == 71) layout.tabOrder = DxfGroupReader::integerOf(group_);
      } else {
        switch (group_.code) {
          case 4: layout.pageSetup.paperName = std::string(group_.text); break;
          case 44: layout.pageSetup.paperWidth = number(); break;
          case 45: layout.pageSetup.paperHeight = number(); break;
          case 73: layout.pageSetup.rotation = DxfGroupReader::integerOf(group_) & 3; break;
          case 74: layout.pageSetup.plotType = DxfGroupReader::integerOf(group_); break;
          default: break;
        }
      }
    }
    if (!name.empty() && !sameWord(name, "Model")) {
      layout.name = dxfText(name);
      content_.layouts.push_back(std::move(layout));
    }
    return true;
  }

  DxfGroupReader reader_;
  DxfContent& content_;
  DxfGroup group_;
  Point2 extMin_, extMax_, limMin_, limMax_;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool validUtf8(std::string_view text) {
  const std::u16string decoded = utf8ToUtf16(text);
  return decoded.find(u'\uFFFD') == std::u16string::npos;
}

}  // namespace

void Bounds::add(Point2 point) {
  if (empty) {
    minX = maxX = point.x;
    minY = maxY = point.y;
    empty = false;
    return;
  }
  minX = std::min(minX, point.x);
  maxX = std::max(maxX, point.x);
  minY = std::min(minY, point.y);
  maxY = std::max(maxY, point.y);
}

void Bounds::add(const Bounds& other) {
  if (other.empty) return;
  add(Point2{other.minX, other.minY});
  add(Point2{other.maxX, other.maxY});
}

DxfContent readDxfContent(std::string_view bytes) {
  DxfContent content;
  if (!isBinaryDxf(bytes) && !looksLikeAsciiDxf(bytes)) return content;
  Parser parser(bytes, content);
  content.state = parser.run() ? DxfContent::State::kRead : DxfContent::State::kDamaged;
  if (content.modelSpace.empty()) {
    // Some writers keep model space in its block only.
    const auto block = content.blocks.find("*MODEL_SPACE");
    if (block != content.blocks.end()) content.modelSpace = block->second.shapes;
  }
  return content;
}

std::u16string dxfText(std::string_view text) {
  std::u16string wide;
  if (validUtf8(text)) {
    wide = utf8ToUtf16(text);
  } else {
    for (const char c : text) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  std::u16string out;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (wide.compare(i, 3, u"\\U+") == 0 && i + 7 <= wide.size()) {
      int value = 0;
      bool hex = true;
      for (std::size_t k = i + 3; k < i + 7; ++k) {
        const int digit = wide[k] < 128 ? hexDigit(static_cast<char>(wide[k])) : -1;
        hex = hex && digit >= 0;
        value = value * 16 + std::max(digit, 0);
      }
      if (hex) {
        out += static_cast<char16_t>(value);
        i += 6;
        continue;
      }
    }
    out += wide[i];
  }
  return out;
}

}  // namespace dovevar
