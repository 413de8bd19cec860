/*
 * Reads the drawing of each planned row, in row order. The facts for each path are kept in a map,
 * so a drawing named by several rows is read only once. It then counts how the reads went and puts
 * one message together about them.
 */
#include "drawing/row_drawings.h"

#include <map>

#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {

std::optional<std::vector<RowFacts>> readRowDrawings(FileSystem& files, const std::vector<PlannedRow>& rows,
                                                     std::u16string_view dxfCopies, DrawingReadProgress* progress) {
  std::vector<RowFacts> read;
  read.reserve(rows.size());
  std::map<std::u16string, DrawingFacts> byPath;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Asked before every row, even a row whose drawing was already read, so `done` counts rows
    // rather than drawings; a stop throws away everything read so far.
    if (progress != nullptr && !progress->keepGoing(i, rows.size())) return std::nullopt;
    const PlannedRow& row = rows[i];
    auto known = byPath.find(row.drawing);
    if (known == byPath.end()) {
      // The facts are read the first time a path comes up; every row naming that path then gets
      // its own copy.
      known = byPath.emplace(row.drawing, readDrawingFacts(files, row.drawing, dxfCopies)).first;
    }
    read.push_back({row.row, known->second});
  }
  return read;
}

ReadCounts countReads(const std::vector<RowFacts>& read) {
  ReadCounts counts;
  for (const RowFacts& row : read) {
    // A missing DXF copy is counted on its own; every state other than kRead counts as unreadable.
    if (row.facts.state == DrawingFacts::State::kNoDxfCopy) ++counts.needCopy;
    else if (row.facts.state != DrawingFacts::State::kRead) ++counts.unreadable;
  }
  return counts;
}

std::u16string readCountsMessage(int language, const ReadCounts& counts) {
  std::u16string message;
  if (counts.needCopy > 0) {
    message = fillText(ownText(language, OwnText::kDrawingsNeedCopies),
                       {decimalText(counts.needCopy), ownText(language, OwnText::kDxfCopiesSetName)});
  }
  if (counts.unreadable > 0) {
    // When both counts are set, the two sentences are joined by a line break.
    if (!message.empty()) message += u"\r\n";
    message += fillText(ownText(language, OwnText::kDrawingsUnreadable), {decimalText(counts.unreadable)});
  }
  return message;
}

}  // namespace dovevar
