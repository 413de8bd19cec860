// The settings of Dovevar's own extensions, kept apart from Dovevar.ini in a file of
// their own beside it, in the same UTF-16 key=value form. Every option is off unless the
// file turns it on, so a missing, unreadable or damaged file changes nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "store/messages.h"
#include "store/window_memory.h"

namespace dovevar {

inline constexpr std::u16string_view kExtrasFileName = u"Dovevar-extras.ini";
// The longest time limit a step can have: one day.
inline constexpr int kMaxWatchdogSeconds = 86400;
// A line of the extras file holds up to this many characters: the column widths of a set
// of fifty columns pass the 303 of the settings files.
inline constexpr size_t kExtrasLineLimit = 1024;
// The most CAD processes a run keeps going at once.
inline constexpr int kMaxCadAtOnce = 8;
// The most drawings one CAD start of a per-row run takes.
inline constexpr int kMaxRowsPerStart = 1000;

// The rules from the drawing: whether collections apply them to their new rows, and the
// printer and paper each listed paper size goes to ("A3" to the office printer's "A3").
inline constexpr int kDrawingPaperRuleCount = 8;
struct DrawingPaperRule {
  std::u16string size;  // a paper size's name as the frame finder gives it: "A3", "B4", "ANSI D"
  std::u16string printer;
  std::u16string paper;
  bool operator==(const DrawingPaperRule&) const = default;
};
struct DrawingRuleSettings {
  bool onCollect = false;  // "drawing_rules=1"
  std::array<DrawingPaperRule, kDrawingPaperRuleCount> papers;  // "drawing_rules.size[N]=", ".printer[N]=", ".paper[N]="
  bool operator==(const DrawingRuleSettings&) const = default;
};

struct ExtrasSettings {
  bool checkBeforeRun = false;  // "check_before_run=1": the whole-list and per-row runs check first
  int watchdogSeconds = 0;      // "watchdog_seconds=N": a per-row step's time limit; 0 waits forever
  int cadAtOnce = 1;            // "cad_at_once=N": CAD processes of the runs at once, 1 to 8
  std::u16string dxfCopies;     // "dxf_copies=FOLDER": where DXF copies are; empty, a "dxf" folder beside each drawing
  DrawingRuleSettings drawingRules;  // written only once they are on or a size is listed
  WindowMemory window;          // "window=" and "column_widths=", written only once there is some
  int rowsPerStart = 1;         // "rows_per_start=K": drawings per CAD start of the per-row runs, 1 to 1,000

  bool operator==(const ExtrasSettings&) const = default;
};

// A time limit as typed or stored: a whole number of seconds from 1 to one day; any
// other text gives 0, no limit.
int watchdogSecondsFromText(std::u16string_view text);

// A count of CAD processes as typed or stored: 1 to 8; any other text gives 1.
int cadAtOnceFromText(std::u16string_view text);
// A count of drawings per CAD start as typed or stored: 1 to 1,000; any other text gives 1.
int rowsPerStartFromText(std::u16string_view text);

// The settings in a file's bytes. Text without the byte-order mark reads as all off; a
// value that is not a number in range leaves its option off.
ExtrasSettings parseExtrasSettings(std::string_view bytes);

// The extras file of the settings folder; all off when it is missing or cannot be read.
// Nothing is shown to the user.
ExtrasSettings readExtrasSettings(FileSystem& files, std::u16string_view folder);

// Writes the file whole, keeping the old one when that fails (message 18). The counts of
// CAD processes and of drawings per start are written only when they are not 1, the folder of DXF copies only when one
// is set and the rules from the drawing only when they hold something, so that files
// without them stay as they were.
bool writeExtrasSettings(FileSystem& files, Messages& messages, std::u16string_view folder,
                         const ExtrasSettings& settings);

}  // namespace dovevar
