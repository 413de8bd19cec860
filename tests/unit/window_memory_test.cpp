/*
 * Tests the window memory helpers against worked cases: where a stored window rectangle opens for
 * a given set of monitors, which dragged column widths are shown or kept, and how a WindowMemory
 * turns into text lines and back. Rectangles are written as left, top, right, bottom, so the
 * laptop below is 1920 by 1040 and the monitor to its right is 2560 by 1400. Each test checks
 * plain values, so a failure prints the story or the damaged line it came from.
 */
#include "store/window_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dovevar {
namespace {

using Rects = std::vector<ScreenRect>;

// A laptop at 1920 x 1040 (taskbar below) and a monitor to its right.
const Rects kTwoMonitors = {{0, 0, 1920, 1040}, {1920, 0, 4480, 1400}};

// The case across both monitors shows how the monitor is chosen: the 1200-wide window has 420
// columns on the laptop and 780 on the monitor, so it opens on the monitor with its left edge
// moved to 1920, giving 1920 to 3120. A window 700 high past the bottom edge keeps its height and
// is moved up so that its bottom is 1040, which puts its top at 340.
TEST(WindowPlacement, TheWindowOpensWhereItWasOrOnThePrimaryMonitor) {
  struct Case {
    const char* story;
    ScreenRect stored;
    Rects monitors;
    ScreenRect opens;
  };
  const Case cases[] = {
      {"on the laptop, as it was", {100, 80, 1100, 780}, kTwoMonitors, {100, 80, 1100, 780}},
      {"on the second monitor, as it was", {2500, 200, 3700, 1100}, kTwoMonitors, {2500, 200, 3700, 1100}},
      {"the second monitor is gone: the primary's top left", {2500, 200, 3700, 1100}, {kTwoMonitors[0]},
       {0, 0, 1200, 900}},
      {"across both: the one that holds most", {1500, 100, 2700, 900}, kTwoMonitors, {1920, 100, 3120, 900}},
      {"larger than the screen: shrunk to it", {-50, -20, 2500, 1300}, {kTwoMonitors[0]}, {0, 0, 1920, 1040}},
      {"past the bottom edge: moved up", {300, 700, 1300, 1400}, {kTwoMonitors[0]}, {300, 340, 1300, 1040}},
      {"no monitor known: as stored", {10, 10, 20, 20}, {}, {10, 10, 20, 20}},
  };
  for (const Case& c : cases) {
    // The story is streamed into the failure message so that a failing case names itself.
    EXPECT_EQ(placeOnMonitors(c.stored, c.monitors, 0), c.opens) << c.story;
  }
}

// Each DraggedWidth pairs the width the user dragged with the item's own width at that time. A
// dragged width is shown only while the item's own width still equals the recorded one; otherwise
// the result is 0, which means the item shows its own width.
TEST(WindowPlacement, DraggedWidthsShowWhileTheirItemsKeepTheirWidths) {
  const std::vector<DraggedWidth> dragged = {{250, 200}, {40, 40}, {90, 80}};
  EXPECT_EQ(widthsToShow(dragged, {200, 40, 80}), (std::vector<int>{250, 40, 90}));
  // The third item was given 120 in the script details since: its own width wins.
  EXPECT_EQ(widthsToShow(dragged, {200, 40, 120}), (std::vector<int>{250, 40, 0}));
  // A set with a column more: the new one shows its own.
  EXPECT_EQ(widthsToShow(dragged, {200, 40, 80, 60}), (std::vector<int>{250, 40, 90, 0}));

  // One column that differs from its own width is enough to keep the whole list, including the
  // unchanged 40/40; when no column differs, nothing is kept.
  EXPECT_EQ(widthsToKeep({250, 40}, {200, 40}), (std::vector<DraggedWidth>{{250, 200}, {40, 40}}));
  EXPECT_TRUE(widthsToKeep({200, 40}, {200, 40}).empty());
}

TEST(WindowPlacement, TheMemoryReadsBackWhatItWroteAndLeavesDamageOut) {
  WindowMemory memory;
  // A negative left edge stands for a monitor left of the primary one; the flag is written as 1.
  memory.place = WindowPlace{{-1200, 40, -100, 900}, true};
  memory.widths[{1, 3}] = {{250, 200}, {40, 40}};
  memory.previewPane = PreviewPanePlace{false, 310};
  // Each line ends in CR LF, and the column widths name their key (1, 3) before the dragged/own
  // pairs.
  const std::vector<std::u16string> lines = windowMemoryLines(memory);
  ASSERT_EQ(lines, (std::vector<std::u16string>{u"window=-1200,40,-100,900,1\r\n",
                                                u"column_widths=1,3,250/200,40/40\r\n", u"preview_pane=0,310\r\n"}));
  WindowMemory read;
  // The reader takes a line without its line end, so the two last characters are cut off.
  for (const std::u16string& line : lines) EXPECT_TRUE(readWindowMemoryLine(line.substr(0, line.size() - 2), read));
  EXPECT_EQ(read, memory);

  // Each damaged line has a known key but bad values: too few fields, right below left, a flag
  // other than 0 or 1, a non-number, no pairs, a zero width, a pair without its slash, or a
  // preview width of 0.
  for (const std::u16string_view damaged :
       {u"window=1,2,3", u"window=10,10,5,5,0", u"window=0,0,100,100,2", u"window=a,0,100,100,0",
        u"column_widths=1,3", u"column_widths=1,3,0/200", u"column_widths=1,3,250", u"column_widths=x,3,250/200",
        u"preview_pane=2,300", u"preview_pane=1,0", u"preview_pane=1"}) {
    WindowMemory none;
    // A damaged line with a known key still returns true but must leave the memory as it was.
    EXPECT_TRUE(readWindowMemoryLine(damaged, none));
    EXPECT_EQ(none, WindowMemory{}) << std::string(damaged.begin(), damaged.end());
  }
  WindowMemory none;
  // A key the reader does not know returns false.
  EXPECT_FALSE(readWindowMemoryLine(u"check_before_run=1", none));
}

}  // namespace
}  // namespace dovevar
