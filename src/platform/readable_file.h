// A file opened for reading parts of it: the drawing readers take only the few bytes they
// need of a drawing that may be 50 MB on a network folder.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace dovevar {

class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // The file's size when it was opened.
  virtual std::uint64_t size() const = 0;
  // Up to `count` bytes from `offset` (fewer at the end of the file); false when the read
  // failed, with `bytes` empty.
  virtual bool read(std::uint64_t offset, std::size_t count, std::string& bytes) = 0;
};

// The bytes of a file already in memory, as a readable file.
class BytesInMemory final : public ReadableFile {
 public:
  explicit BytesInMemory(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool read(std::uint64_t offset, std::size_t count, std::string& bytes) override {
    bytes = offset < bytes_.size() ? bytes_.substr(static_cast<std::size_t>(offset), count) : std::string();
    bytesRead_ += bytes.size();
    return true;
  }
  // How many bytes the readers have asked for in all.
  std::uint64_t bytesRead() const { return bytesRead_; }

 private:
  std::string bytes_;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace dovevar
