/*
 * Finds the sheet frame of a DXF drawing's model space and its size in millimetres. Summarizer
 * walks the shapes and gathers three things: their bounds, the axis-aligned rectangles drawn as
 * closed polylines or as four lines, and the texts that may write a scale. It follows inserts into
 * their blocks through each insert's placement and sums up each block once. findSheetFrame then
 * takes the largest rectangle that encloses all the content, else the content's extents or the
 * header's, and scales the result by $INSUNITS.
 */
#include "drawing/sheet_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>

namespace dovevar {
namespace {

// Where a point goes: x' = a x + b y + e, y' = c x + d y + f.
struct Placement {
  // The identity, so a default Placement leaves points where they are.
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point2 operator()(Point2 p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }
};

// Scales by the insert's factors, turns by its rotation, then moves so that the block's base lands
// on the insert point: a base of (10, 0) inserted at (100, 50) unturned at scale 1 gives e = 90, f
// = 50.
Placement insertPlacement(const DxfShape& insert, Point2 base) {
  const double angle = insert.rotation * std::numbers::pi / 180;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  Placement placement{cosine * insert.scaleX, -sine * insert.scaleY, sine * insert.scaleX, cosine * insert.scaleY, 0, 0};
  const Point2 movedBase = placement(base);
  placement.e = insert.points.front().x - movedBase.x;
  placement.f = insert.points.front().y - movedBase.y;
  return placement;
}

// The box around the four placed corners; after a turn that is not a quarter, this box is larger
// than the turned rectangle.
Bounds placedBounds(const Bounds& bounds, const Placement& placement) {
  Bounds placed;
  if (bounds.empty) return placed;
  for (const Point2 corner : {Point2{bounds.minX, bounds.minY}, Point2{bounds.maxX, bounds.minY},
                              Point2{bounds.minX, bounds.maxY}, Point2{bounds.maxX, bounds.maxY}}) {
    placed.add(placement(corner));
  }
  return placed;
}

// A rectangle stays one when it is turned by a quarter: its placement keeps axes apart.
bool keepsAxes(const Placement& placement) {
  // The tolerance follows the largest coefficient, so a heavily scaled insert is judged the same
  // way as an unscaled one.
  const double scale = std::max({std::abs(placement.a), std::abs(placement.b), std::abs(placement.c), std::abs(placement.d)});
  const double tolerance = scale * 1e-9;
  // Either no turn at all (b and c zero) or a quarter turn (a and d zero).
  return (std::abs(placement.b) <= tolerance && std::abs(placement.c) <= tolerance) ||
         (std::abs(placement.a) <= tolerance && std::abs(placement.d) <= tolerance);
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// The rectangle a closed polyline of four corners draws, when it is axis-aligned.
bool polylineRectangle(const DxfShape& shape, Bounds& rectangle) {
  // Copied, because a repeated closing point may be dropped.
  std::vector<Point2> corners = shape.points;
  // A polyline that repeats its first corner as a fifth point closes itself, even without the
  // closed flag.
  const bool closesItself = corners.size() == 5 && near(corners[0].x, corners[4].x, 1e-9) &&
                            near(corners[0].y, corners[4].y, 1e-9);
  if (closesItself) corners.pop_back();
  if (corners.size() != 4 || !(shape.closed || closesItself)) return false;
  Bounds box;
  for (const Point2 corner : corners) box.add(corner);
  // Relative to the box's size: a box 420 wide allows 0.00042.
  const double tolerance = std::max(box.width(), box.height()) * 1e-6;
  if (box.width() <= 0 || box.height() <= 0) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point2 from = corners[i], to = corners[(i + 1) % 4];
    // Every edge must run vertical or horizontal; one diagonal edge means the shape is not an
    // axis-aligned rectangle.
    if (!near(from.x, to.x, tolerance) && !near(from.y, to.y, tolerance)) return false;
  }
  rectangle = box;
  return true;
}

// Rectangles of four lines meeting at their ends: a bottom line, two sides rising from
// its ends by the same height and a top line joining them.
void lineRectangles(const std::vector<const DxfShape*>& lines, std::vector<Bounds>& rectangles) {
  Bounds all;
  for (const DxfShape* line : lines) {
    all.add(line->points[0]);
    all.add(line->points[1]);
  }
  // Ends are snapped to a grid of one ten-millionth of all the lines' span, so ends that nearly
  // meet share a key; the 1e-12 keeps the grid step above zero when every line lies at one point.
  const double quantum = std::max(all.width(), all.height()) * 1e-7 + 1e-12;
  auto key = [quantum](Point2 p) {
    return std::pair<long long, long long>(std::llround(p.x / quantum), std::llround(p.y / quantum));
  };
  struct KeyHash {
    std::size_t operator()(const std::pair<long long, long long>& k) const {
      return std::hash<long long>()(k.first) * 31 + std::hash<long long>()(k.second);
    }
  };
  // The vertical lines by their lower end, the horizontal ones by their left end.
  std::unordered_map<std::pair<long long, long long>, std::vector<Point2>, KeyHash> rising, running;
  std::vector<std::pair<Point2, Point2>> bottoms;
  for (const DxfShape* line : lines) {
    Point2 p = line->points[0], q = line->points[1];
    const double tolerance = quantum * 2;
    // Vertical means the x values agree within two grid steps and the y values do not; diagonal
    // lines and lines that are nearly points are left out.
    if (near(p.x, q.x, tolerance) && !near(p.y, q.y, tolerance)) {
      if (p.y > q.y) std::swap(p, q);
      rising[key(p)].push_back(q);
    } else if (near(p.y, q.y, tolerance) && !near(p.x, q.x, tolerance)) {
      if (p.x > q.x) std::swap(p, q);
      running[key(p)].push_back(q);
      // Every horizontal line is tried as a bottom, and is also kept in `running` as a possible
      // top.
      bottoms.emplace_back(p, q);
    }
  }
  for (const auto& [left, right] : bottoms) {
    const auto leftSides = rising.find(key(left));
    const auto rightSides = rising.find(key(right));
    if (leftSides == rising.end() || rightSides == rising.end()) continue;
    for (const Point2 leftTop : leftSides->second) {
      for (const Point2 rightTop : rightSides->second) {
        // Both sides must reach the same height, compared by grid key.
        if (key(leftTop).second != key(rightTop).second) continue;
        // The top must start at the left side's upper end and, below, end at the right side's
        // upper end.
        const auto tops = running.find(key(leftTop));
        if (tops == running.end()) continue;
        for (const Point2 topEnd : tops->second) {
          if (key(topEnd) != key(rightTop)) continue;
          Bounds box;
          box.add(left);
          box.add(rightTop);
          // One rectangle for each match, so lines that are drawn twice give the same rectangle
          // more than once.
          rectangles.push_back(box);
        }
      }
    }
  }
}

// What one block (or model space) holds, in its own coordinates.
struct Summary {
  Bounds content;
  std::vector<Bounds> rectangles;
  std::vector<std::string> texts;
};

class Summarizer {
 public:
  explicit Summarizer(const DxfContent& content) : content_(content) {}

  Summary summarize(const std::vector<DxfShape>& shapes) {
    Summary summary;
    std::vector<const DxfShape*> lines;
    for (const DxfShape& shape : shapes) {
      using Kind = DxfShape::Kind;
      switch (shape.kind) {
        case Kind::kLine:
          lines.push_back(&shape);
          // Lines also add their ends to the content's bounds.
          [[fallthrough]];
        case Kind::kPolyline:
        case Kind::kSolid: {
          for (const Point2 point : shape.points) summary.content.add(point);
          Bounds rectangle;
          // Only polylines are tried as rectangles; solids count toward the bounds only.
          if (shape.kind == Kind::kPolyline && polylineRectangle(shape, rectangle)) summary.rectangles.push_back(rectangle);
          break;
        }
        case Kind::kCircle:
        case Kind::kArc:
          summary.content.add(arcBounds(shape));
          break;
        case Kind::kText:
          // A text adds only its insertion point to the bounds, not its extent.
          summary.content.add(shape.points.front());
          // Only a text that can write a scale is kept: a block's texts come up once per insert.
          if (shape.text.find_first_of(":/") != std::string::npos) summary.texts.push_back(shape.text);
          break;
        case Kind::kInsert:
          addInsert(shape, summary);
          break;
      }
    }
    lineRectangles(lines, summary.rectangles);
    return summary;
  }

 private:
  static Bounds arcBounds(const DxfShape& arc) {
    const Point2 centre = arc.points.front();
    Bounds bounds;
    auto at = [&](double degrees) {
      const double angle = degrees * std::numbers::pi / 180;
      bounds.add(Point2{centre.x + arc.radius * std::cos(angle), centre.y + arc.radius * std::sin(angle)});
    };
    if (arc.kind == DxfShape::Kind::kCircle) {
      for (const double quarter : {0.0, 90.0, 180.0, 270.0}) at(quarter);
      return bounds;
    }
    // Angles are brought into 0 to 360 and the end is pushed past the start: an arc from 350 to 10
    // becomes 350 to 370, so the quarter at 360 is added as its rightmost point, which is why the
    // loop runs to 720.
    double start = std::fmod(arc.startAngle, 360.0), end = std::fmod(arc.endAngle, 360.0);
    if (start < 0) start += 360;
    if (end < 0) end += 360;
    if (end <= start) end += 360;
    at(start);
    at(end);
    for (double quarter = 0; quarter < 720; quarter += 90) {
      if (quarter > start && quarter < end) at(quarter);
    }
    return bounds;
  }

  void addInsert(const DxfShape& insert, Summary& summary) {
    const auto block = content_.blocks.find(insert.text);
    // An insert that names an unknown block adds nothing.
    if (block == content_.blocks.end()) return;
    const Summary& inner = blockSummary(insert.text, block->second);
    const Placement placement = insertPlacement(insert, block->second.base);
    summary.content.add(placedBounds(inner.content, placement));
    // The content always counts, but rectangles are carried out of the block only when the
    // placement keeps them axis-aligned.
    if (keepsAxes(placement)) {
      for (const Bounds& rectangle : inner.rectangles) summary.rectangles.push_back(placedBounds(rectangle, placement));
    }
    // A block's texts come up once for each time it is inserted.
    summary.texts.insert(summary.texts.end(), inner.texts.begin(), inner.texts.end());
  }

  // Each block is summed up once, however often it is inserted; a block that inserts
  // itself, directly or not, counts as empty inside itself.
  const Summary& blockSummary(const std::string& name, const DxfBlock& block) {
    const auto known = summaries_.find(name);
    if (known != summaries_.end()) return known->second;
    // A block already being summed up, reached again through its own inserts, gives the empty
    // summary.
    if (!inProgress_.insert(name).second) return empty_;
    Summary summary = summarize(block.shapes);
    inProgress_.erase(name);
    // References into an unordered_map survive rehashing, so the returned reference stays valid
    // while more blocks are added.
    return summaries_.emplace(name, std::move(summary)).first->second;
  }

  // Held by reference: the Summarizer must not outlive the content.
  const DxfContent& content_;
  std::unordered_map<std::string, Summary> summaries_;
  std::set<std::string> inProgress_;
  Summary empty_;
};

bool encloses(const Bounds& outer, const Bounds& inner) {
  // One percent of the larger side: a 420 by 297 frame lets the content stick out by up to 4.2 on
  // each side.
  const double tolerance = std::max(outer.width(), outer.height()) * 0.01;
  return inner.minX >= outer.minX - tolerance && inner.maxX <= outer.maxX + tolerance &&
         inner.minY >= outer.minY - tolerance && inner.maxY <= outer.maxY + tolerance;
}

}  // namespace

double millimetresPerUnit(int insUnits) {
  switch (insUnits) {
    case 1: return 25.4;
    case 2: return 304.8;
    case 3: return 1609344;
    case 5: return 10;
    case 6: return 1000;
    case 7: return 1e6;
    case 8: return 25.4e-6;
    case 9: return 0.0254;
    case 10: return 914.4;
    case 14: return 100;
    // Every code not listed, 0 included, counts one unit as one millimetre.
    default: return 1;
  }
}

SheetFrame findSheetFrame(const DxfContent& content) {
  Summarizer summarizer(content);
  Summary model = summarizer.summarize(content.modelSpace);
  SheetFrame frame;
  frame.texts = std::move(model.texts);
  const Bounds* chosen = nullptr;
  for (const Bounds& rectangle : model.rectangles) {
    // Only rectangles that enclose all the content qualify; the largest by area wins.
    if (!encloses(rectangle, model.content)) continue;
    if (chosen == nullptr || rectangle.width() * rectangle.height() > chosen->width() * chosen->height()) {
      chosen = &rectangle;
    }
  }
  Bounds extents = model.content;
  // The header's extents are used only when model space gives no bounds.
  if (extents.empty) extents = content.headerExtents;
  // With nothing to measure, the frame stays kNone with zero sides, but it keeps its texts.
  if (chosen == nullptr && (extents.empty || extents.width() <= 0 || extents.height() <= 0)) return frame;
  frame.kind = chosen != nullptr ? SheetFrame::Kind::kRectangle : SheetFrame::Kind::kExtents;
  const Bounds& box = chosen != nullptr ? *chosen : extents;
  const double scale = millimetresPerUnit(content.insUnits);
  // Code 1 gives 25.4 mm per unit, so a frame 16.5 units wide is 419.1 mm.
  frame.width = box.width() * scale;
  frame.height = box.height() * scale;
  return frame;
}

}  // namespace dovevar
