/*
 * Turns the main window's remembered place, dragged column widths and preview pane into the extras
 * file's lines, and reads such lines back. Reading checks each value and drops a damaged line
 * without touching the memory. The width helpers pair every dragged width with the item width it
 * was dragged against, so a stored width is shown only while that item width is unchanged.
 * placeOnMonitors fits a stored rectangle onto the monitors present now.
 */
#include "store/window_memory.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "store/settings_text.h"

namespace dovevar {
namespace {

constexpr std::u16string_view kWindowKey = u"window=";
constexpr std::u16string_view kWidthsKey = u"column_widths=";
constexpr std::u16string_view kPreviewPaneKey = u"preview_pane=";
constexpr int kLongestSide = 100000;  // no screen has a side this long; anything past it is damage

// The area two rectangles share, or 0 when they are apart or only touch; for example, (0,0,10,10)
// and (5,5,20,20) share 5 by 5, which is 25.
int overlap(const ScreenRect& a, const ScreenRect& b) {
  const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// Whole numbers, each ended by a comma or a slash (or the text's end); nothing when a part
// is not a number.
std::optional<std::vector<int>> numbers(std::u16string_view text) {
  std::vector<int> values;
  for (;;) {
    const std::size_t end = text.find_first_of(u",/");
    const std::u16string_view part = text.substr(0, end);
    const bool negative = part.starts_with(u'-');
    const std::u16string_view digits = part.substr(negative ? 1 : 0);
    // At most six digits and no empty part, so a trailing comma or a doubled separator rejects the
    // whole text; "12,-3/4" gives {12, -3, 4}.
    const bool number = !digits.empty() && digits.size() <= 6 &&
                        std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (!number) return std::nullopt;
    values.push_back(negative ? -settingsNumber(digits) : settingsNumber(digits));
    if (end == std::u16string_view::npos) return values;
    text.remove_prefix(end + 1);
  }
}

std::u16string joined(std::initializer_list<int> values, char16_t separator) {
  std::u16string text;
  // The separator goes only between values, so {3, -1, 7} with ',' gives "3,-1,7".
  for (const int value : values) text += (text.empty() ? u"" : std::u16string(1, separator)) + decimalText(value);
  return text;
}

}  // namespace

ScreenRect placeOnMonitors(const ScreenRect& stored, const std::vector<ScreenRect>& workAreas, std::size_t primary) {
  if (workAreas.empty()) return stored;
  // The primary monitor, or the first one when `primary` is out of range, is used only when no
  // work area overlaps; otherwise the first area with the strictly largest overlap wins.
  std::size_t best = primary < workAreas.size() ? primary : 0;
  int most = 0;
  for (std::size_t i = 0; i < workAreas.size(); ++i) {
    if (const int shared = overlap(stored, workAreas[i]); shared > most) {
      most = shared;
      best = i;
    }
  }
  const ScreenRect& area = workAreas[best];
  const int width = std::min(stored.width(), area.width());
  const int height = std::min(stored.height(), area.height());
  // Example: stored (1800,100,2400,500) on the work area (0,0,1920,1040) overlaps it, so left is
  // clamped to 1920-600 = 1320 and the result is (1320,100,1920,500). Because width never exceeds
  // the area's width, the clamp range is never inverted.
  int left = most == 0 ? area.left : std::clamp(stored.left, area.left, area.right - width);
  int top = most == 0 ? area.top : std::clamp(stored.top, area.top, area.bottom - height);
  return {left, top, left + width, top + height};
}

std::vector<int> widthsToShow(const std::vector<DraggedWidth>& dragged, const std::vector<int>& itemWidths) {
  std::vector<int> shown(itemWidths.size(), 0);
  for (std::size_t i = 0; i < shown.size() && i < dragged.size(); ++i) {
    // With the dragged pair {120, 80}, an item still 80 wide shows 120, while an item now 100 wide
    // shows 0.
    if (dragged[i].ofItem == itemWidths[i]) shown[i] = dragged[i].shown;
  }
  return shown;
}

std::vector<DraggedWidth> widthsToKeep(const std::vector<int>& shown, const std::vector<int>& itemWidths) {
  // Otherwise every column is kept, even those showing their item's width: shown {80,120} with
  // items {80,100} gives {80/80, 120/100}.
  if (shown.size() != itemWidths.size() || shown == itemWidths) return {};
  std::vector<DraggedWidth> kept;
  for (std::size_t i = 0; i < shown.size(); ++i) kept.push_back({shown[i], itemWidths[i]});
  return kept;
}

std::vector<std::u16string> windowMemoryLines(const WindowMemory& memory) {
  std::vector<std::u16string> lines;
  if (memory.place) {
    const ScreenRect& r = memory.place->normal;
    lines.push_back(std::u16string(kWindowKey) +
                    joined({r.left, r.top, r.right, r.bottom, memory.place->maximized ? 1 : 0}, u',') + u"\r\n");
  }
  for (const auto& [key, widths] : memory.widths) {
    // Language and set come first, then a shown/ofItem pair per column; for example,
    // "column_widths=1,2,120/80".
    std::u16string line = std::u16string(kWidthsKey) + joined({key.first, key.second}, u',');
    for (const DraggedWidth& width : widths) line += u',' + joined({width.shown, width.ofItem}, u'/');
    lines.push_back(line + u"\r\n");
  }
  if (const auto& pane = memory.previewPane) {
    lines.push_back(std::u16string(kPreviewPaneKey) + joined({pane->shown ? 1 : 0, pane->width}, u',') + u"\r\n");
  }
  return lines;
}

bool readWindowMemoryLine(std::u16string_view line, WindowMemory& memory) {
  if (line.starts_with(kWindowKey)) {
    const auto values = numbers(line.substr(kWindowKey.size()));
    // A recognised key always gives true, so a damaged value is consumed and left out instead of
    // being passed on as an unknown line.
    if (!values || values->size() != 5) return true;
    const ScreenRect rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    const bool sane = rect.width() > 0 && rect.height() > 0 && rect.width() < kLongestSide &&
                      rect.height() < kLongestSide && ((*values)[4] == 0 || (*values)[4] == 1);
    if (sane) memory.place = WindowPlace{rect, (*values)[4] == 1};
    return true;
  }
  if (line.starts_with(kPreviewPaneKey)) {
    const auto values = numbers(line.substr(kPreviewPaneKey.size()));
    const bool sane = values && values->size() == 2 && ((*values)[0] == 0 || (*values)[0] == 1) &&
                      (*values)[1] > 0 && (*values)[1] < kLongestSide;
    if (sane) memory.previewPane = PreviewPanePlace{(*values)[0] == 1, (*values)[1]};
    return true;
  }
  if (!line.starts_with(kWidthsKey)) return false;
  // The language, the set, then a shown width and its item's width for each column.
  const auto values = numbers(line.substr(kWidthsKey.size()));
  // Language, set and at least one pair are needed. numbers splits on ',' and '/' alike, so which
  // separator stands where is not checked.
  if (!values || values->size() < 4 || values->size() % 2 != 0) return true;
  std::vector<DraggedWidth> widths;
  for (std::size_t i = 2; i < values->size(); i += 2) {
    const int shown = (*values)[i];
    // One bad shown width drops the whole line; the item widths are not range-checked.
    if (shown <= 0 || shown >= kLongestSide) return true;
    widths.push_back({shown, (*values)[i + 1]});
  }
  // A later line for the same language and set replaces the earlier one.
  memory.widths[{(*values)[0], (*values)[1]}] = std::move(widths);
  return true;
}

}  // namespace dovevar
