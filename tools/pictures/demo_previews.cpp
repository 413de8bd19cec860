// Gives the demo drawings in dist/demo/ their preview pictures, so that a new user sees the
// preview pane at work: each drawing's lines, fitted into 256 x 180 pixels by its extents,
// as a thumbnail section before the drawing's end. The files are committed; the host build
// makes this tool, and it is run again only when a demo drawing changes:
//
//   build/host/tools/demo_previews dist/demo/*.dxf
//
// A drawing that has a thumbnail already is left as it is.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "samples/drawing_samples.h"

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

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The section goes before the group 0 line of the file's EOF.
    const std::size_t eof = text.rfind("\nEOF");
    const std::size_t end = eof == std::string::npos || eof == 0 ? std::string::npos : text.rfind('\n', eof - 1) + 1;
    if (text.find("THUMBNAILIMAGE") != std::string::npos || end == std::string::npos) {
      std::printf("%s: left as it is\n", argv[i]);
      continue;
    }
    const std::string dib = dovevar::samples::dib(kWidth, kHeight, pictureLines(readDrawing(text)));
    std::string section = dovevar::samples::asciiThumbnail(dib);
    if (text.find("\r\n") == std::string::npos) {  // lines that end in LF alone stay so
      section.erase(std::remove(section.begin(), section.end(), '\r'), section.end());
    }
    std::ofstream(argv[i], std::ios::binary) << text.substr(0, end) << section << text.substr(end);
    std::printf("%s: preview %d x %d\n", argv[i], kWidth, kHeight);
  }
  return 0;
}
