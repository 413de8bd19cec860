/*
 * Builds the progress window's text for each step of a tree walk, naming the phase and a one-based
 * count, and returns whether the walk may continue.
 */
#include "collect/win/tree_walk_window.h"

#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar::win {

bool TreeWalkWindow::keepGoing(Phase phase, std::size_t done, std::size_t of) {
  return window_.keepGoing([&] {
    const OwnText text = phase == Phase::kListing ? OwnText::kTreeWalkListing : OwnText::kTreeWalkScanning;
    // done counts from zero, so done 0 of 12 shows 1 and 12.
    return fillText(ownText(language_, text),
                    {decimalText(static_cast<int32_t>(done + 1)), decimalText(static_cast<int32_t>(of))});
  });
}

}  // namespace dovevar::win
