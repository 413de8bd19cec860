// The progress of a long folder-tree walk, shown in a progress window.
#pragma once

#include <windows.h>

#include "collect/folder_tree.h"
#include "ui/win/progress_window.h"

namespace dovevar::win {

class TreeWalkWindow : public TreeWalkProgress {
 public:
  TreeWalkWindow(HINSTANCE instance, HWND owner, int language) : window_(instance, owner, language), language_(language) {}

  bool keepGoing(Phase phase, std::size_t done, std::size_t of) override;

 private:
  ProgressWindow window_;
  int language_;
};

}  // namespace dovevar::win
