/*
 * Builds the status-bar text after Undo or Redo: with no step, the nothing-to-undo or
 * nothing-to-redo text; otherwise the step's name in a one-row pattern, or in a many-rows pattern
 * that also takes the row count.
 */
#include "list/step_status.h"

#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {

std::u16string stepStatusText(int language, StepDirection direction, const std::optional<StepSummary>& step) {
  const bool undo = direction == StepDirection::kUndo;
  if (!step) {
    return std::u16string(ownText(language, undo ? OwnText::kNothingToUndo : OwnText::kNothingToRedo));
  }
  // The steps' names stand in the order of their kinds.
  const auto name =
      static_cast<OwnText>(static_cast<int>(OwnText::kStepCollection) + static_cast<int>(step->kind));
  // Any count other than 1, zero included, takes the plural pattern.
  if (step->rows == 1) {
    return fillText(ownText(language, undo ? OwnText::kUndoneRow : OwnText::kRedoneRow),
                    {ownText(language, name)});
  }
  return fillText(ownText(language, undo ? OwnText::kUndoneRows : OwnText::kRedoneRows),
                  {ownText(language, name), decimalText(step->rows)});
}

}  // namespace dovevar
