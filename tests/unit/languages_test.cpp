/*
 * Checks how language names and numbers map in the language dialog, and which manual file opens
 * for a UI language, using a fake file system.
 */
#include "store/languages.h"

#include <gtest/gtest.h>

#include "app/manual_path.h"
#include "fakes/fake_file_system.h"

namespace dovevar {
namespace {

TEST(LanguageDialogChoice, OnlyTheExactEnglishKoreanOrChineseNameLeavesJapanese) {
  EXPECT_EQ(languageFromName(u"English"), 1);
  EXPECT_EQ(languageFromName(u"Korean"), 2);
  EXPECT_EQ(languageFromName(u"Chinese"), 3);
  // Letter case, spaces around the name, the empty name and a name in another script all give 0,
  // so only an exact match picks another language.
  for (const char16_t* other : {u"Japanese", u"english", u"English ", u" Korean", u"", u"日本語"}) {
    EXPECT_EQ(languageFromName(other), 0);
  }
}

TEST(LanguageDialogChoice, TheComboShowsTheCurrentLanguageAndJapaneseForAnythingElse) {
  EXPECT_EQ(languageName(0), u"Japanese");
  EXPECT_EQ(languageName(3), u"Chinese");
  // Numbers above 3 and below 0 show the same name as 0.
  EXPECT_EQ(languageName(4), u"Japanese");
  EXPECT_EQ(languageName(-1), u"Japanese");
}

// The manual of the UI language, else the English one, else an earlier version's; the
// settings folder's before the program folder's.
TEST(ManualPath, TheUiLanguagesManualFallsBackToEnglish) {
  struct Case {
    std::vector<std::u16string> present;
    int language;
    std::u16string opened;
  };
  // The fifth case shows that when no manual exists at all, the program folder's path for the UI
  // language is still returned, here P\\Dovevar-zh.pdf.
  const Case cases[] = {
      {{u"P\\Dovevar-ko.pdf", u"P\\Dovevar-en.pdf"}, 2, u"P\\Dovevar-ko.pdf"},
      {{u"P\\Dovevar-ko.pdf", u"S\\Dovevar-ko.pdf"}, 2, u"S\\Dovevar-ko.pdf"},
      {{u"P\\Dovevar-en.pdf", u"S\\Dovevar.pdf"}, 3, u"P\\Dovevar-en.pdf"},
      {{u"S\\Dovevar.pdf"}, 0, u"S\\Dovevar.pdf"},
      {{}, 3, u"P\\Dovevar-zh.pdf"},
      {{u"P\\Dovevar-en.pdf"}, 7, u"P\\Dovevar-en.pdf"},
  };
  for (const Case& c : cases) {
    FakeFileSystem files;
    for (const std::u16string& path : c.present) files.putText(path, u"%PDF");
    EXPECT_EQ(manualPath(files, u"S", u"P", c.language), c.opened);
  }
}

}  // namespace
}  // namespace dovevar
