// What the status bar says after Undo or Redo.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "list/step_status.h"
#include "store/text_tables.h"

namespace dovevar {
namespace {

// Each case fixes the whole status text for one language, direction and optional step summary: no
// step gives the "nothing to undo" or "nothing to redo" text of that direction, and a count of 1
// takes the singular "row".
TEST(StepStatus, TellsTheStepAndItsRowsInTheUiLanguage) {
  struct Case {
    int language;
    StepDirection direction;
    std::optional<StepSummary> step;
    std::u16string_view text;
  };
  const std::vector<Case> cases = {
      {kEnglish, StepDirection::kUndo, StepSummary{StepKind::kColumnEdit, 400}, u"Undo: one-column edit, 400 rows"},
      {kEnglish, StepDirection::kRedo, StepSummary{StepKind::kDelete, 1}, u"Redo: delete, 1 row"},
      {kJapanese, StepDirection::kUndo, StepSummary{StepKind::kListLoad, 12}, u"元に戻しました: リスト読込、12 行"},
      {kEnglish, StepDirection::kUndo, std::nullopt, u"Nothing to undo"},
      {kChinese, StepDirection::kRedo, std::nullopt, u"没有可重做的操作"},
  };
  for (const Case& c : cases) EXPECT_EQ(stepStatusText(c.language, c.direction, c.step), c.text);
  // Every step has a name of its own in every language.
  const int kinds = static_cast<int>(StepKind::kListLoad) + 1;
  // Languages are taken as the indices 0 to 3. Each language's Undo texts for every kind with two
  // rows go into a set, so two kinds sharing one text collapse into one entry and the size check
  // fails. The count of kinds runs from 0 to kListLoad.
  for (int language = 0; language < 4; ++language) {
    std::set<std::u16string> texts;
    for (int kind = 0; kind < kinds; ++kind) {
      texts.insert(stepStatusText(language, StepDirection::kUndo, StepSummary{static_cast<StepKind>(kind), 2}));
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kinds)) << language;
    // No finished text may still hold a '{' character.
    for (const std::u16string& text : texts) EXPECT_EQ(text.find(u'{'), std::u16string::npos) << language;
  }
}

}  // namespace
}  // namespace dovevar
