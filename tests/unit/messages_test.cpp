/*
 * Tests the ui text tables and the Messages front end. parseUiTextLine fills TextTables from lines
 * whose key names a table, an entry number, a language and, for messages, a text or title part.
 * Messages looks texts up in the fixture's current language and shows them through ScriptedUi,
 * which records each box and returns scripted answers. The last test covers suppressing repeated
 * failure messages, in Messages and in FailureToldOnce.
 */
#include "store/messages.h"

#include <gtest/gtest.h>

#include "fakes/scripted_ui.h"
#include "list/autosave_timing.h"
#include "store/ui_text_file.h"

namespace dovevar {
namespace {

class InterfaceTexts : public ::testing::Test {
 protected:
  ScriptedUi ui;
  TextTables texts;
  int language = kJapanese;
  // Later assignments to language change what messages looks up, so Messages follows the fixture's
  // variable rather than its starting value.
  Messages messages{ui, texts, language};

  void load(std::initializer_list<const char16_t*> lines) {
    for (const char16_t* line : lines) parseUiTextLine(line, texts);
  }
};

TEST_F(InterfaceTexts, TheUiTextFileFillsEachTableByPositionAndLanguage) {
  // "C010J=開く" is table C, entry 10, Japanese. For M lines, a trailing A or B marks the text or
  // the title. The C099E line uses ':' instead of '=' and is still read.
  load({u"C010J=開く", u"C010E=Open", u"C010K=열기", u"C010C=打开", u"D003E=Cancel",
        u"M018EA=The file cannot be opened.", u"M018EB=Dovevar", u"C099E:separator not examined"});
  EXPECT_EQ(texts.label(kLabelsC, 10, kJapanese), u"開く");
  EXPECT_EQ(texts.label(kLabelsC, 10, kChinese), u"打开");
  EXPECT_EQ(texts.label(kLabelsD, 3, kEnglish), u"Cancel");
  EXPECT_EQ(texts.label(kLabelsC, 3, kEnglish), u"");
  EXPECT_EQ(texts.message(18, kEnglish).text, u"The file cannot be opened.");
  EXPECT_EQ(texts.message(18, kEnglish).title, u"Dovevar");
  EXPECT_EQ(texts.label(kLabelsC, 99, kEnglish), u"separator not examined");
}

TEST_F(InterfaceTexts, LinesTheReaderCannotPlaceAreIgnored) {
  const std::u16string text63(63, u'x');
  // A 63-character text is kept and 64 is dropped. Entry 100 is too high, and the lines with a
  // non-digit, an unknown language, message part C, an unknown table or a cut-off key are all
  // skipped.
  load({(u"C001E=" + text63).c_str(), (u"C002E=" + text63 + u"y").c_str(), u"C100E=entry too high",
        u"C1x0E=not a number", u"C005X=no such language", u"M005EC=no such part", u"X005E=unknown table",
        u"C00", u"C006J=日本語だけ"});
  EXPECT_EQ(texts.label(kLabelsC, 1, kEnglish), text63);
  EXPECT_EQ(texts.label(kLabelsC, 2, kEnglish), u"");
  EXPECT_EQ(texts.message(5, kEnglish).text, u"");
  // No fall-back to another language.
  EXPECT_EQ(texts.label(kLabelsC, 6, kJapanese), u"日本語だけ");
  EXPECT_EQ(texts.label(kLabelsC, 6, kKorean), u"");
}

TEST_F(InterfaceTexts, LookupsOutOfRangeGiveEmptyTexts) {
  load({u"C000J=x", u"M000JA=y"});
  // Table 2, entry -1, language 4, language -1 and message 100 all fall outside the tables and
  // give empty texts.
  EXPECT_EQ(texts.label(2, 0, kJapanese), u"");
  EXPECT_EQ(texts.label(kLabelsC, -1, kJapanese), u"");
  EXPECT_EQ(texts.label(kLabelsC, 0, 4), u"");
  EXPECT_EQ(texts.message(0, -1).text, u"");
  EXPECT_EQ(texts.message(100, kJapanese).text, u"");
  language = 7;
  EXPECT_EQ(messages.label(kLabelsC, 0), u"");
}

TEST_F(InterfaceTexts, TheMessageBoxShowsNoticesAndAsksQuestionsInTheCurrentLanguage) {
  load({u"M014EA=The printers are read now.", u"M014EB=Printers", u"M014JA=プリンタを読み込みます。"});
  language = kEnglish;
  // A notice answers 0 and shows a plain box with the English text and title.
  EXPECT_EQ(messages.show(14, Messages::kNotice), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, u"The printers are read now.");
  EXPECT_EQ(ui.boxes[0].title, u"Printers");
  EXPECT_EQ(ui.boxes[0].style, UiPort::BoxStyle::kPlain);

  // A question without any text still asks, and gives the answer.
  ui.answers = {UiPort::kYes, UiPort::kNo};
  // Scripted answers are used in order, and the question box shows even though message 36 has no
  // text.
  EXPECT_EQ(messages.show(36, Messages::kQuestion), UiPort::kYes);
  EXPECT_EQ(messages.show(36, Messages::kQuestion), UiPort::kNo);
  EXPECT_EQ(ui.boxes.back().style, UiPort::BoxStyle::kYesNo);
  EXPECT_EQ(ui.boxes.back().text, u"");

  // Any other kind shows nothing.
  EXPECT_EQ(messages.show(14, 2), 0);
  EXPECT_EQ(ui.boxes.size(), 3u);
}

// On a full disk the exit's writes all fail alike; from the exit on, each failure is told
// once. A background write that keeps failing is told once until one succeeds.
TEST_F(InterfaceTexts, RepeatedFailuresAreToldOnce) {
  load({u"M018JA=書けません", u"M019JA=作れません"});
  // Before tellEachFailureOnce both failures for 18 show. After it, 18, 19, 18, 19 shows only the
  // first 18 and 19, for 4 boxes in all.
  messages.showFailure(18, {});
  messages.showFailure(18, {});
  messages.tellEachFailureOnce();
  for (const int number : {18, 19, 18, 19}) messages.showFailure(number, {});
  EXPECT_EQ(ui.boxes.size(), 4u);

  FailureToldOnce background;
  std::vector<bool> told;
  // Reports true on the first failure, false while failures repeat and on the success, and true
  // again on the next failure.
  for (const bool failed : {true, true, false, true, true}) told.push_back(background.tell(failed));
  EXPECT_EQ(told, (std::vector<bool>{true, false, false, true, false}));
}

}  // namespace
}  // namespace dovevar
