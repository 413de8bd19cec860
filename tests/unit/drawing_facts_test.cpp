/*
 * Tests reading facts from DXF bytes: finding the sheet frame, then its paper, orientation and
 * scale, plus the layouts with their page setups. dxfFacts parses ASCII or binary bytes into
 * DrawingFacts, and frameLine turns those facts into a one-line text in a given language.
 * samples::Dxf builds the drawings, so each case states a shape and the line it must produce.
 * Other cases check the states for damaged or foreign bytes and how a DWG is read through a newer
 * DXF copy.
 */
#include "drawing/drawing_facts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fakes/fake_file_system.h"
#include "samples/drawing_samples.h"
#include "samples/dxf_drawings.h"

namespace dovevar {
namespace {

using samples::Dxf;

// Language index for the English texts; the demo test passes 1 directly.
constexpr int kEnglish = 1;

std::u16string lineOf(std::string_view bytes) { return frameLine(kEnglish, dxfFacts(bytes)); }

// Builds a drawing with one block based at 0,0 holding contents, then an entities section the
// caller fills; sections and file are closed afterwards.
std::string withBlock(std::string_view name, const std::function<void(Dxf&)>& contents, const std::function<void(Dxf&)>& entities) {
  Dxf dxf;
  dxf.header(4).section("BLOCKS").block(name, 0, 0, contents).end().section("ENTITIES");
  entities(dxf);
  return dxf.end().eof().ascii();
}

TEST(SheetFrame, ThePaperOrientationAndScaleOfEachKindOfFrame) {
  const auto titleBlock = [](Dxf& dxf) { dxf.rectangle(0, 0, 420, 297).label(380, 10, "TITLE"); };
  struct Case {
    const char* what;
    std::string dxf;
    std::u16string line;
  };
  // Worked sizes: 42000 × 29700 is A3 at 1:100 and also 840 × 594, near A1, at 1:50; without a
  // written scale the smaller paper wins. "1/20" would make it 2100 × 1485, which fits no paper,
  // so it is passed over. In metres 42 × 29.7 becomes 42000 × 29700 millimetres.
  const std::vector<Case> cases = {
      {"closed polyline at the sheet's edge", samples::framedDxf(420, 297), u"Frame: A3 landscape, 1:1"},
      {"inner border 10 mm in", samples::framedDxf(400, 277), u"Frame: A3 landscape, 1:1"},
      {"portrait, JIS", samples::framedDxf(257, 364), u"Frame: B4 portrait, 1:1"},
      {"A3 at 1:100 is also A1 at 1:50: the smaller paper", samples::framedDxf(42000, 29700), u"Frame: A3 landscape, 1:100"},
      {"a scale written in the drawing decides", samples::framedDxf(42000, 29700, {.texts = {"S=1:50"}}), u"Frame: A1 landscape, 1:50"},
      {"a written scale that does not fit is passed over", samples::framedDxf(42000, 29700, {.texts = {"1/20", "2024/12/13"}}),
       u"Frame: A3 landscape, 1:100"},
      {"a drawing in metres", samples::framedDxf(42, 29.7, {.insUnits = 6}), u"Frame: A3 landscape, 1:100"},
      {"a drawing in inches", samples::framedDxf(17, 11, {.insUnits = 1}), u"Frame: ANSI B landscape, 1:1"},
      {"four lines meeting at their ends",
       Dxf().header(4).section("ENTITIES").lines(0, 0, 594, 841).circle(300, 400, 50).end().eof().ascii(),
       u"Frame: A1 portrait, 1:1"},
      {"inside a block inserted at a scale of 100",
       withBlock("TITLE-A3", titleBlock, [](Dxf& dxf) { dxf.insert("TITLE-A3", 5000, 5000, 100).circle(20000, 15000, 3000); }),
       u"Frame: A3 landscape, 1:100"},
      {"inside a block turned a quarter", withBlock("TITLE-A3", titleBlock, [](Dxf& dxf) { dxf.insert("TITLE-A3", 0, 0, 1, 90); }),
       u"Frame: A3 portrait, 1:1"},
      {"a block inside a block",
       Dxf().header(4).section("BLOCKS").block("TITLE-A3", 0, 0, titleBlock).block("SHEET", 0, 0, [](Dxf& dxf) {
         // The inner insert at scale 2 makes the 420 × 297 frame 840 × 594, read as A1 at 1:1.
         dxf.insert("TITLE-A3", 0, 0, 2);
       }).end().section("ENTITIES").insert("SHEET", 10, 10).end().eof().ascii(), u"Frame: A1 landscape, 1:1"},
      {"no frame: the extents", Dxf().header(4).section("ENTITIES").line(0, 0, 297, 420).end().eof().ascii(),
       u"No frame · extents: A3 portrait, 1:1"},
      {"a rectangle the content passes is a room, not a frame",
       Dxf().header(4).section("ENTITIES").rectangle(100, 100, 200, 200).line(0, 0, 420, 297).end().eof().ascii(),
       u"No frame · extents: A3 landscape, 1:1"},
      {"nothing that fits a paper", samples::framedDxf(100, 100), u"Frame: none found"},
      {"an empty model space", Dxf().header(4).section("ENTITIES").end().eof().ascii(), u"Frame: none found"},
  };
  for (const Case& c : cases) EXPECT_EQ(lineOf(c.dxf), c.line) << c.what;
}

TEST(SheetFrame, BinaryDxfReadsAsAsciiDoes) {
  Dxf dxf;
  // The "1:1" label inside the A1 frame agrees with its size; the layout follows in the objects
  // section.
  dxf.header(4).section("ENTITIES").rectangle(0, 0, 841, 594).label(10, 10, "1:1").end().section("OBJECTS");
  dxf.layout("Sheet 1", 1, "ISO_A1", 841, 594, 0).end().eof();
  // The same builder writes both forms, so both reads must agree line for line.
  const DrawingFacts ascii = dxfFacts(dxf.ascii()), binary = dxfFacts(dxf.binary());
  EXPECT_EQ(frameLine(kEnglish, binary), u"Frame: A1 landscape, 1:1");
  EXPECT_EQ(frameLine(kEnglish, ascii), frameLine(kEnglish, binary));
  ASSERT_EQ(binary.layouts.size(), 1u);
  EXPECT_EQ(binary.layouts[0].name, u"Sheet 1");
  EXPECT_EQ(binary.layouts[0].pageSetup.paperWidth, 841);
}

TEST(DxfContent, LayoutsComeInTabOrderWithTheirPageSetups) {
  Dxf dxf;
  // The model layout is dropped; the other two are ordered by their tab number, 1 before 2, not by
  // the order written.
  dxf.header(4).section("OBJECTS").layout("Model", 0, "none", 0, 0, 0);
  dxf.layout("Elevations", 2, "ISO_A1_(841.00_x_594.00_MM)", 841, 594, 1);
  dxf.layout("\xE5\xB9\xB3\xE9\x9D\xA2\xE5\x9B\xB3", 1, "ISO_A3_(420.00_x_297.00_MM)", 420, 297, 0);
  const DxfContent content = readDxfContent(dxf.end().eof().ascii());
  ASSERT_EQ(content.state, DxfContent::State::kRead);
  ASSERT_EQ(content.layouts.size(), 2u);
  EXPECT_EQ(content.layouts[0].name, u"平面図");
  EXPECT_EQ(content.layouts[0].pageSetup.paperName, "ISO_A3_(420.00_x_297.00_MM)");
  EXPECT_EQ(content.layouts[1].name, u"Elevations");
  // The last layout argument is the page setup's rotation.
  EXPECT_EQ(content.layouts[1].pageSetup.rotation, 1);
  // A "\U+" escape in DXF text becomes the character with that code.
  EXPECT_EQ(dxfText("Floor \\U+5E73"), u"Floor 平");
}

TEST(DxfContent, DamagedAndForeignFilesAreToldApartAndNeverHang) {
  const std::string good = samples::framedDxf(420, 297);
  // The block inserts itself; the reader must stop and still report the drawing as read.
  const std::string selfInserting =
      withBlock("LOOP", [](Dxf& dxf) { dxf.insert("LOOP", 1, 1).rectangle(0, 0, 420, 297); },
                [](Dxf& dxf) { dxf.insert("LOOP", 0, 0); });
  struct Case {
    const char* what;
    std::string bytes;
    DrawingFacts::State state;
  };
  const std::vector<Case> cases = {
      {"cut short", good.substr(0, good.size() / 2), DrawingFacts::State::kDamaged},
      {"without its end", good.substr(0, good.rfind("EOF") - 4), DrawingFacts::State::kDamaged},
      {"a group code that is not a number", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\nTEN\r\n1\r\n", DrawingFacts::State::kDamaged},
      {"binary cut in a number", Dxf().header(4).binary().substr(0, 60), DrawingFacts::State::kDamaged},
      {"not a drawing", "Minutes of the meeting\r\n", DrawingFacts::State::kNotADrawing},
      {"a block that inserts itself", selfInserting, DrawingFacts::State::kRead},
  };
  for (const Case& c : cases) EXPECT_EQ(dxfFacts(c.bytes).state, c.state) << c.what;
  // A damaged drawing gives this line rather than a frame.
  EXPECT_EQ(lineOf(good.substr(0, 100)), u"Frame: the drawing cannot be read");
}

TEST(DrawingFacts, ADwgIsReadThroughItsDxfCopyWhenTheCopyIsNewer) {
  FakeFileSystem files;
  const LocalTime monday{2026, 12, 7, 9, 0, 0}, tuesday{2026, 12, 8, 9, 0, 0};
  // a.dwg is newer than its copy in the dxf folder, b.dwg older than its copy; d:\copies holds a
  // copy of a that is as new as a.dwg.
  files.addFile(u"c:\\plans", u"a.dwg", tuesday);
  files.addFile(u"c:\\plans", u"b.dwg", monday);
  files.addFile(u"c:\\plans\\dxf", u"a.dxf", monday);
  files.addFile(u"c:\\plans\\dxf", u"b.dxf", tuesday);
  files.addFile(u"d:\\copies", u"a.dxf", tuesday);
  // The DWG files hold no frame of their own; any frame found comes from a DXF copy.
  for (const auto* path : {u"c:\\plans\\a.dwg", u"c:\\plans\\b.dwg"}) files.files[path] = samples::dwg("AC1032", {});
  for (const auto* path : {u"c:\\plans\\dxf\\a.dxf", u"c:\\plans\\dxf\\b.dxf", u"d:\\copies\\a.dxf"}) {
    files.files[path] = samples::framedDxf(297, 210);
  }
  // The default copy sits in a "dxf" folder beside the drawing; only the last extension is
  // replaced.
  EXPECT_EQ(dxfCopyPath(u"c:\\plans\\a.b.dwg", u""), u"c:\\plans\\dxf\\a.b.dxf");
  EXPECT_EQ(dxfCopyPath(u"c:\\plans\\a.dwg", u"d:\\copies\\"), u"d:\\copies\\a.dxf");
  EXPECT_EQ(readDrawingFacts(files, u"c:\\plans\\c.dwg", u"").state, DrawingFacts::State::kNotFound);
  EXPECT_EQ(frameLine(kEnglish, readDrawingFacts(files, u"c:\\plans\\b.dwg", u"")), u"Frame: A4 landscape, 1:1");
  // The copy folder is found with or without a trailing backslash.
  EXPECT_EQ(readDrawingFacts(files, u"c:\\plans\\a.dwg", u"d:\\copies").state, DrawingFacts::State::kRead);
  // a.dwg's copy in the dxf folder is older than the drawing, so it is not used.
  EXPECT_EQ(frameLine(kEnglish, readDrawingFacts(files, u"c:\\plans\\a.dwg", u"")), u"Frame: no DXF copy yet");
}


// The demo drawings that ship show the frames and the layouts at work.
TEST(DrawingFacts, TheDemoDrawingsAreFramedAtDifferentSizesAndOneHasLayouts) {
  const std::vector<std::pair<const char*, std::u16string>> demos = {
      {"ground-floor.dxf", u"Frame: A1 landscape, 1:100"},
      {"section-A.dxf", u"Frame: A3 portrait, 1:50"},
      {"details.dxf", u"Frame: A3 landscape, 1:1"},
  };
  for (const auto& [name, line] : demos) {
    // DOVEVAR_SOURCE_DIR comes from the build; the file is read whole, in binary mode.
    std::ifstream in(std::string(DOVEVAR_SOURCE_DIR) + "/dist/demo/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DrawingFacts facts = dxfFacts(bytes);
    EXPECT_EQ(frameLine(1, facts), line) << name;
    // Only details.dxf carries layouts, three of them.
    EXPECT_EQ(facts.layouts.size(), std::string(name) == "details.dxf" ? 3u : 0u) << name;
  }
}

}  // namespace
}  // namespace dovevar
