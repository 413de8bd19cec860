/*
 * Tests pulling the preview picture out of DWG and DXF bytes and the lines and pane fitting built
 * on it. readDrawingPreview reports a state, the format name, the picture kind and size, and the
 * picture bytes, turning a bare DIB into a BMP file. Cases cover which embedded picture each DWG
 * version yields, offsets that point past the sentinel or the file, DXF thumbnails read from the
 * file's tail only, and how missing or foreign files are described. fitPicture centres a picture
 * in a pane, and RecentByPath keeps the newest results by path up to a capacity.
 */
#include "drawing/drawing_preview.h"

#include <gtest/gtest.h>

#include <fstream>

#include "drawing/recent_by_path.h"
#include "fakes/fake_file_system.h"
#include "samples/drawing_samples.h"

namespace dovevar {
namespace {

using samples::ImageEntry;

const std::string kDib = samples::dib(64, 24, samples::frameAndCross(64, 24));
const std::string kPng = samples::png(40, 30, samples::frameAndCross(40, 30));
// An entry of 80 zero bytes under type 1, the type the cases give no picture for.
const std::string kHeaderEntry(80, '\0');

// BytesInMemory counts the bytes taken from it; bytesRead, when given, receives that count.
DrawingPreview previewOf(std::string bytes, std::uint64_t* bytesRead = nullptr) {
  BytesInMemory file(std::move(bytes));
  DrawingPreview preview = readDrawingPreview(file);
  if (bytesRead != nullptr) *bytesRead = file.bytesRead();
  return preview;
}

TEST(DwgPreview, TheFormatAndTheChosenPictureOfEachVersion) {
  struct Case {
    std::string_view version;
    std::vector<ImageEntry> entries;
    PreviewState state;
    std::u16string format;
    PictureKind kind;
    int width, height;
  };
  // In these samples type 2 entries carry the DIB and type 6 the PNG. AC1027 holds both and yields
  // the PNG; AC1024's DIB cut to 200 bytes is damaged but its format is still named; AC1009 is not
  // read at all.
  const std::vector<Case> cases = {
      {"AC1014", {{1, kHeaderEntry}, {2, kDib}, {3, "wmf"}}, PreviewState::kPicture, u"R14", PictureKind::kBmp, 64, 24},
      {"AC1015", {{1, kHeaderEntry}, {2, kDib}}, PreviewState::kPicture, u"2000", PictureKind::kBmp, 64, 24},
      {"AC1027", {{1, kHeaderEntry}, {6, kPng}, {2, kDib}}, PreviewState::kPicture, u"2013", PictureKind::kPng, 40, 30},
      {"AC1032", {{1, kHeaderEntry}, {6, kPng}}, PreviewState::kPicture, u"2018", PictureKind::kPng, 40, 30},
      {"AC1018", {{1, kHeaderEntry}}, PreviewState::kNoPicture, u"2004", PictureKind::kNone, 0, 0},
      {"AC1021", {}, PreviewState::kNoPicture, u"2007", PictureKind::kNone, 0, 0},
      {"AC1024", {{2, kDib.substr(0, 200)}}, PreviewState::kDamaged, u"2010", PictureKind::kNone, 0, 0},
      {"AC1009", {{2, kDib}}, PreviewState::kNotADrawing, u"", PictureKind::kNone, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version));
    const DrawingPreview preview = previewOf(samples::dwg(c.version, c.entries));
    EXPECT_EQ(preview.state, c.state);
    EXPECT_EQ(preview.format, c.format);
    EXPECT_EQ(preview.kind, c.kind);
    EXPECT_EQ(preview.width, c.width);
    EXPECT_EQ(preview.height, c.height);
  }
  // The PNG is passed on whole; the DIB is given a file header whose pixels start after
  // its header and two colours.
  EXPECT_EQ(previewOf(samples::dwg("AC1032", {{6, kPng}})).picture, kPng);
  const std::string bmp = previewOf(samples::dwg("AC1015", {{2, kDib}})).picture;
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(bmp.substr(14), kDib);
  EXPECT_EQ(bmp.substr(2, 4), std::string("\x3e\x06\x00\x00", 4));   // 14 + 1584
  EXPECT_EQ(bmp.substr(10, 4), std::string("\x3e\x00\x00\x00", 4));  // 14 + 40 + 2 * 4
}

TEST(DwgPreview, NothingIsTrustedPastTheSentinelOrTheFileAndOnlyThePictureIsRead) {
  // The last argument pads the drawing before the sentinel, so a read of fewer than twice the
  // PNG's size shows the padding was skipped.
  std::string drawing = samples::dwg("AC1032", {{6, kPng}}, 2'000'000);
  std::uint64_t read = 0;
  EXPECT_EQ(previewOf(drawing, &read).state, PreviewState::kPicture);
  EXPECT_LT(read, 2 * kPng.size());

  std::string wrongSentinel = drawing;
  // 0x20 plus the padding is where the sentinel starts.
  wrongSentinel[0x20 + 2'000'000] = 'x';
  std::string addressPastEnd = drawing;
  addressPastEnd[0x10] = '\x7f';
  std::string entryPastEnd = drawing;
  entryPastEnd[0x20 + 2'000'000 + 21 + 4] = '\x7f';  // the entry's offset, its highest byte
  for (const std::string& damaged :
       {wrongSentinel, addressPastEnd, entryPastEnd, drawing.substr(0, 0x20), drawing.substr(0, 0x0F)}) {
    const DrawingPreview preview = previewOf(damaged);
    EXPECT_EQ(preview.state, PreviewState::kDamaged);
    EXPECT_EQ(preview.format, u"2018");
  }
}

TEST(DxfPreview, TheThumbnailOfAsciiAndBinaryDxfFromTheTailAlone) {
  // One LINE entity as group code and value pairs; 20000 of them make the file large enough for
  // the tail-only check below.
  const std::string line = "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n1.5\r\n 20\r\n2.5\r\n";
  std::string manyLines;
  for (int i = 0; i < 20000; ++i) manyLines += line;
  struct Case {
    std::string name;
    std::string bytes;
    PreviewState state;
  };
  std::string cutHex = samples::asciiThumbnail(kDib);
  // Removes one hex digit from the first data line after group 310.
  cutHex.replace(cutHex.find("310\r\n") + 5, 1, "");  // a hex line of an odd length
  std::string shortCount = samples::asciiThumbnail(kDib);
  // The byte count is raised to 9999, past the data that follows it.
  shortCount.replace(shortCount.find(std::to_string(kDib.size())), 4, "9999");
  // A TEXT whose content and an INSERT whose block name look like the thumbnail section must not
  // be taken for it.
  const std::string textNamedLikeIt =
      "  0\r\nTEXT\r\n  1\r\nTHUMBNAILIMAGE\r\n  0\r\nINSERT\r\n  2\r\nTHUMBNAILIMAGE-OLD\r\n";
  const std::vector<Case> cases = {
      {"ascii", samples::asciiDxf(manyLines, samples::asciiThumbnail(kDib)), PreviewState::kPicture},
      {"ascii without", samples::asciiDxf(manyLines, std::nullopt), PreviewState::kNoPicture},
      {"a text, not the section", samples::asciiDxf(textNamedLikeIt, std::nullopt), PreviewState::kNoPicture},
      {"odd hex", samples::asciiDxf(line, cutHex), PreviewState::kDamaged},
      {"count past the data", samples::asciiDxf(line, shortCount), PreviewState::kDamaged},
      {"binary", samples::binaryDxf(kDib), PreviewState::kPicture},
      {"binary without", samples::binaryDxf(std::nullopt), PreviewState::kNoPicture},
      {"binary cut short", samples::binaryDxf(kDib).substr(0, 900), PreviewState::kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint64_t read = 0;
    const DrawingPreview preview = previewOf(c.bytes, &read);
    EXPECT_EQ(preview.state, c.state);
    EXPECT_EQ(preview.format, u"DXF");
    // A file over 500,000 bytes must be read in under 100,000, which only a read from the tail
    // allows.
    if (c.bytes.size() > 500'000) {
      EXPECT_LT(read, 100'000u) << "of " << c.bytes.size();
    }
    if (c.state != PreviewState::kPicture) continue;
    // A 14-byte file header precedes the DIB, as for DWG.
    EXPECT_EQ(preview.picture.substr(14), kDib);
    EXPECT_EQ(preview.width, 64);
    EXPECT_EQ(preview.height, 24);
  }  // The demo drawings that ship carry theirs.
  for (const char* name : {"details", "ground-floor", "section-A"}) {
    std::ifstream demo(std::string(DOVEVAR_SOURCE_DIR) + "/dist/demo/" + name + ".dxf", std::ios::binary);
    const DrawingPreview preview = previewOf(std::string(std::istreambuf_iterator<char>(demo), {}));
    EXPECT_EQ(preview.state, PreviewState::kPicture) << name;
    EXPECT_EQ(preview.width, 256) << name;
  }
}

TEST(DrawingPreview, FilesThatAreNotThereOrNoDrawingAndTheirLines) {
  FakeFileSystem files;
  // Both paths hold the same bytes, but held.dwg cannot be opened.
  files.files[u"c:\\a\\plan.dwg"] = files.files[u"c:\\a\\held.dwg"] = samples::dwg("AC1032", {{6, kPng}});
  files.unopenable.insert(u"c:\\a\\held.dwg");
  files.files[u"c:\\a\\old.dwg"] = samples::dwg("AC1014", {{2, kDib.substr(0, 100)}});
  files.files[u"c:\\a\\bare.dxf"] = samples::asciiDxf("", std::nullopt);
  files.files[u"c:\\a\\notes.dwg"] = "Minutes of the meeting\r\n";
  // An empty file reads as not a drawing, not as damaged.
  files.files[u"c:\\a\\empty.dxf"] = "";
  struct Case {
    std::u16string path;
    int language;
    std::u16string line;
  };
  for (const Case& c : std::vector<Case>{
           {u"c:\\a\\plan.dwg", 1, u"2018 format · preview 40 × 30"},
           {u"c:\\a\\old.dwg", 1, u"R14 format · the preview cannot be read"},
           {u"c:\\a\\bare.dxf", 1, u"DXF format · no preview in this drawing"},
           {u"c:\\a\\bare.dxf", 0, u"DXF 形式 · この図面にはプレビューがありません"},
           {u"c:\\a\\gone.dwg", 1, u"Drawing not found"},
           {u"c:\\a\\held.dwg", 1, u"The drawing cannot be read"},
           {u"c:\\a\\notes.dwg", 1, u"Not a drawing this version reads"},
           {u"c:\\a\\empty.dxf", 1, u"Not a drawing this version reads"},
       }) {
    // Language 0 gives the Japanese line, 1 the English one.
    EXPECT_EQ(previewLine(c.language, readDrawingPreview(files, c.path)), c.line);
  }
}

TEST(DrawingPreview, ThePictureFillsThePaneWithItsProportionsAndRecentOnesAreKept) {
  // 256 × 94 scaled to a width of 300 is 110 high, centred at y (300 - 110) / 2 = 95. 100 × 200 in
  // 300 × 100 scales by one half to 50 × 100, centred at x 125.
  EXPECT_EQ(fitPicture(256, 94, 300, 300), (PictureRect{0, 95, 300, 110}));
  EXPECT_EQ(fitPicture(100, 200, 300, 100), (PictureRect{125, 0, 50, 100}));
  // Small pictures are scaled up to fill the pane.
  EXPECT_EQ(fitPicture(10, 10, 40, 40), (PictureRect{0, 0, 40, 40}));
  // A pane of zero width gives an empty rectangle.
  EXPECT_EQ(fitPicture(10, 10, 0, 40), PictureRect{});

  RecentByPath<int> recent(2);
  recent.keep(u"a", 1);
  recent.keep(u"b", 2);
  ASSERT_NE(recent.find(u"a"), nullptr);  // a is the newest now: b goes first
  recent.keep(u"c", 3);
  EXPECT_EQ(recent.find(u"b"), nullptr);
  EXPECT_EQ(*recent.find(u"a"), 1);
  // Keeping an existing path replaces its value without evicting another; c is still found
  // afterwards.
  recent.keep(u"a", 4);
  EXPECT_EQ(*recent.find(u"a"), 4);
  EXPECT_EQ(*recent.find(u"c"), 3);
}

}  // namespace
}  // namespace dovevar
