/*
 * Fills Drawing list cells whose item's initial value holds placeholders with the row's own names.
 * namedColumns picks the active run's value columns whose initial value withRowNames would change;
 * nameOfRow builds the row's drawing path, asks for the DXF copy only when the pattern names it,
 * and expands the pattern through valueOf. fillRowNames fills whole rows, columnsNamedByLayout
 * finds cells still equal to their layout-based expansion, and nameColumnsAgain rewrites just
 * those. A cell is recognised as layout-named only while the row still holds the layout it was
 * named with, so those columns must be found before the Layout cell changes.
 */
#include "run/row_names.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "list/list_editing.h"
#include "run/run_plan.h"
#include "store/settings_text.h"

namespace dovevar {
namespace {

constexpr std::u16string_view kLayoutPlaceholder = u"{layout}";

struct RowNames {
  // These are views: a RowNames must not outlive the strings namesOf was given, which nameOfRow
  // keeps alive through its withRowNames call.
  std::u16string_view drawing;  // the path the Run script opens
  std::u16string_view layout;
  int row = 0;                  // from 0
  std::u16string_view dxfCopy;  // empty: "{dxfcopy}" stays as typed
};

std::u16string_view folderOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  // A path without a backslash has no folder; "C:\a.dwg" gives "C:".
  return slash == std::u16string_view::npos ? std::u16string_view() : path.substr(0, slash);
}

std::u16string_view fileOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'\\');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// "plan.v2.dwg": the name "plan.v2", the extension "dwg"; a name without a point has none.
std::pair<std::u16string_view, std::u16string_view> nameAndExtension(std::u16string_view file) {
  // A name ending in a point has an empty extension; ".dwg" has an empty name.
  const std::size_t dot = file.rfind(u'.');
  if (dot == std::u16string_view::npos) return {file, {}};
  return {file.substr(0, dot), file.substr(dot + 1)};
}

std::u16string fourDigits(int number) {
  std::u16string text = decimalText(number);
  // Row 7 gives "0007"; 12345 stays "12345", never cut.
  if (text.size() < 4) text.insert(0, 4 - text.size(), u'0');
  return text;
}

// The value of a placeholder's word, or false for a word that names nothing.
bool valueOf(std::u16string_view word, const RowNames& names, std::u16string& value) {
  const std::u16string_view file = fileOf(names.drawing);
  const auto [name, extension] = nameAndExtension(file);
  if (word == u"folder") value = folderOf(names.drawing);
  else if (word == u"name") value = name;
  else if (word == u"file") value = file;
  else if (word == u"ext") value = extension;
  else if (word == u"layout") value = names.layout;
  else if (word == u"row") value = fourDigits(names.row + 1);
  else if (word == u"dxfcopy" && !names.dxfCopy.empty()) value = names.dxfCopy;
  else return false;
  return true;
}

// The text with the row's names in place of the placeholders.
std::u16string withRowNames(std::u16string_view text, const RowNames& names) {
  std::u16string out;
  out.reserve(text.size() + names.drawing.size());
  std::u16string value;
  for (std::size_t at = 0; at < text.size();) {
    // Doubled braces are taken first, so "{{name}}" gives "{name}": "{{" writes "{", the letters
    // are copied and "}}" writes "}".
    if (text.substr(at, 2) == u"{{" || text.substr(at, 2) == u"}}") {
      out += text[at];
      at += 2;
      continue;
    }
    // The word runs to the first closing brace: in "{a{name}" the word "a{name" names nothing, the
    // "{" is copied and the scan goes on, so the inner "{name}" is still filled.
    const std::size_t close = text[at] == u'{' ? text.find(u'}', at + 1) : std::u16string_view::npos;
    if (close != std::u16string_view::npos && valueOf(text.substr(at + 1, close - at - 1), names, value)) {
      out += value;
      at = close + 1;
      continue;
    }
    out += text[at++];
  }
  return out;
}

// Whether the text holds a placeholder (or a doubled brace) that names fill in.
bool holdsRowNames(std::u16string_view text) {
  // Every known word yields text other than itself, so any placeholder or doubled brace changes
  // the text; "{folder}" even becomes empty, as the sample path's only backslash is its first
  // character.
  return withRowNames(text, {u"\\a.b", u"l", 0, u"c"}) != text;
}

RowNames namesOf(const DrawingList& list, const ScriptSet& set, int row, const std::u16string& drawing,
                 const std::u16string& dxfCopy) {
  const int layout = layoutColumn(set);
  RowNames names;
  names.drawing = drawing;
  // Without a Layout column "{layout}" becomes empty.
  names.layout = layout >= 0 ? list.cell(row, layout) : std::u16string_view();
  names.row = row;
  names.dxfCopy = dxfCopy;
  return names;
}

// The column items of the active run whose initial value names something, with their columns.
std::vector<std::pair<int, int>> namedColumns(const ScriptSet& set, bool layoutOnly) {
  std::vector<std::pair<int, int>> named;
  const std::vector<int> items = activeRunColumnItems(set);
  for (int column = 0; column < static_cast<int>(items.size()); ++column) {
    const ScriptItem& item = set.items[items[column]];
    if (item.display_mode != DisplayMode::kValue || !holdsRowNames(item.initial_value)) continue;
    if (layoutOnly && item.initial_value.find(kLayoutPlaceholder) == std::u16string::npos) continue;
    // Pairs of list column and item index; the column is the item's position in
    // activeRunColumnItems.
    named.emplace_back(column, items[column]);
  }
  return named;
}

std::u16string nameOfRow(const DrawingList& list, const ScriptSet& set, int row, const std::u16string& pattern,
                         const DxfCopyOf& dxfCopy) {
  const std::u16string drawing = drawingPathOfRow(set, list, row);
  // The DXF copy is looked up only for a pattern naming it and when a function is given; otherwise
  // the placeholder stays.
  const std::u16string copy = pattern.find(u"{dxfcopy}") != std::u16string::npos && dxfCopy ? dxfCopy(drawing) : u"";
  return withRowNames(pattern, namesOf(list, set, row, drawing, copy));
}

}  // namespace

void fillRowNames(DrawingList& list, const ScriptSet& set, int firstRow, const DxfCopyOf& dxfCopy) {
  const std::vector<std::pair<int, int>> named = namedColumns(set, false);
  if (named.empty()) return;
  // A negative firstRow starts at the first row.
  for (int row = std::max(firstRow, 0); row < list.rowCount(); ++row) {
    // The cells are filled from what the row held, so that one name never feeds another.
    std::vector<std::optional<std::u16string>> filled;
    for (const auto& [column, item] : named) {
      const std::u16string& pattern = set.items[item].initial_value;
      // A cell the user has changed from its pattern is kept; only an unchanged one is named.
      if (list.cell(row, column) == pattern) filled.emplace_back(nameOfRow(list, set, row, pattern, dxfCopy));
      else filled.emplace_back();
    }
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (filled[i]) list.setCell(row, named[i].first, *filled[i]);
    }
  }
}

std::vector<int> columnsNamedByLayout(const DrawingList& list, const ScriptSet& set, int row, const DxfCopyOf& dxfCopy) {
  std::vector<int> columns;
  for (const auto& [column, item] : namedColumns(set, true)) {
    // The cell is compared with the expansion from the row as it is now, so a match means it was
    // named and not edited since.
    if (list.cell(row, column) == nameOfRow(list, set, row, set.items[item].initial_value, dxfCopy)) {
      columns.push_back(column);
    }
  }
  return columns;
}

void nameColumnsAgain(DrawingList& list, const ScriptSet& set, int row, const std::vector<int>& columns,
                      const DxfCopyOf& dxfCopy) {
  const std::vector<int> items = activeRunColumnItems(set);
  for (const int column : columns) {
    list.setCell(row, column, nameOfRow(list, set, row, set.items[items[column]].initial_value, dxfCopy));
  }
}

}  // namespace dovevar
