// What every preview a fuzz target reads must hold: a picture taken has a size and its
// bytes, and is no larger than the readers allow.
#pragma once

#include <cstdlib>

#include "drawing/drawing_preview.h"

inline void check(bool holds) {
  if (!holds) std::abort();
}

inline void checkPicture(const dovevar::DrawingPreview& preview) {
  if (preview.state != dovevar::PreviewState::kPicture) return;
  check(preview.width > 0 && preview.height > 0 && !preview.picture.empty());
  check(preview.picture.size() <= dovevar::kLargestPicture + 14);  // a BMP's file header added
}
