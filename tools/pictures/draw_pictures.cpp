// Draws the program's pictures into res/: the toolbar strip, the about picture, the
// product-family logo and name plate, and the two icons. The files are committed; the
// host build makes this tool (so that it keeps building), and it is run again only to
// change the art:
//
//   build/host/tools/draw_pictures res
//
// Shapes are filled on a 4× finer grid and averaged down, so edges are smooth; indexed
// pictures then take the nearest colour of their palette. Toolbar pixels left empty get
// the light grey 192,192,192 that the toolbar shows as the button face.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Every Canvas holds 16 samples per pixel and at() averages them, so the coverage of an edge pixel
// comes in steps of 1/16.
constexpr int kScale = 4;  // samples per pixel along each axis
constexpr double kPi = 3.14159265358979323846;

// Files store these bytes in blue, green, red order, so each writer swaps them.
struct Rgb {
  uint8_t r, g, b;
};

// Colours of the art, shared by every picture so that they look alike.
constexpr Rgb kInk{0x1F, 0x2A, 0x44};        // outlines
constexpr Rgb kPaper{0xFF, 0xFF, 0xFF};
constexpr Rgb kPaperShade{0xDD, 0xE6, 0xF0};
constexpr Rgb kLine{0x8F, 0xA8, 0xC8};       // ruled lines on a sheet
constexpr Rgb kBlue{0x2F, 0x6F, 0xC0};
constexpr Rgb kDeepBlue{0x1C, 0x45, 0x8A};
constexpr Rgb kSky{0xBF, 0xDD, 0xF5};
constexpr Rgb kFolder{0xF2, 0xC2, 0x4B};
constexpr Rgb kFolderBack{0xD8, 0x9E, 0x2A};
constexpr Rgb kFolderEdge{0x8A, 0x5E, 0x10};
constexpr Rgb kGreen{0x2E, 0x9E, 0x4A};
constexpr Rgb kDarkGreen{0x1B, 0x6B, 0x30};
constexpr Rgb kRed{0xD6, 0x3A, 0x32};
constexpr Rgb kDarkRed{0x8E, 0x1E, 0x1A};
constexpr Rgb kGold{0xF0, 0xA8, 0x30};
constexpr Rgb kDove{0xF7, 0xF9, 0xFC};
constexpr Rgb kDoveShade{0xC9, 0xD6, 0xE6};
constexpr Rgb kGrey{0x6E, 0x78, 0x86};
constexpr Rgb kLightGrey{0xB4, 0xBC, 0xC6};
constexpr Rgb kHighlight{0x9C, 0xC8, 0xF4};  // a chosen row
// The toolbar palette puts this grey at index 0 and treats that index as the see-through button
// face.
constexpr Rgb kButtonFace{0xC0, 0xC0, 0xC0};

// Used both in the units of a shape's own box and, after a Transform, in canvas pixels.
struct Vec {
  double x, y;
};

using Polygon = std::vector<Vec>;

// Points are placed through a transform so a shape can be drawn at any size and place.
struct Transform {
  // The angle is in radians; a point is rotated about its origin, then scaled, then moved by dx
  // and dy.
  double scale = 1, dx = 0, dy = 0, angle = 0;
  Vec operator()(Vec p) const {
    const double c = std::cos(angle), s = std::sin(angle);
    // With scale 0.5, dx 10, dy 0 and no angle, the point (20, 4) lands on (20, 2).
    return {dx + scale * (c * p.x - s * p.y), dy + scale * (s * p.x + c * p.y)};
  }
};

// A path of closed polygons, with curves flattened as they are added.
class Path {
 public:
  // A default Transform leaves points unchanged, so a Path without one is drawn straight in
  // pixels.
  explicit Path(Transform t = {}) : t_(t) {}
  // Points are transformed as they are added, so the path stores canvas coordinates, while last_
  // keeps the untransformed point for the next curve.
  Path& move(double x, double y) {
    polygons_.push_back({t_({x, y})});
    last_ = {x, y};
    return *this;
  }
  // Needs a move before it, since it appends to the last polygon.
  Path& line(double x, double y) {
    polygons_.back().push_back(t_({x, y}));
    last_ = {x, y};
    return *this;
  }
  // A cubic Bézier from last_, flattened into 16 straight pieces; at t = 1 the last piece ends
  // exactly on (x, y), so last_ is left at the end point.
  Path& curve(double x1, double y1, double x2, double y2, double x, double y) {
    const Vec p0 = last_;
    for (int i = 1; i <= 16; ++i) {
      const double t = i / 16.0, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      line(a * p0.x + b * x1 + c * x2 + d * x, a * p0.y + b * y1 + c * y2 + d * y);
    }
    return *this;
  }
  // Starts a polygon of its own with 48 points; the edge back to the first point is closed by fill
  // and stroke.
  Path& ellipse(double cx, double cy, double rx, double ry) {
    move(cx + rx, cy);
    for (int i = 1; i < 48; ++i) {
      const double a = 2 * kPi * i / 48;
      line(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return *this;
  }
  // Four corners only: the closing edge comes from fill, or from stroke with closed set.
  Path& rect(double x, double y, double w, double h) {
    return move(x, y).line(x + w, y).line(x + w, y + h).line(x, y + h);
  }
  const std::vector<Polygon>& polygons() const { return polygons_; }

 private:
  Transform t_;
  std::vector<Polygon> polygons_;
  Vec last_{0, 0};
};

struct Pixel {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied by a
};

// An RGBA picture on the fine grid.
class Canvas {
 public:
  // Samples start at zero colour and zero coverage, so an unpainted canvas is fully see-through.
  Canvas(int width, int height) : w_(width), h_(height), samples_(size_t(width) * height * kScale * kScale) {}
  int width() const { return w_; }
  int height() const { return h_; }

  // Fills the path (non-zero winding) with an opaque colour, or a see-through one.
  void fill(const Path& path, Rgb color, double opacity = 1) {
    // The whole path goes into one mask, so overlapping polygons wind together and a point inside
    // a shape drawn backwards in another polygon cancels out.
    paint(coverage(path.polygons()), color, opacity);
  }
  // Strokes each polygon of the path, closed or open, with round joins.
  void stroke(const Path& path, Rgb color, double width, bool closed = true) {
    // All segment shapes of all polygons go into one mask before painting, so the joints, where
    // shapes overlap, are painted once. A closed polygon of n points has n segments, the last back
    // to the first; an open one has n - 1.
    std::vector<uint8_t> mask(samples_.size(), 0);
    for (const Polygon& polygon : path.polygons()) {
      const size_t n = polygon.size();
      const size_t segments = closed ? n : n - 1;
      for (size_t i = 0; i < segments; ++i) {
        addSegment(mask, polygon[i], polygon[(i + 1) % n], width);
      }
    }
    paint(mask, color, 1);
  }
  // The whole picture in one colour.
  void clear(Rgb color) {
    // Sets the coverage to 1, so every pixel is opaque afterwards.
    for (Pixel& p : samples_) p = {double(color.r), double(color.g), double(color.b), 1};
  }
  // A vertical blend from `top` to `bottom`.
  void gradient(Rgb top, Rgb bottom) {
    // Each sample row gets its own colour: t runs from 0 on the top row to 1 on the bottom row; a
    // 66-pixel picture has 264 rows, so row 263 is the bottom colour exactly.
    const int rows = h_ * kScale, columns = w_ * kScale;
    for (int y = 0; y < rows; ++y) {
      const double t = double(y) / (rows - 1);
      const Pixel p{top.r + t * (bottom.r - top.r), top.g + t * (bottom.g - top.g),
                    top.b + t * (bottom.b - top.b), 1};
      for (int x = 0; x < columns; ++x) samples_[size_t(y) * columns + x] = p;
    }
  }
  // The averaged pixel (x, y): straight colour and its coverage.
  Pixel at(int x, int y) const {
    Pixel sum;
    for (int j = 0; j < kScale; ++j) {
      for (int i = 0; i < kScale; ++i) {
        const Pixel& p = samples_[size_t(y * kScale + j) * w_ * kScale + x * kScale + i];
        sum.r += p.r;
        sum.g += p.g;
        sum.b += p.b;
        sum.a += p.a;
      }
    }
    // An untouched pixel returns all zeros instead of dividing by zero; flatten then gives the
    // background exactly.
    if (sum.a == 0) return {};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kScale * kScale)};
  }

 private:
  std::vector<uint8_t> coverage(const std::vector<Polygon>& polygons) const {
    std::vector<uint8_t> mask(samples_.size(), 0);
    fillInto(mask, polygons);
    return mask;
  }

  // Scanline fill with one line through the centre of each sample row. Every polygon is closed
  // implicitly by its edge from the last point back to the first.
  void fillInto(std::vector<uint8_t>& mask, const std::vector<Polygon>& polygons) const {
    const int rows = h_ * kScale, columns = w_ * kScale;
    std::vector<std::pair<double, int>> crossings;
    for (int row = 0; row < rows; ++row) {
      const double y = (row + 0.5) / kScale;
      crossings.clear();
      for (const Polygon& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
          const Vec a = polygon[i], b = polygon[(i + 1) % polygon.size()];
          // Takes an edge only if it crosses the line, counting an end point only on its upper
          // side, so a shared vertex is counted once and horizontal edges never.
          if ((a.y <= y) == (b.y <= y)) continue;
          const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
          // Crossings are marked +1 or -1 by the edge's direction, which is how non-zero winding
          // tells inside from outside.
          crossings.push_back({x, a.y < b.y ? 1 : -1});
        }
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      // Sorted by x, each span between two neighbouring crossings is filled while the running
      // winding is not zero; the last crossing starts no span.
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        if (winding == 0) continue;
        // A sample is filled when its centre lies in the span. A crossing at 2.3 pixels gives
        // ceil(9.2 - 0.5) = 9; sample 9 has its centre at 2.375 and is inside, sample 8 at 2.125
        // is not.
        const int from = std::max(0, int(std::ceil(crossings[i].first * kScale - 0.5)));
        const int to = std::min(columns, int(std::ceil(crossings[i + 1].first * kScale - 0.5)));
        // The mask only marks samples, so a sample covered twice is still painted once.
        for (int x = from; x < to; ++x) mask[size_t(row) * columns + x] = 1;
      }
    }
  }

  // A stroke segment is a rectangle of the given width plus a 24-sided disc at each end, which
  // makes the caps and joins round. Each piece is filled on its own, so the mask is their union
  // whichever way each piece winds; a segment of zero length leaves only the discs, a dot.
  void addSegment(std::vector<uint8_t>& mask, Vec a, Vec b, double width) const {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const double r = width / 2;
    std::vector<Polygon> pieces;
    if (length > 0) {
      // The normal (-dy, dx) scaled to half the width gives the rectangle's long sides.
      const double nx = -dy / length * r, ny = dx / length * r;
      pieces.push_back({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    for (Vec c : {a, b}) {
      Polygon round;
      for (int i = 0; i < 24; ++i) {
        const double t = 2 * kPi * i / 24;
        round.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
      }
      pieces.push_back(round);
    }
    for (const Polygon& piece : pieces) fillInto(mask, {piece});
  }

  // Composites the colour over each marked sample in premultiplied form: opacity 0.6 over an
  // opaque sample keeps coverage 1, while over an empty sample it leaves coverage 0.6 and colour
  // 0.6 times the colour.
  void paint(const std::vector<uint8_t>& mask, Rgb color, double opacity) {
    for (size_t i = 0; i < samples_.size(); ++i) {
      if (!mask[i]) continue;
      Pixel& p = samples_[i];
      const double k = 1 - opacity;
      p = {color.r * opacity + p.r * k, color.g * opacity + p.g * k, color.b * opacity + p.b * k,
           opacity + p.a * k};
    }
  }

  // Sizes in pixels; the samples are stored row by row, each row w_ × kScale long.
  int w_, h_;
  std::vector<Pixel> samples_;
};

// ---- Files -------------------------------------------------------------------------

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Writes the 40-byte info header shared by the BMP writers and the icon images: size, width,
// height, one plane, bits per pixel, compression, image size, resolution and the number of palette
// colours.
void putInfoHeader(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t imageSize,
                   uint32_t colours) {
  put32(out, 40);
  put32(out, uint32_t(width));
  put32(out, uint32_t(height));
  put16(out, 1);
  put16(out, uint32_t(bits));
  put32(out, 0);  // no compression
  put32(out, imageSize);
  put32(out, 2835);  // 72 dots per inch
  put32(out, 2835);
  put32(out, colours);
  put32(out, 0);
}

// Reports the stream's state after the write and prints the path if it failed.
bool save(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return bool(file);
}

// The colour of a pixel over a background; see-through pixels of a keyed picture take
// the key exactly.
Rgb flatten(const Pixel& p, Rgb background) {
  // Mixes the straight colour with the background by coverage, then rounds and clamps. Red 255 at
  // coverage 0.25 over red 0 gives 63.75, which rounds to 64.
  auto mix = [&](double c, uint8_t under) {
    return uint8_t(std::clamp(std::lround(c * p.a + under * (1 - p.a)), 0L, 255L));
  };
  return {mix(p.r, background.r), mix(p.g, background.g), mix(p.b, background.b)};
}

// The palette index with the smallest weighted squared distance, with green counted most and blue
// least. A tie keeps the earlier entry, and an empty palette gives 0.
int nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    const long dr = long(palette[i].r) - c.r, dg = long(palette[i].g) - c.g, db = long(palette[i].b) - c.b;
    // From black, pure red at 51 is 3 × 51 × 51 = 7803 away.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = int(i);
      bestDistance = d;
    }
  }
  return best;
}

// A bottom-up BMP with a palette of 16 or 256 colours. With `keyed`, pixels less than
// half covered are the background itself and the rest are drawn without it.
bool writeIndexedBmp(const std::string& path, const Canvas& canvas, const std::vector<Rgb>& palette,
                     int bits, Rgb background, bool keyed) {
  const int w = canvas.width(), h = canvas.height();
  // Rows are padded to four bytes: 63 pixels at 4 bits are 252 bits, which round up to 32 bytes.
  const int stride = ((w * bits + 31) / 32) * 4;
  const uint32_t colours = 1u << bits;
  // File header, info header and four bytes per palette entry; at 4 bits that is 14 + 40 + 64 =
  // 118.
  const uint32_t offset = 14 + 40 + 4 * colours;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + uint32_t(stride * h));
  put32(out, 0);
  put32(out, offset);
  putInfoHeader(out, w, h, bits, uint32_t(stride * h), colours);
  // A palette shorter than 1 << bits is filled up with black entries.
  for (uint32_t i = 0; i < colours; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{0, 0, 0};
    out.insert(out.end(), {c.b, c.g, c.r, 0});
  }
  // A positive height means the rows are stored bottom first.
  for (int y = h - 1; y >= 0; --y) {
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int x = 0; x < w; ++x) {
      Pixel p = canvas.at(x, y);
      Rgb c = background;
      if (!keyed) {
        c = flatten(p, background);
      } else if (p.a >= 0.5) {
        p.a = 1;
        c = flatten(p, background);
      }
      const int index = (keyed && p.a < 0.5) ? nearest(palette, background) : nearest(palette, c);
      if (bits == 8) {
        row[size_t(x)] = uint8_t(index);
      } else {
        // At 4 bits the even pixel takes the high nibble: x = 5 is the low nibble of byte 2.
        row[size_t(x / 2)] |= uint8_t(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return save(path, out);
}

// 24 bits and no palette, so the pixels start at byte 54. A 139-pixel row is 417 bytes and is
// padded to 420.
bool writeBmp24(const std::string& path, const Canvas& canvas, Rgb background) {
  const int w = canvas.width(), h = canvas.height();
  const int stride = ((w * 24 + 31) / 32) * 4;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + uint32_t(stride * h));
  put32(out, 0);
  put32(out, 54);
  putInfoHeader(out, w, h, 24, uint32_t(stride * h), 0);
  for (int y = h - 1; y >= 0; --y) {
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int x = 0; x < w; ++x) {
      const Rgb c = flatten(canvas.at(x, y), background);
      row[size_t(3 * x)] = c.b;
      row[size_t(3 * x + 1)] = c.g;
      row[size_t(3 * x + 2)] = c.r;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return save(path, out);
}

// An icon file of 32-bit images with their AND masks, one per size.
bool writeIcon(const std::string& path, const std::vector<Canvas>& images) {
  std::vector<std::vector<uint8_t>> bodies;
  for (const Canvas& c : images) {
    // The canvas's width is used for both sides, so each image is taken as square.
    const int s = c.width();
    const int maskStride = ((s + 31) / 32) * 4;
    std::vector<uint8_t> body;
    putInfoHeader(body, s, 2 * s, 32, uint32_t(4 * s * s + maskStride * s), 0);
    std::vector<uint8_t> mask;
    for (int y = s - 1; y >= 0; --y) {
      std::vector<uint8_t> maskRow(size_t(maskStride), 0);
      for (int x = 0; x < s; ++x) {
        const Pixel p = c.at(x, y);
        // Coverage becomes alpha from 0 to 255.
        const uint8_t alpha = uint8_t(std::lround(p.a * 255));
        // Flattening an opaque pixel over black just rounds and clamps the straight colour.
        const Rgb rgb = flatten({p.r, p.g, p.b, 1}, {0, 0, 0});
        body.insert(body.end(), {rgb.b, rgb.g, rgb.r, alpha});
        // Only fully see-through pixels get a mask bit. The leftmost pixel is the top bit: x = 9
        // sets 0x40 in byte 1.
        if (alpha == 0) maskRow[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
      }
      mask.insert(mask.end(), maskRow.begin(), maskRow.end());
    }
    body.insert(body.end(), mask.begin(), mask.end());
    bodies.push_back(body);
  }
  std::vector<uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, uint32_t(images.size()));
  // The first body starts after the 6-byte header and one 16-byte entry per image.
  uint32_t offset = 6 + 16 * uint32_t(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int s = images[i].width();
    out.push_back(uint8_t(s));
    out.push_back(uint8_t(s));
    out.push_back(0);
    out.push_back(0);
    put16(out, 1);
    put16(out, 32);
    put32(out, uint32_t(bodies[i].size()));
    put32(out, offset);
    offset += uint32_t(bodies[i].size());
  }
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return save(path, out);
}

// ---- Shapes shared by the pictures ---------------------------------------------------

// The parts of a dove flying to the right, wings raised, in a 100 × 100 box.
Path doveFarWing(Transform t) {
  // The dove's parts are built fresh on each call because a Path stores points already
  // transformed, and drawDove asks for each part twice, once to fill and once to stroke.
  Path p(t);
  p.move(60, 46).curve(66, 32, 72, 18, 78, 4).curve(80, 18, 76, 34, 68, 44).line(60, 46);
  return p;
}
Path doveBody(Transform t) {
  Path p(t);
  p.move(70, 33).curve(60, 40, 45, 52, 30, 57).line(6, 54).line(14, 62).line(5, 70).line(32, 67)
      .curve(48, 75, 70, 72, 80, 57).curve(85, 50, 88, 45, 87, 40).curve(86, 30, 76, 27, 70, 33);
  return p;
}
Path doveBeak(Transform t) {
  Path p(t);
  p.move(86, 36).line(97, 40).line(86, 44);
  return p;
}
Path doveEye(Transform t) {
  Path p(t);
  p.ellipse(80, 37, 2.8, 2.8);
  return p;
}
Path doveWing(Transform t) {
  Path p(t);
  p.move(62, 46).curve(64, 30, 60, 14, 52, 2).curve(50, 8, 48, 14, 45, 19).curve(42, 12, 39, 8, 34, 5)
      .curve(34, 12, 33, 18, 32, 24).curve(28, 20, 24, 18, 17, 16)
      .curve(22, 32, 28, 48, 38, 58).curve(46, 56, 54, 52, 62, 46);
  return p;
}
Path doveFeathers(Transform t) {
  Path p(t);
  p.move(45, 20).curve(46, 30, 47, 40, 50, 50);
  p.move(32, 25).curve(35, 35, 38, 45, 43, 54);
  return p;
}

// The dove in white with dark outlines.
void drawDove(Canvas& c, Transform t, double outline) {
  // The outline is given in box units and scaled with the dove: 4 at scale 0.42 is 1.68 pixels.
  const double line = outline * t.scale;
  // The far wing goes first so that the body covers its base, and the near wing comes last over
  // the body.
  c.fill(doveFarWing(t), kDoveShade);
  c.stroke(doveFarWing(t), kInk, line);
  c.fill(doveBody(t), kDove);
  c.stroke(doveBody(t), kInk, line);
  c.fill(doveBeak(t), kGold);
  c.stroke(doveBeak(t), kInk, line * 0.8);
  c.fill(doveEye(t), kInk);
  c.fill(doveWing(t), kDove);
  c.stroke(doveWing(t), kInk, line);
  // The feather lines are open strokes: closing them would draw a line back to their start.
  c.stroke(doveFeathers(t), kDoveShade, line * 0.9, false);
}

// The dove as one blue shape, for pictures too small for outlines.
void drawDoveSilhouette(Canvas& c, Transform t, bool feathers) {
  // Without outlines, the far wing takes the deeper blue so it still stands apart from the body.
  c.fill(doveFarWing(t), kDeepBlue);
  c.fill(doveBody(t), kBlue);
  c.fill(doveBeak(t), kGold);
  c.fill(doveWing(t), kBlue);
  if (feathers) {
    c.stroke(doveFeathers(t), kHighlight, 3 * t.scale, false);
    c.stroke(doveWing(t), kDeepBlue, 2.5 * t.scale);
  }
  // The eye is drawn last, in paper, so that it shows on the blue.
  c.fill(doveEye(t), kPaper);
}

// A sheet of paper with a folded corner and ruled lines, in a 100 × 100 box.
void drawSheet(Canvas& c, Transform t, double outline, Rgb lines = kLine) {
  Path sheet(t);
  // Five corners: the top right corner is cut off for the folded flap.
  sheet.move(18, 4).line(66, 4).line(86, 24).line(86, 96).line(18, 96);
  c.fill(sheet, kPaper);
  Path fold(t);
  fold.move(66, 4).line(66, 24).line(86, 24);
  c.fill(fold, kPaperShade);
  Path rules(t);
  for (double y : {40.0, 52.0, 64.0, 76.0}) rules.move(28, y).line(76, y);
  // Rules and outlines are stroked after the fills so that they lie on top.
  c.stroke(rules, lines, 4 * t.scale, false);
  c.stroke(sheet, kInk, outline * t.scale);
  c.stroke(fold, kInk, outline * t.scale, false);
}

// The program's sign: a sheet with the dove flying out of it.
void drawSign(Canvas& c, Transform t, double outline) {
  // The parts' transforms are made by hand from t's scale and offset, so t's angle is not used.
  // The outline is divided by each part's own factor so that the line width in pixels stays
  // outline × t.scale: at 0.62 and 3.2 the sheet gets 4.32 at scale 0.459, which is 1.98 pixels.
  drawSheet(c, {t.scale * 0.74, t.dx - t.scale * 10, t.dy + t.scale * 26}, outline / 0.74);
  drawDove(c, {t.scale * 0.76, t.dx + t.scale * 25, t.dy + t.scale * 0}, outline / 0.76);
}

// ---- The toolbar, one 32 × 32 image per button -----------------------------------------

constexpr double kStroke = 1.0;

// A back piece with a tab, and a front piece 6 pixels lower that covers most of it. The toolbar
// passes coordinates ending in .5, which puts the 1-pixel edges on pixel centres.
void folder(Canvas& c, double x, double y, double w, double h) {
  Path back;
  back.move(x, y + 3).line(x + w * 0.4, y + 3).line(x + w * 0.4 + 3, y).line(x + w, y).line(x + w, y + h)
      .line(x, y + h);
  c.fill(back, kFolderBack);
  c.stroke(back, kFolderEdge, kStroke);
  Path front;
  front.move(x, y + 6).line(x + w, y + 6).line(x + w, y + h).line(x, y + h);
  c.fill(front, kFolder);
  c.stroke(front, kFolderEdge, kStroke);
}

// Letters of five by five pixels for the file-type tags.
const std::array<const char*, 5>& glyph(char letter) {
  static const std::array<const char*, 5> d{"####.", "#...#", "#...#", "#...#", "####."};
  static const std::array<const char*, 5> w{"#...#", "#...#", "#.#.#", "#.#.#", ".#.#."};
  static const std::array<const char*, 5> g{".####", "#....", "#..##", "#...#", ".###."};
  static const std::array<const char*, 5> x{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
  static const std::array<const char*, 5> f{"#####", "#....", "####.", "#....", "#...."};
  // Any letter other than D, W, G or X gets the F.
  switch (letter) {
    case 'D': return d;
    case 'W': return w;
    case 'G': return g;
    case 'X': return x;
    default: return f;
  }
}

// A coloured tag with three letters, its top-left at (x, y): 21 × 9 pixels.
void tag(Canvas& c, int x, int y, const char* text, Rgb color, Rgb edge) {
  Path box;
  box.rect(x, y, 21, 9);
  c.fill(box, color);
  Path border;
  // Set in by half a pixel so that the 1-pixel stroke covers whole pixels.
  border.rect(x + 0.5, y + 0.5, 20, 8);
  c.stroke(border, edge, kStroke);
  for (int i = 0; i < 3; ++i) {
    const auto& rows = glyph(text[i]);
    for (int r = 0; r < 5; ++r) {
      for (int k = 0; k < 5; ++k) {
        if (rows[size_t(r)][k] != '#') continue;
        Path dot;
        dot.rect(x + 2 + i * 6 + k, y + 2 + r, 1, 1);
        c.fill(dot, kPaper);
      }
    }
  }
}

// A page with a 5-pixel folded corner.
void sheet(Canvas& c, double x, double y, double w, double h) {
  Path page;
  page.move(x, y).line(x + w - 5, y).line(x + w, y + 5).line(x + w, y + h).line(x, y + h);
  c.fill(page, kPaper);
  c.stroke(page, kInk, kStroke);
  Path fold;
  fold.move(x + w - 5, y).line(x + w - 5, y + 5).line(x + w, y + 5);
  c.fill(fold, kPaperShade);
  c.stroke(fold, kInk, kStroke, false);
}

// A small table of `rows` rows; `chosenRow` and `chosenColumn` (or -1) are highlighted.
void table(Canvas& c, double x, double y, double w, int rows, int chosenRow, int chosenColumn) {
  // A 4-pixel header and 5-pixel rows: four rows make a table 24 pixels high.
  const double rowHeight = 5, h = rows * rowHeight + 4;
  Path frame;
  frame.rect(x, y, w, h);
  c.fill(frame, kPaper);
  Path header;
  header.rect(x, y, w, 4);
  c.fill(header, kLightGrey);
  const double columnWidth = w / 3;
  // Highlights are filled before the grid and border, which are then stroked over them.
  if (chosenRow >= 0) {
    Path row;
    row.rect(x, y + 4 + chosenRow * rowHeight, w, rowHeight);
    c.fill(row, kHighlight);
  }
  if (chosenColumn >= 0) {
    Path column;
    column.rect(x + chosenColumn * columnWidth, y + 4, columnWidth, h - 4);
    c.fill(column, kHighlight);
  }
  Path grid;
  // The -0.5 puts each 1-pixel line on a pixel row, just inside the next row's top.
  for (int i = 1; i <= rows; ++i) grid.move(x, y + 4 + i * rowHeight - 0.5).line(x + w, y + 4 + i * rowHeight - 0.5);
  for (int i = 1; i < 3; ++i) grid.move(x + i * columnWidth - 0.5, y).line(x + i * columnWidth - 0.5, y + h);
  c.stroke(grid, kLightGrey, kStroke, false);
  Path border;
  border.rect(x + 0.5, y + 0.5, w - 1, h - 1);
  c.stroke(border, kInk, kStroke);
}

void pencil(Canvas& c, double x, double y) {  // point at (x, y), leaning up-right
  // Drawn in its own units, turned by a quarter of π: a 5-long point with the tip at the origin,
  // an 11-long body and a 3-long end, 5 wide.
  Transform t{1, x, y, -kPi / 4};
  Path wood(t);
  wood.move(0, 0).line(5, -2.5).line(5, 2.5);
  c.fill(wood, kGold);
  Path body(t);
  body.rect(5, -2.5, 11, 5);
  c.fill(body, kBlue);
  Path end(t);
  end.rect(16, -2.5, 3, 5);
  c.fill(end, kRed);
  Path outline(t);
  outline.move(0, 0).line(5, -2.5).line(19, -2.5).line(19, 2.5).line(5, 2.5);
  c.stroke(outline, kInk, kStroke);
}

void arrow(Canvas& c, double cx, double top, double bottom, Rgb color, Rgb edge) {
  // The arrow points from top towards bottom, either way. For the down arrow from 6 to 29 the head
  // starts at 22; for the up arrow from 26 to 3 it starts at 10.
  const bool down = bottom > top;
  const double head = down ? bottom - 7 : bottom + 7;
  Path a;
  // A shaft 5 pixels wide and a head 13 pixels wide and 7 long.
  a.move(cx - 2.5, top).line(cx + 2.5, top).line(cx + 2.5, head).line(cx + 6.5, head).line(cx, bottom)
      .line(cx - 6.5, head).line(cx - 2.5, head);
  c.fill(a, color);
  c.stroke(a, edge, kStroke);
}

void plus(Canvas& c, double cx, double cy) {
  Path p;
  p.move(cx - 1.5, cy - 6).line(cx + 1.5, cy - 6).line(cx + 1.5, cy - 1.5).line(cx + 6, cy - 1.5)
      .line(cx + 6, cy + 1.5).line(cx + 1.5, cy + 1.5).line(cx + 1.5, cy + 6).line(cx - 1.5, cy + 6)
      .line(cx - 1.5, cy + 1.5).line(cx - 6, cy + 1.5).line(cx - 6, cy - 1.5).line(cx - 1.5, cy - 1.5);
  c.fill(p, kGreen);
  c.stroke(p, kDarkGreen, kStroke);
}

void gear(Canvas& c, double cx, double cy, double r) {
  Path g;
  const int teeth = 8;
  // Four points per tooth, two on the outer radius and two at 0.72 of it, which makes flat-topped
  // teeth; the half-step offset centres the first tooth on angle 0.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = 2 * kPi * (i - 0.5) / (teeth * 4);
    const double radius = (i % 4 < 2) ? r : r * 0.72;
    if (i == 0) g.move(cx + radius * std::cos(a), cy + radius * std::sin(a));
    else g.line(cx + radius * std::cos(a), cy + radius * std::sin(a));
  }
  c.fill(g, kGrey);
  c.stroke(g, kInk, kStroke);
  Path hole;
  hole.ellipse(cx, cy, r * 0.3, r * 0.3);
  // The hole is filled with paper, not cut out.
  c.fill(hole, kPaper);
  c.stroke(hole, kInk, kStroke);
}

void drawToolbarImage(Canvas& c, int button) {
  // drawToolbar passes 330 to 346 in order; 346 and any other number fall to the default.
  switch (button) {
    case 330: {  // the folder-select dialog: folders to tick
      folder(c, 2.5, 6.5, 22, 17);
      Path tick;
      tick.move(15, 20).line(20, 26).line(30, 11);
      // Stroked twice, wide and dark and then narrower and lighter, so the line has a dark edge;
      // the cross below is drawn the same way.
      c.stroke(tick, kDarkGreen, 5, false);
      c.stroke(tick, kGreen, 2.6, false);
      break;
    }
    case 331: {  // DWG files of a folder and its subfolders
      folder(c, 1.5, 2.5, 16, 12);
      Path branch;
      branch.move(5.5, 15).line(5.5, 21.5).line(9, 21.5);
      c.stroke(branch, kInk, kStroke, false);
      folder(c, 9.5, 14.5, 14, 10);
      tag(c, 10, 22, "DWG", kBlue, kDeepBlue);
      break;
    }
    case 332:  // DWG files of a folder
      folder(c, 2.5, 4.5, 26, 19);
      tag(c, 10, 21, "DWG", kBlue, kDeepBlue);
      break;
    case 333:  // DXF files of a folder
      folder(c, 2.5, 4.5, 26, 19);
      tag(c, 10, 21, "DXF", kGreen, kDarkGreen);
      break;
    case 334: {  // drawing files picked one by one
      sheet(c, 5.5, 2.5, 19, 25);
      Path rules;
      for (double y : {11.5, 15.5, 19.5}) rules.move(9, y).line(20, y);
      c.stroke(rules, kLine, kStroke, false);
      plus(c, 23, 23);
      break;
    }
    case 335: {  // delete the chosen rows
      table(c, 2, 3, 22, 4, 1, -1);
      Path cross;
      cross.move(17, 16).line(29, 28);
      cross.move(29, 16).line(17, 28);
      c.stroke(cross, kDarkRed, 5.5, false);
      c.stroke(cross, kRed, 3, false);
      break;
    }
    case 336: {  // run the CAD application over the rows
      sheet(c, 2.5, 2.5, 16, 21);
      Path play;
      play.move(12.5, 10.5).line(29.5, 20).line(12.5, 29.5);
      c.fill(play, kGreen);
      c.stroke(play, kDarkGreen, kStroke);
      break;
    }
    case 337: {  // printers and their paper sizes
      Path paperOut;
      paperOut.rect(9.5, 2.5, 13, 10);
      c.fill(paperOut, kPaper);
      c.stroke(paperOut, kInk, kStroke);
      Path printer;
      printer.move(3.5, 11.5).line(28.5, 11.5).line(28.5, 23.5).line(3.5, 23.5);
      c.fill(printer, kLightGrey);
      c.stroke(printer, kInk, kStroke);
      Path tray;
      tray.rect(7.5, 19.5, 17, 9);
      c.fill(tray, kPaper);
      c.stroke(tray, kInk, kStroke);
      Path light;
      light.rect(23, 14, 3, 2);
      c.fill(light, kGreen);
      break;
    }
    case 338:  // the initial values of the columns
      table(c, 2, 3, 22, 3, 0, -1);
      gear(c, 22, 22, 8.5);
      break;
    case 339:  // edit the chosen rows
      table(c, 2, 3, 24, 4, 1, -1);
      pencil(c, 15, 28);
      break;
    case 340:  // copy a row
      table(c, 2, 2, 20, 3, 1, -1);
      table(c, 10, 12, 20, 3, 1, -1);
      break;
    case 341: {  // paste into the chosen rows
      Path board;
      board.rect(4.5, 4.5, 20, 25);
      c.fill(board, kFolderBack);
      c.stroke(board, kFolderEdge, kStroke);
      Path clip;
      clip.rect(10.5, 2.5, 8, 4);
      c.fill(clip, kGrey);
      c.stroke(clip, kInk, kStroke);
      table(c, 12, 13, 18, 3, 1, -1);
      break;
    }
    case 342:  // edit a column of every row
      table(c, 2, 3, 24, 4, -1, 1);
      pencil(c, 15, 28);
      break;
    case 343:  // move the row down
      table(c, 2, 3, 18, 4, 0, -1);
      arrow(c, 25, 6, 29, kBlue, kDeepBlue);
      break;
    case 344:  // move the row up
      table(c, 2, 3, 18, 4, 3, -1);
      arrow(c, 25, 26, 3, kBlue, kDeepBlue);
      break;
    case 345: {  // the manual
      Path cover;
      cover.move(5.5, 3.5).line(25.5, 3.5).line(25.5, 26.5).line(5.5, 26.5);
      c.fill(cover, kBlue);
      c.stroke(cover, kDeepBlue, kStroke);
      Path pages;
      pages.rect(7.5, 26.5, 18, 3);
      c.fill(pages, kPaper);
      c.stroke(pages, kInk, kStroke);
      Path spine;
      spine.move(8.5, 4).line(8.5, 26);
      c.stroke(spine, kDeepBlue, kStroke, false);
      Path mark;
      mark.move(13, 10).curve(13, 5.5, 21, 5.5, 21, 10).curve(21, 13.5, 17, 13.5, 17, 17.5);
      c.stroke(mark, kPaper, 2.6, false);
      Path dot;
      dot.ellipse(17, 21.5, 1.6, 1.6);
      c.fill(dot, kPaper);
      break;
    }
    default: {  // 346: leave the program
      Path frame;
      frame.rect(4.5, 2.5, 16, 27);
      c.fill(frame, kLightGrey);
      c.stroke(frame, kInk, kStroke);
      Path door;
      door.move(4.5, 2.5).line(14.5, 6.5).line(14.5, 31).line(4.5, 29.5);
      c.fill(door, kFolderBack);
      c.stroke(door, kFolderEdge, kStroke);
      Path out;
      out.move(17.5, 13.5).line(23, 13.5).line(23, 9).line(30.5, 16).line(23, 23).line(23, 18.5)
          .line(17.5, 18.5);
      c.fill(out, kRed);
      c.stroke(out, kDarkRed, kStroke);
      break;
    }
  }
}

// Nineteen drawing colours, then 216 cube colours, which make 235, then greys in steps of 7 until
// there are 256. The cube repeats black and white, and since nearest keeps the earlier entry on a
// tie, the named entries win.
std::vector<Rgb> toolbarPalette() {
  // The drawing colours first, exactly, then a colour cube and greys for the edges.
  std::vector<Rgb> palette{kButtonFace, {0, 0, 0}, {0xFF, 0xFF, 0xFF}, kInk, kPaperShade, kLine,
                           kBlue, kDeepBlue, kFolder, kFolderBack, kFolderEdge, kGreen,
                           kDarkGreen, kRed, kDarkRed, kGold, kGrey, kLightGrey, kHighlight};
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) palette.push_back({uint8_t(51 * r), uint8_t(51 * g), uint8_t(51 * b)});
    }
  }
  for (int i = 1; palette.size() < 256; ++i) {
    const uint8_t v = uint8_t(i * 7);
    if (v == 0xC0) continue;  // the button face stays the one see-through grey
    palette.push_back({v, v, v});
  }
  return palette;
}

// Draws the 17 buttons side by side into one 544 × 32 picture with 8 bits per pixel. Pixels less
// than half covered take index 0, the button face; the others are flattened over the face and
// matched to the palette.
bool drawToolbar(const std::string& folder) {
  constexpr int kButtons = 17;
  std::vector<Canvas> images;
  for (int i = 0; i < kButtons; ++i) {
    images.emplace_back(32, 32);
    drawToolbarImage(images.back(), 330 + i);
  }
  const int w = 32 * kButtons, h = 32;
  const std::vector<Rgb> palette = toolbarPalette();
  const int stride = w;  // 544 is a multiple of 4
  std::vector<uint8_t> out;
  // 14 + 40 + 1024 = 1078 bytes before the pixels.
  const uint32_t offset = 14 + 40 + 4 * 256;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + uint32_t(stride * h));
  put32(out, 0);
  put32(out, offset);
  putInfoHeader(out, w, h, 8, uint32_t(stride * h), 256);
  // The palette has exactly 256 entries, as the header says.
  for (const Rgb& c : palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      // x / 32 picks the button and x % 32 the column within it.
      Pixel p = images[size_t(x / 32)].at(x % 32, y);
      int index = 0;  // the button face
      if (p.a >= 0.5) {
        p.a = 1;
        index = nearest(palette, flatten(p, kButtonFace));
        // A drawn pixel that matched the face is matched again among the rest and shifted back by
        // one, so drawn art never turns see-through.
        if (index == 0) index = nearest({palette.begin() + 1, palette.end()}, flatten(p, kButtonFace)) + 1;
      }
      out.push_back(uint8_t(index));
    }
  }
  return save(folder + "/toolbar.bmp", out);
}

// ---- The about picture, the product-family pictures and the icons ---------------------

bool drawAboutPicture(const std::string& folder) {
  Canvas c(139, 66);
  // The gradient makes every pixel opaque, so the background passed to the writer never shows.
  c.gradient(kSky, kPaper);
  // Sheets flying one after another behind the dove, as the drawings of a batch.
  for (int i = 0; i < 4; ++i) {
    const double s = 0.2 + 0.04 * i;
    // The outline 5 / s × 0.2 times drawSheet's scale s gives 1 pixel, so each sheet has 1-pixel
    // edges whatever its size; the sheets grow from 0.2 to 0.32 and turn from -0.25 towards 0.11
    // radians.
    drawSheet(c, {s, 8.0 + i * 16, 36.0 - i * 6, -0.25 + 0.12 * i}, 5 / s * 0.2);
  }
  drawSign(c, {0.62, 64, 2}, 3.2);
  Path ground;
  ground.move(0, 58).curve(40, 52, 90, 64, 139, 56).line(139, 66).line(0, 66);
  // At opacity 0.6 the gradient shows through the ground.
  c.fill(ground, kHighlight, 0.6);
  return writeBmp24(folder + "/about.bmp", c, kPaper);
}

std::vector<Rgb> familyPalette() {
  // Sixteen colours, a full palette for the 4-bit pictures.
  return {kPaper, kInk, kPaperShade, kLine, kBlue, kDeepBlue, kSky, kGold,
          kDoveShade, kGrey, kLightGrey, {0x7E, 0x88, 0xA0}, {0xE9, 0xEE, 0xF5}, {0x4F, 0x5A, 0x74},
          {0xF7, 0xD8, 0x9C}, {0xA9, 0xB8, 0xCC}};
}

bool drawLogo(const std::string& folder) {
  Canvas c(63, 67);
  // Cleared to opaque paper, so the unkeyed writer has no see-through pixels to mix.
  c.clear(kPaper);
  drawSign(c, {0.62, 0, 2}, 3.4);
  return writeIndexedBmp(folder + "/family_logo.bmp", c, familyPalette(), 4, kPaper, false);
}

// Capital letters as strokes on a grid 10 wide and 14 high.
void strokeLetter(Canvas& c, char letter, Transform t, double width, Rgb color) {
  Path p(t);
  switch (letter) {
    case 'O':
      // Two Bézier halves make the O, the control points lying 1.6 outside the grid.
      p.move(5, 0).curve(-1.6, 0, -1.6, 14, 5, 14).curve(11.6, 14, 11.6, 0, 5, 0);
      break;
    case 'R':
      p.move(0, 14).line(0, 0).line(5, 0).curve(10, 0, 10, 7, 5, 7).line(0, 7);
      p.move(4.5, 7).line(9, 14);
      break;
    case 'I':
      p.move(5, 0).line(5, 14);
      break;
    default:  // 'N'
      p.move(0, 14).line(0, 0).line(9, 14).line(9, 0);
      break;
  }
  c.stroke(p, color, width, false);
}

bool drawNamePlate(const std::string& folder) {
  Canvas c(263, 63);
  c.clear(kPaper);
  Path plate;
  // A rounded plate with corners of about 9 pixels, then a gold edge and a thinner blue line
  // inside it.
  plate.move(12, 3).line(251, 3).curve(258, 3, 260, 5, 260, 12).line(260, 51).curve(260, 58, 258, 60, 251, 60)
      .line(12, 60).curve(5, 60, 3, 58, 3, 51).line(3, 12).curve(3, 5, 5, 3, 12, 3);
  c.fill(plate, kDeepBlue);
  c.stroke(plate, kGold, 3);
  Path inner;
  inner.move(14, 9).line(249, 9).curve(254, 9, 254, 9, 254, 14).line(254, 49).curve(254, 54, 254, 54, 249, 54)
      .line(14, 54).curve(9, 54, 9, 54, 9, 49).line(9, 14).curve(9, 9, 9, 9, 14, 9);
  c.stroke(inner, kBlue, 1.5);
  drawDove(c, {0.42, 16, 10}, 4);
  // Letter places on the grid: four units apart, the I being only a stroke.
  const char* name = "ORRIN";
  // Places in grid units: at 2.6 pixels per unit the third letter starts at 87 + 70.2 = 157.2, and
  // 14 units of height are 36.4 pixels, which run from 13 to 49.4.
  const double places[] = {0, 14, 27, 35, 44};
  const double size = 2.6;
  for (int i = 0; i < 5; ++i) {
    const Transform at{size, 87 + places[i] * size, 13};
    // Each letter is stroked first in ink, 1.2 pixels down and to the right, and then in paper on
    // top, which gives it a shadow.
    strokeLetter(c, name[i], {at.scale, at.dx + 1.2, at.dy + 1.2}, 6, kInk);
    strokeLetter(c, name[i], at, 6, kPaper);
  }
  return writeIndexedBmp(folder + "/family_plate.bmp", c, familyPalette(), 4, kPaper, false);
}

// The icon: a sheet with a blue dove flying off it, bold enough for 16 pixels.
Canvas iconImage(int size) {
  Canvas c(size, size);
  // Maps the 100-unit box onto the icon.
  const double s = size / 100.0;
  // Thicker outlines in box units for the small sizes, so after scaling they are 1.44 pixels at
  // 16, 1.76 at 32 and 1.92 at 48.
  const double outline = size <= 16 ? 9 : size <= 32 ? 5.5 : 4;
  // At 16 pixels the rules are paper on paper and so do not show, and the dove has no feather
  // lines.
  drawSheet(c, {s * 0.72, -s * 9, s * 28}, outline / 0.72, size <= 16 ? kPaper : kLine);
  drawDoveSilhouette(c, {s * 0.8, s * 20, s * 0}, size > 16);
  return c;
}

bool drawIcons(const std::string& folder) {
  // The second file is written only if the first one was.
  return writeIcon(folder + "/dovevar.ico", {iconImage(48), iconImage(32), iconImage(16)}) &&
         writeIcon(folder + "/dovevar_small.ico", {iconImage(16), iconImage(32)});
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the folder; otherwise exit code 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures RES_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The chain stops at the first picture that cannot be written, so the later ones are not
  // written, and the tool exits with 1.
  const bool ok = drawToolbar(folder) && drawAboutPicture(folder) && drawLogo(folder) &&
                  drawNamePlate(folder) && drawIcons(folder);
  return ok ? 0 : 1;
}
