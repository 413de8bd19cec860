// The extras file: off unless it says otherwise, and written only with what differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/scripted_messages.h"
#include "store/extras_settings.h"
#include "store/text_codec.h"

namespace dovevar {
namespace {

// Each case gives the text, whether the UTF-16LE byte-order mark leads it, and the expected
// settings as {check before run, watchdog seconds, CAD processes at once, DXF copies folder}.
TEST(ExtrasSettings, AreOffUnlessTheFileSaysOtherwise) {
  struct Case {
    std::u16string text;
    bool mark;
    ExtrasSettings expected;
  };
  // Text without the mark reads as defaults. Any value out of range, such as 2, -5, 86401, 0 or
  // 1001, also makes the whole file read as defaults. A later valid duplicate wins, so 9 then
  // 86400 gives 86400. Bare line feeds are accepted.
  const std::vector<Case> cases = {
      {u"check_before_run=1\r\nwatchdog_seconds=120\r\n", true, {true, 120, 1, {}}},
      {u"check_before_run=1\r\nwatchdog_seconds=120\r\n", false, {}},
      {u"check_before_run=2\r\nwatchdog_seconds=-5\r\n", true, {}},
      {u"watchdog_seconds=abc\r\nwatchdog_seconds=86401\r\n", true, {}},
      {u"watchdog_seconds=9\r\nwatchdog_seconds=86400\r\ncheck_before_run=1", true, {true, 86400, 1, {}}},
      {u"watchdog_seconds=30\ncad_at_once=3", true, {false, 30, 3, {}}},  // as an editor leaves it
      {u"cad_at_once=4\r\n", true, {false, 0, 4, {}}},
      {u"cad_at_once=8\r\ncad_at_once=9\r\n", true, {}},
      {u"cad_at_once=0\r\n", true, {}},
      {u"dxf_copies=D:\\copies\r\n", true, {false, 0, 1, u"D:\\copies"}},
      {u"rows_per_start=1001\r\nrows_per_start=0\r\n", true, {}},
  };
  for (const Case& c : cases) {
    std::string bytes = (c.mark ? std::string("\xFF\xFE") : std::string()) + toUtf16LeBytes(c.text);
    EXPECT_EQ(parseExtrasSettings(bytes), c.expected) << utf16ToUtf8(c.text);
  }
  ScriptedMessages messages;
  FakeFileSystem files;
  // A missing file reads as the defaults.
  EXPECT_EQ(readExtrasSettings(files, u"C:\\dv"), ExtrasSettings{});
  ASSERT_TRUE(writeExtrasSettings(files, messages.messages, u"C:\\dv", {true, 45, 1, {}}));
  EXPECT_EQ(readExtrasSettings(files, u"C:\\dv"), (ExtrasSettings{true, 45, 1, {}}));
  // Both the check line and the watchdog line are written. One process at once and an empty copies
  // folder are left out.
  EXPECT_EQ(files.text(u"C:\\dv\\Dovevar-extras.ini"), u"check_before_run=1\r\nwatchdog_seconds=45\r\n")
      << "one CAD process at once is not written, so the file is as it was";
  ASSERT_TRUE(writeExtrasSettings(files, messages.messages, u"C:\\dv", {false, 0, 6, u"\\\\server\\dxf"}));
  EXPECT_EQ(readExtrasSettings(files, u"C:\\dv"), (ExtrasSettings{false, 0, 6, u"\\\\server\\dxf"}));

  // The rules from the drawing: each listed size with its printer and paper.
  ExtrasSettings drawing;
  drawing.drawingRules.onCollect = true;
  drawing.drawingRules.papers[2] = {u"A1", u"Plotter", u"ISO A1"};
  drawing.rowsPerStart = 1000;
  ASSERT_TRUE(writeExtrasSettings(files, messages.messages, u"C:\\dv", drawing));
  // The paper slot index appears in brackets in each key.
  EXPECT_EQ(files.text(u"C:\\dv\\Dovevar-extras.ini"),
            u"check_before_run=0\r\nwatchdog_seconds=0\r\nrows_per_start=1000\r\ndrawing_rules=1\r\ndrawing_rules.size[2]=A1\r\n"
            u"drawing_rules.printer[2]=Plotter\r\ndrawing_rules.paper[2]=ISO A1\r\n");
  EXPECT_EQ(readExtrasSettings(files, u"C:\\dv"), drawing);

  // The widths of a set of fifty columns come back whole.
  ExtrasSettings wide;
  // Fifty width pairs under one key must survive a write and a read.
  for (int column = 0; column < 50; ++column) wide.window.widths[{1, 2}].push_back({1000 + column, 1000});
  ASSERT_TRUE(writeExtrasSettings(files, messages.messages, u"C:\\dv", wide));
  EXPECT_EQ(readExtrasSettings(files, u"C:\\dv"), wide);
}

}  // namespace
}  // namespace dovevar
