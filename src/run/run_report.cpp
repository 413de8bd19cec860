/*
 * Keeps the run report as a CSV file that starts with a byte-order mark and a fixed header and
 * holds at most kRunReportLineLimit lines. add turns each ReportRow into a finished CSV line and
 * queues it. flush, holding the file system's exclusive access to the path, reads the file, keeps
 * its lines when its first line is the header, appends the queued lines, drops the oldest over the
 * limit and replaces the whole file. reportFields reads a line back into fields, undoing the
 * quoting that csvField adds.
 */
#include "run/run_report.h"

#include <algorithm>
#include <cstdio>

#include "store/settings_text.h"
#include "store/text_codec.h"

namespace dovevar {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string csvField(std::string text, bool mayLookLikeFormula) {
  for (char& c : text) {
    // Line breaks inside a field become spaces so each record stays one line of the file.
    if (c == '\r' || c == '\n') c = ' ';
  }
  // A field a spreadsheet would take for a formula gets a leading apostrophe; only the drawing and
  // note fields ask for this.
  if (mayLookLikeFormula && !text.empty() &&
      (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
    text.insert(0, 1, '\'');
  }
  // Fields holding a comma or a quote are wrapped in quotes with each quote doubled: a"b becomes
  // "a""b".
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string number(std::int64_t value) { return std::to_string(value); }

// The header's last two characters, its line end, are dropped so it compares equal to a line from
// lineTexts.
std::string_view headerText() { return kRunReportHeader.substr(0, kRunReportHeader.size() - 2); }

// The file's lines without their line ends (CR LF or LF), the byte-order mark off the
// first; a last line without a line end is a line.
std::vector<std::string_view> lineTexts(std::string_view bytes) {
  std::vector<std::string_view> texts;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  while (!bytes.empty()) {
    // With no LF left the rest is the last line, and the clamped prefix removal then empties the
    // view, ending the loop.
    const std::size_t lf = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, lf);
    if (line.ends_with('\r')) line.remove_suffix(1);
    texts.push_back(line);
    bytes.remove_prefix(std::min(lf + 1, bytes.size()));
  }
  return texts;
}

}  // namespace

std::vector<std::string> reportFields(std::string_view line) {
  // There is always one field to start, so an empty line gives one empty field and "a,,b" gives
  // three.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    // Inside quotes a doubled quote is one literal quote; any other quote only switches the quoted
    // state and is not kept.
    if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"') {
      fields.back() += '"';
      ++at;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r' && c != '\n') {
      fields.back() += c;
    }
  }
  return fields;
}

std::u16string keptAsidePath(FileSystem& files, const std::u16string& path) {
  std::u16string aside = taggedFilePath(path, u"old");
  // The plain tag is tried first, then numbered tags from 2 upward until a path that does not
  // exist, so no earlier copy is written over.
  for (int n = 2; files.exists(aside); ++n) aside = taggedFilePath(path, u"old." + decimalText(n));
  return aside;
}

std::string_view outcomeWord(RowOutcome outcome) {
  switch (outcome) {
    case RowOutcome::kStarted:
      return "started";
    case RowOutcome::kTimedOut:
      return "timed out";
    case RowOutcome::kNotStarted:
      return "did not start";
    case RowOutcome::kSkipped:
      return "skipped";
    case RowOutcome::kStopped:
      return "stopped";
    case RowOutcome::kNoOutput:
      return "no output";
    case RowOutcome::kOutputWritten:
      return "output written";
    case RowOutcome::kLog:
      return "log";
  }
  return "log";
}

bool isFailure(RowOutcome outcome, std::uint32_t exitCode) {
  // A start that wrote its output is never a failure, whatever its exit code; a plain start fails
  // only with a nonzero exit code.
  if (outcome == RowOutcome::kLog || outcome == RowOutcome::kOutputWritten) return false;
  return outcome != RowOutcome::kStarted || exitCode != 0;
}

std::string reportTimeText(const LocalTime& time) {
  char text[40];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

std::string reportLine(const ReportRow& row) {
  const bool isRow = row.outcome != RowOutcome::kLog;
  std::string line = reportTimeText(row.run);
  line += ',' + csvField(std::string(row.kind), false);
  // Rows are written from 1; a negative row, as on a log line, leaves the field empty.
  line += ',' + (row.row >= 0 ? number(row.row + 1) : std::string());
  line += ',' + csvField(utf16ToUtf8(row.drawing), true);
  line += ',' + (isRow ? reportTimeText(row.start) : std::string());
  line += ',' + (isRow ? reportTimeText(row.end) : std::string());
  // Seconds are rounded to the nearest: 1499 ms gives 1, 1500 ms gives 2.
  line += ',' + (isRow ? number((row.milliseconds + 500) / 1000) : std::string());
  line += ',' + std::string(outcomeWord(row.outcome));
  // The exit code is written only for the outcomes whose process ran to its end.
  const bool ended = row.outcome == RowOutcome::kStarted || row.outcome == RowOutcome::kNoOutput;
  line += ',' + (ended ? number(row.exitCode) : std::string());
  line += ',' + csvField(utf16ToUtf8(row.note), true);
  return line + "\r\n";
}

void RunReport::add(const ReportRow& row) {
  pending_.push_back(reportLine(row));
  // Lines still unwritten after failed flushes stay capped at the limit, the oldest dropped first.
  if (pending_.size() > kRunReportLineLimit) pending_.pop_front();
}

PortResult RunReport::flush() {
  return files_.exclusively(path_, [this] { return readAndReplace(); });
}

PortResult RunReport::readAndReplace() {
  std::string bytes;
  const FileSystem::ReadOutcome read = files_.readFile(path_, false, bytes);
  // A file that is not there is not an error: the report then starts from the header alone.
  if (read == FileSystem::ReadResult::kFailed) return PortResult::failure(read.error);
  std::deque<std::string> lines;
  std::vector<std::string_view> old;
  if (read == FileSystem::ReadResult::kRead) old = lineTexts(bytes);
  const bool ours = !old.empty() && old[0] == headerText();
  // A file of another shape (saved over by a spreadsheet program, say) is not a report of
  // ours to continue: it is kept beside, under a name no earlier one has, and the report
  // begins afresh.
  if (read == FileSystem::ReadResult::kRead && !bytes.empty() && !ours) {
    // When the copy aside fails, the flush fails before the report is touched, and the queued
    // lines are kept.
    if (PortResult keptAside = files_.replaceFile(keptAsidePath(files_, path_), bytes); !keptAside) return keptAside;
  }
  // Lines ended by LF alone (a script's or an editor's) are written back with CR LF.
  if (ours) {
    for (std::size_t at = 1; at < old.size(); ++at) lines.push_back(std::string(old[at]) + "\r\n");
  }
  // The lines in the file go before the ones added since the last flush.
  for (const std::string& line : pending_) lines.push_back(line);
  while (lines.size() > kRunReportLineLimit) lines.pop_front();
  std::string replaced(kByteOrderMark);
  replaced += kRunReportHeader;
  for (const std::string& line : lines) replaced += line;
  PortResult written = files_.replaceFile(path_, replaced);
  // Queued lines are cleared only after the file was replaced, so a failed flush writes them at
  // the next one.
  if (written) pending_.clear();
  return written;
}

}  // namespace dovevar
