// The window of a long piece of work done on the window's own thread (a folder-tree walk,
// the reading of many drawings): it appears once the work has taken a while, says how far
// it has come, and its Cancel button (or Escape) stops the work. While it is up, its owner
// is disabled as under a modal dialog, and messages are pumped between steps, so the
// program stays responsive.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace dovevar::win {

class ProgressWindow {
 public:
  ProgressWindow(HINSTANCE instance, HWND owner, int language)
      : instance_(instance), owner_(owner), language_(language) {}
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Between two steps: shows `text()` now and then, pumps the messages waiting, and gives
  // false once the user has cancelled.
  bool keepGoing(const std::function<std::u16string()>& text);

 private:
  static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void show();
  void pumpMessages();

  HINSTANCE instance_;
  HWND owner_;
  int language_;
  HWND window_ = nullptr;
  ULONGLONG started_ = 0;     // the first step
  ULONGLONG lastShown_ = 0;   // the text's last change
  bool cancelled_ = false;
};

}  // namespace dovevar::win
