/*
 * Guesses a drawing frame's paper size and scale from its width and height in model units, and
 * picks scales out of the drawing's texts. matchPaper tries every usual scale against every paper
 * size, fitting the frame either at the sheet's edge or inside an inner border, then prefers 1:1,
 * then the written scales in their order, then any scale, each time an edge fit before an inner
 * one and a smaller paper before a larger. The chosen paper is a pointer into paperSizes' static
 * list.
 */
#include "drawing/paper_match.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "store/settings_text.h"

namespace dovevar {
namespace {

// Scales are paper:model, so 2:1 enlarges and 1:50 shrinks.
constexpr std::array<DrawingScale, 15> kUsualScales = {{{1, 1}, {1, 2}, {1, 5}, {1, 10}, {1, 20}, {1, 25}, {1, 50},
                                                        {1, 100}, {1, 200}, {1, 250}, {1, 500}, {1, 1000},
                                                        {2, 1}, {5, 1}, {10, 1}}};
// An inner border lies 10 to 25 mm in from each edge, so the frame is 20 to 50 mm short of
// the sheet in each direction, give or take this.
constexpr double kBorderLeeway = 2;

bool isUsual(DrawingScale scale) {
  return std::find(kUsualScales.begin(), kUsualScales.end(), scale) != kUsualScales.end();
}

// Within 1.5 % or 5 mm, whichever is wider.
bool fitsEdge(double frame, double paper) { return std::abs(frame - paper) <= std::max(paper * 0.015, 5.0); }

// For example an A3 sheet's 420 mm side holds a 380 mm frame side: the margin of 40 lies within 18
// to 52.
bool fitsInside(double frame, double paper) {
  const double margin = paper - frame;
  return margin >= 20 - kBorderLeeway && margin <= 50 + kBorderLeeway;
}

// inner marks a fit inside a border rather than at the sheet's edge.
struct Candidate {
  const PaperSize* paper;
  DrawingScale scale;
  bool inner;
};

double area(const PaperSize& paper) { return paper.width * paper.height; }

// Of the candidates, the one at the sheet's edge first, then on the smallest paper.
const Candidate* best(const std::vector<const Candidate*>& candidates) {
  const auto order = [](const Candidate* a, const Candidate* b) {
    // Edge fits sort before inner fits; among equals the smaller area wins, and min_element keeps
    // the first of equal ones, so list order decides the rest.
    if (a->inner != b->inner) return !a->inner;
    return area(*a->paper) < area(*b->paper);
  };
  const auto found = std::min_element(candidates.begin(), candidates.end(), order);
  return found == candidates.end() ? nullptr : *found;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Each width is the short side and each height the long side, in millimetres.
const std::vector<PaperSize>& paperSizes() {
  static const std::vector<PaperSize> sizes = {
      {u"A0", 841, 1189},          {u"A1", 594, 841},           {u"A2", 420, 594},
      {u"A3", 297, 420},           {u"A4", 210, 297},           {u"B1", 728, 1030},
      {u"B2", 515, 728},           {u"B3", 364, 515},           {u"B4", 257, 364},
      {u"B5", 182, 257},           {u"ANSI A", 215.9, 279.4},   {u"ANSI B", 279.4, 431.8},
      {u"ANSI C", 431.8, 558.8},   {u"ANSI D", 558.8, 863.6},   {u"ANSI E", 863.6, 1117.6},
      {u"ARCH A", 228.6, 304.8},   {u"ARCH B", 304.8, 457.2},   {u"ARCH C", 457.2, 609.6},
      {u"ARCH D", 609.6, 914.4},   {u"ARCH E", 914.4, 1219.2},
  };
  return sizes;
}

std::vector<DrawingScale> scalesInTexts(const std::vector<std::string>& texts) {
  std::vector<DrawingScale> found;
  for (const std::string& text : texts) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      // A number starts only at a digit with no digit or point before it, so "2.5:1" does not
      // yield 5:1.
      if (!isDigit(text[at]) || (at > 0 && (isDigit(text[at - 1]) || text[at - 1] == '.'))) continue;
      std::size_t end = at;
      // Each number stops growing at six digits; a longer one leaves a digit where the separator
      // or the end is checked, so it is skipped.
      long first = 0, second = 0;
      while (end < text.size() && isDigit(text[end]) && first < 100000) first = first * 10 + (text[end++] - '0');
      while (end < text.size() && text[end] == ' ') ++end;
      // Spaces may stand around the ':' or '/', so "1 : 50" counts.
      if (end >= text.size() || (text[end] != ':' && text[end] != '/')) continue;
      ++end;
      while (end < text.size() && text[end] == ' ') ++end;
      if (end >= text.size() || !isDigit(text[end])) continue;
      while (end < text.size() && isDigit(text[end]) && second < 100000) second = second * 10 + (text[end++] - '0');
      // Not a date or a fraction that goes on: 2024/12/13, 1/2.5.
      if (end < text.size() && (isDigit(text[end]) || text[end] == '/' || text[end] == ':' || text[end] == '.')) continue;
      const DrawingScale scale{static_cast<int>(first), static_cast<int>(second)};
      // Only usual scales are kept, each once, in the order first found.
      if (isUsual(scale) && std::find(found.begin(), found.end(), scale) == found.end()) found.push_back(scale);
    }
  }
  return found;
}

PaperMatch matchPaper(double width, double height, const std::vector<DrawingScale>& writtenScales) {
  PaperMatch match;
  // Written with negations so that NaN, zero and negative sides all give an empty match.
  if (!(width > 0) || !(height > 0)) return match;
  const double longSide = std::max(width, height), shortSide = std::min(width, height);
  std::vector<Candidate> candidates;
  for (const DrawingScale scale : kUsualScales) {
    // For example at 1:50 a 21000 by 14850 frame is 420 by 297 on paper, an edge fit for A3.
    const double onPaper = static_cast<double>(scale.paper) / scale.model;
    const double longOnPaper = longSide * onPaper, shortOnPaper = shortSide * onPaper;
    for (const PaperSize& paper : paperSizes()) {
      // Long sides meet the paper's height and short sides its width, so the frame's orientation
      // does not matter; an edge fit rules out an inner one for the same paper and scale.
      if (fitsEdge(longOnPaper, paper.height) && fitsEdge(shortOnPaper, paper.width)) {
        candidates.push_back({&paper, scale, false});
      } else if (fitsInside(longOnPaper, paper.height) && fitsInside(shortOnPaper, paper.width)) {
        candidates.push_back({&paper, scale, true});
      }
    }
  }
  // An inner border leaves room to spare, so at some smaller scale a smaller paper holds
  // the frame inside its border too: the sheet's edge comes first everywhere.
  auto atScale = [&candidates](DrawingScale scale) {
    std::vector<const Candidate*> chosen;
    for (const Candidate& candidate : candidates) {
      if (candidate.scale == scale) chosen.push_back(&candidate);
    }
    return chosen;
  };
  const Candidate* chosen = best(atScale({1, 1}));
  for (std::size_t i = 0; chosen == nullptr && i < writtenScales.size(); ++i) chosen = best(atScale(writtenScales[i]));
  if (chosen == nullptr) {
    std::vector<const Candidate*> all;
    for (const Candidate& candidate : candidates) all.push_back(&candidate);
    chosen = best(all);
  }
  // No paper fits at any usual scale, so the match stays empty.
  if (chosen == nullptr) return match;
  match.paper = chosen->paper;
  match.scale = chosen->scale;
  match.innerBorder = chosen->inner;
  // A square frame counts as portrait.
  match.landscape = width > height;
  return match;
}

std::u16string scaleText(DrawingScale scale) {
  return decimalText(scale.paper) + u":" + decimalText(scale.model);
}

}  // namespace dovevar
