// An in-memory file system for the unit tests: files by path, and switches that make
// opening or replacing a file fail the way a locked file or a full disk does; and a
// folder tree whose listings come in the order the test builds them, with attributes,
// last-write times, short names, folders that cannot be listed and drive types. A replace
// takes the steps of the program's crash-safe writer on the files in memory, and any one
// call, a step of a replace or any other, can be made to fail.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/safe_replace.h"

namespace dovevar {

class FakeFileSystem : public FileSystem, private ReplaceSteps {
 public:
  std::map<std::u16string, std::string> files;
  std::set<std::u16string> unopenable;    // opening fails (held by another process)
  std::set<std::u16string> unwritable;    // replacing fails (full disk, read-only folder)
  int replaceCalls = 0;
  int readCalls = 0;
  std::map<char16_t, DriveType> drives;   // by lower-case drive letter; others kNone
  std::vector<std::u16string> listedPatterns;  // every listFolder pattern, in order
  // The call numbered `failCall`, counted from 1 over every call (a read, a listing, an
  // existence check, a folder made, and each step of a replace: create, open, write,
  // flush, move, remove), fails as a device error does; a failed write has written half
  // its bytes. 0 fails none. `faulted` names the kind of the call that failed, if it came.
  int failCall = 0;
  int calls = 0;
  const char* faulted = nullptr;

  // What the system says of an unopenable and of an unwritable file.
  static inline const SystemError kSharingViolation{
      32, u"The process cannot access the file because it is being used by another process."};
  static inline const SystemError kDiskFull{112, u"There is not enough space on the disk."};
  static inline const SystemError kPathNotFound{3, u"The system cannot find the path specified."};
  static inline const SystemError kInjected{1117, u"The request could not be performed because of an I/O device error."};

  ReadOutcome readFile(const std::u16string& path, bool createIfMissing, std::string& bytes) override;
  PortResult replaceFile(const std::u16string& path, std::string_view bytes) override;
  // A stored file, or a folder or entry of the folder tree.
  // A folder of the tree; its parent must be there.
  PortResult createFolder(const std::u16string& path) override;
  bool exists(const std::u16string& path) override;
  // Matches "*" and "?" without regard to case, against each entry's name and short name.
  bool listFolder(const std::u16string& pattern, const FolderVisitor& visit) override;
  DriveType driveType(const std::u16string& root) override;

  // Test helpers: a stored file from UTF-16 text with or without the byte-order mark.
  void putText(const std::u16string& path, std::u16string_view text, bool byteOrderMark = true);
  // The file's text after its byte-order mark.
  std::u16string text(const std::u16string& path) const;

  // The folder tree. Paths compare without regard to case; "." and ".." in them are
  // followed. Each call appends to its folder's listing, so the test sets the order.
  // A folder, with the folders above it; a new folder other than a drive root begins
  // its listing with "." and "..", and appears in its parent's listing.
  void addFolder(const std::u16string& path, std::uint32_t attributes = FileAttributes::kDirectory,
                 LocalTime lastWrite = {});
  // A file in a folder (made when missing); `shortName` also matches patterns.
  void addFile(const std::u16string& folder, const std::u16string& name, LocalTime lastWrite = {},
               std::uint32_t attributes = FileAttributes::kArchive, std::u16string shortName = {});
  // Listing this folder fails from now on.
  void makeUnlistable(const std::u16string& folder);

 private:
  struct Entry {
    FolderEntry entry;
    std::u16string shortName;
  };
  bool list(const std::u16string& pattern, const FolderVisitor& visit) const;
  bool has(const std::u16string& path) const;
  bool injectedFault(const char* kind);

  PortResult createTemporary(const std::u16string& folder, std::u16string& temporary) override;
  PortResult openToWrite(const std::u16string& path, Handle& handle) override;
  PortResult write(Handle handle, std::string_view bytes) override;
  PortResult flush(Handle handle) override;
  void close(Handle handle) override;
  PortResult moveOver(const std::u16string& from, const std::u16string& to) override;
  PortResult remove(const std::u16string& path) override;
  bool heldByAnother(const PortResult& failed) override;
  void pauseBeforeRetry() override {}

  std::map<Handle, std::u16string> open_;  // the files open to write, by handle
  int temporaries_ = 0;
  Handle handles_ = 0;

  std::map<std::u16string, std::vector<Entry>> folders_;  // by key()
  std::set<std::u16string> unlistable_;
};

}  // namespace dovevar
