/*
 * Reads and writes the extras settings file: UTF-16LE text behind a byte-order mark, one key=value
 * line each. parseExtrasSettings checks the mark, decodes the rest and hands each line, by its key
 * prefix, to one field; the counts pass through the *FromText helpers to stay in range. Lines with
 * no key of this file go to readWindowMemoryLine. writeExtrasSettings builds the lines in a fixed
 * order and leaves out most values that stand at their defaults. Reading and writing build the
 * indexed paper keys through the same drawingPaperKey, so both sides agree on them.
 */
#include "store/extras_settings.h"

#include <vector>

#include "store/settings_text.h"
#include "store/text_codec.h"

namespace dovevar {
namespace {

constexpr std::u16string_view kCheckBeforeRunKey = u"check_before_run=";
constexpr std::u16string_view kWatchdogSecondsKey = u"watchdog_seconds=";
constexpr std::u16string_view kCadAtOnceKey = u"cad_at_once=";
constexpr std::u16string_view kRowsPerStartKey = u"rows_per_start=";
constexpr std::u16string_view kDxfCopiesKey = u"dxf_copies=";
constexpr std::u16string_view kDrawingRulesKey = u"drawing_rules=";
// "drawing_rules.size[N]=": the three fields of each listed paper size.
constexpr std::array<std::u16string_view, 3> kDrawingPaperFields = {u"size", u"printer", u"paper"};

std::u16string drawingPaperKey(std::u16string_view field, int index) {
  // For example, field "printer" and index 2 give "drawing_rules.printer[2]=".
  return u"drawing_rules." + std::u16string(field) + u"[" + decimalText(index) + u"]=";
}

std::u16string& drawingPaperField(DrawingPaperRule& rule, std::size_t field) {
  // 0 is the size, 1 the printer and any other number the paper, in the order of
  // kDrawingPaperFields.
  return field == 0 ? rule.size : field == 1 ? rule.printer : rule.paper;
}

// A "drawing_rules.FIELD[N]=VALUE" line into its rule; false for any other line.
bool readDrawingPaperLine(std::u16string_view line, DrawingRuleSettings& rules) {
  // Builds and tries each index and field pair, 8 × 3 = 24 keys, and the first key the line starts
  // with takes the value. An index outside 0 to 7 matches no key, and the line is dropped.
  for (int index = 0; index < kDrawingPaperRuleCount; ++index) {
    for (std::size_t field = 0; field < kDrawingPaperFields.size(); ++field) {
      const std::u16string key = drawingPaperKey(kDrawingPaperFields[field], index);
      if (!line.starts_with(key)) continue;
      drawingPaperField(rules.papers[index], field) = std::u16string(line.substr(key.size()));
      return true;
    }
  }
  return false;
}

std::u16string extrasPath(std::u16string_view folder) {
  return settingsFilePath(folder, kExtrasFileName);
}

}  // namespace

int watchdogSecondsFromText(std::u16string_view text) {
  const int seconds = settingsNumber(text);
  // A number outside 1 to 86400, such as 90000 or -5, gives 0, no limit, rather than the nearest
  // bound.
  return seconds > 0 && seconds <= kMaxWatchdogSeconds ? seconds : 0;
}

int cadAtOnceFromText(std::u16string_view text) {
  const int count = settingsNumber(text);
  // Out of range gives 1, not the nearest bound: 9 becomes 1, not 8.
  return count >= 1 && count <= kMaxCadAtOnce ? count : 1;
}

int rowsPerStartFromText(std::u16string_view text) {
  const int count = settingsNumber(text);
  return count >= 1 && count <= kMaxRowsPerStart ? count : 1;
}

ExtrasSettings parseExtrasSettings(std::string_view bytes) {
  ExtrasSettings settings;
  // Without the FF FE mark the defaults come back unchanged.
  if (bytes.size() < 2 || bytes.substr(0, 2) != "\xFF\xFE") return settings;
  const std::u16string text = fromUtf16LeBytes(bytes.substr(2));
  // The last occurrence of a key wins, as in every stored file.
  splitSettingsLines(text, kExtrasLineLimit, [&settings](std::u16string_view line) {
    if (line.starts_with(kCheckBeforeRunKey)) {
      // Only exactly 1 turns the check on; 2 leaves it off.
      settings.checkBeforeRun = settingsNumber(line.substr(kCheckBeforeRunKey.size())) == 1;
    } else if (line.starts_with(kWatchdogSecondsKey)) {
      settings.watchdogSeconds = watchdogSecondsFromText(line.substr(kWatchdogSecondsKey.size()));
    } else if (line.starts_with(kCadAtOnceKey)) {
      settings.cadAtOnce = cadAtOnceFromText(line.substr(kCadAtOnceKey.size()));
    } else if (line.starts_with(kRowsPerStartKey)) {
      settings.rowsPerStart = rowsPerStartFromText(line.substr(kRowsPerStartKey.size()));
    } else if (line.starts_with(kDxfCopiesKey)) {
      settings.dxfCopies = std::u16string(line.substr(kDxfCopiesKey.size()));
    } else if (line.starts_with(kDrawingRulesKey)) {
      settings.drawingRules.onCollect = settingsNumber(line.substr(kDrawingRulesKey.size())) == 1;
    } else if (line.starts_with(u"drawing_rules.")) {
      readDrawingPaperLine(line, settings.drawingRules);
    } else {
      // Every other line, unknown keys included, is offered to the window memory.
      readWindowMemoryLine(line, settings.window);
    }
  });
  return settings;
}

ExtrasSettings readExtrasSettings(FileSystem& files, std::u16string_view folder) {
  std::string bytes;
  // A file that is missing or cannot be read gives the default settings.
  if (files.readFile(extrasPath(folder), false, bytes) != FileSystem::ReadResult::kRead) return {};
  return parseExtrasSettings(bytes);
}

bool writeExtrasSettings(FileSystem& files, Messages& messages, std::u16string_view folder,
                         const ExtrasSettings& settings) {
  // These two lines are written every time, even when they hold their defaults.
  std::vector<std::u16string> lines = {
      std::u16string(kCheckBeforeRunKey) + (settings.checkBeforeRun ? u"1" : u"0") + u"\r\n",
      std::u16string(kWatchdogSecondsKey) + decimalText(settings.watchdogSeconds) + u"\r\n",
  };
  if (settings.cadAtOnce != 1) lines.push_back(std::u16string(kCadAtOnceKey) + decimalText(settings.cadAtOnce) + u"\r\n");
  if (settings.rowsPerStart != 1) {
    lines.push_back(std::u16string(kRowsPerStartKey) + decimalText(settings.rowsPerStart) + u"\r\n");
  }
  if (!settings.dxfCopies.empty()) lines.push_back(std::u16string(kDxfCopiesKey) + settings.dxfCopies + u"\r\n");
  // Once the rules differ from their defaults, the drawing_rules line is written even when
  // onCollect is off.
  if (settings.drawingRules != DrawingRuleSettings{}) {
    lines.push_back(std::u16string(kDrawingRulesKey) + (settings.drawingRules.onCollect ? u"1" : u"0") + u"\r\n");
    for (int index = 0; index < kDrawingPaperRuleCount; ++index) {
      DrawingPaperRule rule = settings.drawingRules.papers[index];
      // An empty rule is skipped whole. A rule with anything set writes all three fields, empty
      // ones as a bare "key=", which reads back as empty.
      if (rule == DrawingPaperRule{}) continue;
      for (std::size_t field = 0; field < kDrawingPaperFields.size(); ++field) {
        lines.push_back(drawingPaperKey(kDrawingPaperFields[field], index) + drawingPaperField(rule, field) + u"\r\n");
      }
    }
  }
  // The window memory lines come last.
  for (std::u16string& line : windowMemoryLines(settings.window)) lines.push_back(std::move(line));
  return writeSettingsText(files, messages, extrasPath(folder), lines);
}

}  // namespace dovevar
