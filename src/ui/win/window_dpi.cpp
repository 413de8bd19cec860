/*
 * dpiOf asks GetDpiForWindow. It uses the screen's LOGPIXELSY instead when that function is
 * missing, the window is null or the answer is 0. scaled hands that DPI to scaledToDpi.
 */
#include "ui/win/window_dpi.h"

#include "ui/dpi_scale.h"

namespace dovevar::win {
namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);

// Looked up, not linked: the program still starts on systems without it.
DpiForWindow dpiForWindow() {
  // The function-local static makes the lookup once, on the first call; a null result is kept as
  // well.
  static const auto function = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return function;
}

}  // namespace

int dpiOf(HWND window) {
  if (const DpiForWindow function = dpiForWindow(); function != nullptr && window != nullptr) {
    if (const UINT dpi = function(window); dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

int scaled(HWND window, int designPixels) { return scaledToDpi(designPixels, dpiOf(window)); }

}  // namespace dovevar::win
