/*
 * Formats the status bar's texts for a run: durations, the remaining-time estimate, and the
 * progress and summary lines. Counts become decimal text here and are filled into the UI
 * language's own texts through fillText. When no estimate exists yet, the shorter texts without
 * times are used.
 */
#include "run/run_progress.h"

#include "run/batch_runner.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {
namespace {

std::u16string twoDigits(std::int64_t value) {
  // Only single digits get a leading zero, so 7 gives "07"; callers pass seconds or minutes below
  // 60.
  return (value < 10 ? u"0" : u"") + decimalText(static_cast<std::int32_t>(value));
}

std::u16string count(int value) { return decimalText(value); }

}  // namespace

std::u16string durationText(std::int64_t milliseconds) {
  // Zero or negative milliseconds read as 0 seconds, and the part of a second is dropped, so 59999
  // ms shows as 0:59.
  const std::int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
  const std::int64_t hours = seconds / 3600;
  // Minutes wrap at 60 so that hours carry them: 3725000 ms is 3725 s, which gives "1:02:05".
  const std::int64_t minutes = seconds / 60 % 60;
  if (hours == 0) return decimalText(static_cast<std::int32_t>(minutes)) + u":" + twoDigits(seconds % 60);
  return decimalText(static_cast<std::int32_t>(hours)) + u":" + twoDigits(minutes) + u":" +
         twoDigits(seconds % 60);
}

std::int64_t remainingEstimate(std::int64_t elapsedMilliseconds, int endedRows, int totalRows) {
  // -1 stands for no estimate; the line functions switch to their shorter text on any negative
  // value.
  if (endedRows <= 0) return -1;
  const int left = totalRows > endedRows ? totalRows - endedRows : 0;
  // Dividing first gives the pace per row: 120000 ms over 4 ended rows of 10 is 30000 times 6
  // left, 180000 ms. More ended rows than the total leave 0.
  return elapsedMilliseconds / endedRows * left;
}

std::u16string progressLine(int language, int ordinal, int total, std::u16string_view fileName,
                            std::int64_t elapsedMilliseconds, std::int64_t remainingMilliseconds) {
  if (remainingMilliseconds < 0) return progressText(ordinal, total, fileName);
  return fillText(ownText(language, OwnText::kProgress),
                  {count(ordinal), count(total), fileName, durationText(elapsedMilliseconds),
                   durationText(remainingMilliseconds)});
}

std::u16string wholeListLine(int language, int rows) {
  return fillText(ownText(language, OwnText::kWholeListRunning), {count(rows)});
}

std::u16string summaryLine(int language, int done, int failed) {
  return fillText(ownText(language, OwnText::kSummary), {count(done), count(failed)});
}

std::u16string stoppedLine(int language, int done, int notDone) {
  return fillText(ownText(language, OwnText::kStoppedSummary), {count(done), count(notDone)});
}

std::u16string rowsAtOnceLine(int language, int done, int running, int left, std::int64_t elapsedMilliseconds,
                              std::int64_t remainingMilliseconds) {
  if (remainingMilliseconds < 0) {
    return fillText(ownText(language, OwnText::kRowsAtOnceStarting), {count(done), count(running), count(left)});
  }
  return fillText(ownText(language, OwnText::kRowsAtOnce),
                  {count(done), count(running), count(left), durationText(elapsedMilliseconds),
                   durationText(remainingMilliseconds)});
}

}  // namespace dovevar
