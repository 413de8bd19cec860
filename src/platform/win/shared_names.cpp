/*
 * Turns a path into one system-object name for every spelling of it, by asking the file system for
 * its final form through an open handle. It then makes or opens named mutexes and events under
 * that name. Creating tries the global namespace and falls back to the session's own only on
 * access denied; opening tries global, then local, on any failure.
 */
#include "platform/win/shared_names.h"

#include <functional>

#include "platform/win/wide.h"
#include "store/path_key.h"

namespace dovevar::win {
namespace {

constexpr wchar_t kGlobal[] = L"Global\\";
constexpr wchar_t kLocal[] = L"Local\\";

std::u16string finalPath(const std::u16string& path) {
  // No access rights, full sharing and backup semantics let folders open as well as files, without
  // clashing with a program that holds them.
  const HANDLE handle = CreateFileW(toWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::wstring buffer(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // When the buffer is too small, the call gives the size it needs, terminator included, so one
  // second call with that size suffices; a result still too big, or zero, yields an empty path.
  if (length >= buffer.size()) {
    buffer.resize(length + 1);
    length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(handle);
  if (length == 0 || length >= buffer.size()) return {};
  buffer.resize(length);
  // "\\?\UNC\server\share\x" becomes "\\server\share\x" and "\\?\C:\x" becomes "C:\x".
  if (buffer.starts_with(L"\\\\?\\UNC\\")) buffer = L"\\\\" + buffer.substr(8);
  else if (buffer.starts_with(L"\\\\?\\")) buffer = buffer.substr(4);
  return fromWide(buffer);
}

// The global name first; the session's own where the global namespace is refused.
HANDLE inEitherNamespace(const std::wstring& name, const std::function<HANDLE(const std::wstring&)>& make) {
  const HANDLE global = make(kGlobal + name);
  // The handle is checked before the error, because a create that opens an existing object gives a
  // handle while setting ERROR_ALREADY_EXISTS.
  if (global != nullptr || GetLastError() != ERROR_ACCESS_DENIED) return global;
  return make(kLocal + name);
}

}  // namespace

std::u16string canonicalPath(const std::u16string& path) {
  if (std::u16string found = finalPath(path); !found.empty()) return found;
  const std::size_t slash = path.find_last_of(u"\\/");
  // For "C:\new\out.txt" with no out.txt yet, the result is C:\new's final path plus "\out.txt";
  // slash > 0 keeps a path like "\name" from asking for an empty folder.
  if (slash != std::u16string::npos && slash > 0) {
    const std::u16string folder = finalPath(path.substr(0, slash));
    if (!folder.empty()) return folder + u"\\" + path.substr(slash + 1);
  }
  return path;
}

std::wstring sharedName(const std::wstring& kind, const std::u16string& path) {
  return kind + L"." + toWide(pathKey(canonicalPath(path)));
}

HANDLE createSharedMutex(const std::wstring& name) {
  return inEitherNamespace(name, [](const std::wstring& full) { return CreateMutexW(nullptr, FALSE, full.c_str()); });
}

HANDLE createSharedEvent(const std::wstring& name) {
  return inEitherNamespace(name,
                           [](const std::wstring& full) { return CreateEventW(nullptr, FALSE, FALSE, full.c_str()); });
}

HANDLE openSharedEvent(const std::wstring& name, DWORD access) {
  const HANDLE global = OpenEventW(access, FALSE, (kGlobal + name).c_str());
  return global != nullptr ? global : OpenEventW(access, FALSE, (kLocal + name).c_str());
}

}  // namespace dovevar::win
