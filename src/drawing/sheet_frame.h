// The sheet frame of a drawing's model space: the largest axis-aligned rectangle that
// encloses the content, drawn as a closed four-corner polyline or as four lines meeting at
// their ends, at top level or inside an inserted block; else the content's extents.
#pragma once

#include <string>
#include <vector>

#include "drawing/dxf_content.h"

namespace dovevar {

struct SheetFrame {
  enum class Kind { kNone, kRectangle, kExtents };
  Kind kind = Kind::kNone;
  double width = 0;   // millimetres, by the drawing's units
  double height = 0;
  std::vector<std::string> texts;  // model space's texts that may write a scale, blocks' included
};

// Millimetres per drawing unit of $INSUNITS; a drawing without units counts in millimetres.
double millimetresPerUnit(int insUnits);

SheetFrame findSheetFrame(const DxfContent& content);

}  // namespace dovevar
