/*
 * Implements the file system port over Win32: whole-file reads, reads at offsets for large
 * drawings, the crash-safe replace through Win32 steps, folder listings with local write times,
 * and a step run under a mutex that every process naming the same path shares. Readers own their
 * handles through a small wrapper that closes them on every way out. Only the replace steps give
 * long paths the long-path prefix.
 */
#include "platform/win/win_file_system.h"

#include <windows.h>

#include <algorithm>

#include "platform/read_whole.h"
#include "platform/safe_replace.h"
#include "platform/win/shared_names.h"
#include "platform/win/wide.h"
#include "platform/win/win_system_error.h"

namespace dovevar::win {
namespace {

constexpr DWORD kSequentialAttributes = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN;
// A reader lets others read and write meanwhile: a viewer or an indexer that has the file
// open must not make Dovevar fail.
constexpr DWORD kReadSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A replace held up by another program is tried again for about a second.
constexpr DWORD kReplacePauseMs = 100;

// Owns one handle and closes it when it goes; INVALID_HANDLE_VALUE, which CreateFileW returns on
// failure, marks no handle.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The entry's last-write time in local time; zeros when the time cannot be converted.
LocalTime localLastWrite(const FILETIME& written) {
  FILETIME local;
  SYSTEMTIME time;
  // Listing times are UTC; either conversion failing gives the all-zero time.
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &time)) return {};
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

// A path of MAX_PATH characters or more, in a folder that deep, reaches the system
// through the long-path prefix.
std::wstring systemPath(const std::u16string& path) {
  std::wstring wide = toWide(path);
  if (wide.size() < MAX_PATH) return wide;
  // "C:\..." gets "\\?\" in front and "\\server\share\..." becomes "\\?\UNC\server\share\..."; a
  // path already prefixed, or a relative one, passes unchanged.
  if (wide.size() > 2 && wide[1] == L':' && wide[2] == L'\\') return L"\\\\?\\" + wide;
  if (wide.starts_with(L"\\\\") && !wide.starts_with(L"\\\\?\\")) return L"\\\\?\\UNC\\" + wide.substr(2);
  return wide;
}

class WinReplaceSteps final : public ReplaceSteps {
 public:
  PortResult createTemporary(const std::u16string& folder, std::u16string& temporary) override {
    // Mixing the tick count with the process id spreads names between processes started together;
    // 100 successive seeds are tried.
    const ULONGLONG seed = GetTickCount64() ^ (static_cast<ULONGLONG>(GetCurrentProcessId()) << 20);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
      wchar_t name[24] = {};
      // The low 20 bits become five hex digits: a seed plus attempt ending in 0x3A7F1 gives
      // "dvv3A7F1.tmp".
      swprintf(name, 24, L"dvv%05llX.tmp", (seed + attempt) & 0xFFFFF);
      temporary = folder + fromWide(name);
      // CREATE_NEW fails on an existing name, so a name is claimed atomically even when another
      // process picks the same one; the file is closed at once and reopened to write.
      const HANDLE made = CreateFileW(systemPath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
      if (made != INVALID_HANDLE_VALUE) {
        CloseHandle(made);
        return PortResult::success();
      }
      const DWORD error = GetLastError();
      // Only a name clash moves on to the next name; any other error, such as a missing folder,
      // ends the search with that error.
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return PortResult::failure(systemError(error));
    }
    return PortResult::failure(systemError(ERROR_FILE_EXISTS));
  }

  PortResult openToWrite(const std::u16string& path, Handle& handle) override {
    // CREATE_ALWAYS truncates the file, and share mode 0 keeps other programs out while it is
    // written.
    const HANDLE file = CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    kSequentialAttributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) return PortResult::failure(lastSystemError());
    handle = reinterpret_cast<Handle>(file);
    return PortResult::success();
  }

  PortResult write(Handle handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD written = 0;
      // WriteFile takes a DWORD count, so the bytes go in pieces of at most 0x10000000.
      const DWORD chunk = static_cast<DWORD>(bytes.size() < 0x10000000 ? bytes.size() : 0x10000000);
      if (!WriteFile(toHandle(handle), bytes.data(), chunk, &written, nullptr)) {
        return PortResult::failure(lastSystemError());
      }
      // A write that succeeds with nothing written would loop forever, so it is reported as a full
      // disk.
      if (written == 0) return PortResult::failure(systemError(ERROR_DISK_FULL));
      bytes.remove_prefix(written);
    }
    return PortResult::success();
  }

  PortResult flush(Handle handle) override {
    if (FlushFileBuffers(toHandle(handle))) return PortResult::success();
    return PortResult::failure(lastSystemError());
  }

  void close(Handle handle) override { CloseHandle(toHandle(handle)); }

  PortResult moveOver(const std::u16string& from, const std::u16string& to) override {
    if (MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return PortResult::success();
    }
    return PortResult::failure(lastSystemError());
  }

  PortResult remove(const std::u16string& path) override {
    if (DeleteFileW(systemPath(path).c_str())) return PortResult::success();
    return PortResult::failure(lastSystemError());
  }

  bool heldByAnother(const PortResult& failed) override {
    // These three codes are taken as another program holding the file; any other failure of the
    // move is final.
    return failed.error.code == ERROR_SHARING_VIOLATION || failed.error.code == ERROR_ACCESS_DENIED ||
           failed.error.code == ERROR_LOCK_VIOLATION;
  }

  void pauseBeforeRetry() override { Sleep(kReplacePauseMs); }

 private:
  static HANDLE toHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }
};

}  // namespace

FileSystem::ReadOutcome WinFileSystem::readFile(const std::u16string& path, bool createIfMissing,
                                                std::string& bytes) {
  const std::wstring widePath = toWide(path);
  // OPEN_ALWAYS makes an empty file when asked to create a missing one.
  Handle file(CreateFileW(widePath.c_str(), GENERIC_READ, kReadSharing, nullptr,
                          createIfMissing ? OPEN_ALWAYS : OPEN_EXISTING, kSequentialAttributes,
                          nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    // Both a missing file and a missing folder count as missing; any other error, such as a
    // denial, is a failure.
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? ReadResult::kMissing : ReadResult::kFailed, systemError(error)};
  }
  const bool read = readWhole(
      [&file](char* buffer, std::size_t capacity, std::size_t& got) {
        DWORD count = 0;
        const BOOL ok = ReadFile(file.get(), buffer, static_cast<DWORD>(capacity), &count, nullptr);
        got = count;
        return ok != FALSE;
      },
      bytes);
  if (!read) return {ReadResult::kFailed, lastSystemError()};
  return {ReadResult::kRead, {}};
}

namespace {

// Reads at explicit offsets through OVERLAPPED on a synchronous handle, so no file pointer moves
// and no seek is needed between reads.
class WinReadableFile final : public ReadableFile {
 public:
  WinReadableFile(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::size_t count, std::string& bytes) override {
    bytes.clear();
    // Reading at or past the end gives no bytes and succeeds, as the in-memory file does.
    if (offset >= size_) return true;
    // The request is clipped to the size seen at open: 100 bytes from offset 90 of a 150-byte file
    // asks for 60.
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)));
    std::size_t got = 0;
    while (got < bytes.size()) {
      OVERLAPPED at = {};
      const std::uint64_t position = offset + got;
      at.Offset = static_cast<DWORD>(position);
      at.OffsetHigh = static_cast<DWORD>(position >> 32);
      DWORD part = 0;
      // Each ReadFile asks for at most 1 << 24 bytes, so a large request takes several reads.
      const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 24));
      // A read that gives zero bytes before the clipped count is reached means the file is now
      // shorter than at open; the read fails rather than returning short bytes.
      if (!ReadFile(file_.get(), bytes.data() + got, wanted, &part, &at) || part == 0) {
        bytes.clear();
        return false;
      }
      got += part;
    }
    return true;
  }

 private:
  Handle file_;
  std::uint64_t size_;
};

}  // namespace

std::unique_ptr<ReadableFile> WinFileSystem::openToRead(const std::u16string& path, ReadOutcome& outcome) {
  const std::wstring widePath = toWide(path);
  // Random access suits the readers' few scattered reads.
  HANDLE file = CreateFileW(widePath.c_str(), GENERIC_READ, kReadSharing, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
  LARGE_INTEGER size = {};
  // The size is taken once here, and every read of the returned file is clipped to it.
  if (file == INVALID_HANDLE_VALUE || !GetFileSizeEx(file, &size)) {
    const DWORD error = GetLastError();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    outcome = {missing ? ReadResult::kMissing : ReadResult::kFailed, systemError(error)};
    return nullptr;
  }
  outcome = {ReadResult::kRead, {}};
  // The raw handle passes to the readable file, whose Handle closes it.
  return std::make_unique<WinReadableFile>(file, static_cast<std::uint64_t>(size.QuadPart));
}

PortResult WinFileSystem::replaceFile(const std::u16string& path, std::string_view bytes) {
  WinReplaceSteps steps;
  return replaceSafely(steps, path, bytes);
}

PortResult WinFileSystem::createFolder(const std::u16string& path) {
  if (CreateDirectoryW(toWide(path).c_str(), nullptr)) return PortResult::success();
  return PortResult::failure(lastSystemError());
}

bool WinFileSystem::exists(const std::u16string& path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WinFileSystem::listFolder(const std::u16string& pattern, const FolderVisitor& visit) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(toWide(pattern).c_str(), &found);
  // False only when FindFirstFileW finds nothing or fails; a visitor that returns false ends the
  // listing early, and the result is still true.
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    const FolderEntry entry{fromWide(found.cFileName), found.dwFileAttributes,
                            localLastWrite(found.ftLastWriteTime)};
    if (!visit(entry)) break;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

PortResult WinFileSystem::exclusively(const std::u16string& path, const std::function<PortResult()>& step) {
  // The name comes from the canonical path, so "C:\A.txt" and "c:\a.txt" share one mutex.
  const HANDLE mutex = createSharedMutex(sharedName(L"Dovevar.file", path));
  // When neither namespace gives a mutex, the step runs without one.
  if (mutex == nullptr) return step();
  const DWORD waited = WaitForSingleObject(mutex, 5000);
  // WAIT_ABANDONED still grants ownership, so the step runs after a holder that crashed; a
  // 5-second timeout or a failed wait gives ERROR_TIMEOUT without running the step.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return PortResult::failure(systemError(ERROR_TIMEOUT));
  }
  PortResult result = step();
  ReleaseMutex(mutex);
  CloseHandle(mutex);
  return result;
}

DriveType WinFileSystem::driveType(const std::u16string& root) {
  switch (GetDriveTypeW(toWide(root).c_str())) {
    case DRIVE_REMOVABLE: return DriveType::kRemovable;
    case DRIVE_FIXED: return DriveType::kFixed;
    case DRIVE_REMOTE: return DriveType::kNetwork;
    case DRIVE_CDROM: return DriveType::kCdRom;
    case DRIVE_RAMDISK: return DriveType::kRamDisk;
    default: return DriveType::kNone;  // DRIVE_UNKNOWN, DRIVE_NO_ROOT_DIR
  }
}

}  // namespace dovevar::win
