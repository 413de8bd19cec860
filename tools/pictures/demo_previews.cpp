// Writes the demo drawings of dist/demo/ and gives them their preview pictures, so that a
// new user sees the preview pane and the rules from the drawing at work: three drawings in
// millimetres framed at different sizes and scales (a plan on A1 at 1:100, a section on A3
// portrait at 1:50 with its scale written in the title block, details on A3 at 1:1 with
// three paper-space layouts). Each drawing's lines, fitted into 256 x 180 pixels by its
// extents, become a thumbnail section before the drawing's end. The files are committed;
// the host build makes this tool, and it is run again only when a demo drawing changes:
//
//   build/host/tools/demo_previews --write dist/demo
//
// Given drawings instead, it adds their thumbnails; one that has a thumbnail already is left
// as it is.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "samples/drawing_samples.h"
#include "samples/dxf_drawings.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 180;
constexpr int kMargin = 8;

struct Drawing {
  double minX = 0, minY = 0, maxX = 1, maxY = 1;
  std::vector<std::array<double, 4>> lines;
};

// The group pairs of an ASCII DXF: the extents of its header and its LINE entities.
Drawing readDrawing(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::pair<int, std::string>> pairs;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    pairs.emplace_back(std::stoi(code), value);
  }
  Drawing drawing;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [group, name] = pairs[i];
    if (group == 9 && (name == "$EXTMIN" || name == "$EXTMAX") && i + 2 < pairs.size()) {
      (name == "$EXTMIN" ? drawing.minX : drawing.maxX) = std::stod(pairs[i + 1].second);
      (name == "$EXTMIN" ? drawing.minY : drawing.maxY) = std::stod(pairs[i + 2].second);
    }
    if (group != 0 || name != "LINE") continue;
    std::array<double, 4> line = {};
    for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
      const int at = pairs[j].first == 10 ? 0 : pairs[j].first == 20 ? 1 : pairs[j].first == 11 ? 2 : pairs[j].first == 21 ? 3 : -1;
      if (at >= 0) line[static_cast<std::size_t>(at)] = std::stod(pairs[j].second);
    }
    drawing.lines.push_back(line);
  }
  return drawing;
}

// The lines in picture pixels: fitted with a margin, y turned downwards.
std::vector<dovevar::samples::Line> pictureLines(const Drawing& drawing) {
  const double scale = std::min((kWidth - 2 * kMargin) / (drawing.maxX - drawing.minX),
                                (kHeight - 2 * kMargin) / (drawing.maxY - drawing.minY));
  const double left = (kWidth - (drawing.maxX - drawing.minX) * scale) / 2;
  const double top = (kHeight - (drawing.maxY - drawing.minY) * scale) / 2;
  auto x = [&](double value) { return static_cast<int>(left + (value - drawing.minX) * scale); };
  auto y = [&](double value) { return static_cast<int>(kHeight - 1 - top - (value - drawing.minY) * scale); };
  std::vector<dovevar::samples::Line> lines;
  for (const auto& l : drawing.lines) lines.push_back({x(l[0]), y(l[1]), x(l[2]), y(l[3])});
  return lines;
}

// A framed sheet of `width` x `height` millimetres of paper at 1:`scale`: the frame at the
// sheet's edge, a border 10 mm in, a title block, and a few lines of building.
dovevar::samples::Dxf sheet(double width, double height, double scale, const std::string& scaleText) {
  dovevar::samples::Dxf dxf;
  const double w = width * scale, h = height * scale, m = 10 * scale;
  dxf.section("HEADER").text(9, "$ACADVER").text(1, "AC1015").text(9, "$INSUNITS").number(70, 4);
  dxf.text(9, "$EXTMIN").point(10, 0, 0).text(9, "$EXTMAX").point(10, w, h).end();
  dxf.section("ENTITIES").lines(0, 0, w, h).lines(m, m, w - m, h - m).lines(w - 130 * scale, m, w - m, 40 * scale);
  dxf.label(w - 120 * scale, 20 * scale, scaleText);
  for (int i = 1; i < 6; ++i) {
    const double x = w * 0.1 + i * w * 0.12;
    dxf.line(x, h * 0.25, x, h * 0.8).line(w * 0.1, h * (0.15 + i * 0.12), w * 0.8, h * (0.15 + i * 0.12));
  }
  return dxf.end();
}

void writeDemoDrawings(const std::string& folder) {
  const std::vector<std::pair<std::string, std::string>> drawings = {
      {"ground-floor.dxf", sheet(841, 594, 100, "1:100").eof().ascii()},
      {"section-A.dxf", sheet(297, 420, 50, "S=1:50").eof().ascii()},
      {"details.dxf", sheet(420, 297, 1, "1:1")
                          .section("OBJECTS")
                          .layout("Model", 0, "", 0, 0, 0)
                          .layout("Plan", 1, "ISO_A3_(420.00_x_297.00_MM)", 420, 297, 0)
                          .layout("Joints", 2, "ISO_A3_(420.00_x_297.00_MM)", 420, 297, 0)
                          .layout("Stairs", 3, "ISO_A4_(297.00_x_210.00_MM)", 297, 210, 0)
                          .end()
                          .eof()
                          .ascii()},
  };
  for (const auto& [name, bytes] : drawings) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  if (argc == 3 && std::string(argv[1]) == "--write") {
    writeDemoDrawings(argv[2]);
    for (const char* name : {"ground-floor.dxf", "section-A.dxf", "details.dxf"}) paths.push_back(std::string(argv[2]) + "/" + name);
  }
  if (paths.empty()) paths.assign(argv + 1, argv + argc);
  for (const std::string& pathText : paths) {
    const char* path = pathText.c_str();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The section goes before the group 0 line of the file's EOF.
    const std::size_t eof = text.rfind("\nEOF");
    const std::size_t end = eof == std::string::npos || eof == 0 ? std::string::npos : text.rfind('\n', eof - 1) + 1;
    if (text.find("THUMBNAILIMAGE") != std::string::npos || end == std::string::npos) {
      std::printf("%s: left as it is\n", path);
      continue;
    }
    const std::string dib = dovevar::samples::dib(kWidth, kHeight, pictureLines(readDrawing(text)));
    std::string section = dovevar::samples::asciiThumbnail(dib);
    if (text.find("\r\n") == std::string::npos) {  // lines that end in LF alone stay so
      section.erase(std::remove(section.begin(), section.end(), '\r'), section.end());
    }
    std::ofstream(path, std::ios::binary) << text.substr(0, end) << section << text.substr(end);
    std::printf("%s: preview %d x %d\n", path, kWidth, kHeight);
  }
  return 0;
}
