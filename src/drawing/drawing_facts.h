// What Dovevar reads from a row's drawing for its rules and layouts: the sheet frame's
// paper, orientation and scale, and the paper-space layouts. A DXF is read itself; a DWG,
// whose inside only the CAD application reads, through a DXF copy the CAD application
// saved, when there is one newer than the drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/dxf_content.h"
#include "drawing/paper_match.h"
#include "drawing/sheet_frame.h"
#include "platform/file_system.h"

namespace dovevar {

// The biggest DXF file read; a bigger one cannot be read.
inline constexpr std::uint64_t kLargestDxf = std::uint64_t{512} << 20;

struct DrawingFacts {
  enum class State {
    kRead,
    kNoDxfCopy,    // a DWG without a DXF copy newer than itself
    kDamaged,      // a DXF (or the copy) that is cut short or damaged
    kNotFound,     // the drawing (or, for a DWG, its copy that was there) is missing
    kUnreadable,   // the file cannot be opened or read
    kNotADrawing,  // neither DWG nor DXF by its first bytes
  };
  State state = State::kNotADrawing;
  SheetFrame::Kind frameKind = SheetFrame::Kind::kNone;
  PaperMatch paper;
  bool landscape = false;  // the frame (or the extents) is wider than high
  std::vector<DxfLayout> layouts;
};

// Where the DXF copy of a drawing is: in `copiesFolder` when one is set, else in a folder
// "dxf" beside the drawing; named as the drawing with ".dxf".
std::u16string dxfCopyPath(std::u16string_view drawingPath, std::u16string_view copiesFolder);

DrawingFacts readDrawingFacts(FileSystem& files, const std::u16string& drawingPath, std::u16string_view copiesFolder);

// The facts of bytes already read.
DrawingFacts dxfFacts(std::string_view bytes);

// The preview pane's second line: "Frame: A3 landscape, 1:100", "Frame: none found", ...;
// empty when the first line already says why nothing was read.
std::u16string frameLine(int language, const DrawingFacts& facts);

}  // namespace dovevar
