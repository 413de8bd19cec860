/*
 * Saves the Drawing list as a UTF-16 LE text file with a byte order mark and loads it back. The
 * file holds a script set line, a row count line, then one "rrrr,cc=text" line per cell with text,
 * column 0 always. Reading goes through readSettingsText with a callback per line; loadListFile
 * reads the file twice, first taking only the script set so the columns can be rebuilt for it,
 * then placing the cells through one CellPlacement. The save and load commands get the path from a
 * file dialog and check it with withListExtension and isListFilePath; loadListFileNamed loads a
 * given path into an empty list.
 */
#include "list/list_file.h"

#include <cstdio>
#include <optional>

#include "store/internet_mark.h"
#include "store/own_texts.h"
#include "store/plain_text.h"
#include "store/settings.h"
#include "store/settings_text.h"
#include "store/text_codec.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

constexpr std::u16string_view kScriptSetKey = u"sprct_set=";
constexpr std::u16string_view kRowCountKey = u"max_cont=";
// The writer writes at most this many columns of each row.
constexpr int kMaxColumns = 50;
// isListFilePath refuses a path this long or longer.
constexpr size_t kPathCapacity = 260;


// "rrrr,cc=" in UTF-16 LE.
void appendCellKey(std::string& bytes, int row, int column) {
  char key[24];
  // Row 12, column 3 gives "0012,03=".
  const int length = std::snprintf(key, sizeof(key), "%04d,%02d=", row, column);
  for (int i = 0; i < length; ++i) {
    bytes += key[i];
    // Each ASCII character followed by a zero byte is its UTF-16 LE form.
    bytes += '\0';
  }
}

void appendLine(std::string& bytes, std::u16string_view text) {
  appendUtf16Le(bytes, text);
  // Every line ends with CR LF, also in UTF-16 LE.
  appendUtf16Le(bytes, u"\r\n");
}

int numberIn(std::u16string_view line, size_t first, size_t count) {
  // The start is clamped to the line's length, so a short line yields an empty text instead of an
  // out-of-range substr.
  return settingsNumber(line.substr(std::min(first, line.size()), count));
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The digits of a cell line's row number: four or more, then the comma; 0 for a line of
// another shape.
size_t rowDigits(std::u16string_view line) {
  size_t digits = 0;
  while (digits < line.size() && digits <= kMostRowNumberDigits && isDigit(line[digits])) ++digits;
  if (digits < kRowNumberDigits || digits > kMostRowNumberDigits) return 0;
  // The digits count only when a comma follows them: "0012,03=x" gives 4, "0012=x" gives 0.
  return digits < line.size() && line[digits] == u',' ? digits : 0;
}

}  // namespace

std::string listFileBytes(const DrawingList& list, int scriptSet) {
  // FF FE is the UTF-16 LE byte order mark.
  std::string bytes("\xFF\xFE", 2);
  appendLine(bytes, std::u16string(kScriptSetKey) + decimalText(scriptSet));
  // Written for completeness; the reader skips this line.
  appendLine(bytes, std::u16string(kRowCountKey) + decimalText(list.rowCount()));
  // Columns past the list's own read as empty and write nothing.
  const int columns = std::min(list.columnCount(), kMaxColumns);
  for (int row = 0; row < list.rowCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::u16string_view text = list.cell(row, column, kListFileCellCapacity);
      // Empty cells are left out except in column 0, so every row has at least one line and a row
      // with an empty first cell is still read back.
      if (text.empty() && column != 0) continue;
      appendCellKey(bytes, row, column);
      appendLine(bytes, text);
    }
    // Called once, after the first row's lines are in, with the total row count.
    if (row == 0) reserveForRows(bytes, static_cast<std::size_t>(list.rowCount()));
  }
  return bytes;
}

bool writeListFile(FileSystem& files, Messages& messages, const std::u16string& path,
                   const DrawingList& list, int scriptSet) {
  // All bytes are composed in memory first; the result is that of writeSettingsBytes.
  return writeSettingsBytes(files, messages, path, listFileBytes(list, scriptSet));
}

int readListFile(FileSystem& files, Messages& messages, const std::u16string& path,
                 ListPass pass, int32_t& scriptSet, DrawingList& list) {
  SettingsFileRules rules;
  // A missing file is created rather than refused, and an empty one reads as no lines.
  rules.createIfMissing = true;
  rules.emptyFileReadsAsNothing = true;
  rules.lineLimit = kListFileLineLimit;
  // One placement object serves every line of this read, since the lambda captures it by
  // reference.
  CellPlacement placement;
  return readSettingsText(files, messages, path, rules, nullptr, [&](std::u16string_view line) {
    if (line.substr(0, kScriptSetKey.size()) == kScriptSetKey) {
      const int32_t set = settingsNumber(line.substr(kScriptSetKey.size()));
      // A number outside 0 to kScriptSetCount - 1 is ignored and the caller's value stays.
      if (set >= 0 && set < Settings::kScriptSetCount) scriptSet = set;
      return;
    }
    // The row count line is never used, and in the script-set-only pass every other line is
    // skipped too.
    if (line.substr(0, kRowCountKey.size()) == kRowCountKey || pass != ListPass::kRows) return;
    const size_t digits = rowDigits(line);
    if (digits == 0) return;
    const int row = numberIn(line, 0, digits);
    const int column = numberIn(line, digits + 1, 2);
    // Past the digits, the comma, two column digits and the '=': in "0012,03=abc" digits is 4,
    // textAt 8 and the text "abc".
    const size_t textAt = digits + 4;
    if (line.size() > textAt) {
      const std::u16string_view text = line.substr(textAt);
      if (hasControlCharacters(text)) {
        placement.place(list, row, column, withoutControlCharacters(text));
      } else {
        placement.place(list, row, column, text);
      }
    } else if (line.size() == textAt && column == 0 && line[textAt - 1] == u'=') {
      // The empty column 0 line of a row whose first cell is empty.
      placement.place(list, row, 0, u"");
    }
  });
}

bool isListFilePath(std::u16string_view path) {
  // Accepts 4 to 259 code units ending in ".lst", compared case-sensitively.
  if (path.size() >= kPathCapacity || path.size() < 4) return false;
  if (path.substr(path.size() - 4) != u".lst") return false;
  const size_t slash = path.rfind(u'\\');
  // A backslash must stand at index 2 or later: "C:\a.lst" passes, "\a.lst" and "a.lst" fail.
  return slash != std::u16string_view::npos && slash >= 2;
}

UiPort::FileDialog listFileDialog(const std::u16string& settingsFolder, std::u16string title) {
  UiPort::FileDialog dialog;
  dialog.title = std::move(title);
  dialog.filters = {{u"IniFile(*.lst)", u"*.lst"}, {u"AllFile(*.*)", u"*.*"}};
  dialog.filterIndex = 1;
  dialog.initialPath = settingsFilePath(settingsFolder, u"*.lst");
  return dialog;
}

std::u16string withListExtension(std::u16string path) {
  const size_t slash = path.rfind(u'\\');
  const size_t name = slash == std::u16string::npos ? 0 : slash + 1;
  // Only a name part without a dot gets the extension: "C:\d\plan" gives "C:\d\plan.lst", while
  // "C:\d\plan.txt" and "C:\d\" stay, the first then refused by isListFilePath.
  if (path.find(u'.', name) == std::u16string::npos && name < path.size()) path += u".lst";
  return path;
}

namespace {

// The path chosen in the save-type dialog of both commands, with ".lst" added to a name
// typed without an extension; nothing when cancelled or refused (message 55).
std::optional<std::u16string> chooseListFile(ListFileCommand& command, int title) {
  std::u16string path;
  const UiPort::FileDialog dialog = listFileDialog(command.settingsFolder, command.messages.label(kLabelsC, title));
  // A cancelled dialog returns nothing without a message.
  if (!command.ui.chooseFileToSave(dialog, path)) return std::nullopt;
  path = withListExtension(std::move(path));
  if (isListFilePath(path)) return path;
  command.messages.show(kMsgListPathNotLst);
  return std::nullopt;
}

}  // namespace

void saveListCommand(ListFileCommand& command) {
  const std::optional<std::u16string> path = chooseListFile(command, kLabelCSaveAsTitle);
  if (!path) return;
  // An existing file is replaced only when the user says so, as a Script set export is.
  if (command.files.exists(*path) &&
      command.messages.show(kMsgAskReplaceExportFile, Messages::kQuestion) != UiPort::kYes) {
    return;
  }
  // The write's result is not used here.
  writeListFile(command.files, command.messages, *path, command.list, command.scriptSet);
}

bool loadListFile(FileSystem& files, Messages& messages, const std::u16string& path, int32_t& scriptSet,
                  DrawingList& list, const std::function<void()>& rebuildColumns) {
  // A failing first pass stops here, before the columns are rebuilt or any row is read.
  if (readListFile(files, messages, path, ListPass::kScriptSetOnly, scriptSet, list) != 0) return false;
  // The columns now follow the script set just read, so the cells of the second pass meet the
  // columns of the file's set.
  rebuildColumns();
  // The second pass's result is not checked; true follows once the first pass succeeded.
  readListFile(files, messages, path, ListPass::kRows, scriptSet, list);
  return true;
}

namespace {

void sayWhyNotLoaded(ListFileCommand& command, OwnText why, const std::u16string& path) {
  // The own text in the user's language gets the path filled in and is shown as an exclamation
  // box.
  command.ui.messageBox(fillText(ownText(command.messages.language(), why), {path}), u"Dovevar",
                        UiPort::BoxStyle::kExclamation);
}

}  // namespace

bool loadListCommand(ListFileCommand& command, const std::function<void()>& rebuildColumns) {
  const std::optional<std::u16string> path = chooseListFile(command, kLabelCListLoadTitle);
  if (!path) return false;
  // Remembered even when the load below fails.
  command.rememberedPath = *path;
  // A mistyped name is said, never made into an empty file.
  if (!command.files.exists(*path)) {
    sayWhyNotLoaded(command, OwnText::kListFileNotFound, *path);
    return false;
  }
  if (!loadDespiteInternetMark(command.files, command.messages, *path)) return false;
  // Emptied only after the internet mark check passed, so a refused load leaves the rows as they
  // were.
  command.list.deleteAllRows();
  return loadListFile(command.files, command.messages, *path, command.scriptSet, command.list, rebuildColumns);
}

bool loadListFileNamed(ListFileCommand& command, const std::u16string& path,
                       const std::function<void()>& rebuildColumns) {
  if (!command.files.exists(path)) {
    sayWhyNotLoaded(command, OwnText::kListFileNotFound, path);
    return false;
  }
  // Unlike loadListCommand, a list with rows is not emptied; the load is refused with a message.
  if (command.list.rowCount() > 0) {
    sayWhyNotLoaded(command, OwnText::kListFileNotEmptyList, path);
    return false;
  }
  if (!loadDespiteInternetMark(command.files, command.messages, path)) return false;
  // Remembered only once every check passed.
  command.rememberedPath = path;
  return loadListFile(command.files, command.messages, path, command.scriptSet, command.list, rebuildColumns);
}

}  // namespace dovevar
