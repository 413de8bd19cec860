/*
 * Carries the paths and unknown switches of a start to the window that will take them.
 * windowStartWords makes the words and handOverStartWords sends them, joined and tagged, to an
 * open window through WM_COPYDATA. On the receiving side, keepCopiedStartWords checks the message
 * and keepStartWords queues each parsed request in app.startsToTake, then posts
 * kStartWordsMessage. takeStartWords drains the queue only once dropAccepted allows it, retrying
 * on a timer until then. Each request is then either loaded as a List file or added as a drop.
 */
#include "app/win/start_words.h"

#include <utility>

#include "app/win/commands.h"
#include "app/win/dropped_files.h"
#include "app/win/startup.h"
#include "collect/start_words.h"
#include "list/list_file.h"
#include "platform/win/wide.h"

namespace dovevar::win {
namespace {

// "DVSW": the tag of the words one start hands to another.
constexpr ULONG_PTR kStartWordsTag = 0x44565357;
// More than any command line can hold (32,767 characters).
constexpr DWORD kMostCopiedBytes = 1 << 20;
// How long, in milliseconds, the sending start waits for the open window's answer;
// SMTO_ABORTIFHUNG gives up sooner when that window is hung.
constexpr UINT kHandOverMs = 10000;
// Period of the retry timer while dropAccepted refuses the kept words.
constexpr UINT kRetryMs = 500;

// The first call asks for the needed length, which counts the terminating null; on success the
// second call returns one less. Any failure, or a result that no longer fits, gives back the path
// as given.
std::u16string fullPath(const std::u16string& path) {
  const std::wstring wide = toWide(path);
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return fromWide(full);
}

// The ListStep lives until the return, so the load and the redraw after it count as one step of
// kind kListLoad.
void takeStart(AppState& app, const StartRequest& start) {
  if (isLoneListFile(start.paths) && start.unknownSwitches.empty()) {
    ListFileCommand command{app.files,         app.messages, app.ui, app.settingsFolder, app.list,
                            app.settings.scrpit_type, app.rememberedListPath};
    app.cellEditor.close();
    ListStep step(app.steps, app.list, StepKind::kListLoad);
    loadListFileNamed(command, start.paths[0], [&app] { rebuildColumns(app); });
    app.listView.showRows();
    return;
  }
  // Paths the drop passed over and unknown switches are told together in a single box; when both
  // are empty, no box appears.
  std::vector<std::u16string> passedOver;
  if (!start.paths.empty()) {
    passedOver = addAsDropped(app, start.paths).passedOver;
    app.listView.showRows();
  }
  const std::u16string leftOut = leftOutMessage(app.settings.moji_type, start.unknownSwitches, passedOver);
  if (!leftOut.empty()) app.ui.messageBox(leftOut, u"Dovevar", UiPort::BoxStyle::kExclamation);
}

}  // namespace

std::vector<std::u16string> windowStartWords(const StartRequest& request) {
  std::vector<std::u16string> words;
  for (const std::u16string& path : request.paths) words.push_back(fullPath(path));
  words.insert(words.end(), request.unknownSwitches.begin(), request.unknownSwitches.end());
  return words;
}

// The byte count is twice the UTF-16 length. A null window sends nothing. The words count as taken
// only when the send did not fail or time out and the receiver answered TRUE.
bool handOverStartWords(HWND window, const std::vector<std::u16string>& words) {
  const std::u16string joined = joinedStartWords(words);
  COPYDATASTRUCT copied{kStartWordsTag, static_cast<DWORD>(joined.size() * sizeof(char16_t)),
                        const_cast<char16_t*>(joined.data())};
  DWORD_PTR taken = FALSE;
  return window != nullptr &&
         SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copied), SMTO_ABORTIFHUNG,
                             kHandOverMs, &taken) != 0 &&
         taken == TRUE;
}

// The request is parsed at once but taken later from the message loop, after the WM_COPYDATA
// handler has answered.
void keepStartWords(AppState& app, const std::vector<std::u16string>& words) {
  if (words.empty()) return;
  app.startsToTake.push_back(parseStartArguments(words));
  PostMessageW(app.mainWindow, kStartWordsMessage, 0, 0);
}

// The window only keeps the words here: the start that sent them waits for the answer.
bool keepCopiedStartWords(AppState& app, const COPYDATASTRUCT& copied) {
  // Rejects a foreign tag, missing data, an odd byte count (7 bytes is not whole UTF-16 units) or
  // more than 1 MiB.
  if (copied.dwData != kStartWordsTag || copied.lpData == nullptr || copied.cbData % sizeof(char16_t) != 0 ||
      copied.cbData > kMostCopiedBytes) {
    return false;
  }
  const std::vector<std::u16string> words = splitStartWords(
      std::u16string_view(static_cast<const char16_t*>(copied.lpData), copied.cbData / sizeof(char16_t)));
  // A later start has no night-run switch among its words; a forged message may.
  if (parseStartArguments(words).kind != StartRequest::Kind::kWindow) return false;
  keepStartWords(app, words);
  return true;
}

// std::exchange empties the queue before the loop, so words kept while a start is taken go into a
// new queue and are not lost.
void takeStartWords(AppState& app) {
  if (app.startsToTake.empty()) {
    KillTimer(app.mainWindow, kStartWordsTimerId);
    return;
  }
  if (!dropAccepted(app)) {
    SetTimer(app.mainWindow, kStartWordsTimerId, kRetryMs, nullptr);
    return;
  }
  KillTimer(app.mainWindow, kStartWordsTimerId);
  for (const StartRequest& start : std::exchange(app.startsToTake, {})) takeStart(app, start);
}

}  // namespace dovevar::win
