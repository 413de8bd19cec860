#include "drawing/drawing_rules.h"

#include <algorithm>

#include "drawing/dxf_copies.h"
#include "list/list_columns.h"
#include "list/list_editing.h"

namespace dovevar {
namespace {

// The orientation, and the printer and paper listed for the paper's size.
void writePaper(DrawingList& list, int row, const PaperMatch& paper, bool landscape, const DrawingRuleSettings& rules,
                const RuleLabels& labels) {
  list.setCell(row, kRuleOrientationColumn, landscape ? labels.landscape : labels.portrait);
  if (paper.paper == nullptr) return;
  for (const DrawingPaperRule& rule : rules.papers) {
    if (rule.size != paper.paper->name) continue;
    list.setCell(row, kPrinterColumn, rule.printer);
    list.setCell(row, kPaperColumn, rule.paper);
    return;
  }
}

}  // namespace

int applyDrawingRules(DrawingList& list, const std::vector<RowFacts>& read, const DrawingRuleSettings& rules,
                      const RuleLabels& labels) {
  int set = 0;
  for (const RowFacts& row : read) {
    const DrawingFacts& facts = row.facts;
    if (facts.state != DrawingFacts::State::kRead || facts.frameKind == SheetFrame::Kind::kNone) continue;
    writePaper(list, row.row, facts.paper, facts.landscape, rules, labels);
    list.setCell(row.row, kRulePlotAreaColumn, labels.extents);
    ++set;
  }
  return set;
}

PaperMatch pageSetupPaper(const PageSetup& setup) {
  const bool turned = setup.rotation == 1 || setup.rotation == 3;
  const double width = turned ? setup.paperHeight : setup.paperWidth;
  const double height = turned ? setup.paperWidth : setup.paperHeight;
  PaperMatch match = matchPaper(width, height, {});
  if (match.innerBorder || !(match.scale == DrawingScale{1, 1})) return {};
  return match;
}

LayoutRows makeRowsPerLayout(DrawingList& list, const ScriptSet& set, const std::vector<RowFacts>& read,
                             bool keepModel, const DrawingRuleSettings& rules, const RuleLabels& labels,
                             std::u16string_view dxfCopies) {
  LayoutRows made;
  const int layoutColumn = dovevar::layoutColumn(set);
  if (layoutColumn < 0) return made;
  const DxfCopyOf dxfCopy = dxfCopyOf(dxfCopies);
  std::vector<const RowFacts*> rows;
  for (const RowFacts& row : read) {
    if (row.facts.state != DrawingFacts::State::kRead) continue;
    if (row.facts.layouts.empty()) ++made.without;
    else rows.push_back(&row);
  }
  // From the bottom up, so that the rows above keep their places.
  std::sort(rows.begin(), rows.end(), [](const RowFacts* a, const RowFacts* b) { return a->row > b->row; });
  list.selectNone();
  std::vector<int> added;
  for (const RowFacts* row : rows) {
    std::vector<std::u16string> cells;
    for (int column = 0; column < list.columnCount(); ++column) cells.emplace_back(list.cell(row->row, column));
    const std::int32_t image = list.imageIndex(row->row);
    const std::vector<int> named = columnsNamedByLayout(list, set, row->row, dxfCopy);
    const std::vector<DxfLayout>& layouts = row->facts.layouts;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      const int place = row->row + 1 + static_cast<int>(i);
      list.insertRow(place, cells.empty() ? u"" : cells[0], image, place);
      for (int column = 1; column < static_cast<int>(cells.size()); ++column) list.setCell(place, column, cells[column]);
      list.setCell(place, layoutColumn, layouts[i].name);
      nameColumnsAgain(list, set, place, named, dxfCopy);
      const PaperMatch paper = pageSetupPaper(layouts[i].pageSetup);
      if (paper.paper != nullptr) writePaper(list, place, paper, paper.landscape, rules, labels);
    }
    if (keepModel) {
      list.setCell(row->row, layoutColumn, kModelLayoutName);
      nameColumnsAgain(list, set, row->row, named, dxfCopy);
    } else {
      list.deleteRow(row->row);
    }
    // The rows added below this one move down by what was added here.
    const int shift = static_cast<int>(layouts.size()) - (keepModel ? 0 : 1);
    for (int& place : added) place += shift;
    for (std::size_t i = 0; i < layouts.size(); ++i) added.push_back(row->row + (keepModel ? 1 : 0) + static_cast<int>(i));
    ++made.drawings;
    made.rows += static_cast<int>(layouts.size()) + (keepModel ? 1 : 0);
  }
  for (const int place : added) list.selectRow(place);
  return made;
}

}  // namespace dovevar
