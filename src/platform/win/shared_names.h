// The system objects that Dovevar processes working on one file or folder share: the
// report's lock, the night run's stop and the one window per folder. Their names are the
// same for every spelling of the path (another letter case, a short 8.3 name, a mapped
// drive and its UNC path) and they live in the global namespace, so that a night run the
// Task Scheduler starts in a session of its own meets the window's objects; where the
// global namespace is refused, the session's own serves.
#pragma once

#include <windows.h>

#include <string>

namespace dovevar::win {

// The path as the file system knows it: the final path of the file or folder, or, for a
// file not there yet, of its folder with its name; without the "\\?\" prefix.
std::u16string canonicalPath(const std::u16string& path);

// "<kind>.<key of the canonical path>": the object's name without its namespace, also fit
// for a window property.
std::wstring sharedName(const std::wstring& kind, const std::u16string& path);

HANDLE createSharedMutex(const std::wstring& name);
HANDLE createSharedEvent(const std::wstring& name);
// Null when neither namespace holds the event.
HANDLE openSharedEvent(const std::wstring& name, DWORD access);

}  // namespace dovevar::win
