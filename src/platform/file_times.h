// When a file was last written, as the folder listing gives it, and times compared by the
// second: the proof of a run's output files and the age of DXF copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace dovevar {

// Seconds since the first day of year 0 (proleptic Gregorian): for comparing and
// subtracting local times, never for showing them.
inline std::int64_t secondsOf(const LocalTime& t) {
  const std::int64_t y = t.year - (t.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t month = t.month > 2 ? t.month - 3 : t.month + 9;
  const std::int64_t dayOfYear = (153 * month + 2) / 5 + t.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const std::int64_t days = era * 146097 + dayOfEra;
  return ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

// The last write of the file at `path`; nothing for a folder, a missing file, or a path
// with wildcards, which would list other files.
inline std::optional<LocalTime> fileWriteTime(FileSystem& files, const std::u16string& path) {
  if (path.empty() || path.find_first_of(u"*?") != std::u16string::npos) return std::nullopt;
  std::optional<LocalTime> time;
  files.listFolder(path, [&](const FolderEntry& entry) {
    if ((entry.attributes & FileAttributes::kDirectory) == 0) time = entry.lastWrite;
    return false;
  });
  return time;
}

// Some file systems keep write times in steps of two seconds.
inline constexpr std::int64_t kWriteTimeSlackSeconds = 2;

// The file at `path` was written at or after `start`: it came out of what ran since.
inline bool writtenSince(const std::optional<LocalTime>& written, const LocalTime& start) {
  return written && secondsOf(*written) + kWriteTimeSlackSeconds >= secondsOf(start);
}

}  // namespace dovevar
