/*
 * Reads the run report's bytes back into lines of fields, keeps the lines of the last run and
 * gives the drawings whose last record did not end well. readFailedDrawings feeds it from disk,
 * and selectRowsOfDrawings turns that list into a selection of Drawing list rows, matching paths
 * letter case aside.
 */
#include "run/failed_rows.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "run/run_report.h"
#include "run/run_plan.h"
#include "store/ascii_case.h"
#include "store/text_codec.h"

namespace dovevar {

std::vector<std::u16string> failedDrawingsOfLastRun(std::string_view reportBytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A UTF-8 byte order mark at the start would otherwise become part of the first field of the
  // first line.
  if (reportBytes.starts_with(kByteOrderMark)) reportBytes.remove_prefix(kByteOrderMark.size());
  // Field positions in a report line: run, kind, row and drawing first, the outcome at 7 and the
  // exit code at 8; a line needs at least kFields fields to count.
  enum Field { kRun, kKind, kRow, kDrawing, kOutcome = 7, kExitCode, kFields = 10 };
  std::vector<std::vector<std::string>> rows;
  for (std::size_t at = 0; at < reportBytes.size();) {
    // A last line without a newline ends at the bytes' end: find gives npos, which min turns into
    // the size, and at = end + 1 then passes the size and ends the loop.
    const std::size_t end = std::min(reportBytes.find('\n', at), reportBytes.size());
    std::vector<std::string> fields = reportFields(reportBytes.substr(at, end - at));
    // Log lines, the header line (whose row field reads "row") and lines with too few fields are
    // left out.
    if (fields.size() >= kFields && fields[kOutcome] != outcomeWord(RowOutcome::kLog) && fields[kRow] != "row") {
      rows.push_back(std::move(fields));
    }
    at = end + 1;
  }
  std::vector<std::u16string> failed;
  std::unordered_set<std::u16string> seen;
  if (rows.empty()) return failed;
  // The last kept line decides which run counts, by its run and kind fields together.
  const std::vector<std::string>& last = rows.back();
  // A row run once more after its batch failed is judged by its last record.
  const auto keyOf = [](const std::vector<std::string>& row) {
    return row[kRun] + ',' + row[kKind] + ',' + row[kRow] + ',' + row[kDrawing];
  };
  std::unordered_map<std::string, std::size_t> lastOfRow;
  // Later indices overwrite earlier ones, so each key maps to its last record: a row that timed
  // out at index 5 and ended with exit code 0 at index 9 is judged only by index 9.
  for (std::size_t i = 0; i < rows.size(); ++i) lastOfRow[keyOf(rows[i])] = i;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    if (row[kRun] != last[kRun] || row[kKind] != last[kKind]) continue;
    if (lastOfRow[keyOf(row)] != i) continue;
    // A start ends well only with exit code "0"; every outcome other than that and output written
    // counts as failed.
    if (row[kOutcome] == outcomeWord(RowOutcome::kStarted) && row[kExitCode] == "0") continue;
    if (row[kOutcome] == outcomeWord(RowOutcome::kOutputWritten)) continue;
    // A drawing that a spreadsheet would take for a formula was written behind an apostrophe.
    std::string_view field = row[kDrawing];
    // "'=A1.dwg" becomes "=A1.dwg", while "'plan.dwg" and a lone "'" keep their apostrophe.
    if (field.size() > 1 && field[0] == '\'' && std::string_view("=+-@").find(field[1]) != std::string_view::npos) {
      field.remove_prefix(1);
    }
    const std::u16string drawing = utf8ToUtf16(field);
    // Drawings are compared as written, so one drawing on several failed rows is listed once,
    // where it first appears.
    if (seen.insert(drawing).second) failed.push_back(drawing);
  }
  return failed;
}

FailedDrawings readFailedDrawings(FileSystem& files, const std::u16string& reportPath) {
  FailedDrawings failed;
  std::string bytes;
  failed.read = files.readFile(reportPath, false, bytes);
  // Any other read result leaves the drawings empty; the caller tells the cases apart by read.
  if (failed.read == FileSystem::ReadResult::kRead) failed.drawings = failedDrawingsOfLastRun(bytes);
  return failed;
}


// A set of the folded paths, so that a long list against many failures stays one pass.
int selectRowsOfDrawings(const ScriptSet& set, DrawingList& list, const std::vector<std::u16string>& drawings) {
  std::unordered_set<std::u16string> failedPaths;
  // Each failed drawing is folded once, so each row costs one fold and one hash lookup.
  for (const std::u16string& drawing : drawings) failedPaths.insert(foldedAsciiCase(drawing));
  int selected = 0;
  for (int row = 0; row < list.rowCount(); ++row) {
    if (failedPaths.count(foldedAsciiCase(drawingPathOfRow(set, list, row))) != 0) {
      list.selectRow(row);
      ++selected;
    } else {
      // Unmatched rows are deselected, so no earlier selection survives.
      list.deselectRow(row);
    }
  }
  return selected;
}

}  // namespace dovevar
