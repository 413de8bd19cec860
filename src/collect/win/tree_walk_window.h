// The window of a long folder-tree walk: it appears once the walk has taken a while, says
// how far it has come, and its Cancel button (or Escape) ends the walk. While it is up,
// its owner is disabled as under a modal dialog, and the window's messages are pumped
// between folders, so the program stays responsive.
#pragma once

#include <windows.h>

#include "collect/folder_tree.h"

namespace dovevar::win {

class TreeWalkWindow : public TreeWalkProgress {
 public:
  TreeWalkWindow(HINSTANCE instance, HWND owner, int language)
      : instance_(instance), owner_(owner), language_(language) {}
  ~TreeWalkWindow() override;
  TreeWalkWindow(const TreeWalkWindow&) = delete;
  TreeWalkWindow& operator=(const TreeWalkWindow&) = delete;

  bool keepGoing(Phase phase, std::size_t done, std::size_t of) override;

 private:
  static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void show();
  void pumpMessages();

  HINSTANCE instance_;
  HWND owner_;
  int language_;
  HWND window_ = nullptr;
  ULONGLONG started_ = 0;     // the walk's first folder
  ULONGLONG lastShown_ = 0;   // the text's last change
  bool cancelled_ = false;
};

}  // namespace dovevar::win
