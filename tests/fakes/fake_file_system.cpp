/*
 * Serves the program's file calls from memory. Reads, replaces and the replace steps work on
 * `files` under the exact path, while folder creation, existence checks and listings use
 * `folders_`, a tree keyed by key()'s lower-case form whose listings keep the order of insertion.
 * replaceFile passes this object as its ReplaceSteps to replaceSafely, so the private overrides
 * below act on `files`. Each counted call first goes through injectedFault, which numbers it and
 * fails the one numbered failCall.
 */
#include "fakes/fake_file_system.h"

#include "store/settings_text.h"
#include "store/text_codec.h"

namespace dovevar {
namespace {

// Only ASCII A to Z are lowered; every other character compares as it is.
char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool isDriveRoot(std::u16string_view key) { return key.size() == 3 && key.substr(1) == u":\\"; }

// The folder's key: lower case, "." and ".." followed, no doubled or trailing
// backslash; a drive keeps its backslash ("c:\").
std::u16string key(std::u16string_view path) {
  // Example: "C:\Data\.\Sub\..\x\" keeps c:, data and x and joins them as "c:\data\x". Empty parts
  // are dropped, and ".." never removes the first part, so "c:\.." stays "c:\".
  std::vector<std::u16string> parts;
  std::u16string part;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != u'\\') {
      part += folded(path[i]);
      continue;
    }
    if (part == u"..") {
      if (parts.size() > 1) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    part.clear();
  }
  std::u16string result;
  for (const auto& p : parts) result += (result.empty() ? u"" : u"\\") + p;
  if (result.size() == 2 && result[1] == u':') result += u'\\';
  return result;
}

// Example: "c:\data\x" gives "c:\data", and "c:\data" gives "c:\"; a drive root has no parent and
// gives an empty text.
std::u16string parentOf(std::u16string_view folderKey) {
  const size_t slash = folderKey.rfind(u'\\');
  if (slash == std::u16string_view::npos || isDriveRoot(folderKey)) return {};
  return key(folderKey.substr(0, slash + 1));
}

// "*" tries every split of the rest of the name, the empty one included, and "?" takes exactly one
// character: "*.TXT" matches "a.txt" once "*" takes "a".
bool matches(std::u16string_view pattern, std::u16string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == u'*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  return !name.empty() && (pattern[0] == u'?' || folded(pattern[0]) == folded(name[0])) &&
         matches(pattern.substr(1), name.substr(1));
}

}  // namespace

// Calls are numbered from 1 even when failCall is 0, so 0 never matches and at most one call
// fails.
bool FakeFileSystem::injectedFault(const char* kind) {
  if (++calls != failCall) return false;
  faulted = kind;
  return true;
}

FileSystem::ReadOutcome FakeFileSystem::readFile(const std::u16string& path, bool createIfMissing,
                                                 std::string& bytes) {
  ++readCalls;
  if (injectedFault("read")) return {ReadResult::kFailed, kInjected};
  if (unopenable.count(path) != 0) return {ReadResult::kFailed, kSharingViolation};
  auto found = files.find(path);
  if (found == files.end()) {
    if (!createIfMissing) return {ReadResult::kMissing, {2, u"The system cannot find the file specified."}};
    // With createIfMissing a missing file is made empty and read as no bytes.
    found = files.emplace(path, std::string()).first;
  }
  bytes = found->second;
  return {ReadResult::kRead, {}};
}

PortResult FakeFileSystem::replaceFile(const std::u16string& path, std::string_view bytes) {
  ++replaceCalls;
  // A path that is both unopenable and unwritable reports the sharing violation. This call does
  // not go through injectedFault itself.
  if (unopenable.count(path) != 0) return PortResult::failure(kSharingViolation);
  if (unwritable.count(path) != 0) return PortResult::failure(kDiskFull);
  return replaceSafely(*this, path, bytes);
}

PortResult FakeFileSystem::createTemporary(const std::u16string& folder, std::u16string& temporary) {
  if (injectedFault("create")) return PortResult::failure(kInjected);
  // The folder is joined as given, so "c:\d\" gives "c:\d\dvv1.tmp". The counter never resets, so
  // names do not repeat, and the file is not added to the folder tree.
  temporary = folder + u"dvv" + decimalText(++temporaries_) + u".tmp";
  files[temporary].clear();
  return PortResult::success();
}

PortResult FakeFileSystem::openToWrite(const std::u16string& path, Handle& handle) {
  if (injectedFault("open")) return PortResult::failure(kInjected);
  files[path].clear();
  handle = ++handles_;
  open_[handle] = path;
  return PortResult::success();
}

PortResult FakeFileSystem::write(Handle handle, std::string_view bytes) {
  // The file is fetched before the fault check so a failed write keeps its half: of 5 bytes, 2
  // stay. at() throws for a handle that is not open.
  std::string& file = files[open_.at(handle)];
  if (injectedFault("write")) {
    file += bytes.substr(0, bytes.size() / 2);
    return PortResult::failure(kInjected);
  }
  file += bytes;
  return PortResult::success();
}

PortResult FakeFileSystem::flush(Handle) {
  return injectedFault("flush") ? PortResult::failure(kInjected) : PortResult::success();
}

void FakeFileSystem::close(Handle handle) { open_.erase(handle); }

PortResult FakeFileSystem::moveOver(const std::u16string& from, const std::u16string& to) {
  if (injectedFault("move")) return PortResult::failure(kInjected);
  files[to] = std::move(files.at(from));
  files.erase(from);
  return PortResult::success();
}

PortResult FakeFileSystem::remove(const std::u16string& path) {
  if (injectedFault("remove")) return PortResult::failure(kInjected);
  files.erase(path);
  return PortResult::success();
}

// Only the code is compared, so kInjected never counts as held by another.
bool FakeFileSystem::heldByAnother(const PortResult& failed) { return failed.error.code == kSharingViolation.code; }

PortResult FakeFileSystem::createFolder(const std::u16string& path) {
  if (injectedFault("make folder")) return PortResult::failure(kInjected);
  // The parent may be a stored file, a folder of the tree or an entry in a listing.
  if (!has(parentOf(key(path)))) return PortResult::failure(kPathNotFound);
  addFolder(path);
  return PortResult::success();
}

bool FakeFileSystem::exists(const std::u16string& path) { return !injectedFault("exists") && has(path); }

// A path known only from a listing, as after addFile, is found by listing it as a pattern; the
// visitor stops at the first match.
bool FakeFileSystem::has(const std::u16string& path) const {
  if (files.count(path) != 0 || folders_.count(key(path)) != 0) return true;
  return list(path, [](const FolderEntry&) { return false; });
}

bool FakeFileSystem::listFolder(const std::u16string& pattern, const FolderVisitor& visit) {
  listedPatterns.push_back(pattern);
  return !injectedFault("list") && list(pattern, visit);
}

// The text after the last backslash is the pattern and the rest names the folder. The result is
// true when any entry matched, even if the visitor stopped early; "." and ".." are entries, so "*"
// visits them too.
bool FakeFileSystem::list(const std::u16string& pattern, const FolderVisitor& visit) const {
  const size_t slash = pattern.rfind(u'\\');
  if (slash == std::u16string::npos) return false;
  const std::u16string folder = key(pattern.substr(0, slash + 1));
  const auto found = folders_.find(folder);
  if (found == folders_.end() || unlistable_.count(folder) != 0) return false;
  const std::u16string_view names = std::u16string_view(pattern).substr(slash + 1);
  bool listed = false;
  for (const Entry& e : found->second) {
    if (!matches(names, e.entry.name) && (e.shortName.empty() || !matches(names, e.shortName)))
      continue;
    listed = true;
    if (!visit(e.entry)) break;
  }
  return listed;
}

DriveType FakeFileSystem::driveType(const std::u16string& root) {
  if (root.size() != 3 || root.substr(1) != u":\\") return DriveType::kNone;
  const auto found = drives.find(folded(root[0]));
  return found == drives.end() ? DriveType::kNone : found->second;
}

void FakeFileSystem::putText(const std::u16string& path, std::u16string_view text, bool byteOrderMark) {
  std::string bytes = byteOrderMark ? "\xFF\xFE" : "";
  bytes += toUtf16LeBytes(text);
  files[path] = std::move(bytes);
}

std::u16string FakeFileSystem::text(const std::u16string& path) const {
  const auto found = files.find(path);
  // The first two bytes are skipped whatever they are.
  if (found == files.end() || found->second.size() < 2) return {};
  return fromUtf16LeBytes(std::string_view(found->second).substr(2));
}

void FakeFileSystem::addFolder(const std::u16string& path, std::uint32_t attributes,
                               LocalTime lastWrite) {
  const std::u16string folder = key(path);
  // A second call for the same folder changes nothing, its attributes included.
  if (folders_.count(folder) != 0) return;
  // Created before the drive-root check, so a drive root has an empty listing and is listed in no
  // parent.
  std::vector<Entry>& listing = folders_[folder];
  if (isDriveRoot(folder)) return;
  listing.push_back({{u".", attributes, lastWrite}, {}});
  listing.push_back({{u"..", FileAttributes::kDirectory, {}}, {}});
  const std::u16string parent = parentOf(folder);
  if (parent.empty()) return;
  std::u16string name = path;
  while (!name.empty() && name.back() == u'\\') name.pop_back();
  // The folders above keep the case the path gives them.
  const std::u16string above = name.substr(0, name.rfind(u'\\') + 1);
  // The parent is made first, so its "." and ".." come before this entry. Example: "C:\Data\Sub"
  // adds "Data" under "c:\", then "Sub" under "c:\data".
  addFolder(key(above) == parent ? above : parent);
  name = name.substr(name.rfind(u'\\') + 1);
  folders_[parent].push_back({{name, attributes, lastWrite}, {}});
}

void FakeFileSystem::addFile(const std::u16string& folder, const std::u16string& name,
                             LocalTime lastWrite, std::uint32_t attributes, std::u16string shortName) {
  addFolder(folder);
  // The file goes only into the listing, not into `files`, so exists finds it and readFile does
  // not.
  folders_[key(folder)].push_back({{name, attributes, lastWrite}, std::move(shortName)});
}

// Stored by key, so the folder need not exist yet; has() still finds the folder, and only listings
// inside it fail.
void FakeFileSystem::makeUnlistable(const std::u16string& folder) { unlistable_.insert(key(folder)); }

}  // namespace dovevar
