/*
 * Steps on files and folders: checks of what the program wrote, fixtures and drawings written for
 * it to read, and changes to the disk around it. Most paths pass through toWindowsPath, so a
 * scenario may give them in Unix form. Checks that something appears poll until the time-out, and
 * checks that something stays absent use stays. held_ keeps the handles opened by holdFile until
 * releaseFile closes them. Text written for the program is UTF-16 little-endian after the bytes FF
 * FE.
 */
#include "runner.h"

#include <shellapi.h>

#include "samples/drawing_samples.h"
#include "samples/dxf_drawings.h"
#include "store/text_codec.h"

namespace uidriver {

bool Runner::expectFile(const Words& w, std::wstring& failure) {
  // expect-file waits for the file to appear; the other verb that shares this member needs it to
  // stay absent for the settle time, so a file written late still fails.
  const bool wanted = w[0] == L"expect-file";
  const std::wstring path = toWindowsPath(w[1]);
  auto exists = [&](std::wstring& saw) {
    const bool there = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    saw = there ? L"it exists" : L"no such file";
    return there == wanted;
  };
  const std::wstring expected = (wanted ? L"a file " : L"no file ") + path;
  return wanted ? poll(exists, failure, expected) : stays(exists, failure, expected);
}

bool Runner::expectGone(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        saw = fileExists(w[1]) ? L"it is still there" : L"gone";
        return !fileExists(w[1]);
      },
      failure, w[1] + L" gone");
}

bool Runner::expectFileText(const Words& w, std::wstring& failure) {
  const std::wstring path = toWindowsPath(w[1]);
  bool found = false;
  const std::wstring expectedText = readTextFile(toWindowsPath(w[2]), found);
  if (!found) {
    failure = L"cannot read the expected file " + w[2];
    return false;
  }
  // The expected lines are expanded once, before polling, so a ${NAME} that cannot be expanded
  // fails the step at once rather than after the time-out.
  Words expected = textLines(expectedText);
  for (std::wstring& line : expected) {
    std::wstring expanded;
    if (!expandVariables(line, variables_, expanded, failure)) return false;
    line = expanded;
  }
  return poll(
      [&](std::wstring& saw) {
        bool exists = false;
        // The file is read again on each poll, so a file that is still being written is compared
        // again until it matches.
        const Words actual = textLines(readTextFile(path, exists));
        if (!exists) return (saw = L"no file " + path), false;
        std::wstring want, got;
        // A result of 0 means every line agrees; otherwise it is the number of the first line that
        // differs, with both texts for the message.
        const size_t line = firstDifferentLine(expected, actual, want, got);
        if (line != 0) saw = L"line " + std::to_wstring(line) + L": " + got + L" where " + want + L" was due";
        return line == 0;
      },
      failure, L"the lines of " + w[2] + L" in " + path);
}

bool Runner::expectCsv(const Words& w, std::wstring& failure) {
  const std::wstring path = toWindowsPath(w[1]);
  bool found = false;
  const std::wstring expectedText = readTextFile(toWindowsPath(w[2]), found);
  std::wstring expanded;
  if (!found || !expandVariables(expectedText, variables_, expanded, failure)) {
    // expandVariables writes its own message into failure, so only an expected file that cannot be
    // read needs one here.
    if (failure.empty()) failure = L"cannot read the expected file " + w[2];
    return false;
  }
  const std::vector<Words> expected = csvRecords(expanded);
  return poll(
      [&](std::wstring& saw) {
        bool exists = false;
        const std::wstring text = readTextFile(path, exists);
        if (!exists) return (saw = L"no file " + path), false;
        // The decoded text must begin with U+FEFF, the mark as read, which is dropped before the
        // records are compared.
        if (text.empty() || text[0] != 0xFEFF) return (saw = L"no UTF-8 byte-order mark"), false;
        return sameRecords(expected, csvRecords(text.substr(1)), saw);
      },
      failure, L"the records of " + w[2] + L" in " + path);
}

bool Runner::writeFile(const Words& w, std::wstring& failure) {
  // Each wchar_t is copied into a char16_t one for one; with the 16-bit wchar_t of Windows, the
  // text is unchanged.
  const std::u16string text(w[2].begin(), w[2].end());
  // With no fourth word the form is UTF-16 with a mark, and so is any word other than utf8 or
  // utf16-without-mark.
  const std::wstring form = w.size() > 3 ? w[3] : L"utf16";
  std::string bytes;
  if (form == L"utf8") bytes = dovevar::utf16ToUtf8(text);
  else if (form == L"utf16-without-mark") bytes = dovevar::toUtf16LeBytes(text);
  else bytes = "\xFF\xFE" + dovevar::toUtf16LeBytes(text);
  return writeBytes(toWindowsPath(w[1]), bytes, failure);
}

bool Runner::writeFixture(const Words& w, std::wstring& failure) {
  std::wstring path;
  // Fixtures are looked up under ${FIXTURES}, so that variable must be set for any fixture step.
  if (!expandVariables(L"${FIXTURES}\\" + w[1], variables_, path, failure)) return false;
  bool found = false;
  const std::wstring text = readTextFile(path, found);
  if (!found) {
    failure = L"no fixture " + w[1];
    return false;
  }
  std::wstring lines;
  for (const std::wstring& line : textLines(text)) {
    std::wstring expanded;
    if (!expandVariables(line, variables_, expanded, failure)) return false;
    // Every line ends in CR LF, the last one included, whatever line ends the fixture itself used.
    lines += expanded + L"\r\n";
  }
  const std::u16string text16(lines.begin(), lines.end());
  return writeBytes(toWindowsPath(w[2]), "\xFF\xFE" + dovevar::toUtf16LeBytes(text16), failure);
}

std::vector<std::wstring> Runner::numberedDrawings(const std::wstring& prefix, const std::wstring& count) {
  std::vector<std::wstring> names;
  wchar_t number[16] = {};
  for (int i = 1; i <= toNumber(count); ++i) {
    // Numbers have at least three digits: 7 gives 007 and 1000 gives 1000, so the names sort in
    // number order up to 999.
    swprintf(number, 16, L"%03d", i);
    names.push_back(prefix + number + L".dwg");
  }
  return names;
}

bool Runner::writeDrawings(const Words& w, std::wstring& failure) {
  const bool folders = w.size() > 4 && w[4] == L"folders";
  for (const std::wstring& name : numberedDrawings(w[2], w[3])) {
    // With folders, the name less its four-character .dwg ending names the subfolder, so p001.dwg
    // is written as FOLDER\p001\p001.dwg.
    const std::wstring folder = folders ? L"\\" + name.substr(0, name.size() - 4) : L"";
    if (!writeBytes(toWindowsPath(w[1]) + folder + L"\\" + name, "", failure)) return false;
  }
  return true;
}

bool Runner::writeDrawing(const Words& w, std::wstring& failure) {
  int width = 0, height = 0;
  const bool none = w[3] == L"none";
  // The size is read after the four characters png: or bmp:, so png:64x48 gives 64 by 48.
  if (!none && swscanf(w[3].c_str() + 4, L"%dx%d", &width, &height) != 2) {
    failure = L"not a picture: " + w[3];
    return false;
  }
  const std::vector<dovevar::samples::Line> lines = dovevar::samples::frameAndCross(width, height);
  const std::string picture = none ? "" : w[3].starts_with(L"png") ? dovevar::samples::png(width, height, lines)
                                                                   : dovevar::samples::dib(width, height, lines);
  std::string bytes;
  if (w[2] == L"dxf") {
    // Then, in any order: "frame:WxH" in millimetres, "layouts:A,B,C".
    double frameWidth = 0, frameHeight = 0;
    std::vector<std::string> layouts;
    for (std::size_t i = 4; i < w.size(); ++i) {
      if (w[i].starts_with(L"frame:")) swscanf(w[i].c_str() + 6, L"%lfx%lf", &frameWidth, &frameHeight);
      // Names are cut at commas from just after layouts:, so layouts:Plan,Sections gives Plan and
      // Sections. layouts:Plan, gives Plan and an empty name, because the loop runs once more when
      // at reaches the end.
      for (std::size_t at = 8; w[i].starts_with(L"layouts:") && at <= w[i].size();) {
        const std::size_t comma = std::min(w[i].find(L',', at), w[i].size());
        layouts.push_back(dovevar::utf16ToUtf8(std::u16string(w[i].begin() + at, w[i].begin() + comma)));
        at = comma + 1;
      }
    }
    bytes = dovevar::samples::framedDxf(
        frameWidth, frameHeight,
        {.layouts = layouts, .thumbnailSection = none ? std::string() : dovevar::samples::asciiThumbnail(picture)});
  } else {
    // Every DWG gets an entry of type 1 that holds 80 zero bytes; the picture follows as type 6
    // when it is PNG and type 2 otherwise.
    std::vector<dovevar::samples::ImageEntry> entries = {{1, std::string(80, '\0')}};
    if (!none) entries.push_back({w[3].starts_with(L"png") ? '\6' : '\2', picture});
    // The format word, AC1032 say, is narrowed to bytes one character at a time, so it must be
    // plain ASCII.
    bytes = dovevar::samples::dwg(std::string(w[2].begin(), w[2].end()), entries);
  }
  return writeBytes(toWindowsPath(w[1]), bytes, failure);
}

bool Runner::setFileTime(const Words& w, std::wstring& failure) {
  SYSTEMTIME local = {};
  // Seconds are left at 0; anything short of five numbers fails the step.
  if (swscanf(w[2].c_str(), L"%hu/%hu/%hu %hu:%hu", &local.wYear, &local.wMonth, &local.wDay,
              &local.wHour, &local.wMinute) != 5) {
    failure = L"not a time: " + w[2];
    return false;
  }
  SYSTEMTIME universal = {};
  FILETIME time = {};
  // FILE_FLAG_BACKUP_SEMANTICS lets the same call open a folder, so a folder's time can be set as
  // well.
  HANDLE file = CreateFileW(toWindowsPath(w[1]).c_str(), FILE_WRITE_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // The local time is turned into UTC by the current time zone's rules for that date, daylight
  // saving included.
  const bool set = file != INVALID_HANDLE_VALUE &&
                   TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) &&
                   SystemTimeToFileTime(&universal, &time) &&
                   SetFileTime(file, nullptr, nullptr, &time);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!set) failure = L"cannot set the time of " + w[1];
  return set;
}

bool Runner::makeFolder(const Words& w, std::wstring& failure) {
  const std::wstring path = toWindowsPath(w[1]);
  // Each folder on the way is made in turn, searching from after the drive's three characters:
  // Z:\a\b makes Z:\a, then Z:\a\b.
  for (size_t slash = path.find(L'\\', 3); ; slash = path.find(L'\\', slash + 1)) {
    // Errors are not checked here, an existing folder included; only the final check decides.
    CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    if (slash == std::wstring::npos) break;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  failure = L"cannot make the folder " + w[1];
  return false;
}

bool Runner::removeFolder(const Words& w, std::wstring& failure) {
  std::wstring from = toWindowsPath(w[1]) + L'\0' + L'\0';  // a list of one, ended twice
  SHFILEOPSTRUCTW operation = {};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  // FOF_NO_UI shows no confirmation, progress or error boxes, any of which would wait for a user.
  operation.fFlags = FOF_NO_UI;
  SHFileOperationW(&operation);
  // The result of SHFileOperationW is not read; only the path's absence afterwards counts.
  if (GetFileAttributesW(toWindowsPath(w[1]).c_str()) == INVALID_FILE_ATTRIBUTES) return true;
  failure = L"cannot remove the folder " + w[1];
  return false;
}

// run-scenario.sh has mounted the small disk at ${WORK}\small.
bool Runner::expectSmallDisk(const Words&, std::wstring& failure) {
  ULARGE_INTEGER total = {};
  const std::wstring folder = variables_.at(L"WORK") + L"\\small\\";
  // Holds only when the disk's total size, not its free space, is at most 4u << 20 bytes (4 MiB);
  // at() throws if WORK is not among the variables.
  if (GetDiskFreeSpaceExW(folder.c_str(), nullptr, &total, nullptr) && total.QuadPart <= 4u << 20) return true;
  failure = L"no small disk at " + folder;
  return false;
}

// Fills the disk of the file's folder with the file, until the system says it is full.
bool Runner::fillDisk(const Words& w, std::wstring& failure) {
  // No sharing, and CREATE_ALWAYS empties a file that is already there before the fill starts.
  const HANDLE file = CreateFileW(toWindowsPath(w[1]).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = L"cannot make the file " + w[1];
    return false;
  }
  const std::string block(4096, 'x');
  DWORD written = 0;
  // Writes blocks of 4096 bytes until a write fails or writes nothing; the last error then tells
  // why it stopped.
  while (WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) && written > 0) {
  }
  const DWORD error = GetLastError();
  CloseHandle(file);
  // Both disk-full errors count as success; any other error, or none, fails the step with its
  // number.
  if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) return true;
  failure = L"the disk did not fill up: error " + std::to_wstring(error);
  return false;
}

bool Runner::copyFile(const Words& w, std::wstring& failure) {
  // FALSE overwrites a target that is already there.
  if (CopyFileW(toWindowsPath(w[1]).c_str(), toWindowsPath(w[2]).c_str(), FALSE)) return true;
  failure = L"cannot copy " + w[1] + L" to " + w[2];
  return false;
}

bool Runner::copyFiles(const Words& w, std::wstring& failure) {
  const std::wstring from = toWindowsPath(w[1]);
  const std::wstring to = toWindowsPath(w[2]);
  WIN32_FIND_DATAW found = {};
  // PATTERN is a wildcard matched inside FROM, such as *.txt; no match at all fails the step.
  HANDLE search = FindFirstFileW((from + L"\\" + w[3]).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    failure = L"no file " + w[3] + L" in " + from;
    return false;
  }
  bool copied = true;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Once a copy fails, && skips every later copy, while the search still runs to its end.
    copied = copied && CopyFileW((from + L"\\" + found.cFileName).c_str(),
                                 (to + L"\\" + found.cFileName).c_str(), FALSE);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  if (!copied) failure = L"cannot copy " + w[3] + L" from " + from + L" to " + to;
  return copied;
}

bool Runner::fileHasLine(const std::wstring& path, const std::wstring& line, std::wstring& saw) {
  bool exists = false;
  const Words lines = textLines(readTextFile(path, exists));
  // A whole line must match, and case counts.
  const bool found = std::find(lines.begin(), lines.end(), line) != lines.end();
  saw = found ? L"the line" : exists ? std::to_wstring(lines.size()) + L" lines without it" : L"no file " + path;
  return found;
}

bool Runner::expectFileLine(const Words& w, std::wstring& failure) {
  const std::wstring path = toWindowsPath(w[1]);
  return poll([&](std::wstring& saw) { return fileHasLine(path, w[2], saw); }, failure,
              L"a line " + quoted(w[2]) + L" in " + path);
}

bool Runner::expectNoFileLine(const Words& w, std::wstring& failure) {
  const std::wstring path = toWindowsPath(w[1]);
  return stays([&](std::wstring& saw) { return !fileHasLine(path, w[2], saw); }, failure,
               L"no line " + quoted(w[2]) + L" in " + path);
}

bool Runner::holdFile(const Words& w, std::wstring& failure) {
  // Share mode 0 makes any other open of the file fail, for reading or writing, while it is held.
  HANDLE file = CreateFileW(toWindowsPath(w[1]).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    failure = L"cannot open " + w[1];
    return false;
  }
  // Keyed by the path as written in the step, so releaseFile must name it the same way.
  held_[w[1]] = file;
  return true;
}

bool Runner::releaseFile(const Words& w, std::wstring& failure) {
  auto found = held_.find(w[1]);
  if (found == held_.end()) {
    failure = L"not held: " + w[1];
    return false;
  }
  CloseHandle(found->second);
  held_.erase(found);
  return true;
}

bool Runner::expectFolderFiles(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        saw = folderFiles(toWindowsPath(w[1]));
        return saw == w[2];
      },
      failure, w[2]);
}

bool Runner::writeListFile(const Words& w, std::wstring& failure) {
  // The generated text gets the FF FE mark of UTF-16 little-endian before it is written.
  return writeBytes(toWindowsPath(w[1]),
                    "\xFF\xFE" + dovevar::toUtf16LeBytes(generatedListFile(toNumber(w[2]), toNumber(w[3]),
                                                                           toNumber(w[4]))),
                    failure);
}

bool Runner::unzipArchive(const Words& w, std::wstring& failure) {
  // The paths are turned back into Unix form for unzip; -o overwrites without asking and -q keeps
  // it quiet.
  return runUnixProgram(L"unzip", L"-q -o \"" + toUnixPath(toWindowsPath(w[1])) + L"\" -d \"" +
                                      toUnixPath(toWindowsPath(w[2])) + L"\"",
                        failure);
}

}  // namespace uidriver
