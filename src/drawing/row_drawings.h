// What the rows' drawings say, read for the rules from the drawing and the rows per
// layout: each drawing once, however many rows name it, in row order, with a word to the
// user between drawings and a way to stop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/drawing_facts.h"
#include "run/run_plan.h"

namespace dovevar {

class DrawingReadProgress {
 public:
  virtual ~DrawingReadProgress() = default;
  // Before each drawing, `done` of `of`; false once the user has stopped the reading.
  virtual bool keepGoing(std::size_t done, std::size_t of) = 0;
};

struct RowFacts {
  int row = -1;
  DrawingFacts facts;
};

// The facts of each row's drawing, or nothing when the reading was stopped.
std::optional<std::vector<RowFacts>> readRowDrawings(FileSystem& files, const std::vector<PlannedRow>& rows,
                                                     std::u16string_view dxfCopies, DrawingReadProgress* progress);

// How the drawings read went, for the one message that follows.
struct ReadCounts {
  int needCopy = 0;    // DWG without a DXF copy newer than itself
  int unreadable = 0;  // missing, damaged, or no drawing
};
ReadCounts countReads(const std::vector<RowFacts>& read);

// The message on what could not be read ("12 drawings need a DXF copy: run the set "DXF
// copies" over them first"), empty when everything was read.
std::u16string readCountsMessage(int language, const ReadCounts& counts);

}  // namespace dovevar
