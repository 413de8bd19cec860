/*
 * A named mutex built from the folder tells a second start that the folder is taken; the first
 * start marks its main window with a property under the same name, which the second finds among
 * the top-level windows and brings forward. The mutex is held as long as the object lives.
 */
#include "app/win/one_window_per_folder.h"

#include "platform/win/shared_names.h"

namespace dovevar::win {
namespace {

constexpr wchar_t kWindowClass[] = L"DOVEVAR";
// The first start may still be reading its files when the second comes.
constexpr ULONGLONG kWaitForWindowMs = 5000;

struct Search {
  const wchar_t* mark;
  HWND found = nullptr;
};

BOOL CALLBACK findMarked(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  // Returning FALSE stops the enumeration at the first window of the class that carries the mark.
  if (wcscmp(className, kWindowClass) != 0 || GetPropW(window, search->mark) == nullptr) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

OneWindowPerFolder::OneWindowPerFolder(const std::u16string& folder)
    : mark_(sharedName(L"Dovevar.folder", folder)) {
  mutex_ = createSharedMutex(mark_);
  // GetLastError is read right after the create, before another call can change it; a failed
  // create counts as not open.
  alreadyOpen_ = mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
  if (alreadyOpen_) bringForward();
}

OneWindowPerFolder::~OneWindowPerFolder() {
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

void OneWindowPerFolder::mark(HWND window) const { SetPropW(window, mark_.c_str(), window); }

void OneWindowPerFolder::unmark(HWND window) const { RemovePropW(window, mark_.c_str()); }

void OneWindowPerFolder::bringForward() {
  const ULONGLONG start = GetTickCount64();
  Search search{mark_.c_str()};
  // The comma operator enumerates again before each test: a poll every 50 ms for up to five
  // seconds.
  while (EnumWindows(findMarked, reinterpret_cast<LPARAM>(&search)), search.found == nullptr) {
    if (GetTickCount64() - start > kWaitForWindowMs) return;
    Sleep(50);
  }
  openWindow_ = search.found;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  SetForegroundWindow(search.found);
}

}  // namespace dovevar::win
