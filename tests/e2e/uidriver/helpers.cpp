/*
 * Gives the UI driver's steps their shared tools. Scenario lines are split into words, and
 * `${NAME}` variables in them are expanded. Text and CSV files are read into lines and records and
 * compared with expected ones. Key names become virtual keys and input events, and files, folders,
 * processes, menus, shortcuts and windows are read or made through the Win32 API. Most checks
 * return false and leave a readable message in a `failure` or `error` string for the caller to
 * report. Screenshots go through `runUnixProgram`, which starts a Unix program under Wine, after
 * `toUnixPath` has turned a Z: drive path into a Unix one.
 */
#include "helpers.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <map>
#include <utility>

#include "scenario.h"
#include "store/text_codec.h"
#include "target.h"

namespace uidriver {
// Escapes only LF, CR and the double quote, so lines that differ just in line ends or quotes still
// show the difference, while backslashes stay single; a and "b followed by a newline comes out
// with its quote and newline escaped inside the outer quotes.
std::wstring quoted(const std::wstring& text) {
  std::wstring out = L"\"";
  for (wchar_t c : text) {
    if (c == L'\n') out += L"\\n";
    else if (c == L'\r') out += L"\\r";
    else if (c == L'"') out += L"\\\"";
    else out += c;
  }
  return out + L"\"";
}

// Copies the word into `out`, replacing each `${NAME}` by the scenario variable NAME or, failing
// that, by the environment variable. With WORK set to C:\w, "${WORK}\a.txt" gives "C:\w\a.txt". A
// lone `$` stays literal, and a substituted value is not scanned again.
bool expandVariables(const std::wstring& word, const std::map<std::wstring, std::wstring>& variables,
                     std::wstring& out, std::wstring& error) {
  out.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word.compare(i, 2, L"${") != 0) {
      out += word[i];
      continue;
    }
    // The first `}` after the `${` ends the name, so a name cannot hold a brace.
    const size_t close = word.find(L'}', i);
    if (close == std::wstring::npos) {
      error = L"unclosed ${";
      return false;
    }
    const std::wstring name = word.substr(i + 2, close - i - 2);
    if (auto found = variables.find(name); found != variables.end()) {
      out += found->second;
    } else {
      wchar_t value[4096] = {};
      // The buffer holds 4095 characters and a terminator. An unset variable returns 0, and a
      // longer value returns the size it needs, which is at least 4096, so both are reported as
      // unknown.
      const DWORD length = GetEnvironmentVariableW(name.c_str(), value, 4096);
      if (length == 0 || length >= 4096) {
        error = L"unknown variable " + name;
        return false;
      }
      out += value;
    }
    // Moving to the brace lets the loop's ++i resume just after it.
    i = close;
  }
  return true;
}

// Appends to `words` without clearing it. Spaces and tabs separate words, and a quoted word may
// hold them: `set-edit 1001 "C:\a b\c.txt"` gives three words with the backslashes kept. A closing
// quote ends the word, and text right after it starts a new one.
bool splitWords(const std::wstring& line, Words& words, std::wstring& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == L' ' || line[i] == L'\t') {
      ++i;
      continue;
    }
    std::wstring word;
    if (line[i] == L'"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const wchar_t c = line[i++];
        if (c == L'"') {
          closed = true;
          break;
        }
        // \" \\ \n \r \t are escapes; any other backslash stays, so paths read plainly.
        if (c == L'\\' && i < line.size() && wcschr(L"\"\\nrt", line[i]) != nullptr) {
          const wchar_t escaped = line[i++];
          // Maps the escape letter to its control character; a quote or backslash stands for
          // itself.
          word += escaped == L'n' ? L'\n' : escaped == L'r' ? L'\r' : escaped == L't' ? L'\t' : escaped;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = L"unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != L' ' && line[i] != L'\t') word += line[i++];
    }
    words.push_back(word);
  }
  return true;
}

// Base 0 lets wcstol read 0x-prefixed words as hex and 0-prefixed ones as octal, so "0x10" is 16
// and "010" is 8; a word with no leading number gives 0.
int toNumber(const std::wstring& word) { return static_cast<int>(std::wcstol(word.c_str(), nullptr, 0)); }

int commandId(const std::wstring& word) {
  // Built once, on the first call, from the included table of name and number pairs.
  static const std::map<std::wstring, int> names = {
#include "command_names.inc"
  };
  const auto named = names.find(word);
  if (named != names.end()) return named->second;
  // A word starting with a digit is read as a number in any base toNumber accepts; any other
  // unknown word gives -1.
  return !word.empty() && std::iswdigit(word[0]) ? toNumber(word) : -1;
}

// Sets `found` to whether the file opened and returns its text. A leading FF FE byte pair marks
// little-endian UTF-16 and is skipped before decoding; any other content is decoded as UTF-8.
// FILE_SHARE_WRITE lets the file be read while another process still has it open for writing.
std::wstring readTextFile(const std::wstring& path, bool& found) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  found = file != INVALID_HANDLE_VALUE;
  if (!found) return {};
  std::string bytes;
  char chunk[65536];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof(chunk), &got, nullptr) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  std::u16string units;
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) {
    units = dovevar::fromUtf16LeBytes(std::string_view(bytes).substr(2));
  } else {
    units = dovevar::utf8ToUtf16(bytes);
  }
  return std::wstring(units.begin(), units.end());
}

// Splits at LF and drops one CR before it, so CR LF and LF files give the same lines. A final line
// end adds no empty line: "a\r\n\r\nb\n" gives "a", "" and "b", and empty text gives no lines.
Words textLines(const std::wstring& text) {
  Words lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Compares the quoted forms; a quoted line always has quote marks, so "(end)" never equals one and
// a missing trailing line counts as a difference. Expected {"a","b"} against actual {"a"} returns
// 2, with want as b in quotes and got as (end).
size_t firstDifferentLine(const Words& expected, const Words& actual, std::wstring& want, std::wstring& got) {
  for (size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    want = i < expected.size() ? quoted(expected[i]) : L"(end)";
    got = i < actual.size() ? quoted(actual[i]) : L"(end)";
    if (want != got) return i + 1;
  }
  return 0;
}

// Walks the text once, with one flag for being inside quotes. `any` says whether characters have
// come since the last record ended, so a final line end adds no empty record, but a blank line
// inside the text adds a record of one empty field. `a,"b,""c"""`, LF, `d` gives {"a", `b,"c"`}
// and {"d"}.
std::vector<Words> csvRecords(const std::wstring& text) {
  std::vector<Words> records;
  Words record;
  std::wstring field;
  bool quoted = false;
  bool any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    any = true;
    if (quoted) {
      // A doubled quote inside quotes is one literal quote; a single one closes the quoting, and a
      // quote outside quotes opens it again anywhere in a field.
      if (c == L'"' && i + 1 < text.size() && text[i + 1] == L'"') {
        field += L'"';
        ++i;
      } else if (c == L'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == L'"') {
      quoted = true;
    } else if (c == L',') {
      record.push_back(field);
      field.clear();
    } else if (c == L'\r' || c == L'\n') {
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      any = false;
    } else {
      field += c;
    }
  }
  if (any) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}

// Walks records and cells in step and stops at the first difference. `saw` reads "one more" when
// the actual text has a record past the expected ones, and "none" when it runs out first. A
// missing cell reads "(none)" and fails unless the expected cell is "*", which matches anything, a
// missing cell included: expected {"x","*"} against {"x"} passes.
bool sameRecords(const std::vector<Words>& expected, const std::vector<Words>& actual, std::wstring& saw) {
  for (size_t row = 0; row < expected.size() || row < actual.size(); ++row) {
    if (row >= expected.size() || row >= actual.size()) {
      saw = L"record " + std::to_wstring(row + 1) + L": " + (row < actual.size() ? L"one more" : L"none");
      return false;
    }
    for (size_t cell = 0; cell < expected[row].size() || cell < actual[row].size(); ++cell) {
      const std::wstring want = cell < expected[row].size() ? expected[row][cell] : L"(none)";
      const std::wstring got = cell < actual[row].size() ? actual[row][cell] : L"(none)";
      if (want != L"*" && want != got) {
        saw = L"record " + std::to_wstring(row + 1) + L" cell " + std::to_wstring(cell + 1) + L": " +
              quoted(got) + L" where " + quoted(want) + L" was due";
        return false;
      }
    }
  }
  return true;
}

// Names match case-sensitively, in lower case. f followed by digits is a function key counted from
// VK_F1, so "f5" gives VK_F1 + 5 - 1, which is VK_F5. A single character takes the key that types
// it on the current keyboard layout, without its shift state. Anything else gives 0, which
// sendKeys reports as an unknown key.
WORD virtualKey(const std::wstring& name) {
  static const std::map<std::wstring, WORD> named = {
      {L"return", VK_RETURN}, {L"enter", VK_RETURN}, {L"escape", VK_ESCAPE}, {L"tab", VK_TAB},
      {L"space", VK_SPACE},   {L"back", VK_BACK},    {L"delete", VK_DELETE}, {L"insert", VK_INSERT},
      {L"up", VK_UP},         {L"down", VK_DOWN},    {L"left", VK_LEFT},     {L"right", VK_RIGHT},
      {L"home", VK_HOME},     {L"end", VK_END},      {L"pageup", VK_PRIOR},  {L"pagedown", VK_NEXT},
  };
  if (auto found = named.find(name); found != named.end()) return found->second;
  if (name.size() >= 2 && name[0] == L'f' && iswdigit(name[1])) {
    return static_cast<WORD>(VK_F1 + toNumber(name.substr(1)) - 1);
  }
  if (name.size() == 1) return static_cast<WORD>(LOBYTE(VkKeyScanW(name[0])));
  return 0;
}

// Integer halves of each sum, so {0,0,5,5} gives (2,2).
POINT centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Only the virtual key and the key-up flag are set; the scan code and other flags stay zero.
INPUT keyInput(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void makeParentFolders(const std::wstring& path) {
  for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos; slash = path.find(L'\\', slash + 1)) {
    CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
  }
}

// CREATE_ALWAYS replaces any existing file, and sharing 0 keeps others out while it is written.
// Success needs the handle, the write and the full byte count.
bool writeBytes(const std::wstring& path, const std::string& bytes, std::wstring& failure) {
  makeParentFolders(path);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  const bool ok = file != INVALID_HANDLE_VALUE &&
                  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!ok) failure = L"cannot write " + path;
  return ok;
}

// Only the process handle is returned, and the caller must close it; an empty `folder` starts the
// program in the driver's current folder.
HANDLE startProgram(const std::wstring& application, const std::wstring& commandLine, const std::wstring& folder,
                    std::wstring& failure) {
  // CreateProcessW may write into the command-line buffer, so it gets a modifiable copy.
  std::wstring line = commandLine;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    failure = L"cannot start " + application + L": error " + std::to_wstring(GetLastError());
    return nullptr;
  }
  CloseHandle(info.hThread);
  return info.hProcess;
}

// The exit code is read whether or not the wait ended, but it is used only when it did. A program
// still running after 30 s is ended with code 99 so it does not outlive the step. The handle is
// closed in every case and must not be used after this call.
bool expectProgramExit(HANDLE process, int expectedExit, std::wstring& failure) {
  const bool ended = WaitForSingleObject(process, 30000) == WAIT_OBJECT_0;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  if (!ended) TerminateProcess(process, 99);
  CloseHandle(process);
  if (ended && static_cast<int>(code) == expectedExit) return true;
  failure = L"expected exit code " + std::to_wstring(expectedExit) + L"\n     saw      " +
            (ended ? L"exit code " + std::to_wstring(code) : L"still running after 30 s");
  return false;
}

std::wstring joinedOrDash(const std::vector<std::wstring>& texts) {
  std::wstring joined;
  for (const std::wstring& text : texts) joined += (joined.empty() ? L"" : L"|") + text;
  return joined.empty() ? L"-" : joined;
}

// Lists only plain files, which also leaves out the . and .. entries, sorts them by code unit and
// joins them with "|", as in "a.csv|b.txt". An empty folder gives "-" and a missing one gives "no
// folder" with its path, so a comparison shows which it was.
std::wstring folderFiles(const std::wstring& folder) {
  Words names;
  WIN32_FIND_DATAW found = {};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return L"no folder " + folder;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return joinedOrDash(names);
}

// Asks for each item's type, id, caption and submenu in one call, with captions cut at 255
// characters. Plain entries end with their command id in parentheses, as in "  Open\tCtrl+O
// (101)".
void appendMenuLines(HMENU menu, const std::wstring& indent, Words& lines) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t caption[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = caption;
    info.cch = 255;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    if (info.fType & MFT_SEPARATOR) {
      lines.push_back(indent + L"-");
    } else if (info.hSubMenu != nullptr) {
      lines.push_back(indent + caption);
      appendMenuLines(info.hSubMenu, indent + L"  ", lines);
    } else {
      // The key after the tab reads "\t" in the expected file.
      std::wstring text = caption;
      const size_t tab = text.find(L'\t');
      // Only the first tab is replaced.
      if (tab != std::wstring::npos) text.replace(tab, 1, L"\\t");
      lines.push_back(indent + text + L" (" + std::to_wstring(info.wID) + L")");
    }
  }
}

// Loads the program file as data and image resource only, so none of its code runs. A failure
// comes back as a single line that will not match an expected menu. The menu and the module are
// released before returning.
Words menuLines(const std::wstring& exe, int id) {
  Words lines;
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {L"cannot load " + exe};
  HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(id));
  if (menu == nullptr) {
    lines.push_back(L"no menu " + std::to_wstring(id));
  } else {
    appendMenuLines(menu, L"", lines);
    DestroyMenu(menu);
  }
  FreeLibrary(module);
  return lines;
}

// Only Z: paths are changed: the drive is dropped and backslashes become slashes, so
// "Z:\tmp\shot.png" becomes "/tmp/shot.png"; any other path comes back as it was.
std::wstring toUnixPath(const std::wstring& path) {
  if (path.size() < 2 || (path[0] != L'Z' && path[0] != L'z') || path[1] != L':') return path;
  std::wstring out = path.substr(2);
  for (wchar_t& c : out) {
    if (c == L'\\') c = L'/';
  }
  return out;
}

// Detects Wine by the wine_get_version export of ntdll, then starts /usr/bin/PROGRAM through the
// Z: drive with the program name as the first word of its command line. It waits up to 30 s but
// returns true once the program has started, whether or not it finished.
bool runUnixProgram(const std::wstring& program, const std::wstring& arguments, std::wstring& failure) {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr) {
    failure = L"Unix programs run on the Wine bench only";
    return false;
  }
  std::wstring line = program + L" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW((L"Z:\\usr\\bin\\" + program).c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &info)) {
    failure = L"cannot start " + program;
    return false;
  }
  CloseHandle(info.hThread);
  WaitForSingleObject(info.hProcess, 30000);
  CloseHandle(info.hProcess);
  return true;
}

bool fileExists(const std::wstring& path) {
  return GetFileAttributesW(toWindowsPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Captures the root window with ImageMagick's import. With `part`, a crop geometry of width x
// height + left + top is added, and +repage drops the offset from the saved image: left 10, top
// 20, right 110, bottom 70 give "-crop 100x50+10+20 +repage".
bool screenshot(const std::wstring& path, const RECT* part, std::wstring& failure) {
  std::wstring arguments = L"-window root ";
  if (part != nullptr) {
    arguments += L"-crop " + std::to_wstring(part->right - part->left) + L"x" +
                 std::to_wstring(part->bottom - part->top) + L"+" + std::to_wstring(part->left) + L"+" +
                 std::to_wstring(part->top) + L" +repage ";
  }
  if (!runUnixProgram(L"import", arguments + L"\"" + toUnixPath(toWindowsPath(path)) + L"\"", failure)) return false;
  // runUnixProgram may return before import has finished, so the file is polled for up to 50 times
  // 20 ms, about a second.
  for (int i = 0; i < 50 && !fileExists(path); ++i) Sleep(20);
  if (fileExists(path)) return true;
  failure = L"no screenshot at " + path;
  return false;
}

// Initialises COM on the calling thread, then has a shell link object load the file and give its
// path; each call in the chain runs only if the one before succeeded. The interfaces are released
// whichever step failed.
bool readShortcut(const std::wstring& path, std::wstring& target, std::wstring& folder, std::wstring& failure) {
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  wchar_t text[MAX_PATH] = {};
  bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&link))) &&
              SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
              SUCCEEDED(file->Load(toWindowsPath(path).c_str(), STGM_READ)) &&
              SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0));
  if (read) {
    target = text;
    // The working folder's result decides the return value, so a shortcut whose target was read
    // can still fail here, with `target` already set.
    read = SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH));
    folder = text;
  }
  if (file != nullptr) file->Release();
  if (link != nullptr) link->Release();
  if (!read) failure = L"cannot read the shortcut " + path;
  return read;
}

// Walks the top-level windows until a visible one has `part` anywhere in its text, matched
// case-sensitively. The callback gets the search state through LPARAM and returns FALSE to stop at
// the first match.
bool anyWindowTitled(const std::wstring& part) {
  struct Search {
    const std::wstring* part;
    bool found;
  } search{&part, false};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* state = reinterpret_cast<Search*>(param);
        if (IsWindowVisible(window) && Target::windowText(window).find(*state->part) != std::wstring::npos) {
          state->found = true;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Copies unit by unit, which keeps the text intact because wchar_t holds UTF-16 units on Windows.
std::u16string utf16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

// The header lines come first, then one line per cell, row by row, each "KEY=VALUE" ending in CR
// LF. The key is the row in four digits and the column in two, so row 12, column 3 gives
// "0012,03=". Column 0 holds a drawingNNNNN.dwg name, column 1 a fixed folder, column 3 a number
// below `rows`, and other columns "r" row "c" column, as in "r12c4". Zero rows give the header
// lines only.
std::u16string generatedListFile(int scriptSet, int rows, int columns) {
  std::u16string text = u"sprct_set=" + utf16(std::to_wstring(scriptSet)) + u"\r\nmax_cont=" +
                        utf16(std::to_wstring(rows)) + u"\r\n";
  wchar_t key[16] = {};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      swprintf(key, 16, L"%04d,%02d=", row, column);
      std::wstring cell;
      if (column == 0) {
        wchar_t name[32] = {};
        // 7919 is a prime, so the names are a shuffle of 1 to ROWS when ROWS is not its multiple.
        swprintf(name, 32, L"drawing%05d.dwg", static_cast<int>(row * 7919LL % rows) + 1);
        cell = name;
      } else if (column == 1) {
        cell = L"C:\\drawings";
      } else if (column == 3) {
        // With 10 rows, row 2 gives 62 % 10 = 2.
        cell = std::to_wstring(row * 31LL % rows);
      } else {
        cell = L"r" + std::to_wstring(row) + L"c" + std::to_wstring(column);
      }
      text += utf16(key) + utf16(cell) + u"\r\n";
    }
  }
  return text;
}

}  // namespace uidriver
