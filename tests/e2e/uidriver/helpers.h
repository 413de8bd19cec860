// What the UI driver's steps share: a scenario's words and variables, text files and
// their lines, CSV records, keys, files and folders, programs, menus and screenshots.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace uidriver {

using Words = std::vector<std::wstring>;

inline constexpr DWORD kPollMs = 20;
inline constexpr DWORD kDefaultTimeoutMs = 5000;
inline constexpr DWORD kSettleMs = 500;  // how long an expected absence must last

std::wstring quoted(const std::wstring& text);

bool expandVariables(const std::wstring& word, const std::map<std::wstring, std::wstring>& variables,
                     std::wstring& out, std::wstring& error);

bool splitWords(const std::wstring& line, Words& words, std::wstring& error);

int toNumber(const std::wstring& word);

// A command by its name in command_ids.h without the IDM_ prefix, or by its number; -1
// for a name that is none of them.
int commandId(const std::wstring& word);

std::wstring readTextFile(const std::wstring& path, bool& found);

Words textLines(const std::wstring& text);

// The first line, counted from 1, where the two differ, with both lines quoted ("(end)"
// past the last one); 0 when they are the same.
size_t firstDifferentLine(const Words& expected, const Words& actual, std::wstring& want, std::wstring& got);

// A CSV text read the way a spreadsheet program reads it: records by CR LF or LF, fields
// by commas, a quoted field may hold commas, doubled quotes and line ends.
std::vector<Words> csvRecords(const std::wstring& text);

// Records against expected ones whose cells "*" match anything; `saw` tells the first
// difference.
bool sameRecords(const std::vector<Words>& expected, const std::vector<Words>& actual, std::wstring& saw);

WORD virtualKey(const std::wstring& name);

// Where a click lands on a cell, a header or a list box item.
POINT centre(const RECT& rect);

INPUT keyInput(WORD key, bool up);

// Makes every missing folder on the way to a file.
void makeParentFolders(const std::wstring& path);

bool writeBytes(const std::wstring& path, const std::string& bytes, std::wstring& failure);

// The process handle of the started program, or null after the failure is said.
HANDLE startProgram(const std::wstring& application, const std::wstring& commandLine, const std::wstring& folder,
                    std::wstring& failure);

// Waits up to 30 s for the program's end and closes its handle.
bool expectProgramExit(HANDLE process, int expectedExit, std::wstring& failure);

// Texts joined by "|", or "-" for none.
std::wstring joinedOrDash(const std::vector<std::wstring>& texts);

std::wstring folderFiles(const std::wstring& folder);

// A menu as lines: popup captions flush left, entries indented by two, separators "-";
// the tab before an entry's key as "\t".
void appendMenuLines(HMENU menu, const std::wstring& indent, Words& lines);

Words menuLines(const std::wstring& exe, int id);

std::wstring toUnixPath(const std::wstring& path);

// Wine starts Unix programs, so the bench's own tools (ImageMagick's import, unzip) do
// what Windows has no program for; elsewhere there is no such bench. Wine does not hand
// back a Unix program's exit code: the caller checks what the program left.
bool runUnixProgram(const std::wstring& program, const std::wstring& arguments, std::wstring& failure);

bool fileExists(const std::wstring& path);

// The virtual display as the user would see it: all of it, or the part a window covers.
inline constexpr DWORD kScreenshotSettleMs = 250;

bool screenshot(const std::wstring& path, const RECT* part, std::wstring& failure);

// A shortcut's target and working folder, as the shell would start it.
bool readShortcut(const std::wstring& path, std::wstring& target, std::wstring& folder, std::wstring& failure);

bool anyWindowTitled(const std::wstring& part);

std::u16string utf16(const std::wstring& text);

// A List file's text: "sprct_set=", "max_cont=" and every cell of every row.
std::u16string generatedListFile(int scriptSet, int rows, int columns);

}  // namespace uidriver
