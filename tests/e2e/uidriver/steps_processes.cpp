/*
 * Test steps that start, stop and watch processes: the program under test through target_, and
 * other programs launched by startProgram. start and startShortcut set mark_ to the tick count
 * just before launching. endSession and endTask end the program through target_.terminate.
 * run-later keeps one process handle in later_, which expectLaterExit or endLater takes out and
 * clears, so each run-later is matched by one of them.
 */
#include "runner.h"

#include <utility>

namespace uidriver {

bool Runner::setEnvironment(const Words& w, std::wstring&) {
  // Changes this driver's own environment. Programs started afterwards with a null environment
  // block inherit the change.
  SetEnvironmentVariableW(w[1].c_str(), w[2].c_str());
  return true;
}

bool Runner::start(const Words& w, std::wstring& failure) {
  mark_ = GetTickCount64();
  // With no arguments, the folder and the program come from the WORK and EXE variables.
  const std::wstring folder = w.size() > 1 ? toWindowsPath(w[1]) : variables_.at(L"WORK");
  // The result is not checked, so a folder that already exists is accepted.
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = w.size() > 2 ? toWindowsPath(w[2]) : variables_.at(L"EXE");
  return target_.start(exe, folder, w.size() > 3 ? w[3] : L"", failure);
}

bool Runner::closeMainWindow(const Words&, std::wstring& failure) {
  HWND main = mainWindow();
  if (main == nullptr) {
    failure = L"no main window to close; " + describeWindows();
    return false;
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  return true;
}

bool Runner::endSession(const Words&, std::wstring& failure) {
  HWND main = mainWindow();
  if (main == nullptr) {
    failure = L"no main window to end the session of; " + describeWindows();
    return false;
  }
  DWORD_PTR answer = 0;
  // Acts like a log-off. It first asks whether the program may end, waiting at most five seconds,
  // and stops if there is no answer or the answer is no.
  if (!SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer)) {
    failure = L"the session-end query was not answered";
    return false;
  }
  if (answer == FALSE) {
    failure = L"the session-end query was refused";
    return false;
  }
  // The end notice is sent only after the program agrees. The program is then killed through
  // target_, whatever it did with the notice.
  if (!SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer)) {
    failure = L"the session-end notice was not answered";
    return false;
  }
  target_.terminate();
  return true;
}

bool Runner::endTask(const Words&, std::wstring& failure) {
  if (!target_.running()) {
    failure = L"no program to end";
    return false;
  }
  target_.terminate();
  return true;
}

bool Runner::expectExit(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        DWORD code = 0;
        // While the program still runs, the probe reports its open windows, so a wait that never
        // ends shows what was on screen.
        if (!target_.exitCode(code)) return (saw = L"still running; " + describeWindows()), false;
        saw = L"exit code " + std::to_wstring(code);
        // The code is compared as an int, so a negative number in w[1] matches the same bits.
        return static_cast<int>(code) == toNumber(w[1]);
      },
      failure, L"exit code " + w[1]);
}

bool Runner::expectOtherWindow(const Words& w, std::wstring& failure) {
  return poll(
      [&](std::wstring& saw) {
        saw = L"no such window";
        return anyWindowTitled(w[1]);
      },
      failure, L"a window titled with " + quoted(w[1]));
}

bool Runner::endProcess(const Words& w, std::wstring& failure) {
  return target_.endProcessesNamed(w[1], failure);
}

bool Runner::runAndExpectExit(const Words& w, std::wstring& failure) {
  const HANDLE process =
      startProgram(toWindowsPath(w[2]), w[3], w.size() > 4 ? toWindowsPath(w[4]) : L"", failure);
  // w[1] is the wanted exit code, w[2] the program and w[3] its arguments. An optional w[4] is
  // converted with toWindowsPath.
  return process != nullptr && expectProgramExit(process, toNumber(w[1]), failure);
}

bool Runner::runLater(const Words& w, std::wstring& failure) {
  later_ = startProgram(toWindowsPath(w[1]), w[2], w.size() > 3 ? toWindowsPath(w[3]) : L"", failure);
  return later_ != nullptr;
}

bool Runner::expectLaterExit(const Words& w, std::wstring& failure) {
  if (later_ == nullptr) {
    failure = L"no program started by run-later";
    return false;
  }
  // Takes the handle out of later_ before waiting, so a second call reports that nothing was
  // started.
  const HANDLE process = std::exchange(later_, nullptr);
  return expectProgramExit(process, toNumber(w[1]), failure);
}

// A program started to be looked at, not waited for (Notepad on the run report).
bool Runner::endLater(const Words&, std::wstring& failure) {
  const HANDLE process = std::exchange(later_, nullptr);
  if (process == nullptr) {
    failure = L"no program started by run-later";
    return false;
  }
  TerminateProcess(process, 0);
  // Waits up to five seconds for the termination to finish before closing the handle.
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
  return true;
}

bool Runner::startShortcut(const Words& w, std::wstring& failure) {
  std::wstring exe, folder;
  if (!readShortcut(w[1], exe, folder, failure)) return false;
  // note_ keeps the program and folder the shortcut resolved to.
  note_ = L"target " + exe + L", folder " + folder;
  mark_ = GetTickCount64();
  return target_.start(exe, folder, w.size() > 2 ? w[2] : L"", failure);
}

}  // namespace uidriver
