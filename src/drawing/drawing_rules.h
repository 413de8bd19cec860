// The rules from the drawing: what a row's drawing says of its sheet fills the columns the
// file-name rules fill. The orientation column takes portrait or landscape by the frame's
// longer side, the plot-area column extents when a frame or the extents were found, and
// the printer and paper columns the printer and paper the user listed for the frame's
// paper size; a size not listed leaves those two as they are.
//
// And a row per layout: a row whose drawing has paper-space layouts becomes one row per
// layout, in tab order, each with its layout's name in the Layout column.
#pragma once

#include <vector>

#include "collect/file_name_rules.h"
#include "drawing/row_drawings.h"
#include "list/drawing_list.h"
#include "script/script_sets.h"
#include "store/extras_settings.h"

namespace dovevar {

// Fills the columns of each read row from its drawing; gives how many rows it set.
int applyDrawingRules(DrawingList& list, const std::vector<RowFacts>& read, const DrawingRuleSettings& rules,
                      const RuleLabels& labels);

// The paper a layout's page setup names, at 1:1, turned as the setup turns it; none when
// its size is none of the known ones.
PaperMatch pageSetupPaper(const PageSetup& setup);

// The layout name a row for model space takes.
inline constexpr std::u16string_view kModelLayoutName = u"Model";

struct LayoutRows {
  int drawings = 0;  // rows replaced by their layouts
  int rows = 0;      // rows they became
  int without = 0;   // read rows whose drawing has no paper-space layout
};

// Replaces each read row whose drawing has layouts by one copy per layout after it, its
// Layout cell (the set's layout column) the layout's name; with `keepModel` the row itself
// stays, for model space, else it goes. A layout whose page setup names a paper size sets
// its row's orientation, printer and paper as the rules do. A cell that still holds what
// its initial value named with "{layout}" is named again in each row. The new rows are
// left selected.
LayoutRows makeRowsPerLayout(DrawingList& list, const ScriptSet& set, const std::vector<RowFacts>& read,
                             bool keepModel, const DrawingRuleSettings& rules, const RuleLabels& labels,
                             std::u16string_view dxfCopies);

}  // namespace dovevar
